"""Weapons, ammunition and tools."""

from kit.palette import BARK, BLUE, BRASS, CREAM, DARK_RED, EARTH, GOLD, INK, LEAF, PINE, PURPLE, RED, SLATE, STEEL, WOOD
from kit.svg import box, ellipse, fill, glow, move, polygon, star, stroke

from icons.pieces import (BONE, FLAME, ICE, IRON, LEATHER, VIOLET, body, both_sides, gem, seam, shine, slanted, small, stick,
                          twinkle)


def shaft(top, bottom=36, colour=WOOD):
    return stick(f"M0,{top}V{bottom}", colour, 4)


def binding(y, colour=EARTH):
    return small(box(-4.5, y, 9, 8, 2), colour) + seam(f"M-4,{y + 3}h8M-4,{y + 5.5}h8", colour, 1)


def blade(length, width, colour):
    outline = polygon((0, -length), (width, 9 - length), (width, 16), (-width, 16), (-width, 9 - length))
    return body(outline, colour, seam(f"M0,{9 - length}V14", colour, 1.2), 2)


def hilt(guard, colour):
    return stick("M0,18V30", BARK, 4) + small(ellipse(0, 33, 4), colour) + body(guard, colour, depth=1.5)


def club():
    wood = "M-3,35C-3,10 -12,-6 -11,-22C-10,-38 10,-38 11,-22C12,-6 3,10 3,35Z"
    return slanted(body(wood, WOOD, seam("M-4,-26q-2,8 1,16M4,-8q0,6 -2,10", WOOD) + seam(ellipse(4, -20, 2, 3), WOOD)) + binding(22))


def flint_spear():
    point = polygon((0, -40), (6, -29), (9, -19), (3, -11), (-3, -11), (-9, -20), (-5, -30))
    feather = small("M3,-6q12,2 13,15q-11,-3 -13,-15Z", RED)
    return slanted(shaft(-14, 38) + feather + body(point, SLATE, seam("M0,-36l-2,12l3,10M-2,-24l7,-3", SLATE, 1)) + binding(-13))


def spiked_club():
    spikes = "".join(small(polygon((8, y - 4), (18, y - 3), (8, y + 4)), BONE) for y in (-24, -13, -2))
    wood = "M-3,35C-3,10 -11,0 -11,-20C-11,-35 11,-35 11,-20C11,0 3,10 3,35Z"
    studs = "".join(small(ellipse(x, y, 2.4), BONE) for x, y in ((-2, -22), (3, -12), (-2, -3)))
    return slanted(both_sides(spikes) + small(polygon((-4, -29), (0, -39), (4, -29)), BONE) + body(wood, BARK) + studs + binding(21, RED))


def iron_sword():
    return slanted(blade(39, 5.5, STEEL) + hilt(box(-13, 14, 26, 6, 3), BRASS))


def war_hammer():
    head = body("M-17,-31H6L20,-20L6,-14H-17Z", IRON, seam("M-11,-31v17", IRON))
    hammer = small(polygon((-3, -30), (0, -39), (3, -30)), STEEL) + shaft(-16) + binding(22, DARK_RED) + head + small(ellipse(0, -22, 2), GOLD)
    return move(slanted(hammer), 2, 3, 0.86)


def halberd():
    axe = body("M2,-24Q10,-24 15,-30Q24,-17 15,-4Q10,-12 2,-12Z", STEEL, depth=2) + small("M-2,-22L-14,-24L-2,-14Z", STEEL)
    return slanted(shaft(-24, 39) + axe + small(polygon((0, -41), (4, -28), (0, -22), (-4, -28)), STEEL) + binding(-8, RED))


def duelling_sword():
    rapier = blade(40, 2.6, STEEL) + stick("M7,20Q12,32 2,32", GOLD, 1.5) + hilt("M-10,22Q0,6 10,22Z", GOLD)
    return move(blade(14, 4, IRON) + hilt(box(-10, 14, 20, 5, 2), BRASS), 2, 2, 0.9, -45) + slanted(rapier)


