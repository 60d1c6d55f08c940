"""Hats and helmets, drawn about the centre of the head and large enough to go over hair."""

from figures.body import on_head
from figures.rig import ball, bead, both, dot, line, part, patch, sharp_shape
from kit.palette import BRASS, CREAM, GOLD, RED, STEEL, WOOD, highlight, shade
from kit.svg import box, fill, flat, move, star

STRAW = "#EBC765"
CRYSTAL = "#8F9BFF"


def _plume(x, y, colour, turn=0, size=1):
    feather = part("M0,0Q-1,-11 -10,-10Q-19,-9 -21,2L-16,-1L-15,3L-11,-2L-8,1L-6,-3Z", colour, depth=1.5)
    return move(feather, x, y, size, turn)


def straw_hat(pose):
    weave = line("M-20,-9l4,2M-10,-6l2,2M20,-9l-4,2M10,-6l-2,2M0,-6v3", shade(STRAW), 1.5)
    crown = part("M-13,-13C-14,-32 14,-32 13,-13Q0,-8 -13,-13Z", STRAW, line("M-14,-15Q0,-10 14,-15", RED, 4.5))
    return on_head(pose, move(ball(0, -11, 25, 7.5, STRAW, weave) + crown, 0, pose.pick(0, 2, 0),
                              turn=pose.turn(0, -5)))


def _helm(pose, steel, band):
    dome = "M-18.5,-3C-21,-18 -8,-22 0,-26C8,-22 21,-18 18.5,-3"
    rest = pose.pick("V8L13,6V-4H-13V6L-18.5,8Z", "L19,11Q0,16 -19,11Z", "H2L0,8Q-10,13 -20,11Z")
    rivets = "".join(dot(x, -6, 1, highlight(band)) for x in (-13, -6, 6, 13))
    detail = line("M0,-26V-6", shade(steel)) + fill(box(-22, -8.5, 44, 5), band) + rivets
    nasal = pose.pick(patch("M-2,-7H2V4L0,6L-2,4Z", steel), "", patch("M15,-5H19V5H16Z", steel))
    return part(dome + rest, steel, detail) + nasal


def iron_helm(pose, steel=STEEL):
    return on_head(pose, _helm(pose, steel, shade(shade(steel))))


def plumed_helm(pose):
    crest = pose.turn(both(_plume(0, -19, RED, -8, 0.85)), _plume(1, -17, RED, -8, 1.2))
    return on_head(pose, crest + _helm(pose, "#DDE3E8", BRASS) + bead(0, -22, 2.6, GOLD))


def crown(pose, jewel=CRYSTAL):
    points = sharp_shape((0, -24), (5, -15), (10, -22), (12, -14), (18, -20), (16, -7), (0, -5))
    gems = "".join(flat(star(x, -10, 3.2, 2.2, 2), jewel, 1) for x in pose.pick((-9, 0, 9), (), (2, 11)))
    return part(points, GOLD, gems, 2)


def star_crown(pose):
    return on_head(pose, crown(pose) + flat(star(pose.turn(0, 8), -22, 6.5, 3), CRYSTAL, 1.6))


def leather_cap(pose):
    rest = pose.pick("V9L13,8V-5H-13V8L-18,9Z", "V9Q0,15 -18,9Z", "L3,-4L2,10H-5L-7,6L-18,8Z")
    seams = line("M0,-20V-7M-18,-7H18", CREAM, 1.5)
    return on_head(pose, bead(0, -20, 2.5, WOOD) + part("M-18,-3C-19,-25 19,-25 18,-3" + rest, WOOD, seams))


def hood(pose, colour):
    cowl = "M0,-25Q19,-16 20,4Q19,15 12,17L0,22L-12,17Q-19,15 -20,4Q-19,-16 0,-25Z"
    outline = pose.pick(cowl + "M0,-9Q-12,-7 -14,3Q-13,14 0,15Q13,14 14,3Q12,-7 0,-9Z", cowl,
                        "M18,-7Q10,-23 -10,-18L-27,-17Q-20,-10 -19,2Q-18,13 -12,19L10,17Q1,12 2,1Q4,-7 18,-7Z")
    seam = line("M0,-24Q4,-8 0,8", shade(colour)) if pose.back else ""
    return on_head(pose, part(outline, colour, seam, 2))


def cavalier_hat(pose, felt):
    brim = part("M-25,-16Q-14,-9 0,-13Q16,-15 26,-7Q14,-2 0,-4Q-20,-4 -25,-16Z", felt, depth=2)
    top = part("M-13,-10L-11,-24Q0,-29 11,-24L13,-10Z", felt, line("M-14,-14H14", GOLD, 3.5))
    hat = top + brim + _plume(-3, -19, CREAM, 12, 1.2)
    return on_head(pose, move(hat, flip=pose.back))
