"""What is worn, ridden or kept in a pocket."""

from kit.palette import (BARK, BLUE, BRASS, CREAM, DARK_RED, EARTH, GOLD, INK, LEAF, PLASTER, PURPLE, RED, STEEL,
                         STONE, WOOD, shade)
from kit.svg import blob, box, ellipse, fill, glow, move, polygon, star, stroke

from icons.pieces import (BONE, FLAME, ICE, IRON, LEATHER, VIOLET, body, both_sides, gem, seam, shine, slanted, small, stick,
                          twinkle)

TORSO = "M-8,-23Q0,-14 8,-23L18,-20Q14,-8 19,-2L17,24Q0,29 -17,24L-19,-2Q-14,-8 -18,-20Z"
STRAW = "#E9C466"


def lattice(colour, step):
    return seam("".join(f"M{x},-30l60,60M{x + 60},-30l-60,60" for x in range(-90, 31, step)), colour, 1)


def padded_vest():
    return body(TORSO, PLASTER, lattice(PLASTER, 10) + stroke("M0,-18V28", BARK, 2) + stroke("M-4,-9h8M-4,-1h8M-4,7h8", BARK, 2))


def chain_mail():
    links = seam("".join(f"M{x + y % 2 * 2.5},{y}q2.5,4 5,0" for y in range(-21, 28, 5) for x in range(-30, 30, 5)), IRON, 1)
    shirt = "M-8,-24Q0,-15 8,-24L19,-21L29,-3L20,2L17,-4L18,26H-18L-17,-4L-20,2L-29,-3L-19,-21Z"
    return body(shirt, "#AEB6BF", links + fill(box(-20, 10, 40, 6), BARK)) + small(box(-4, 9, 8, 8, 1), BRASS)


def plate_armour():
    plates = seam("M0,-18V10M-18,10Q0,16 18,10M-18,18Q0,24 18,18", STEEL) + shine("M-10,-8q-2,6 0,12")
    return body(TORSO, STEEL, plates) + both_sides(body("M12,-22Q29,-25 29,-5Q15,-4 12,-22Z", STEEL, stroke("M14,-10Q22,-7 29,-9", BRASS, 2.5), 2))


def star_mail():
    wing = body("M11,-21L29,-27L25,-17L30,-13L18,-5Z", GOLD, depth=2)
    return body(TORSO, "#EDEBFA", stroke("M-18,20Q0,26 18,20", GOLD, 5)) + both_sides(wing) + small(star(0, 0, 12, 5.5), VIOLET) + twinkle(0, 0, 4)


def straw_hat():
    return body(ellipse(0, 9, 29, 12), STRAW, seam(ellipse(0, 8, 22, 8), STRAW, 1)) + body("M-15,6C-16,-24 16,-24 15,6Q0,13 -15,6Z", STRAW, stroke("M-16,3Q0,10 16,3", RED, 6))


def iron_helm():
    rivets = "".join(fill(ellipse(x, 7, 1.3), INK) for x in (-16, -9, 9, 16))
    return body("M-21,6Q-21,-16 0,-25Q21,-16 21,6Z", STEEL, shine("M-13,-3q1,-9 8,-14")) + body("M-23,3H23V11H4V25H-4V11H-23Z", IRON, rivets, 1.5)


def plumed_helm():
    plume = body("M-2,-12C-4,-34 26,-32 28,-10Q22,-16 19,-11Q14,-19 8,-10Z", RED, seam("M3,-18Q12,-27 22,-19", RED, 1), 2)
    visor = stroke("M-16,4H10", INK, 4) + seam("M-10,13v6M-4,14v7M2,13v6", STEEL, 2) + stroke("M-22,-2H16", BRASS, 3)
    return plume + body("M-21,22V0C-21,-21 15,-21 15,0V22L-3,28Z", STEEL, visor)


def star_crown():
    crown = body("M-22,20L-27,-9L-13,3L0,-13L13,3L27,-9L22,20Q0,26 -22,20Z", GOLD, stroke("M-24,13Q0,19 24,13", BRASS, 2))
    return crown + small(star(0, -19, 10, 4.5), VIOLET) + both_sides(small(ellipse(26, -11, 3.2), ICE)) + gem(0, 7, 6, VIOLET)


