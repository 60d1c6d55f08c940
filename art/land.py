"""What grows and lies on the land. Each is drawn standing on the origin."""

from pathlib import Path

from kit.palette import BARK, BRASS, CREAM, EARTH, GOLD, INK, LEAF, SLATE, STONE, WOOD, highlight, shade
from kit.svg import box, clip, ellipse, fill, flat, move, polygon, rod, save, shadow, solid, stroke

from icons import goods
from icons.pieces import ICE, VIOLET, gem, twinkle

FOOT = 8
STRAW = "#E9C466"


def trunk(width, height):
    outline = f"M{-width},0Q{-width * 0.55},-8 {-width * 0.55},{-height}H{width * 0.55}Q{width * 0.55},-8 {width},0Q0,4 {-width},0Z"
    return solid(outline, WOOD, 5, stroke(f"M-2,-6V{-height * 0.45}M3,{-height * 0.4}V{-height}", BARK, 1.5))


def foliage(clumps, colour):
    """Round clumps, back to front, inside one outline."""
    outline = "".join(ellipse(x, y, r) for x, y, r in clumps)
    drawing = stroke(outline, INK, 6)
    for x, y, r in clumps:
        lit = fill(ellipse(x - r * 0.16, y - r * 0.2, r * 0.88), colour)
        drawing += fill(ellipse(x, y, r), shade(colour)) + clip(ellipse(x, y, r), lit)
        drawing += fill(ellipse(x - r * 0.35, y - r * 0.42, r * 0.34, r * 0.2), highlight(colour), opacity=0.8)
    return drawing


def fruit(places, colour, size):
    return "".join(flat(ellipse(x, y, size), colour, 1.5) + fill(ellipse(x - 1.3, y - 1.3, size / 3.5), CREAM) for x, y in places)


def oak():
    clumps = ((-34, -76, 25), (34, -76, 25), (0, -68, 26), (-26, -104, 26), (26, -104, 26), (0, -94, 24), (0, -123, 24))
    return shadow(7, -3, 44, 10) + trunk(16, 56) + foliage(clumps, LEAF)


def pine():
    def tier(y, half, height):
        scallops = "".join(f"q{-half / 4},10 {-half / 2},0" for _ in range(4))
        return solid(f"M0,{y - height}Q{half * 0.35},{y - height * 0.35} {half},{y}{scallops}Q{-half * 0.35},{y - height * 0.35} 0,{y - height}Z", "#35795A", 8)
    return shadow(6, -3, 36, 9) + trunk(11, 34) + tier(-28, 47, 62) + tier(-58, 39, 56) + tier(-87, 31, 48) + tier(-114, 21, 42)


def apple_tree():
    branches = rod("M0,-30Q-10,-44 -22,-52M0,-30Q10,-44 22,-54", WOOD, 7)
    clumps = ((-30, -70, 21), (30, -70, 21), (-16, -98, 24), (18, -99, 23), (0, -76, 21))
    return (shadow(6, -3, 38, 9) + branches + trunk(12, 36) + foliage(clumps, "#7DB548")
            + fruit(((-34, -66), (-20, -94), (4, -106), (26, -92), (34, -64), (-3, -70), (12, -82)), "#D8443A", 5.5))


def berry_bush():
    clumps = ((-20, -16, 15), (20, -16, 15), (-10, -35, 15), (12, -34, 15), (0, -16, 16))
    return shadow(3, -2, 36, 8) + foliage(clumps, "#43864A") + fruit(((-23, -16), (-12, -34), (-6, -12), (4, -26), (16, -37), (22, -15), (10, -9)), "#B0346A", 4.2)


def glowcap_patch():
    return shadow(0, -2, 30, 7) + move(goods.glowcaps(), -7, -25, 0.9) + move(goods.glowcaps(), 19, -11, 0.48, flip=True)


def wheat_field():
    soil = solid(box(-53, -52, 106, 56, 10), "#8A6240", 3, stroke("M-50,-34H50M-50,-18H50", BARK, 3))
    ear = rod("M0,0V-16", BRASS, 1.5, 1) + flat("M0,-34Q7,-24 0,-13Q-7,-24 0,-34Z", GOLD, 1.6) + stroke("M-2,-25l2,2l2,-2M-2,-20l2,2l2,-2", BRASS, 1)
    return soil + "".join(move(ear, x + row % 2 * 6, -40 + row * 13, 1, (x * 7 + row * 5) % 13 - 6) for row in range(4) for x in range(-45, 42, 12))


def crag(corners, ridge, colour, detail=""):
    """A rock with a lit top: the first four corners, closed at `ridge`."""
    top = fill(polygon(*corners[1:4], ridge), highlight(colour))
    side = fill(polygon(ridge, *corners[3:], (ridge[0] + 4, 4)), shade(colour))
    return solid(polygon(*corners), colour, 2, top + side + detail)


