"""Where each people of monsters comes from."""

from kit.palette import BLUE, CREAM, GOLD, INK, LEAF, SLATE, STONE
from kit.svg import blob, box, ellipse, fill, flat, glow, move, polygon, rod, shadow, solid, stroke

from buildings.materials import arch, fire, ledge, masonry, opening, smoke, tiles
from icons.pieces import BONE, FLAME
from land import crag

TEAL, GLOOM = "#6FF0D4", "#7D7F94"
BAT = "M0,-220l-5,-6l-6,2l-3,-5l-8,1q5,-13 17,-7l2,-6l3,4l3,-4l2,6q12,-6 17,7l-8,-1l-3,5l-6,-2Z"


def boulders(colour, places):
    return "".join(move(crag(((-20, 2), (-16, -16), (-4, -27), (12, -22), (21, 2)), (0, -12), colour), x, 2, size) for x, size in places)


def grumble_den():
    turf = fill("M-130,-70" + "q12,26 26,4" * 5 + "q12,20 26,-4" * 5 + "V-200H-130Z", LEAF, stroke=INK, stroke_width=2.5)
    strata = stroke("M-96,-22l22,-4M-84,-40l18,2M62,-34l24,4M70,-14l22,-3", "#6A4228", 3)
    hill = solid("M-116,0C-108,-100 -60,-148 0,-148C60,-148 108,-100 116,0Q0,10 -116,0Z", "#9A7650", 16, strata + turf)
    tusk = solid("M-54,3Q-70,-40 -44,-72Q-48,-36 -32,3Z", BONE, 4)
    eyes = "".join(fill(f"M{x - 6},{y - 2}l12,2q-6,7 -12,-2Z", GOLD) for x, y in ((-18, -34), (-3, -34), (12, -16), (25, -16)))
    cap = solid("M-46,-136Q-30,-204 20,-206Q62,-204 78,-166Q52,-184 36,-178Q46,-160 46,-136Z", BLUE, 7, stroke("M-40,-160Q0,-176 46,-158M-24,-186Q10,-196 40,-184M48,-204L42,-180", CREAM, 8))
    return (shadow(4, -2, 122, 11) + hill + flat(arch(0, 4, 84, 80), "#231A2B") + eyes + tusk + move(tusk, flip=True) + cap
            + solid("M-52,-142Q0,-156 52,-142V-126Q0,-140 -52,-126Z", CREAM, 3) + solid(ellipse(81, -160, 11), CREAM, 3) + boulders(STONE, ((-96, 1.1), (92, 0.9), (72, 0.55))))


def crypt():
    def column(x):
        return solid(box(x - 8, -112, 16, 96), "#B4B6C4", 4, stroke(f"M{x - 2},-112V-16", GLOOM, 1.3)) + ledge(12, -108, "#B4B6C4", x=x)

    def headstone(x, turn):
        return move(solid(arch(0, 0, 26, 42), STONE, 4, stroke("M-6,-26h12M-6,-18h12", SLATE, 2)), x, 1, 1, turn)

    skull = flat("M-7,-128v-6a13,13 0 1 1 14,0v6Z", BONE, 2.2) + fill(ellipse(-5, -145, 3.4) + ellipse(5, -145, 3.4), "#1F6F66")
    dome = tiles("M-46,-150C-46,-222 46,-222 46,-150Z", "#47706F") + rod("M0,-204V-222", GOLD, 2, 1.8) + flat(BAT, GLOOM, 2)
    tomb = (dome + masonry(box(-76, -120, 152, 120), GLOOM, 24, 14) + glow(0, -50, 56, TEAL) + opening(0, -14, 44, 76, "#153F42") + glow(0, -34, 22, TEAL, 0.9)
            + stroke("M-11,-14V-84M0,-14V-90M11,-14V-84", INK, 2.5) + opening(-52, -48, 13, 36, TEAL) + opening(52, -48, 13, 36, TEAL)
            + "".join(column(x) for x in (-72, -33, 33, 72)) + solid(polygon((-92, -114), (0, -174), (92, -114)), "#9A9CB0", 6, stroke("M-66,-121L0,-164L66,-121ZM38,-150l-6,12l8,8", SLATE, 2)) + skull)
    return shadow(4, -2, 120, 11) + move(tomb, 2, -2, 1, -3) + ledge(86, -7, STONE, 11) + ledge(94, 3, SLATE, 11) + headstone(-108, -8) + headstone(106, 10)


def ember_nest():
    lava = fill(blob((-34, -150), (-36, -112), (-24, -126), (-12, -84), (-2, -124), (14, -108), (30, -76), (34, -120), (36, -150)), FLAME)
    cracks = stroke("M-78,-20l14,-18l-4,-16l14,-16M76,-16l-10,-20l6,-12", "#F0622E", 3.5)
    cone = solid("M-116,0Q-62,-52 -36,-146H36Q62,-52 116,0Q0,10 -116,0Z", "#5E4A4C", 16, lava + cracks)

    def egg(x, size, turn):
        return move(solid("M0,0C-24,0 -16,-42 0,-42C16,-42 24,0 0,0Z", "#F6D9A0", 4, fill(ellipse(-5, -26, 4) + ellipse(6, -14, 5) + ellipse(-8, -9, 2.5), "#E0623C")), x, 4, size, turn)

    return (shadow(4, -2, 122, 11) + glow(0, -152, 58, FLAME) + cone + flat(ellipse(0, -146, 36, 10), "#FFC94A") + fire(-8, -143, 1.25, 0) + fire(15, -142, 0.85, 1)
            + smoke(16, -182, 1) + flat(arch(0, 4, 60, 56), "#3A1410") + glow(0, -12, 28, FLAME, 0.9) + egg(-56, 1, -10) + egg(-78, 0.75, -20) + egg(58, 0.9, 12)
            + boulders("#5E4A4C", ((-102, 0.8), (94, 1))))


# Width, height, frames.
SIZES = {grumble_den: (256, 224, 1), crypt: (256, 256, 1), ember_nest: (256, 224, 1)}