def horse_head(coat, mane, muzzle):
    hair = body(blob((-6, -23), (10, -25), (23, -10), (27, 10), (26, 24), (12, 10)), mane, depth=2)
    head = "M-4,-18L0,-28L6,-18Q20,-10 21,26H-3Q0,14 -3,6Q-10,12 -18,13Q-29,10 -26,0Q-14,-14 -4,-18Z"
    face = fill(ellipse(-24, 6, 8, 10), muzzle) + stroke("M-17,-9L-11,11M-14,0L8,-8", RED, 2.5)
    return hair + body(head, coat, face) + fill(ellipse(-5, -9, 2.2), INK) + fill(ellipse(-22, 3, 1.3), INK)


def hobby_horse():
    return stick("M4,2L17,28", EARTH, 4) + move(horse_head(PLASTER, GOLD, "#E8A9A0"), -3, -8, 0.72, -12) + small(box(-2, 7, 20, 5, 2), BLUE)


def pony():
    return horse_head(LEATHER, BARK, EARTH)


def war_ram():
    horn = stick("M8,-15C26,-30 33,0 20,3C13,3 14,-8 20,-7", EARTH, 6)
    head = body("M-12,-14H12Q15,8 8,23Q0,29 -8,23Q-15,8 -12,-14Z", PLASTER) + body("M-10,-19H10L6,-4L0,6L-6,-4Z", IRON, depth=1.5)
    return both_sides(horn) + head + both_sides(fill(ellipse(8, 3, 2.2), INK)) + stroke("M-4,17l4,3l4,-3M0,20v4", INK, 1.8)


def great_owl():
    head = "M-24,-25L-10,-17Q0,-20 10,-17L24,-25Q22,-14 25,-4Q28,26 0,27Q-28,26 -25,-4Q-22,-14 -24,-25Z"
    eye = fill(ellipse(10, -1, 12), PLASTER) + small(ellipse(10, -1, 7), GOLD) + fill(ellipse(9.5, -1, 3.6), INK) + fill(ellipse(8, -3, 1.2), CREAM)
    return body(head, "#9A7B5C", seam("M-13,17l3,3l3,-3M7,17l3,3l3,-3M-3,20l3,3l3,-3", WOOD)) + both_sides(eye) + small(polygon((-4, 4), (4, 4), (0, 14)), FLAME)


def pair(shoe):
    return move(shoe, 6, -5, 0.9) + move(shoe, -3, 3)


def clogs():
    return pair(body("M-22,-2Q-10,3 -4,-5Q10,0 24,-6Q24,14 4,14H-10V17H-22Z", STRAW, fill(star(6, 5, 4.5, 2.5, 6), RED) + fill(ellipse(-14, -2, 8, 3), BARK)))


BOOT = "M-14,-20H3V4Q19,6 20,17V23H-14Z"


def iron_boots():
    return pair(body(BOOT, IRON, seam("M-14,-3H3M4,5Q0,12 3,20M11,7Q8,13 10,20", IRON) + stroke("M-14,21H20", BARK, 4)) + small(box(-17, -22, 23, 8, 2), STEEL))


def league_boots():
    wing = small("M-6,-6Q-12,-24 -25,-25Q-26,-19 -21,-17Q-25,-12 -18,-9Q-18,-2 -6,-6Z", CREAM)
    return pair(body("M-13,-18H3V5Q14,12 23,4Q24,23 4,23H-13Z", LEAF, stroke("M-14,22H16", BARK, 4)) + small(box(-15, -20, 20, 8, 2), GOLD) + wing)


def wicker_shield():
    weave = "".join(stroke(ellipse(0, 0, r), shade(EARTH), 3.5, stroke_dasharray="5 5", stroke_linecap="butt") for r in (10, 15, 20))
    return body(ellipse(0, 0, 26), EARTH, weave + stroke(ellipse(0, 0, 25), WOOD, 5)) + small(ellipse(0, 0, 6), WOOD)