def rock():
    return (shadow(3, -2, 44, 9) + crag(((-42, 0), (-36, -34), (-14, -59), (16, -52), (34, -22), (32, 2)), (-4, -30), STONE)
            + crag(((14, 3), (20, -16), (30, -22), (39, -17), (44, 3)), (30, -10), STONE))


def ore_vein():
    streaks = stroke("M-36,-18l12,-6l8,6l14,-8M2,-12l12,-10l14,2M-14,-44l10,-6l10,6", "#D9824A", 5)
    corners = ((-44, 0), (-34, -40), (-22, -56), (-10, -46), (6, -68), (30, -44), (43, 1))
    return shadow(2, -2, 45, 9) + crag(corners, (-12, -26), "#66606C", streaks) + twinkle(16, -22)


def gold_vein():
    nuggets = "".join(move(flat(polygon((-7, 1), (-3, -7), (6, -5), (8, 3), (0, 7)), GOLD, 2), x, y, size) for x, y, size in ((-20, -16, 1), (0, -40, 1.1), (18, -20, 1.3), (-3, -8, 0.7)))
    return shadow(2, -2, 41, 8) + crag(((-39, 0), (-30, -38), (-4, -59), (24, -50), (39, -20), (34, 2)), (0, -28), "#B39C7C") + nuggets + twinkle(27, -30, 7) + twinkle(-8, -48)


def crystal_cluster():
    return shadow(2, -2, 38, 8) + move(goods.crystal(), 0, -47, 1.5) + crag(((-30, 2), (-24, -11), (-6, -15), (16, -13), (30, 2)), (0, -7), SLATE) + gem(-31, -8, 8, VIOLET) + gem(31, -6, 6, ICE)


def carcass():
    leaves = "".join(move(flat("M0,0Q14,-12 29,0Q14,9 0,0Z", LEAF, 2), 0, -5, 1, turn, flip) for turn in (-10, 10) for flip in (False, True))
    return leaves + move(goods.meat(), 0, -17, 0.72, 35)


def old_chest():
    bands = stroke("M-16,-48V2M16,-48V2", BRASS, 6)
    return (shadow(3, -1, 29, 7) + solid(box(-26, -24, 52, 25, 2), WOOD, 3, stroke("M-26,-12H26", BARK, 1.5) + bands)
            + solid("M-27,-23Q-27,-44 -14,-44H14Q27,-44 27,-23Z", WOOD, 3, stroke("M-26,-33H26", BARK, 1.5) + bands)
            + flat(box(-5, -28, 10, 13, 2), GOLD, 2) + fill(ellipse(0, -22, 1.7), INK))


def sprout():
    leaf = flat("M0,-20Q3,-35 17,-32Q14,-19 0,-20Z", LEAF, 2)
    return solid("M-19,1Q0,-18 19,1Q0,7 -19,1Z", "#8A6240", 2, width=2) + rod("M0,-5V-20", LEAF, 2, 1.5) + leaf + move(leaf, flip=True)


def dig():
    shovel = rod("M0,-8V-28M-4,-29h8", WOOD, 3, 1.8) + flat("M-6,-12H6V-2Q0,7 -6,-2Z", STONE, 2)
    return flat(ellipse(-8, -4, 21, 9), EARTH, 2) + fill(ellipse(-8, -4, 15, 5.5), BARK) + solid("M6,2Q17,-19 29,2Z", "#8A6240", 2, width=2) + move(shovel, 15, -6, 1, 14)


def hay_bed():
    heap = polygon((-26, 0), (-21, -6), (-26, -11), (-17, -13), (-18, -21), (-9, -19), (-4, -27), (2, -21), (11, -26), (12, -18),
                   (22, -18), (19, -11), (26, -7), (21, -4), (24, 2), (8, 3), (-8, 3))
    return solid(heap, STRAW, 3, stroke("M-17,-3l7,-8M-6,-1l1,-13M4,-2l5,-12M13,-2l5,-6", BRASS, 1.5), 2.2)


SIZES = {oak: (128, 160), pine: (104, 168), apple_tree: (112, 136), berry_bush: (80, 64), glowcap_patch: (72, 64),
         wheat_field: (112, 88), rock: (96, 72), ore_vein: (96, 80), gold_vein: (88, 72), crystal_cluster: (88, 104),
         carcass: (64, 48), old_chest: (64, 56), sprout: (48, 48), dig: (64, 48), hay_bed: (56, 40)}


def render(content_dir):
    for draw, (width, height) in SIZES.items():
        save(Path(content_dir, "data/land", draw.__name__ + ".png"), width, height, move(draw(), width / 2, height - FOOT))
