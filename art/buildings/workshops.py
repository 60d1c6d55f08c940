"""Where things are made and sold. Those with several frames loop through them while someone works there, and rest on
frame 0."""

import math
import random

from kit.palette import BARK, BLUE, BRASS, CREAM, DARK_WOOD, EARTH, GOLD, INK, PLASTER, RED, SLATE, STEEL, STONE, WOOD
from kit.svg import blob, box, ellipse, fill, flat, glow, move, polygon, rod, solid, star, stroke

from buildings.materials import (LAMP, MARBLE, SLATE_BLUE, THATCH, beam, bricks, crate, door, fire, ground, keg, ledge,
                                 masonry, opening, planks, sign, smoke, striped, thatch, tiles, trapezium, window)
from icons import arms, goods, provisions
from icons.pieces import FLAME, ICE, VIOLET, gem, twinkle

FRAMES = 8


def table(half, y, x=0):
    return beam(f"M{x - half + 6},0V{y}M{x + half - 6},0V{y}") + ledge(half, y + 4, "#B98A52", 10, x)


def swing(frame, phase=0):
    """From -1 to 1 and back once over the loop; 0 on frame 0 when `phase` is 0."""
    return math.sin(math.tau * frame / FRAMES + phase)


def age(frame, start=0):
    """From 0 to 1 over the loop, beginning at `start`: the life of a puff or a bubble."""
    return (frame / FRAMES + start) % 1


def puffs(x, y, frame, colour, count, drift, rise, size, opacity=0.85):
    """Smoke or steam that swells and fades as it rises; a new puff takes the place of the last on every loop."""
    return "".join(fill(ellipse(x + drift * t, y - rise * t, size * (0.5 + t)), colour, opacity=f"{opacity * (1 - t):.2f}")
                   for t in (age(frame, i / count) for i in range(count)))


def campfire(frame):
    stones = "".join(solid(ellipse(x, y, 8, 6), STONE, 2, width=2.2) for x, y in ((-28, -8), (28, -8), (-19, -1), (19, -1), (-6, 1), (7, 1)))
    pot = solid("M-15,-48Q-21,-28 0,-28Q21,-28 15,-48Z", "#55525E", 3, width=2.5) + flat(ellipse(0, -48, 15, 4), FLAME, 2.2)
    return (ground(42) + glow(0, -14, 34, FLAME) + beam("M-36,-4L5,-81M36,-4L-5,-81", 3) + beam("M-16,-5L14,-11M16,-5L-14,-11")
            + fire(0, -6, 1.05, frame) + stroke("M0,-72V-60M-14,-48Q0,-70 14,-48", INK, 2) + pot + smoke(2, -54, frame, 20) + stones)


def sawdust(x, y, frame):
    return "".join(fill(ellipse(x + (i - 1) * 5 + 3 * t, y + 20 * t, 2.6 - t), PLASTER, opacity=f"{1 - t:.2f}")
                   for i, t in enumerate(age(frame, i / 3) for i in range(3)))


def workbench(frame):
    tools = move(arms.short_bow(), -22, -48, 0.55, 45) + move(arms.club(), 2, -48, 0.5, -45) + move(arms.mallet(), 24, -46, 0.45)
    board = solid(box(-38, -38, 56, 9, 1), "#D9A86A", 2, stroke("M-4,-38v9", BARK, 1.5), 2)
    blade = flat(polygon((-30, -6), (4, -7), (4, 3), (-30, 0)), STEEL, 1.8) + stroke("M-28,0" + "l3,2l3,-2" * 5, INK, 1.2)
    saw = blade + solid(box(3, -12, 13, 16, 4), WOOD, 2, fill(ellipse(9.5, -4, 3, 4.5), DARK_WOOD), 1.8)
    return (ground(57) + planks(box(-46, -72, 92, 56), BARK) + tools + beam("M-49,0V-70M49,0V-70") + table(42, -24) + board
            + move(saw, 10 + 12 * swing(frame), -41, 1, -14) + sawdust(-4, -27, frame)
            + thatch(polygon((-60, -66), (-50, -99), (50, -93), (60, -66))) + move(goods.wood(), 38, -8, 0.55))


