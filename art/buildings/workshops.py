"""Where things are made and sold."""

from kit.palette import BARK, BLUE, BRASS, CREAM, DARK_WOOD, EARTH, GOLD, INK, PLASTER, RED, SLATE, STEEL, STONE, WOOD
from kit.svg import blob, box, ellipse, fill, flat, glow, move, polygon, rod, solid, star, stroke

from buildings.materials import (LAMP, MARBLE, SLATE_BLUE, THATCH, beam, bricks, crate, door, fire, ground, keg, ledge,
                                 masonry, opening, planks, sign, smoke, striped, thatch, tiles, trapezium, window)
from icons import arms, goods, provisions
from icons.pieces import FLAME, ICE, VIOLET, gem, twinkle


def table(half, y, x=0):
    return beam(f"M{x - half + 6},0V{y}M{x + half - 6},0V{y}") + ledge(half, y + 4, "#B98A52", 10, x)


def campfire(frame):
    stones = "".join(solid(ellipse(x, y, 8, 6), STONE, 2, width=2.2) for x, y in ((-28, -8), (28, -8), (-19, -1), (19, -1), (-6, 1), (7, 1)))
    pot = solid("M-15,-48Q-21,-28 0,-28Q21,-28 15,-48Z", "#55525E", 3, width=2.5) + flat(ellipse(0, -48, 15, 4), FLAME, 2.2)
    return (ground(42) + glow(0, -14, 34, FLAME) + beam("M-36,-4L5,-81M36,-4L-5,-81", 3) + beam("M-16,-5L14,-11M16,-5L-14,-11")
            + fire(0, -6, 1.05, frame) + stroke("M0,-72V-60M-14,-48Q0,-70 14,-48", INK, 2) + pot + smoke(2, -54, frame, 20) + stones)


def workbench():
    tools = move(arms.short_bow(), -22, -48, 0.55, 45) + move(arms.club(), 2, -48, 0.5, -45) + move(arms.mallet(), 24, -46, 0.45)
    return (ground(57) + planks(box(-46, -72, 92, 56), BARK) + tools + beam("M-49,0V-70M49,0V-70") + table(42, -24)
            + thatch(polygon((-60, -66), (-50, -99), (50, -93), (60, -66))) + move(goods.wood(), 38, -8, 0.55))


def loom():
    warp = stroke("".join(f"M{x},-72V-14" for x in range(-32, 18, 5)), CREAM, 1.6)
    cloth = flat(box(-35, -44, 52, 30), BLUE, 2) + stroke("M-34,-36H16M-34,-22H16", CREAM, 3) + stroke("M-34,-29H16", RED, 3)
    awning = solid("M-59,-76Q-30,-88 0,-114Q30,-88 59,-76" + "q-10,12 -19.7,0" * 6 + "Z", "#6E9460", 6, stroke("M0,-114L-20,-74M0,-114L20,-74", CREAM, 4))
    bales = move(goods.wool(), 38, -12, 0.6) + move(goods.wool(), 34, -34, 0.48, flip=True)
    return ground(57) + beam("M-51,0V-78M51,0V-78", 4) + warp + cloth + beam("M-39,0V-72H21V0M-39,-12H21", 4) + awning + bales


def market():
    wares = "".join(move(icon(), x, -44, 0.5) for icon, x in ((goods.apples, -42), (provisions.bread, -14), (goods.gold, 14), (goods.berries, 42)))
    awning = striped("M-60,-126H60L80,-88" + "q-8,14 -16,0" * 10 + "Z", RED)
    return (ground(82) + fill(box(-62, -92, 124, 60), DARK_WOOD, opacity=0.75) + beam("M-64,0V-92M64,0V-92") + wares
            + planks(box(-60, -32, 120, 32)) + ledge(64, -28, "#B98A52") + awning + ledge(63, -122, GOLD) + crate(-72, 2, 22) + keg(72, 3))


