"""Busts of those who speak in the campaign, looking a little to the left. The origin is the middle of the face."""

from kit.palette import BARK, BRASS, CREAM, DARK_RED, GOLD, INK, LEAF, PINE, PURPLE, RED, SLATE, WOOD, shade
from kit.svg import blob, box, ellipse, fill, flat, glow, move, polygon, rod, solid, star, stroke

from emblems import bell
from icons.pieces import BONE, both_sides

SIZE = (440, 640)
GLANCE = -8
SHOULDERS = "M-100,230Q-104,92 -56,76L-20,62H20L56,76Q104,92 100,230Z"
HEAD = "M-52,-20C-52,-84 52,-84 52,-20C54,30 26,58 -4,58C-32,58 -54,26 -52,-20Z"


def framed(portrait):
    return move(portrait(), SIZE[0] / 2, 235, 2)


def head(skin, outline=HEAD):
    cheeks = fill(ellipse(-36, 20, 10, 7) + ellipse(24, 20, 11, 7), RED, opacity=0.25)
    return solid("M-17,40H17V70Q0,88 -17,70Z", shade(skin), 2) + solid(outline, skin, 7, cheeks)


def eyes(iris, brow, tilt=0, lid=0):
    eye = (flat(ellipse(0, 0, 10, 11), "#FFFFFF", 2) + fill(ellipse(-2.5, 1, 6.3, 7.5), iris) + fill(ellipse(-3, 1, 3.5, 4.5), INK)
           + fill(ellipse(-5, -2, 2), "#FFFFFF") + stroke(f"M-11,{lid - 5}Q0,{lid - 16} 11,{lid - 5}", INK, 3.5))
    eyebrow = rod(f"M10,{tilt - 22}Q22,-29 34,{-tilt - 22}", brow, 3.5, 1.2)
    return move(move(eye, -21) + move(eye, 21) + both_sides(eyebrow), GLANCE, -2)


def braid(x, y, count, colour, drift=0):
    links = "".join(solid(ellipse(x + drift * i + (-2, 2)[i % 2], y + 15 * i, 11, 10), colour, 3, width=2.2) for i in reversed(range(count)))
    end_x, end_y = x + drift * count, y + 15 * count - 5
    return solid(f"M{end_x},{end_y}q14,14 0,28q-14,-14 0,-28Z", colour, 2, width=2.2) + links + flat(box(end_x - 7, end_y - 3, 14, 7, 3), BRASS, 2)


def odile():
    skin, hair = "#F2C49B", "#C9CBD2"
    chain = "".join(flat(ellipse(x, 142 - x * x / 58, 6), GOLD, 2) for x in range(-60, 61, 12)) + solid(ellipse(0, 160, 20), BRASS, 3) + move(bell(), 0, 161, 0.26)
    collar = both_sides(solid("M0,84L22,58Q48,66 44,86Q34,104 18,102Q4,100 0,84Z", CREAM, 3, width=2.5))
    locks = solid("M-56,6C-78,-100 78,-100 58,8Q48,-30 -8,-48Q-46,-30 -56,6Z", hair, 6, stroke("M-8,-48V-72M-26,-42Q-34,-56 -26,-68M16,-40Q30,-52 24,-68M38,-26Q50,-40 44,-56", shade(hair), 2))
    spectacles = move(both_sides(fill(ellipse(21, 3, 17), "#FFFFFF", opacity=0.2) + rod(ellipse(21, 3, 17), GOLD, 1.5, 1)) + stroke("M-4,0q4,-4 8,0"), GLANCE)
    return (solid(SHOULDERS, RED, 14, stroke("M-66,140V230M66,140V230", DARK_RED)) + chain + rod("M-30,-112L44,-78", WOOD, 3, 2) + solid(ellipse(6, -86, 28, 24), hair, 5)
            + solid(ellipse(54, 8, 8, 12), skin, 2) + head(skin) + collar + locks + eyes(SLATE, hair, -1, 3) + spectacles + flat(ellipse(56, 26, 4), CREAM, 1.8)
            + stroke("M-10,12q-7,11 3,13", INK, 2.2) + stroke("M-22,37Q-7,46 9,36", DARK_RED) + stroke("M-29,30q-1,6 2,10M15,29q2,6 -1,10", shade(skin), 2))


def brannoc():
    skin, hair = "#E0A57A", "#CC6A32"
    apron = solid("M-58,120H58L70,230H-70Z", BARK, 8) + both_sides(rod("M48,124L56,76", BARK, 11, 2.2) + flat(ellipse(48, 130, 5), BRASS, 2))
    hammer = move(rod("M0,0V170", WOOD, 9) + solid(box(-28, -22, 56, 34, 5), SLATE, 5), -72, 82, 1, -6)
    beard = solid("M-58,2Q-40,26 -8,22Q36,26 58,2C72,70 30,112 -6,116C-44,110 -70,66 -58,2Z", hair, 8, stroke("M-38,52q0,22 12,38M30,52q0,22 -14,40M-6,66v30", shade(hair), 2.2))
    moustache = move(both_sides(solid("M0,22Q30,14 44,46Q16,52 0,34Z", "#DD7E42", 3, width=2.5)), GLANCE)
    goggles = rod("M-54,-42Q0,-58 56,-42", BARK, 7, 2) + "".join(flat(ellipse(x, -54, 14), BRASS, 2.5) + flat(ellipse(x, -54, 8.5), "#9FE0F0", 2) for x in (-24, 10))
    return (solid(SHOULDERS, "#D8C8A4", 14) + apron + both_sides(solid(ellipse(62, 0, 16, 19), skin, 3, fill(ellipse(62, 1, 7, 10), shade(skin))))
            + head(skin, ellipse(0, -8, 59, 66)) + goggles + braid(-24, 108, 3, hair) + braid(14, 108, 3, hair) + beard + eyes(PINE, hair, 5, 4)
            + stroke("M-18,52Q-8,47 2,52") + moustache + solid(ellipse(GLANCE - 2, 17, 17, 14), "#DD8F6A", 4) + hammer)