def sun_blade():
    sun = small(star(0, 16, 13, 7.5, 10), FLAME) + small(ellipse(0, 16, 5.5), GOLD)
    return glow(4, -4, 28, GOLD) + slanted(blade(40, 7.5, "#FFE9A0") + hilt(box(-16, 13, 32, 6, 3), GOLD) + sun) + twinkle(-12, -16) + twinkle(22, 8, 4)


def arrow(length=33, feather=RED, head=STEEL):
    vane = small(f"M1,{length - 16}l5,5v10l-5,-4Z", feather)
    return both_sides(vane) + stick(f"M0,{8 - length}V{length - 2}", EARTH, 1.8) + small(polygon((0, -length), (5, 11 - length), (-5, 11 - length)), head)


def bow(limb, colour, arrows):
    return slanted(stroke("M-29,2L0,14L29,2", INK, 3) + stroke("M-29,2L0,14L29,2", CREAM, 1.2) + stick(limb, colour, 4) + arrows)


def short_bow():
    return bow("M-29,2Q0,-30 29,2", WOOD, move(arrow(26), 0, -7))


def triple_bow():
    arrows = "".join(move(move(arrow(25, LEAF), 0, -22), 0, 15, turn=turn) for turn in (-24, 24, 0))
    return bow("M-33,-2Q-28,4 -22,-4Q0,-22 22,-4Q28,4 33,-2", PINE, arrows)


def crossbow():
    string = stroke("M-25,-8L0,6L25,-8", INK, 3) + stroke("M-25,-8L0,6L25,-8", CREAM, 1.2)
    stock = body("M-4,-26H4V14L7,33H-7L-4,14Z", WOOD, depth=2)
    return slanted(stock + string + stick("M-25,-8Q0,-30 25,-8", IRON, 4) + move(arrow(20, BLUE), 0, -15))


def boomerang(colour=EARTH):
    outline = "M-25,12Q-12,-18 0,-18Q12,-18 25,12Q24,19 17,15Q8,-2 0,-3Q-8,-2 -17,15Q-24,19 -25,12Z"
    return body(outline, colour, both_sides(stroke("M11,5l11,-6M8,0l10,-7", RED, 2.5)), 2)


def throwing_glove():
    fingers = "".join(body(box(x, -8, 7.5, 16, 3.7), LEATHER, depth=1.5) for x in (-14, -7, 0, 7))
    hand = body("M-14,0H14V12L9,20H-9L-14,12Z", LEATHER) + body(box(-12, 19, 24, 9, 2), DARK_RED, depth=2)
    return move(boomerang(), 0, -10, 1.05) + hand + fingers + small("M-17,6q8,-2 14,5q-5,6 -13,2Z", LEATHER)


def frost_staff():
    side = small(polygon((2, -14), (13, -28), (12, -15), (4, -9)), ICE)
    crystal = body(polygon((0, -40), (7, -25), (0, -10), (-7, -25)), ICE, shine("M-1,-33l-2,8", 1.5), 2)
    return glow(16, -16, 16, ICE) + slanted(shaft(-12, 37, "#6F8FB5") + both_sides(side) + crystal + binding(-11, STEEL))


def storm_staff():
    bolt = small("M3,-39L-7,-22H-1L-3,-10L8,-27H2Z", "#FFE95C")
    staff = slanted(shaft(-8, 37, PURPLE) + stick("M-10,-33Q-17,-10 0,-7Q17,-10 10,-33", BRASS, 3) + bolt + binding(2, BRASS))
    return move(glow(15, -15, 14, GOLD) + staff, -1, 2, 0.84)


def star_staff():
    head = body(star(15, -15, 15, 7, turn=45), GOLD, depth=2) + gem(15, -15, 4, VIOLET)
    return glow(14, -14, 18, VIOLET) + slanted(shaft(-14, 37, BONE) + binding(-4, VIOLET) + small(ellipse(0, 35, 4), GOLD)) + head + twinkle(-10, -18) + twinkle(20, 12, 4)