def kite_shield():
    outline = "M-21,-21Q0,-31 21,-21Q23,10 0,29Q-23,10 -21,-21Z"
    return body(outline, BLUE, stroke("M0,-30V30M-24,-7H24", GOLD, 6) + stroke(outline, STEEL, 7))


def brass_shield():
    outline = "M-21,-25H-8Q0,-19 8,-25H21Q17,0 22,19L0,29L-22,19Q-17,0 -21,-25Z"
    rivets = both_sides("".join(fill(ellipse(14, y, 1.6), BARK) for y in (-18, 16)))
    return body(outline, BRASS, rivets + fill(star(0, 1, 17, 10, 8), GOLD)) + body(ellipse(0, 1, 7), DARK_RED, depth=2)


def rope_belt():
    rope = ellipse(0, -7, 24, 11) + "M-2,5Q-10,14 -9,25M2,5Q10,12 12,22"
    return stick(rope, EARTH, 5) + stroke(rope, WOOD, 5, stroke_dasharray="1.2 4", stroke_linecap="butt") + body(ellipse(0, 5, 6), EARTH, depth=2)


def tool_belt():
    hammer = stick("M16,0V25", EARTH, 3) + small(box(8, -8, 17, 8, 1), STEEL)
    pouch = body(box(-26, 2, 18, 20, 4), LEATHER, seam("M-26,9Q-17,15 -8,9", LEATHER), 2)
    return stick(ellipse(0, -9, 24, 10), BARK, 7) + pouch + hammer + small(box(-6, -5, 12, 12, 2), GOLD) + fill(box(-2.5, -1.5, 5, 5), BARK)


def wool_cape():
    cloth = body("M-10,-14H10Q20,4 23,25Q0,30 -23,25Q-20,4 -10,-14Z", "#6E9460", seam("M0,-8V28M-9,4l-3,20M9,4l3,20", LEAF))
    return cloth + body("M0,-29Q16,-22 13,-10L0,-5L-13,-10Q-16,-22 0,-29Z", "#6E9460", fill(ellipse(0, -15, 7, 6), INK, opacity=0.6), 2) + small(ellipse(0, -5, 3), WOOD)


def royal_cape():
    cloth = body("M-14,-18H14Q20,4 29,22Q0,31 -29,22Q-20,4 -14,-18Z", DARK_RED, fill("M0,-14L11,30H-11Z", PURPLE) + stroke("M-29,21Q0,29 29,21", CREAM, 8))
    spots = "".join(fill(ellipse(x, y, 1, 2), INK) for x, y in ((-13, -16), (-6, -19), (6, -19), (13, -16)))
    return cloth + body(blob((-20, -15), (-11, -25), (0, -22), (11, -25), (20, -15), (0, -9)), CREAM, spots, 2) + gem(0, -9, 5, GOLD)


def ring(metal, stone):
    return stick(ellipse(0, 9, 15), metal, 5) + stone


def acorn_ring():
    return ring(WOOD, body("M-9,-16Q-10,0 0,3Q10,0 9,-16Z", BRASS, depth=2) + stick("M0,-22l2,-5", BARK, 1.5) + body("M-12,-13Q-11,-24 0,-24Q11,-24 12,-13Z", BARK, lattice(EARTH, 5), 2))


def pebble_ring():
    return ring(IRON, body(blob((-15, -10), (-7, -22), (9, -21), (15, -10), (2, -2)), STONE, stroke("M-4,-24Q2,-12 -3,0", CREAM, 2)))


def ruby_ring():
    cut = polygon((-8, -25), (8, -25), (15, -16), (0, 0), (-15, -16))
    return ring(GOLD, body(cut, "#DB3B45", stroke("M-15,-16H15M-4,-25L-6,-16L0,0L6,-16L4,-25", CREAM, 1, opacity=0.6), 2) + twinkle(18, -23))