def furnace(frame):
    kiln = masonry("M-42,0Q-44,-46 -16,-68L-13,-98H13L16,-68Q44,-46 42,0Q0,7 -42,0Z", "#C08560", 15, 10)
    return (ground(51) + kiln + ledge(18, -94, SLATE, 9) + opening(0, 0, 40, 40, "#5A2318") + glow(0, -12, 24 + 3 * (frame % 2), FLAME, 0.9)
            + fire(0, -1, 0.9, frame) + smoke(0, -106, frame, 20) + move(goods.ore(), -39, -6, 0.45) + move(goods.iron(), 38, -5, 0.5))


def windmill(frame):
    sail = flat(box(2, -72, 19, 54), CREAM, 2.2) + stroke("M2,-58h19M2,-45h19M2,-31h19M11,-72v54", EARTH, 1.2) + beam("M0,0V-73", 2.5)
    sails = "".join(move(sail, 0, -118, 1, 45 + 90 * i + 22.5 * frame) for i in range(4))
    return (ground(60) + solid(trapezium(42, 27, 0, 112), PLASTER, 10) + masonry(trapezium(45, 41, 0, 28)) + door(0, 24, 38) + window(0, -66, 14)
            + tiles("M-36,-108Q-30,-144 0,-152Q30,-144 36,-108Q0,-100 -36,-108Z") + sails + flat(ellipse(0, -118, 7), BARK) + move(goods.flour(), 48, -11, 0.5))


def forge():
    anvil = flat(box(-9, -12, 18, 12), WOOD, 2.2) + solid("M-24,-30H17V-22H7L11,-12H-11L-7,-22Q-18,-22 -24,-30Z", SLATE, 2, width=2.5)
    hearth = masonry(trapezium(26, 12, 0, 140, 42)) + ledge(16, -136, SLATE, 9, 42) + opening(42, -10, 28, 32, "#5A2318") + glow(42, -20, 22, FLAME) + fire(42, -11, 0.65, 0)
    return (ground(73) + planks(box(-62, -72, 100, 64), DARK_WOOD) + move(arms.iron_sword(), -42, -46, 0.5, 135) + move(arms.war_hammer(), -20, -46, 0.5, -45)
            + beam("M-64,0V-70", 6) + tiles(polygon((-75, -66), (-58, -116), (36, -116), (36, -66))) + ledge(48, -112, "#DD7A5A", x=-12) + hearth + move(anvil, -18, 3))


def stable():
    def stall(x):
        return flat(box(x - 17, -50, 34, 50), DARK_WOOD, 2.5) + solid(box(x - 17, -24, 34, 24), "#B98A52", 2, stroke(f"M{x - 17},0l34,-24m-34,0l34,24", WOOD, 3), 2.5)
    gable = planks(polygon((-32, -58), (-32, -94), (0, -122), (32, -94), (32, -58)), "#A8553C") + rod("M-38,-90L0,-125L38,-90", PLASTER, 5, 2.5)
    hay = solid(blob((50, 2), (56, -18), (70, -25), (82, -12), (82, 2)), THATCH, 3, stroke("M60,-4l3,-9M69,-4v-12M77,-3l-2,-9", BRASS, 1.5), 2.5)
    return (ground(82) + planks(box(-72, -62, 144, 62), "#A8553C") + stall(-46) + stall(0) + stall(46) + tiles(trapezium(82, 68, -56, 44), "#8A6240")
            + gable + rod("M-8,-94C-16,-72 16,-72 8,-94", STEEL, 4, 1.8) + hay)


def apothecary():
    spots = fill(ellipse(-30, -116, 11, 8) + ellipse(6, -136, 12, 8) + ellipse(36, -108, 10, 7) + ellipse(-2, -104, 7, 5) + ellipse(-52, -94, 6, 4), CREAM)
    walls = solid("M-42,0Q-30,-44 -38,-88H34Q34,-44 46,0Q0,6 -42,0Z", PLASTER, 8, stroke("M-36,-56L38,-60M-30,0Q-22,-44 -28,-88", BARK, 4))
    cap = solid("M-67,-84C-62,-164 52,-172 67,-90Q0,-66 -67,-84Z", "#8E55A8", 10, spots)
    flasks = move(provisions.healing_potion(), -52, -10, 0.48) + move(provisions.mana_potion(), 54, -10, 0.48)
    return (ground(64) + rod("M34,-124l5,-20l-5,-10", SLATE, 8, 2.5) + walls + door(-6, 26, 44, 2, "#3F6A5A") + flat(ellipse(25, -38, 9), "#A8E88A", 2.5)
            + stroke("M25,-47v18M16,-38h18", INK, 1.4) + cap + flasks)