def blunderbuss():
    stock = body("M-6,-4H14L12,4H-6L-20,18L-30,10Q-16,-4 -6,-4Z", WOOD, depth=2)
    barrel = body("M-8,-8H14Q24,-8 29,-14V6Q24,0 14,0H-8Z", BRASS, seam("M4,-8v8M14,-8v8", BRASS), 2) + small(ellipse(29, -4, 3, 10), INK)
    return move(stick("M-8,6q2,8 9,-1", IRON, 1.2) + small("M-10,-5l-4,-9l7,4Z", IRON) + stock + barrel, -1, 2, 1, -30)


def rocket(colour):
    stripes = stroke("M-8,-4l16,-6M-8,6l16,-6", CREAM, 3)
    return stick("M3,8V30", EARTH, 1.5) + body(box(-6.5, -14, 13, 26, 1), colour, stripes, 2) + small(polygon((0, -28), (10, -13), (-10, -13)), GOLD)


def firework_launcher():
    tube = body(box(-9, -16, 18, 46, 3), DARK_RED, fill(star(0, 7, 6, 3), GOLD)) + small(box(-11, -18, 22, 6, 2), BRASS) + small(box(-11, 25, 22, 6, 2), BRASS)
    return slanted(stick("M8,10h9", WOOD, 5) + move(rocket(BLUE), 0, -10) + tube) + twinkle(-14, -16, 6, GOLD) + twinkle(23, 4, 4, FLAME)


def arrows():
    return slanted("".join(move(arrow(), turn=turn) for turn in (-16, 16, 0)) + small(box(-5, -2, 10, 6, 2), BARK))


def boomerangs():
    return move(boomerang(WOOD), 2, -8, 1, 12) + move(boomerang(), -2, 10, 1, -8)


def bolts():
    heads = "".join(move(arrow(20, BLUE, IRON), x, y) for x, y in ((-11, -6), (11, -6), (0, -9)))
    return heads + body("M-18,0H18L15,27H-15Z", LEATHER, seam("M-17,6H17", LEATHER)) + small(box(-4, 10, 8, 8, 2), BRASS)


def bullets():
    return "".join(body(ellipse(x, y, 10.5), SLATE, shine(f"M{x - 5},{y - 2}q1,-3 4,-4", 2)) for x, y in ((0, -12), (-13, 7), (13, 7), (0, 16)))


def rockets():
    return move(rocket(BLUE), -12, 0, 0.95, -14) + move(rocket(RED), 10, 0, 1, 16)


def felling_axe():
    head = body("M-6,-28H5Q12,-28 18,-33Q26,-18 17,-5Q12,-16 5,-16H-6Z", STEEL, shine("M18,-27q3,9 -1,16", 2), 2)
    return move(slanted(stick("M0,-32Q-3,10 2,34", WOOD, 5) + head), -4, -2)


def pickaxe():
    return slanted(shaft(-26) + body("M-27,-12Q0,-44 27,-12Q0,-26 -27,-12Z", IRON, depth=2) + small(box(-4.5, -30, 9, 13, 2), SLATE))


def mallet():
    return slanted(shaft(-10, 34, EARTH) + body(box(-17, -27, 34, 21, 5), WOOD, stroke("M-10,-27v21M10,-27v21", IRON, 3.5) + seam("M-5,-19h9M-3,-13h7", WOOD, 1)))


ICONS = [club, flint_spear, spiked_club, iron_sword, war_hammer, halberd, duelling_sword, sun_blade, short_bow,
         throwing_glove, crossbow, frost_staff, triple_bow, blunderbuss, storm_staff, firework_launcher, star_staff, arrows,
         boomerangs, bolts, bullets, rockets, felling_axe, pickaxe, mallet]
