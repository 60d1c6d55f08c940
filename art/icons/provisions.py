"""Food, drink, potions, and the badges of their effects."""

from kit.palette import BARK, BLUE, BRASS, CREAM, DARK_RED, EARTH, GOLD, LEAF, PINE, PLASTER, RED, SLATE, STEEL, STONE, WOOD, highlight, shade
from kit.svg import blob, box, ellipse, fill, glow, move, star, stroke

from icons.pieces import BONE, FLAME, ICE, body, seam, shine, small, stick, twinkle

CRUST, GLASS = "#D9974A", "#D5E8EC"
WING = "M0,8Q-2,-12 -20,-16Q-22,-9 -15,-6Q-20,-1 -12,2Q-13,9 0,8Z"


def steam(y, colour=CREAM):
    return stroke("".join(f"M{x},{y}q-4,-4 0,-8t0,-8" for x in (-9, 0, 9)), colour, 2.5, opacity=0.85)


def roast():
    bird = body("M-22,14Q-24,-12 0,-12Q20,-12 20,14Z", "#B9682E", shine("M-14,0q3,-6 10,-7", 2))
    leg = stick("M12,0L22,-12", BONE, 3) + small(ellipse(24, -14, 3.5), BONE) + body(blob((-4, 8), (4, -4), (16, -3), (12, 11)), "#C97A38", depth=2)
    return body(ellipse(0, 16, 29, 9), STEEL, depth=2) + bird + leg + small(ellipse(-19, 15, 6, 3), LEAF) + move(steam(-14), -4, 0, 0.9)


def jam():
    cloth = body("M-17,-23H17L16,-15L23,-6L12,-9L6,-4L0,-9L-6,-4L-12,-9L-23,-6L-16,-15Z", CREAM, stroke("M-10,-24v20M0,-24v20M10,-24v20M-22,-20H22", RED, 3, opacity=0.6), 1.5)
    return body(box(-19, -14, 38, 40, 9), "#9C2F5C", shine("M-14,0v12", 2)) + small(ellipse(1, 11, 10, 8), PLASTER) + fill(ellipse(1, 11, 4), "#9C2F5C") + cloth


def glow_tea():
    cup = body("M-20,-3H18Q18,22 -1,22Q-20,22 -20,-3Z", PLASTER, stroke("M-20,8Q-1,15 18,8", BLUE, 3))
    return glow(0, -8, 22, ICE) + small(ellipse(-1, 22, 24, 5), PLASTER) + stick("M16,2C31,-2 28,16 12,15", PLASTER, 3) + cup + small(ellipse(-1, -3, 19, 5.5), "#4FC8E8") + steam(-11, ICE)


def bread():
    return move(body("M-27,8C-30,-22 30,-22 27,8Q26,16 0,16Q-26,16 -27,8Z", CRUST, stroke("M-16,-8l5,11M-3,-11l5,13M10,-10l5,11", PLASTER, 4), 4), turn=-14)


def apple_pie():
    lattice = stroke("M-18,-16l22,24M-4,-18l22,24M-28,-10l18,20M18,-16l-22,24M4,-18l-22,24M28,-10l-18,20", CRUST, 3.5)
    top = ellipse(0, -3, 28, 14)
    return body("M-26,2L-20,18Q0,25 20,18L26,2Z", STEEL, seam("M-14,10l1,10M0,12v10M14,10l-1,10", STEEL, 1)) + body(top, DARK_RED, lattice + stroke(top, "#E8B268", 9), 2)


def bottle(outline, liquid, level, detail="", neck=-21):
    filling = fill(box(-30, level, 60, 60), liquid) + stroke(f"M-30,{level}H30", CREAM, 1.5, opacity=0.6)
    return small(box(-4.5, neck - 7, 9, 9, 2), EARTH) + body(outline, GLASS, filling + detail) + small(box(-8, neck - 1, 16, 5, 2), GLASS)


def healing_potion():
    return bottle("M-6,-19V-11A20,20 0 1 0 6,-11V-19Z", "#DB3B45", -3, stroke("M0,5v14M-7,12h14", CREAM, 4.5) + shine("M-14,4q1,-6 5,-9", 2))