def sapphire_ring():
    return ring(STEEL, small(star(0, -12, 17, 12, 8), STEEL) + body(ellipse(0, -12, 9, 11), BLUE, shine("M-4,-14q0,-4 3,-5", 2), 2))


def tusk_necklace():
    tusk = body("M-4,0H4Q6,12 -3,21Q0,10 -4,0Z", BONE, depth=1.5)
    beads = both_sides(small(ellipse(8, 5, 3), RED))
    return stick("M-18,-25C-30,16 30,16 18,-25", BARK, 2) + move(tusk, 0, 6, 1.1) + both_sides(move(tusk, 15, 0, 0.9, -35)) + beads


def bell_pendant():
    bell = body("M-15,21Q-9,14 -9,6Q-8,-4 0,-4Q8,-4 9,6Q9,14 15,21Q0,26 -15,21Z", GOLD, shine("M-4,3v9", 2), 2)
    return stick("M0,-5C-34,-34 34,-34 0,-5", STEEL, 1.8) + small(ellipse(0, 25, 3.5), BRASS) + bell


def wolf_whistle():
    head = "M-28,-2L-8,-6L-2,-12L2,-25L10,-14L19,-22L20,-8Q27,4 19,14Q6,22 -5,9L-28,7Z"
    return stick("M18,14Q28,28 10,26", RED, 1.5) + body(head, BONE, fill(box(-17, -6, 6, 6), INK) + seam("M8,6l5,3M11,1l6,2", BONE)) + fill(polygon((-1, -4), (7, -7), (5, -1)), INK)


def fairy_jar():
    fairy = glow(0, 8, 17, "#FFF08A", 1) + both_sides(fill("M1,6Q14,-8 12,5Q12,15 1,9Z", CREAM)) + small(polygon((0, 3), (4, 17), (-4, 17)), "#F09AC0") + small(ellipse(0, 1, 3.3), PLASTER)
    jar = body("M-12,-18H12V-14Q20,-11 20,-2V20Q20,27 12,27H-12Q-20,27 -20,20V-2Q-20,-11 -12,-14Z", "#5E93A8", fairy + shine("M-15,-3v12", 2))
    return jar + body(box(-14, -27, 28, 10, 3), EARTH, depth=2)


def shepherd_flute():
    pipes = "".join(body(box(-24 + 8 * i, -24, 8, 50 - 6 * i, 3), STRAW, fill(ellipse(-20 + 8 * i, -21, 2, 1.2), BARK), 1.5) for i in range(6))
    return move(pipes + small(box(-26, -14, 52, 6, 2), RED), turn=-8)


def phoenix_feather():
    vane = "M0,22Q-14,14 -13,0L-8,2Q-16,-12 -8,-24L-5,-18Q-4,-32 3,-38Q16,-22 12,-8L9,-11Q16,10 0,22Z"
    return glow(2, -2, 28, FLAME, 0.6) + slanted(body(vane, "#E8502E", fill(ellipse(0, 4, 8, 22), FLAME) + fill(ellipse(0, 10, 4.5, 14), GOLD), 2) + stick("M0,8V36", CREAM, 1.5))


def purse():
    bag = body("M-7,-11Q-26,2 -21,19Q-17,27 0,27Q17,27 21,19Q26,2 7,-11L14,-24Q6,-20 0,-25Q-6,-20 -14,-24Z", LEATHER, seam("M-5,-6l-4,8M5,-6l4,8", LEATHER))
    return bag + stick("M-8,-11H8M6,-11q9,0 12,7", GOLD, 2) + body(ellipse(0, 13, 7), GOLD, depth=1.5)


ICONS = [padded_vest, chain_mail, plate_armour, star_mail, straw_hat, iron_helm, plumed_helm, star_crown, hobby_horse, pony,
         war_ram, great_owl, clogs, iron_boots, league_boots, wicker_shield, kite_shield, brass_shield, rope_belt, tool_belt,
         wool_cape, royal_cape, acorn_ring, pebble_ring, ruby_ring, sapphire_ring, tusk_necklace, bell_pendant, wolf_whistle,
         fairy_jar, shepherd_flute, phoenix_feather, purse]
