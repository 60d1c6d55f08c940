"""Missiles point right and are centred on the origin. `t` runs from 0 to 1 over a strip."""

import math

from kit import svg
from kit.palette import BLUE, CREAM, GOLD, RED, SLATE, STEEL, STONE, WOOD
from kit.svg import blob, ellipse, fill, glow, move, polygon, stroke

from icons import arms
from icons.pieces import FLAME, ICE, VIOLET, body, seam, shine, small, stick


def arrow(_):
    return move(arms.arrow(26), turn=90)


def bolt(_):
    return stick("M-20,0H12", WOOD, 3) + small(polygon((22, 0), (11, -5), (11, 5)), STEEL) + small(polygon((-22, -6), (-12, 0), (-22, 6)), BLUE)


def boomerang(_):
    return arms.boomerang()


def bullet(_):
    return fill("M4,-4L-12,0L4,4Z", GOLD, opacity=0.7) + small(ellipse(5, 0, 5), SLATE) + fill(ellipse(4, -2, 1.4), CREAM)


def pebble(_):
    return body(blob((-9, 1), (-4, -8), (7, -6), (9, 3), (0, 8)), STONE, depth=2)


def cannonball(_):
    return body(ellipse(0, 0, 13), "#4B4A55", shine("M-8,-2q1,-5 6,-6"))


def boulder(_):
    rock = polygon((-24, 4), (-17, -16), (2, -24), (20, -14), (25, 7), (11, 23), (-12, 22))
    return body(rock, STONE, seam("M-17,-16L-3,-4L20,-14M-3,-4L0,10L11,23", STONE), 6)


def frost_shard(_):
    return glow(-6, 0, 12, ICE) + body(polygon((22, 0), (-4, -8), (-20, -4), (-13, 0), (-20, 4), (-4, 8)), ICE, shine("M-6,-2H12", 1.5), 2)


def hex_(_):
    slime = "M16,0C16,-15 -2,-14 -9,-8Q-18,-9 -12,-3Q-21,1 -12,4Q-17,11 -7,9C0,15 16,14 16,0Z"
    return glow(2, 0, 19, "#9BE04A") + body(slime, "#7CC83A", fill(ellipse(7, -4, 3) + ellipse(0, 3, 1.8), CREAM, opacity=0.8))


def flame(x, length, width, t):
    flick = 3 * math.sin(t * math.tau)

    def tongue(share, colour):
        reach, half = length * share + flick, width * share
        return fill(f"M{x},{-half}Q{x - reach / 2},{-half} {x - reach * 0.8},{-half + flick}L{x - reach / 2},{-half / 3}"
                    f"L{x - reach},{flick / 2}L{x - reach / 2},{half / 3}L{x - reach * 0.7},{half + flick / 2}"
                    f"Q{x - reach / 3},{half} {x},{half}Z", colour)
    return tongue(1, "#E8502E") + tongue(0.75, FLAME) + tongue(0.45, "#FFE27A")


def rocket(t):
    tube = body(svg.box(-6, -6, 24, 12, 1), RED, stroke("M0,-7l4,14M9,-7l4,14", CREAM, 3), 2)
    return flame(-5, 23, 8, t) + tube + small(polygon((30, 0), (17, -9), (17, 9)), GOLD)


def star(t):
    return glow(0, 0, 20, VIOLET, 1) + svg.flat(svg.star(0, 0, 14, 6.5, turn=t * 72), GOLD, 1.5) + fill(svg.star(0, 0, 7, 2, 4, -t * 90), CREAM)


def fireball(t):
    return glow(8, 0, 20, FLAME) + flame(12, 36, 13, t) + fill(ellipse(12, 0, 13), "#E8502E") + fill(ellipse(11, 0, 10), FLAME) + fill(ellipse(12, 0, 6), "#FFE27A")


# Frames, width, height.
MISSILES = {arrow: (1, 56, 16), bolt: (1, 48, 16), boomerang: (1, 56, 56), bullet: (1, 24, 16), pebble: (1, 24, 24),
            cannonball: (1, 32, 32), boulder: (1, 56, 56), frost_shard: (1, 48, 24), hex_: (1, 40, 40),
            rocket: (4, 64, 32), star: (4, 40, 40), fireball: (4, 56, 40)}