def loom(frame):
    shed = 3 * swing(frame, math.pi / 2)
    warp = "".join(stroke(f"M{x},-72V-54L{x + shed * (-1) ** (x // 5):.1f},-46V-44", CREAM, 1.6) for x in range(-32, 18, 5))
    cloth = flat(box(-35, -44, 52, 30), BLUE, 2) + stroke("M-34,-36H16M-34,-22H16", CREAM, 3) + stroke("M-34,-29H16", RED, 3)
    awning = solid("M-59,-76Q-30,-88 0,-114Q30,-88 59,-76" + "q-10,12 -19.7,0" * 6 + "Z", "#6E9460", 6, stroke("M0,-114L-20,-74M0,-114L20,-74", CREAM, 4))
    bales = move(goods.wool(), 38, -12, 0.6) + move(goods.wool(), 34, -34, 0.48, flip=True)
    across = -9 - 23 * math.cos(math.tau * frame / FRAMES)
    shuttle = solid("M-13,0Q-6,-5 0,-5Q6,-5 13,0Q6,5 0,5Q-6,5 -13,0Z", "#B98A52", 2, fill(box(-4, -2, 8, 4, 1), RED), 1.8)
    beater = beam(f"M-38,{-51 + 2.5 * swing(frame, math.pi):.1f}H20", 3)
    return (ground(57) + beam("M-51,0V-78M51,0V-78", 4) + warp + cloth + stroke(f"M-34,-45L{across:.1f},-47", RED, 1.6) + beater
            + move(shuttle, across, -47) + beam("M-39,0V-72H21V0M-39,-12H21", 4) + awning + bales)


def scales(frame):
    """A balance, its beam rocking between coins and apples."""
    tilt = math.radians(14 * swing(frame))
    def pan(x, load):
        hangs = stroke("M0,0L-8,13M0,0L8,13", INK, 1.3) + load + solid("M-11,13H11Q0,22 -11,13Z", BRASS, 2, width=1.8)
        return move(hangs, x * math.cos(tilt), x * math.sin(tilt))
    coins = "".join(flat(ellipse(dx, 11 - dy, 4.5, 2), GOLD, 1.4) for dx, dy in ((-2, 0), (2, 2), (0, 4)))
    return (rod("M0,36V0", BARK, 4, 1.8) + flat(box(-10, 32, 20, 6, 2), BARK, 1.8) + move(rod("M-21,0H21", BRASS, 3, 1.8), turn=math.degrees(tilt))
            + pan(-21, coins) + pan(21, move(goods.apples(), 0, 6, 0.26)) + flat(ellipse(0, 0, 3.5), GOLD, 1.6))


def market(frame):
    wares = "".join(move(icon(), x, -44, 0.5) for icon, x in ((goods.apples, -44), (provisions.bread, -17), (goods.berries, 44)))
    hem = "".join(f"q-8,{14 + 6 * swing(frame, -0.8 * i):.1f} -16,0" for i in range(10))
    awning = striped(f"M-60,-126H60L80,-88{hem}Z", RED)
    return (ground(82) + fill(box(-62, -92, 124, 60), DARK_WOOD, opacity=0.75) + beam("M-64,0V-92M64,0V-92") + wares
            + planks(box(-60, -32, 120, 32)) + ledge(64, -28, "#B98A52") + move(scales(frame), 14, -71) + awning
            + ledge(63, -122, GOLD) + crate(-72, 2, 22) + keg(72, 3))


def furnace(frame):
    kiln = masonry("M-42,0Q-44,-46 -16,-68L-13,-98H13L16,-68Q44,-46 42,0Q0,7 -42,0Z", "#C08560", 15, 10)
    return (ground(51) + kiln + ledge(18, -94, SLATE, 9) + opening(0, 0, 40, 40, "#5A2318") + glow(0, -12, 24 + 3 * (frame % 2), FLAME, 0.9)
            + fire(0, -1, 0.9, frame) + smoke(0, -106, frame, 20) + move(goods.ore(), -39, -6, 0.45) + move(goods.iron(), 38, -5, 0.5))