def fennel():
    skin, hair = "#FBD9B5", "#E9C15E"
    ears = both_sides(solid("M46,-10L100,-42Q86,14 46,22Z", skin, 3, fill("M54,2L86,-24Q76,6 54,13Z", shade(skin))))
    quiver = "".join(move(rod("M0,0V-66", WOOD, 2, 1.5) + flat("M0,-44l8,-10v-20l-8,8l-8,-8v20Z", RED, 2), 62, 100, 1, turn) for turn in (4, 22))
    cowl = solid("M-62,74Q0,44 62,74Q52,112 0,126Q-52,112 -62,74Z", PINE, 6) + flat("M0,104q16,8 0,30q-16,-22 0,-30Z", GOLD, 2)
    fringe = solid("M-54,14C-80,-104 80,-104 55,14Q50,-22 26,-42Q12,-26 -12,-26L-4,-40Q-24,-24 -42,-24Q-50,-8 -54,14Z", hair, 6, stroke("M26,-42Q20,-60 8,-72M-4,-40Q-2,-56 4,-70", shade(hair), 2))
    freckles = fill("".join(ellipse(x, y, 1.3) for x, y in ((-38, 17), (-32, 21), (-40, 23), (18, 18), (25, 21), (19, 24))), WOOD)
    return (quiver + move(solid(SHOULDERS, LEAF, 14, stroke("M70,80L-70,230", BARK, 16)), 0, 8, 0.88) + cowl + ears + head(skin, "M-50,-20C-50,-84 50,-84 50,-20C50,26 18,58 -6,60C-28,56 -52,22 -50,-20Z")
            + braid(-50, 26, 7, hair, -1.5) + braid(50, 26, 7, hair, 1.5) + eyes(LEAF, BRASS, -3) + fringe + freckles + stroke("M-10,14q-5,7 2,8", INK, 2.2)
            + flat("M-24,33Q-6,38 12,28Q6,48 -8,47Q-20,45 -24,33Z", DARK_RED, 2.2) + fill("M-21,35Q-6,40 9,31L7,36Q-6,43 -19,38Z", "#FFFFFF"))


def ossian():
    stars = "".join(fill(star(x, y, 7, 3), GOLD, opacity=0.8) for x, y in ((-78, 140), (-66, 190), (72, 130), (80, 186)))
    ribs = fill("M-30,60H30L0,170Z", "#2B2536") + "".join(rod(f"M{-half},{y}Q0,{y + 8} {half},{y}", BONE, 4, 1.5) for half, y in ((22, 92), (17, 108), (11, 124))) + rod("M0,50V140", BONE, 8, 1.8)
    lapels = both_sides(solid("M24,58Q58,62 58,92L4,190L-2,168Q24,110 24,58Z", "#EDE6F5", 4, fill(ellipse(38, 86, 2, 4) + ellipse(26, 126, 2, 4), INK)))
    socket = (fill(ellipse(23, 10, 19, 17), PURPLE, opacity=0.45) + fill("M6,-8Q24,-14 40,-2Q38,18 22,17Q6,14 6,-8Z", "#231A2B") + stroke("M10,24Q24,31 37,22", shade(shade(BONE)), 2))
    pupils = "".join(glow(x, 4, 12, "#6FF0D4", 0.9) + fill(ellipse(x, 4, 3.5), "#CFFFF4") for x in (-27, 19))
    teeth = solid(box(-30, 38, 50, 24, 9), BONE, 3, stroke("M-30,49H20M-20,40v18M-10,40v18M0,40v18M10,40v18", INK, 1.8))
    skull = solid("M-54,-16C-56,-88 56,-88 54,-16Q56,22 30,34L24,44H-34L-38,34Q-56,22 -54,-16Z", BONE, 8, stroke("M34,-48l-8,12l7,7", SLATE, 1.8))
    crown = move(solid("M-38,0L-46,-42L-20,-22L0,-50L20,-22L46,-42L38,0Q0,8 -38,0Z", GOLD, 5) + flat(ellipse(0, -13, 6), "#6FF0D4", 2), 12, -58, 1, 14)
    candle = move(glow(0, -62, 34, GOLD) + solid(box(-8, -46, 16, 46, 2), CREAM, 3) + flat("M0,-74q13,20 0,26q-13,-6 0,-26Z", GOLD, 1.8) + flat(ellipse(0, 2, 23, 6), BRASS, 2.2), -72, 176)
    return (solid(SHOULDERS, "#8E2F4A", 14, stars) + ribs + lapels + skull + teeth + move(both_sides(socket), -4) + pupils
            + fill(polygon((-5, 18), (1, 32), (-11, 32)), "#231A2B") + crown + candle)


SPEAKERS = (odile, brannoc, fennel, ossian)