def mana_potion():
    return bottle("M-5,-19V-8L-21,21Q-22,27 -15,27H15Q22,27 21,21L5,-8V-19Z", BLUE, 2, fill(ellipse(4, 17, 3) + ellipse(-4, 10, 2) + ellipse(-7, 20, 1.5), ICE))


def elixir():
    flask = bottle("M-5,-19V-14L-21,-5L-10,19L-13,27H13L10,19L21,-5L5,-14V-19Z", GOLD, -7, fill(star(0, 5, 9, 4), CREAM))
    return glow(0, 2, 30, GOLD) + flask + twinkle(-22, -19) + twinkle(23, 16, 4)


def swift_potion():
    return move(small(WING, CREAM), -5, 2, 1.1) + move(bottle("M-5,-19V-12Q-9,-8 -9,0V19A9,9 0 0 0 9,19V0Q9,-8 5,-12V-19Z", "#6CC84A", -5, shine("M-4,2v14", 2)), 6, 0, 1, 16)


def stone_potion():
    """A stoneskin draught: a round flask of thick slate-grey brew, flakes of stone settling in it."""
    brew = "#7F8794"
    flakes = "".join(small(f"M{x - 3.5},{y + 2}l2.5,-4.5h4.5l1.5,3.5l-3.5,2.5Z", "#C9C3B4") for x, y in ((-8, 18), (5, 21), (9, 10), (-3, 9)))
    sheen = fill(ellipse(-8, 4, 5, 3), highlight(brew), opacity=0.7) + fill("M-20,14Q-16,26 0,27Q16,26 20,14V30H-20Z", shade(brew))
    detail = sheen + flakes + shine("M-16,10q0,-7 5,-10", 2.2) + fill(ellipse(12, 2, 1.6) + ellipse(7, -3, 1), CREAM, opacity=0.8)
    return bottle("M-6,-19V-11Q-21,-5 -21,11Q-21,27 0,27Q21,27 21,11Q21,-5 6,-11V-19Z", brew, -3, detail)


def pepper_brew():
    foam = body(blob((-22, -12), (-15, -22), (-4, -21), (6, -24), (15, -14), (8, -8), (-4, -10), (-14, -6)), "#F8B070", depth=2)
    chilli = small("M-8,1Q2,0 1,8Q0,17 -12,20Q-5,12 -8,1Z", "#E3382B") + stick("M-4,1q0,-4 4,-4", LEAF, 1.2)
    return stick("M13,-4C31,-6 31,18 13,17", WOOD, 4) + body(box(-21, -13, 36, 39, 4), WOOD, stroke("M-21,22H15", SLATE, 3) + seam("M-13,-12V20M7,-12V20", WOOD, 1)) + foam + chilli


def badge(field, emblem):
    return body(ellipse(0, 0, 29), BRASS, depth=2) + small(ellipse(0, 0, 24), field) + emblem


def haste():
    return badge(PINE, body("M-4,-13H7V3Q18,5 18,14H-4Z", GOLD, depth=2) + move(small(WING, CREAM), 0, 0, 0.9) + stroke("M-17,11h8M-13,16h5", CREAM, 2))


def stoneskin():
    fingers = "".join(body(box(x, -16, 7, 15, 3), STEEL, depth=1.5) for x in (-14, -7, 0, 7))
    return badge(BARK, body("M-14,-6H14V7L8,13V19H-8V13L-14,7Z", STEEL, seam("M4,4l3,4l-3,5", STONE, 1)) + fingers + small(box(-17, -2, 17, 7, 3), STEEL))


def fury():
    flame = "M0,19C-20,18 -16,-2 -10,-9Q-9,-3 -5,-2Q-6,-14 3,-21Q3,-10 9,-6Q11,-8 11,-12C20,2 17,19 0,19Z"
    return badge(DARK_RED, body(flame, FLAME, fill("M0,19Q-12,14 1,-2Q12,14 0,19Z", "#FFE27A"), 2))


ICONS = [roast, jam, glow_tea, bread, apple_pie, healing_potion, mana_potion, elixir, swift_potion, stone_potion,
         pepper_brew, haste, stoneskin, fury]
