"""The primary characteristics and the resources."""

from kit.palette import BARK, BLUE, BRASS, CREAM, EARTH, GOLD, INK, LEAF, PLASTER, RED, SLATE, STEEL, STONE, WOOD
from kit.svg import box, ellipse, fill, glow, move, polygon, star, stroke

from icons.pieces import BONE, FLAME, ICE, VIOLET, body, both_sides, seam, shine, small, stick, twinkle


def leaf(x, y, turn):
    return move(body("M0,0Q6,-10 19,-4Q11,7 0,0Z", LEAF, seam("M2,-1L14,-3", LEAF, 1), 1.5), x, y, turn=turn)


def health():
    return body("M0,25C-42,-2 -20,-36 0,-13C20,-36 42,-2 0,25Z", "#DB3B45", shine("M-19,-6q0,-8 7,-9", 3), 5)


def stamina():
    return body("M-3,-28H17L6,-7H20L-10,29L-3,4H-18Z", GOLD, shine("M0,-22L-9,-2"), 3)


def mana():
    return body("M0,-28C8,-12 20,-4 20,8A20,20 0 0 1 -20,8C-20,-4 -8,-12 0,-28Z", BLUE, shine("M-13,8q0,-7 5,-12", 3), 5)


def berries():
    fruit = ((-11, -3), (10, -4), (-16, 14), (16, 13), (0, 4), (0, 19))
    return leaf(0, -13, -35) + leaf(0, -13, -125) + "".join(body(ellipse(x, y, 9.5), "#B0346A", fill(ellipse(x - 3, y - 3, 2), CREAM), 2) for x, y in fruit)


def apples():
    def apple(colour):
        return stick("M0,-10q0,-7 3,-10", BARK, 1.5) + body("M0,-12C22,-24 26,20 5,19Q0,17 -5,19C-26,20 -22,-24 0,-12Z", colour, shine("M-13,-2q1,-6 6,-7"))
    return move(apple("#A5C443"), 12, -6, 0.85) + move(apple("#D8443A") + leaf(1, -16, -150), -8, 8)


def glowcaps():
    spots = fill(ellipse(-8, -10, 3) + ellipse(4, -15, 2.5) + ellipse(10, -6, 2), CREAM)
    cap = body("M-4,-2H4L6,22H-6Z", BONE, depth=2) + body("M-19,0C-18,-27 18,-27 19,0Q0,5 -19,0Z", "#3FBCD8", spots)
    return glow(0, -2, 30, ICE) + move(cap, -7, 0, 1.1, -8) + move(cap, 16, 13, 0.65, 14)


def meat():
    bone = small(ellipse(-4, 31, 4.5) + ellipse(4, 31, 4.5), BONE) + stick("M0,8V29", BONE, 5)
    joint = body("M-5,15C-24,-4 -20,-28 0,-28C20,-28 24,-4 5,15Z", "#C45A48") + small(ellipse(0, -19, 14, 8), "#F2A79A") + small(ellipse(0, -19, 4, 2.5), BONE)
    return move(bone + joint, 1, -1, 1, 40)


def wheat():
    grains = "".join(both_sides(small(f"M0,{y}q0,-7 6,-9q1,7 -6,9Z", GOLD)) for y in (-16, -10, -4))
    ear = stick("M0,-6V26", BRASS, 1.5) + small("M0,-19q-4,-5 0,-11q4,6 0,11Z", GOLD) + grains
    return "".join(move(move(ear, 0, -12), 0, 13, turn=turn) for turn in (-28, 28, 0)) + small(box(-6, 10, 12, 6, 2), RED)


def flour():
    sack = body("M-17,-10Q-25,10 -21,26Q0,30 21,26Q25,10 17,-10Z", "#D8C08C", fill(ellipse(0, 11, 9), CREAM) + stroke("M0,18V5M0,13l-4,-4M0,13l4,-4", BRASS, 2))
    return sack + body("M-16,-12Q-6,-27 0,-27Q6,-27 16,-12Z", "#FFFDF5", depth=2) + body(box(-21, -14, 42, 9, 4.5), PLASTER, depth=2)


