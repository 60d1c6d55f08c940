"""Barracks, towers and walls."""

import math

from kit.palette import BARK, BLUE, BRASS, CREAM, EARTH, GOLD, INK, RED, SLATE, STEEL, STONE, WOOD, highlight, shade
from kit.svg import box, clip, ellipse, fill, flat, glow, move, polygon, rod, shadow, solid, star, stroke

from buildings.materials import (MARBLE, THATCH, battlements, beam, bricks, door, flag, ground, keg, ledge, logs, masonry, opening,
                                 planks, striped, thatch, trapezium)
from icons import arms, gear
from icons.pieces import ICE, VIOLET, gem, twinkle


def training_camp():
    tent = striped("M-80,0L-70,-52Q-40,-68 -22,-100Q-4,-68 26,-52L36,0Z", BLUE) + stroke("M-70,-52H26", INK, 2.5) + flat("M-42,0Q-26,-22 -22,-50Q-18,-22 -2,0Z", "#2B2536", 2.5)
    dummy = (beam("M60,0V-50M42,-46H78", 3.5) + solid(ellipse(60, -38, 12, 16), THATCH, 3, stroke(ellipse(60, -38, 5), RED, 3), 2.5)
             + solid(ellipse(60, -63, 9), EARTH, 2, width=2.5) + move(gear.iron_helm(), 60, -68, 0.42))
    return ground(82) + flag(-22, -98, 32, RED) + move(arms.flint_spear(), 36, -40, 1, -40) + tent + dummy + move(gear.wicker_shield(), -66, -10, 0.5)


def garrison():
    def turret(x):
        return move(masonry("M-24,-104H24V-2Q0,6 -24,-2Z") + opening(0, -62, 8, 22) + battlements(28, -98, STEEL), x, 0)

    def banner(x):
        return solid(f"M{x - 9},-86h18v38l-9,-8l-9,8Z", BLUE, 2, fill(star(x, -72, 6, 2.6), GOLD), 2.2)

    grille = stroke("M-12,0V-48M0,0V-54M12,0V-48M-20,-14H20M-20,-30H20", SLATE, 2.5)
    return (ground(98) + masonry(box(-52, -118, 104, 118)) + battlements(54, -112, STEEL, 5) + flag(0, -138, 40) + opening(0, 0, 54, 62, STEEL)
            + opening(0, 0, 42, 55) + grille + move(gear.kite_shield(), 0, -84, 0.5) + banner(-34) + banner(34) + turret(-72) + turret(72))


def watchtower():
    ladder = rod("M-7,2V-96M7,2V-96" + "".join(f"M-7,{y}h14" for y in range(-8, -96, -12)), EARTH, 2, 1.5)
    return (ground(42) + beam("M-30,-6L24,-52L-22,-96M30,-6L-24,-52L22,-96", 3.5) + beam("M-32,0L-23,-98M32,0L23,-98", 7) + ladder
            + beam("M-28,-116V-146M28,-116V-146", 4) + logs(box(-34, -122, 68, 30, 3)) + thatch("M-44,-142L0,-179L44,-142Q0,-133 -44,-142Z"))


def stone_tower():
    return (ground(50) + masonry("M-31,-142H31L37,-3Q0,7 -37,-3Z") + door(0, 24, 35, 2) + opening(0, -82, 9, 24)
            + flag(0, -160, 50) + battlements(42, -136, STEEL))


def frost_tower():
    crystal = solid(polygon((0, -210), (17, -180), (9, -146), (-9, -146), (-17, -180)), ICE, 6, stroke("M0,-208L-3,-180L0,-146", CREAM, 2))
    icicles = flat("M-38,-124" + "l5,14l5,-14l4,8l5,-8" * 4 + "Z", "#DFF6FC", 1.8)
    return (ground(50) + bricks(trapezium(38, 28, 0, 130)) + ledge(37, -52, BRASS) + door(0, 22, 34, colour=SLATE) + flat(ellipse(0, -86, 11), ICE)
            + twinkle(0, -86, 8) + glow(0, -174, 42, ICE) + crystal + rod("M-26,-134Q-38,-160 -24,-178M26,-134Q38,-160 24,-178", BRASS, 5, 2.2)
            + icicles + solid(trapezium(40, 26, -122, 22), BRASS, 4, fill("M-26,-146H26L30,-138Q0,-132 -30,-138Z", "#F1F5F9")))


def cannon_base():
    """A squat drum of cut stone on a plinth, capped by a coping of big stones round a plank floor and its iron ring."""
    balls = "".join(solid(ellipse(x, y, 6), "#4B4A55", 2, fill(ellipse(x - 2, y - 2.5, 1.8), "#8E8C99"), 2) for x, y in ((40, -2), (52, -2), (46, -12)))
    plinth = solid("M-57,-17Q0,2 57,-17L58,-8Q0,14 -58,-8Z", SLATE, 3, stroke("M-40,-5v9M-14,0v10M14,0v10M40,-5v9", shade(SLATE), 1.5), 2.5)
    coping = solid(ellipse(0, -58, 55, 27), STONE, 4,
                   stroke("".join(f"M{48 * c:.1f},{-58 + 22 * s:.1f}l{8 * c:.1f},{6 * s:.1f}"
                                  for c, s in ((math.cos(a), math.sin(a)) for a in (i * math.tau / 14 + 0.2 for i in range(14)))), SLATE, 1.6))
    floor = clip(ellipse(0, -60, 42, 19), planks(box(-44, -80, 88, 40)))
    ring = stroke(ellipse(0, -60, 42, 19), width=2.5) + stroke(ellipse(0, -60, 27, 12), SLATE, 3) + stroke(ellipse(0, -60, 27, 12), STEEL, 1, opacity=0.7)
    rivets = "".join(fill(ellipse(27 * math.cos(a), -60 + 12 * math.sin(a), 1.4), INK) for a in (i * math.tau / 8 for i in range(8)))
    return (ground(60) + masonry("M-50,-58H50L55,-12Q0,8 -55,-12Z") + plinth + opening(-31, -24, 7, 16) + opening(31, -24, 7, 16)
            + door(0, 22, 28, 2, SLATE) + coping + floor + ring + rivets + keg(-46, 0, 0.7) + balls)


