"""Houses, one for each epoch, and the shrines."""

from kit.palette import BARK, BLUE, BRASS, DARK_WOOD, GOLD, LEAF, PLASTER, RED, SLATE, STEEL, STONE
from kit.svg import blob, box, ellipse, fill, flat, glow, move, polygon, rod, solid, stroke

from buildings.materials import (LAMP, MARBLE, SLATE_BLUE, arch, beam, bricks, chimney, door, flag, ground, ledge, logs, masonry,
                                 opening, thatch, tiles, trapezium, window)
from emblems import bell
from icons.pieces import ICE, VIOLET, gem, twinkle


def hut():
    roof = "M-58,-44Q-30,-70 -6,-102H6Q30,-70 58,-44Q0,-28 -58,-44Z"
    return (ground(56) + logs("M-44,-48H44V-5Q0,8 -44,-5Z") + door(-8, 24, 33, 1, "#B98A52") + window(24, -21, 12)
            + beam("M-8,-113L4,-96M8,-113L-4,-96", 3) + thatch(roof) + ledge(11, -92, BARK, 6))


def cottage():
    timbers = stroke("M-55,-64V0M55,-64V0M-19,-64V0M19,-64V0M-58,-56H58", BARK, 6)
    return (ground(73) + solid(box(-59, -64, 118, 64), PLASTER, 7, timbers) + masonry(box(-60, -12, 120, 12), STONE, 20, 12)
            + door(0, 28, 44) + window(-37, -37, flowers=True) + window(37, -37, flowers=True) + chimney(36, -120, 22)
            + tiles(trapezium(72, 54, -58, 64)) + ledge(57, -118, "#DD7A5A"))


def townhouse():
    dormer = solid(polygon((-16, -128), (-16, -148), (0, -162), (16, -148), (16, -128)), PLASTER, 3) + window(0, -141, 13)
    upstairs = "".join(window(x, -86, 18, flowers=x != 0) for x in (-36, 0, 36))
    return (ground(73) + bricks(box(-60, -118, 120, 118)) + ledge(63, -54, PLASTER) + upstairs + door(-30, 28, 44, colour="#3F6A5A")
            + window(12, -28, 20) + window(38, -28, 20) + chimney(-38, -168, 22, bricks) + chimney(38, -168, 22, bricks)
            + tiles(trapezium(70, 52, -112, 58), SLATE_BLUE) + ledge(55, -166, BRASS) + dormer)


def manor():
    windows = "".join(opening(x, y, 16, 28, LAMP) for x, y in ((-62, -18), (10, -18), (-62, -68), (-26, -68), (10, -68)))
    gable = solid(polygon((-58, -104), (-26, -146), (6, -104)), MARBLE, 4) + gem(-26, -120, 10, VIOLET)
    turret = (masonry("M32,-142H82V-3Q57,6 32,-3Z", MARBLE) + opening(57, -34, 14, 28, ICE) + opening(57, -96, 14, 28, ICE)
              + tiles("M24,-138Q48,-164 57,-204Q66,-164 90,-138Q57,-128 24,-138Z", "#7B6BD0") + gem(57, -214, 12, ICE))
    return (ground(90) + masonry(box(-82, -110, 120, 110), MARBLE) + ledge(61, -55, GOLD, 6, -23) + windows
            + opening(-26, 0, 38, 52, GOLD) + door(-26, 28, 46, colour=BLUE) + flag(-66, -152, 30, GOLD)
            + tiles(trapezium(68, 50, -104, 50, -22), "#7B6BD0") + ledge(53, -150, GOLD, x=-22) + gable + turret)


def standing_stone():
    moss = fill(blob((-30, -4), (-26, -30), (-12, -14), (4, -4)) + blob((-16, -100), (4, -114), (16, -98), (0, -96)), LEAF)
    spiral = "M0,-56a4,4 0 0 1 8,0a8,8 0 0 1 -16,0a12,12 0 0 1 24,0a16,16 0 0 1 -16,16"
    stone = solid(blob((-27, -2), (-27, -50), (-15, -104), (10, -108), (25, -60), (29, -2), (0, 2)), STONE, 9, moss)
    pebbles = "".join(solid(ellipse(x, -1, r, r * 0.7), SLATE, 2, width=2.2) for x, r in ((-34, 9), (33, 8), (20, 5)))
    return (ground(42) + stone + glow(2, -56, 26, ICE) + stroke(spiral, "#2F7F9C", 5.5) + stroke(spiral, "#DFF8FF", 2.5)
            + rod("M-21,-88Q0,-78 20,-88", RED, 2, 1.3) + move(bell(), 14, -74, 0.17) + pebbles)


def chapel():
    cote = masonry(box(-17, -150, 34, 44)) + opening(0, -120, 20, 26) + move(bell(), 0, -131, 0.18) + tiles(polygon((-25, -147), (0, -179), (25, -147)))
    front = masonry(polygon((-48, 0), (-48, -66), (0, -112), (48, -66), (48, 0)), STEEL)
    eaves = tiles(polygon((-64, -58), (-58, -78), (0, -126), (58, -78), (64, -58), (0, -108)))
    rose = flat(ellipse(0, -74, 12), BLUE, 2.5) + stroke("M0,-85v22M-11,-74h22M-8,-82l16,16M8,-82l-16,16", GOLD, 1.6)
    buttresses = "".join(masonry(trapezium(9, 5, 0, 42, x)) for x in (-53, 53))
    return (ground(66) + cote + buttresses + front + eaves + rose + opening(0, 0, 38, 52, STONE) + door(0, 28, 46)
            + opening(-33, -24, 10, 24, LAMP) + opening(33, -24, 10, 24, LAMP))


def bell_tower():
    belfry = solid(box(-42, -206, 84, 68), MARBLE, 8) + flat(arch(0, -144, 58, 58), DARK_WOOD) + glow(0, -168, 30, GOLD) + move(bell(), 0, -170, 0.5)
    spire = tiles("M-52,-204Q-14,-220 0,-258Q14,-220 52,-204Q0,-194 -52,-204Z", "#7B6BD0") + gem(0, -265, 11, GOLD)
    dial = flat(ellipse(0, -104, 17), GOLD) + flat(ellipse(0, -104, 12), "#3A3470", 1.5) + twinkle(0, -104, 9)
    return (ground(64) + masonry(trapezium(46, 37, 0, 140), MARBLE) + masonry(trapezium(56, 51, 0, 24), STEEL) + ledge(45, -68, GOLD, 6)
            + opening(0, 0, 38, 54, GOLD) + door(0, 28, 48, colour=BLUE) + dial + belfry + ledge(49, -134, GOLD, 9) + spire)


# Width, height, frames.
SIZES = {hut: (128, 128, 1), cottage: (160, 160, 1), townhouse: (160, 208, 1), manor: (192, 240, 1),
         standing_stone: (96, 128, 1), chapel: (144, 192, 1), bell_tower: (144, 288, 1)}