def wood():
    log = (body("M-6,-9L20,-19A9,10 0 0 1 25,0L2,10Z", WOOD, seam("M8,-6l12,-5M10,1l9,-4", WOOD, 1), 2)
           + small(ellipse(-2, 0, 10), "#E3BC82") + seam(ellipse(-2, 0, 5.5) + ellipse(-2, 0, 1), EARTH, 1))
    return move(log, -17, 15) + move(log, 1, 18) + move(log, -8, -2)


def stone():
    big = body(polygon((-27, 18), (-22, -6), (-8, -19), (10, -14), (20, 4), (17, 20)), STONE, fill(polygon((-22, -6), (-8, -19), (10, -14), (-2, -1)), STEEL) + seam("M-2,-1L3,20", STONE, 1), 4)
    return big + body(polygon((6, 24), (11, 9), (23, 7), (29, 23)), STONE)


def wool():
    strands = seam("M-22,-6Q0,-4 12,20M-18,-14Q6,-12 18,13M-10,-20Q14,-18 22,3M-21,8Q-14,0 -8,-1M-15,16Q-9,6 -1,3M-6,21Q-2,12 5,9", PLASTER)
    return stick("M6,20Q18,30 27,20", CREAM, 2) + body(ellipse(-1, -1, 23), "#F7F0E0", strands, 4)


def ore():
    nuggets = "".join(small(polygon((x - 5, y), (x - 1, y - 5), (x + 5, y - 3), (x + 4, y + 4), (x - 2, y + 4)), "#E08A4E") for x, y in ((-11, 6), (3, -9), (11, 10)))
    return body(polygon((-26, 10), (-19, -12), (-3, -23), (17, -16), (27, 6), (17, 23), (-13, 23)), "#5F5863", nuggets, 4) + twinkle(8, -14, 4)


def iron():
    ingot = (body("M-24,10L-19,-3L10,-13L20,-10L25,2L-8,15Z", SLATE, depth=1) + small("M-19,-3L10,-13L20,-10L-9,1Z", "#DDE3E8")
             + small("M-24,10L-19,-3L-9,1L-8,15Z", STONE))
    return move(ingot, 1, 11, 1.1) + move(ingot, -1, -7, 1.1)


def powder():
    staves = seam("M-8,-16Q-12,6 -8,28M8,-16Q12,6 8,28", WOOD, 1) + stroke("M-22,-6Q0,1 22,-6M-22,17Q0,24 22,17", SLATE, 4) + fill(star(0, 9, 8, 4, 7), RED)
    return (body("M-16,-14Q-25,6 -16,25Q0,31 16,25Q25,6 16,-14Z", WOOD, staves) + small(ellipse(0, -14, 16, 5.5), INK)
            + stick("M0,-15Q2,-27 13,-23", EARTH, 1.5) + fill(star(17, -23, 8, 3, 6), FLAME) + twinkle(17, -23, 4))


def crystal():
    shard = body(polygon((0, -46), (10, -34), (7, 0), (-7, 0), (-10, -34)), VIOLET, fill(polygon((0, -46), (-1, 0), (-7, 0), (-10, -34)), ICE, opacity=0.55), 2)
    return glow(0, 0, 30, VIOLET) + move(shard, -6, 25, 0.7, -30) + move(shard, 6, 25, 0.78, 28) + move(shard, 0, 26, 1.15) + twinkle(17, -20)


def gold():
    def coin(x, y):
        return small(f"M{x - 15},{y}v6a15,6 0 0 0 30,0v-6Z", BRASS) + small(ellipse(x, y, 15, 6), GOLD)
    return "".join(coin(-11, y) for y in (12, 5, -2, -9, -16)) + body(ellipse(12, 11, 16), GOLD, stroke(ellipse(12, 11, 11), BRASS, 1.5) + fill(star(12, 11, 7, 3), BRASS), 2)


CHARACTERISTICS = [health, stamina, mana]
RESOURCES = [berries, apples, glowcaps, meat, wheat, flour, wood, stone, wool, ore, iron, powder, crystal, gold]