def powder_mill(frame):
    grooves = stroke("M0,-24V24M-24,0H24", SLATE, 2.5) + stroke("M-17,-17L17,17M17,-17L-17,17", SLATE, 1)
    wheel = move(solid(ellipse(0, 0, 24), STEEL, 4, move(grooves, turn=22.5 * frame)) + flat(ellipse(0, 0, 5), BRASS, 2), 30, -26)
    return (ground(58) + bricks(box(-52, -66, 78, 66)) + door(-18, 24, 40, colour=BARK) + tiles(polygon((-60, -60), (-40, -108), (14, -108), (36, -60)), SLATE_BLUE)
            + ledge(30, -104, BRASS, x=-13) + wheel + ledge(26, 3, SLATE, 9, 30) + move(goods.powder(), -47, -12, 0.55))


def gunsmith():
    teeth = "".join(f"L{x},-116L{x + 40},-84" for x in (-72, -32, 8))
    lights = "".join(flat(polygon((x + 5, -88), (x + 5, -104), (x + 25, -88)), ICE, 1.8) for x in (-72, -32, 8))
    pipes = rod("M60,-6V-44H46M60,-30H74V-6", BRASS, 6, 2.2) + flat(ellipse(60, -52, 7), CREAM, 2.2) + stroke("M60,-52l3,-4", RED, 1.8)
    return (ground(82) + bricks(trapezium(16, 10, 0, 150, 58)) + ledge(14, -146, BRASS, 9, 58) + bricks(f"M-72,0{teeth}V0Z")
            + rod("M-74,-118L-32,-85M-34,-118L8,-85M6,-118L48,-85", SLATE_BLUE, 6, 2.5) + lights + ledge(63, -72, PLASTER, x=-12)
            + door(-12, 32, 44, colour=SLATE_BLUE) + window(-50, -34, 22) + sign(26, -50, arms.blunderbuss()) + pipes + crate(26, 2))


def observatory():
    ribs = stroke("M0,-176Q-40,-150 -38,-100M0,-176Q40,-150 38,-100", GOLD, 2.5) + fill("M-2,-178Q22,-150 20,-100H-2Z", "#2B2650")
    stars = "".join(fill(star(x, y, 5, 2.2), GOLD) for x, y in ((-48, -120), (-20, -136), (-18, -114), (49, -118)))
    telescope = move(solid(box(0, -8, 44, 16), BRASS, 3) + solid(box(40, -12, 36, 24, 2), GOLD, 3) + flat(ellipse(76, 0, 4, 12), ICE, 2.5), 8, -138, 1, -46)
    return (ground(80) + masonry("M-60,-104H60V-4Q0,8 -60,-4Z", MARBLE) + opening(0, 2, 38, 56, GOLD) + door(0, 28, 49, 2, BLUE) + gem(0, -74, 10, VIOLET)
            + opening(-39, -36, 14, 34, LAMP) + opening(39, -36, 14, 34, LAMP) + solid("M-62,-104C-62,-196 62,-196 62,-104Z", "#6A5BC0", 10, ribs + stars)
            + telescope + ledge(68, -97, GOLD, 10) + twinkle(-54, -178, 8) + twinkle(78, -160, 6))


# Width, height, frames.
SIZES = {campfire: (96, 96, 4), workbench: (128, 112, 1), loom: (128, 128, 1), market: (176, 144, 1), furnace: (112, 144, 4),
         windmill: (160, 208, 4), forge: (160, 160, 1), stable: (176, 144, 1), apothecary: (144, 176, 1),
         powder_mill: (128, 128, 4), gunsmith: (176, 176, 1), observatory: (176, 224, 1)}