def windmill(frame):
    sail = flat(box(2, -72, 19, 54), CREAM, 2.2) + stroke("M2,-58h19M2,-45h19M2,-31h19M11,-72v54", EARTH, 1.2) + beam("M0,0V-73", 2.5)
    sails = "".join(move(sail, 0, -118, 1, 45 + 90 * i + 22.5 * frame) for i in range(4))
    return (ground(60) + solid(trapezium(42, 27, 0, 112), PLASTER, 10) + masonry(trapezium(45, 41, 0, 28)) + door(0, 24, 38) + window(0, -66, 14)
            + tiles("M-36,-108Q-30,-144 0,-152Q30,-144 36,-108Q0,-100 -36,-108Z") + sails + flat(ellipse(0, -118, 7), BARK) + move(goods.flour(), 48, -11, 0.5))


def sparks(x, y, frame):
    """A burst for each blow, flying out and fading; none while the hammer is raised for the first."""
    beat = FRAMES // 2
    t = frame % beat / beat
    chance = random.Random(frame // beat)
    burst = ""
    for _ in range(8):
        angle = math.radians(chance.uniform(-170, -10))
        reach = chance.uniform(10, 24) * (0.4 + t)
        colour = FLAME if chance.random() < 0.4 else "#FFE27A"
        burst += fill(star(x + reach * math.cos(angle), y + reach * math.sin(angle) + 12 * t * t, 3.4 - 1.6 * t, 1.3, 4), colour, opacity=f"{1 - 0.8 * t:.2f}")
    return burst if frame else ""


def forge(frame):
    lift = (1, 0, 0.4, 0.75)[frame % (FRAMES // 2)] if frame else 1
    anvil = flat(box(-9, -12, 18, 12), WOOD, 2.2) + solid("M-24,-30H17V-22H7L11,-12H-11L-7,-22Q-18,-22 -24,-30Z", SLATE, 2, width=2.5)
    bar = flat(box(-16, -35, 24, 5, 2), "#F6A04A", 1.6)
    # Held by the end of its handle, its head comes down on the bar.
    hammer = rod("M0,0H-30", WOOD, 3.5, 1.8) + solid(box(-36, -9, 12, 18, 2), STEEL, 2, width=2)
    hearth = (masonry(trapezium(26, 12, 0, 140, 42)) + ledge(16, -136, SLATE, 9, 42) + opening(42, -10, 28, 32, "#5A2318")
              + glow(42, -20, 22 + 3 * (frame % 2), FLAME) + fire(42, -11, 0.65, frame % 4))
    return (ground(73) + planks(box(-62, -72, 100, 64), DARK_WOOD) + move(arms.iron_sword(), -42, -46, 0.5, 135) + move(arms.war_hammer(), -20, -46, 0.5, -45)
            + beam("M-64,0V-70", 6) + tiles(polygon((-75, -66), (-58, -116), (36, -116), (36, -66))) + ledge(48, -112, "#DD7A5A", x=-12)
            + hearth + move(anvil + bar, -18, 3) + move(hammer, 6, -40, 1, 55 * lift) + sparks(-24, -33, frame))


def pony_head(nod):
    """Looking out over a half-door, its muzzle dipping by `nod` degrees about the neck."""
    head = solid("M-6,0C-8,-14 -6,-24 2,-28L5,-35L9,-28C16,-25 20,-13 20,-5Q20,3 13,3Q9,3 6,-4L4,0Z", "#9A5B34", 3, width=2.2)
    blaze = fill("M11,-22Q15,-12 16,-4L13,-4Q12,-13 9,-22Z", CREAM)
    mane = fill("M-6,0C-9,-12 -8,-22 0,-29L3,-26C-2,-20 -3,-10 -1,0Z", DARK_WOOD)
    return move(head + blaze + mane + fill(ellipse(7, -18, 1.8), INK) + fill(ellipse(16, -3, 1.3), INK), turn=nod)


def stable(frame):
    def stall(x, inside="", before=""):
        return (flat(box(x - 17, -50, 34, 50), DARK_WOOD, 2.5) + inside
                + solid(box(x - 17, -24, 34, 24), "#B98A52", 2, stroke(f"M{x - 17},0l34,-24m-34,0l34,24", WOOD, 3), 2.5) + before)
    gable = planks(polygon((-32, -58), (-32, -94), (0, -122), (32, -94), (32, -58)), "#A8553C") + rod("M-38,-90L0,-125L38,-90", PLASTER, 5, 2.5)
    hay = solid(blob((50, 2), (56, -18), (70, -25), (82, -12), (82, 2)), THATCH, 3, stroke("M60,-4l3,-9M69,-4v-12M77,-3l-2,-9", BRASS, 1.5), 2.5)
    # The second pony stands the other way round: its tail hangs over the half-door.
    swish = 12 * swing(frame)
    rump = solid("M29,-24C29,-44 63,-44 63,-24Z", "#9A5B34", 3, width=2.2)
    tail = rod(f"M46,-36C{46 + swish / 3:.1f},-26 {46 + swish:.1f},-18 {46 + 1.3 * swish:.1f},-6", DARK_WOOD, 6, 2)
    head = move(pony_head(14 * swing(frame, 1)), -52, -21, 1.25)
    return (ground(82) + planks(box(-72, -62, 144, 62), "#A8553C") + stall(-46, head) + stall(0) + stall(46, rump, tail) + tiles(trapezium(82, 68, -56, 44), "#8A6240") + gable + rod("M-8,-94C-16,-72 16,-72 8,-94", STEEL, 4, 1.8) + hay)


def cauldron(frame):
    """A pot on embers, bubbles rising out of it and bursting."""
    bubbles = ""
    for i in range(3):
        t = age(frame, i / 3)
        x = (i - 1) * 6 + 3 * math.sin(6 * t + 2 * i)
        if t < 0.8:
            bubbles += flat(ellipse(x, -26 - 34 * t, 2 + 4 * t), "#A8E88A", 1.4)
        else:
            bubbles += fill(star(x, -54, 6, 1.6, 4), "#D4F5C0")
    brew = flat(ellipse(0, -22, 15, 4), "#7CCB5E", 2) + fill(ellipse(-6 + 3 * swing(frame), -22, 3, 1.3) + ellipse(7, -22, 2, 1), "#D4F5C0")
    pot = solid("M-16,-22Q-20,2 0,2Q20,2 16,-22Z", "#55525E", 3, width=2.5)
    return glow(0, 0, 16, FLAME, 0.5) + fire(0, 6, 0.45, frame % 4) + pot + brew + bubbles


def apothecary(frame):
    spots = fill(ellipse(-30, -116, 11, 8) + ellipse(6, -136, 12, 8) + ellipse(36, -108, 10, 7) + ellipse(-2, -104, 7, 5) + ellipse(-52, -94, 6, 4), CREAM)
    walls = solid("M-42,0Q-30,-44 -38,-88H34Q34,-44 46,0Q0,6 -42,0Z", PLASTER, 8, stroke("M-36,-56L38,-60M-30,0Q-22,-44 -28,-88", BARK, 4))
    cap = solid("M-67,-84C-62,-164 52,-172 67,-90Q0,-66 -67,-84Z", "#8E55A8", 10, spots)
    flasks = move(provisions.healing_potion(), 50, -10, 0.44) + move(provisions.mana_potion(), 62, -20, 0.38)
    return (ground(64) + puffs(36, -156, frame, "#C9A8E8", 2, 10, 8, 5) + rod("M34,-124l5,-20l-5,-10", SLATE, 8, 2.5) + walls
            + door(-6, 26, 44, 2, "#3F6A5A") + flat(ellipse(25, -38, 9), "#A8E88A", 2.5) + stroke("M25,-47v18M16,-38h18", INK, 1.4) + cap
            + move(cauldron(frame), -50, -4) + flasks)


def powder_mill(frame):
    grooves = stroke("M0,-24V24M-24,0H24", SLATE, 2.5) + stroke("M-17,-17L17,17M17,-17L-17,17", SLATE, 1)
    wheel = move(solid(ellipse(0, 0, 24), STEEL, 4, move(grooves, turn=22.5 * frame)) + flat(ellipse(0, 0, 5), BRASS, 2), 30, -26)
    return (ground(58) + bricks(box(-52, -66, 78, 66)) + door(-18, 24, 40, colour=BARK) + tiles(polygon((-60, -60), (-40, -108), (14, -108), (36, -60)), SLATE_BLUE)
            + ledge(30, -104, BRASS, x=-13) + wheel + ledge(26, 3, SLATE, 9, 30) + move(goods.powder(), -47, -12, 0.55))


def gunsmith(frame):
    teeth = "".join(f"L{x},-116L{x + 40},-84" for x in (-72, -32, 8))
    lights = "".join(flat(polygon((x + 5, -88), (x + 5, -104), (x + 25, -88)), ICE, 1.8) for x in (-72, -32, 8))
    needle = math.radians(-110 + 70 * (1 - math.cos(math.tau * frame / FRAMES)) / 2)
    gauge = flat(ellipse(60, -52, 7), CREAM, 2.2) + stroke(f"M60,-52l{5 * math.cos(needle):.2f},{5 * math.sin(needle):.2f}", RED, 1.8)
    pipes = rod("M60,-6V-44H46M60,-30H74V-6", BRASS, 6, 2.2) + gauge
    forge_light = "#FFB84A" if frame % 4 in (1, 2) else LAMP
    return (ground(82) + bricks(trapezium(16, 10, 0, 150, 58)) + ledge(14, -146, BRASS, 9, 58) + puffs(60, -154, frame, "#A8A4AE", 3, 18, 8, 5)
            + bricks(f"M-72,0{teeth}V0Z") + rod("M-74,-118L-32,-85M-34,-118L8,-85M6,-118L48,-85", SLATE_BLUE, 6, 2.5) + lights
            + ledge(63, -72, PLASTER, x=-12) + door(-12, 32, 44, colour=SLATE_BLUE) + window(-50, -34, 22, forge_light)
            + move(sign(0, 18, arms.blunderbuss()), 26, -68, 1, 8 * swing(frame)) + pipes + puffs(78, -8, frame, "#F4F1EA", 3, 6, 34, 6, 0.9)
            + crate(26, 2))


def observatory(frame):
    ribs = stroke("M0,-176Q-40,-150 -38,-100M0,-176Q40,-150 38,-100", GOLD, 2.5) + fill("M-2,-178Q22,-150 20,-100H-2Z", "#2B2650")
    stars = "".join(fill(star(x, y, 5, 2.2), GOLD) for x, y in ((-48, -120), (-20, -136), (-18, -114), (49, -118)))
    aim = -46 - 24 * swing(frame)
    telescope = move(solid(box(0, -8, 44, 16), BRASS, 3) + solid(box(40, -12, 36, 24, 2), GOLD, 3) + flat(ellipse(76, 0, 4, 12), ICE, 2.5), 8, -138, 1, aim)
    glint = 1 + 0.45 * swing(frame, math.pi / 2)
    return (ground(80) + masonry("M-60,-104H60V-4Q0,8 -60,-4Z", MARBLE) + opening(0, 2, 38, 56, GOLD) + door(0, 28, 49, 2, BLUE) + gem(0, -74, 10, VIOLET)
            + opening(-39, -36, 14, 34, LAMP) + opening(39, -36, 14, 34, LAMP) + solid("M-62,-104C-62,-196 62,-196 62,-104Z", "#6A5BC0", 10, ribs + stars)
            + telescope + flat(ellipse(8, -138, 6), SLATE, 2.2) + ledge(68, -97, GOLD, 10) + twinkle(-54, -178, 8 * glint) + twinkle(78, -160, 6 * (2 - glint)))


# Width, height, frames.
SIZES = {campfire: (96, 96, 4), workbench: (128, 112, FRAMES), loom: (128, 128, FRAMES), market: (176, 144, FRAMES),
         furnace: (112, 144, 4), windmill: (160, 208, 4), forge: (160, 160, FRAMES), stable: (176, 144, FRAMES),
         apothecary: (144, 176, FRAMES), powder_mill: (128, 128, 4), gunsmith: (176, 176, FRAMES), observatory: (176, 224, FRAMES)}