def cannon_gun(recoil):
    """Seen from above, pointing right, about its pivot: a bronze barrel with raised bands on a wheeled wooden carriage."""
    bronze = BRASS
    cheeks = solid("M-36,-6L-12,-16H24V16H-12L-36,6Z", WOOD, 3, stroke("M-34,0H22M-12,-16V16M-12,-12H24M-12,12H24", BARK, 1.5), 2.2)
    bolts = "".join(fill(ellipse(x, y, 1.5), INK) for x in (-20, 14) for y in (-10, 10))
    wheels = "".join(solid(box(-6, y - 3.5, 16, 7, 3), BARK, 2, stroke(f"M-2,{y}h8", INK, 1.2), 2.2) for y in (-22, 22))
    axle = rod("M2,-19V19", SLATE, 4, 2)

    def band(x, width, half):
        return solid(box(x, -half, width, 2 * half, 1.5), GOLD, 1.5, stroke(f"M{x + 1},{-half + 2}V{half - 2}", highlight(GOLD), 1.2), 1.8)

    tube = "M-6,-10L54,-6.5V6.5L-6,10A10,10 0 0 1 -6,-10Z"
    shine = fill("M-8,-7L52,-4.5V-2.5L-8,-3.5Z", highlight(GOLD), opacity=0.8)
    barrel = (flat(ellipse(-20, 0, 4), bronze, 2) + rod("M-19,0H-14", bronze, 3.5, 2) + rod("M6,-14V14", shade(bronze), 4, 2)
              + solid(tube, bronze, 4, shine) + band(-3, 6, 10.5) + band(20, 5, 9) + band(42, 5, 8)
              + solid("M52,-9.5H64Q67,-9.5 67,-6.5V6.5Q67,9.5 64,9.5H52Z", bronze, 2, stroke("M56,-9.5V9.5", shade(bronze), 1.5), 2.2))
    return cheeks + bolts + wheels + axle + move(barrel, -recoil)


def star_spire():
    shaft = "M-40,0Q-17,-50 -15,-168H15Q17,-50 40,0Q0,7 -40,0Z"
    horns = solid("M-15,-158L-30,-190L-13,-180L0,-192L13,-180L30,-190L15,-158Z", GOLD, 3)
    return (ground(50) + masonry(shaft, MARBLE, 14, 12) + ledge(26, -58, GOLD) + ledge(20, -122, GOLD) + door(0, 22, 36, 3, BLUE) + gem(0, -94, 10, VIOLET)
            + glow(0, -222, 40, VIOLET, 0.9) + horns + solid(star(0, -224, 27, 11, 4), "#B7A8FF", 4) + twinkle(0, -224, 12) + twinkle(-34, -240) + twinkle(32, -246, 4))


def stake(x, y, height, half=8):
    outline = f"M{x - half},{y}V{y - height + 14}L{x},{y - height}L{x + half},{y - height + 14}V{y}Q{x},{y + 5} {x - half},{y}Z"
    point = fill(box(x - half, y - height, 2 * half, 14), "#E3BC82")
    return solid(outline, WOOD, 3, point + stroke(f"M{x - 2},{y - 6}v-14M{x + 1},{y - height + 20}v12", BARK, 1.3), 2.5)


def palisade():
    return shadow(3, 0, 28, 8) + stake(-18, -4, 66) + stake(18, -4, 66) + stake(0, 2, 92, 13) + rod("M-25,-26Q0,-17 25,-26M-25,-44Q0,-35 25,-44", EARTH, 3, 1.6)


def palisadeWE():
    stakes = "".join(stake(x, 0, height) for x, height in ((-24, 74), (-8, 80), (8, 72), (24, 78)))
    # The shadow runs on past the frame, so that it flows on into the next run.
    return shadow(3, 1, 42, 7) + stakes + rod("M-40,-22H40M-40,-44H40", EARTH, 3, 1.6)


def palisadeNS():
    return shadow(7, -24, 14, 32) + "".join(stake(x, y, 54, 9) for x, y in ((-2, -46), (2, -30), (-2, -14), (2, 2)))


# Width, height, frames.
SIZES = {training_camp: (176, 144, 1), garrison: (208, 192, 1), watchtower: (96, 192, 1), stone_tower: (112, 224, 1),
         frost_tower: (112, 224, 1), cannon_base: (128, 112, 1), star_spire: (112, 272, 1), palisade: (64, 112, 1),
         palisadeWE: (64, 112, 1), palisadeNS: (64, 112, 1)}
