"""Views of Bellwick, put together from the game's own buildings, trees and creatures."""

import random

from kit.palette import BLUE, CREAM, EARTH, GOLD, GRASS, INK, LEAF, mix
from kit.svg import blob, box, clip, ellipse, fill, glow, group, move, polygon, rod, shadow, solid, star, stroke

import grounds
import land
from buildings import defences, homes, lairs, workshops
from figures import beasts, grumbles, headgear, hollow, sky, soldiers
from figures.rig import still

SIZE = (1280, 800)


def heavens(*colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="sky" x2="0" y2="1">{stops}</linearGradient>' + fill(box(0, 0, 1280, 640), "url(#sky)")


def stars(count, depth):
    chance = random.Random(count)
    return "".join(fill(star(chance.uniform(0, 1280), chance.uniform(0, depth), size, size / 3, 4), CREAM, opacity=0.6)
                   for size in (chance.uniform(2, 5) for _ in range(count)))


def cloud(x, y, size):
    shape = "M-90,0a26,26 0 0 1 26,-34a42,42 0 0 1 78,-16a32,32 0 0 1 52,16a20,20 0 0 1 16,34Z"
    return move(fill(shape, "#FFFDF5") + fill("M-90,0q60,-16 172,0Z", "#DCE8F2"), x, y, size)


def hill(colour, *crest, outlined=True):
    """A rolling slope whose crest goes through those heights, evenly spaced from edge to edge."""
    step = 1400 / (len(crest) - 1)
    outline = blob((-300, 1000), *((i * step - 60, y) for i, y in enumerate(crest)), (1580, 1000))
    return fill(outline, colour) + (stroke(outline, mix(colour, INK, 0.45)) if outlined else "")


def peaks(colour):
    def peak(x, y, half):
        snow = polygon((x, y), (x + 44, y + 52), (x + 16, y + 42), (x, y + 60), (x - 18, y + 40), (x - 44, y + 52))
        return (fill(polygon((x - half, y + half * 1.18), (x, y), (x + half, y + half * 1.18)), colour) + fill(snow, mix(colour, CREAM, 0.7))
                + fill(polygon((x, y), (x + half, y + half * 1.18), (x + 30, y + half * 1.18)), INK, opacity=0.1))
    return "".join(peak(x, y, 260) for x, y in ((60, 240), (470, 270), (800, 250), (1240, 220), (270, 290), (1010, 280), (640, 320)))


def standing(*things):
    """Each is (drawing, x, y, size); the nearer hide the farther."""
    return "".join(move(drawing, x, y, size) for drawing, x, y, size in sorted(things, key=lambda thing: thing[2]))


def meadow(top):
    chance, decor = random.Random(top), grounds.decor()
    kinds = ("tuft", "tuft", "tuft", "flowers", "poppies")
    return "".join(move(decor[chance.choice(kinds)], chance.uniform(0, 1260), chance.uniform(top, 780), 0.7) for _ in range(90))


def dimmed(drawing, red, green, blue):
    matrix = f'<feColorMatrix values="{red} 0 0 0 0  0 {green} 0 0 0  0 0 {blue} 0 0.03  0 0 0 1 0"/>'
    return f'<filter id="dim" color-interpolation-filters="sRGB">{matrix}</filter>' + group(drawing, filter="url(#dim)")


def home():
    """The town on the left, the woken hills on the right; the buttons go in between."""
    far = standing(*((land.pine(), x, y, 0.4) for x, y in ((430, 452), (470, 462), (560, 468), (700, 462), (745, 452), (800, 450), (850, 440))),
                   (workshops.windmill(1), 365, 452, 0.85))
    bat = clip(box(-40, -60, 80, 53), still(sky.bat))  # its shadow falls far below it, on the meadow
    bat_shadows = ((shadow(0, 0, 16, 4.5, 0.22), 968, 628, 1), (shadow(0, 0, 12, 3.5, 0.2), 1262, 636, 1))
    road = "M-20,720C200,640 380,720 620,690S960,690 1060,560L1110,566C1040,760 820,770 620,770S240,760 -20,820Z"
    near = standing(
        (homes.bell_tower(), 200, 560, 1.35), (homes.cottage(), 70, 620, 1.2), (homes.hut(), 340, 610, 1.1),
        (land.oak(), 30, 500, 1), (land.apple_tree(), 300, 520, 0.9), (defences.stone_tower(), 420, 560, 0.8),
        (still(soldiers.knight, "side"), 350, 745, 1.6), (still(soldiers.archer, "side"), 255, 715, 1.45),
        (still(soldiers.spearman), 150, 750, 1.6), (still(beasts.sheep, "side"), 55, 705, 1.2),
        (lairs.grumble_den(), 1090, 560, 1.25), (land.pine(), 900, 540, 1.1), (land.pine(), 1255, 600, 1.4),
        (still(grumbles.grumble, "left"), 930, 745, 1.7), (still(grumbles.pebble_imp, "left"), 1030, 690, 1.4),
        (still(grumbles.mossback), 1165, 775, 1.4), (land.rock(), 790, 640, 0.8), (land.berry_bush(), 520, 660, 0.9), *bat_shadows)
    return (heavens("#4F9AD0", "#9FD0EA", "#FBEBC0") + cloud(130, 190, 1.1) + cloud(1130, 170, 1.25) + cloud(930, 250, 0.6) + peaks("#8FA5C4")
            + hill("#8DB87A", 420, 400, 450, 440, 400, 390, outlined=False) + far + hill(GRASS, 470, 480, 530, 520, 490, 480)
            + fill(blob((300, 640), (640, 560), (900, 620), (640, 660)), LEAF, opacity=0.25) + meadow(560) + fill(road, EARTH) + near
            + move(bat, 980, 300, 1.2, -12) + move(bat, 1210, 330, 0.9, 14))


def moon(x, y):
    craters = fill(ellipse(x - 16, y - 12, 11) + ellipse(x + 18, y + 14, 8) + ellipse(x - 6, y + 28, 5), "#E8DBB4")
    return glow(x, y, 150, CREAM, 0.3) + fill(ellipse(x, y, 52), CREAM) + craters


def lamps(*places):
    return "".join(glow(x, y, radius, GOLD, 0.55) for x, y, radius in places)


def loading():
    """Night. The title is written across the lower right."""
    village = standing((homes.bell_tower(), 270, 590, 1.45), (homes.cottage(), 100, 630, 1.1), (homes.hut(), 420, 620, 0.95),
                       (land.pine(), 520, 560, 0.9), (land.oak(), 20, 560, 1), (still(beasts.sheep, "side"), 230, 710, 1.3))
    land_by_night = dimmed(peaks("#6F80AC") + hill("#6F9A6A", 470, 450, 480, 500, 470, 490, outlined=False) + hill(GRASS, 560, 540, 560, 600, 620, 600) + village, 0.4, 0.42, 0.62)
    veil = ('<linearGradient id="veil"><stop offset=".35" stop-color="#12142B" stop-opacity="0"/><stop offset=".7" stop-color="#12142B" stop-opacity=".6"/></linearGradient>'
            + fill(box(0, 0, *SIZE), "url(#veil)"))
    return (heavens("#12142B", "#232A58", "#4A4478") + stars(110, 340) + land_by_night + veil + moon(980, 140)
            + lamps((270, 345, 70), (59, 589, 30), (141, 589, 30), (443, 600, 22)))


def sleeping_count():
    """The Count on his back in the hay, his cap on and his crown set down by his head; the origin is under the bed."""
    bone, wine, void = hollow.BONE, hollow.WINE, "#231A2B"
    pillow = solid("M-74,-52Q-80,-72 -58,-76Q-34,-80 -28,-62Q-26,-48 -48,-46Q-68,-44 -74,-52Z", CREAM, 3)
    stars = "".join(fill(star(x, y, 5, 2.2), GOLD, opacity=0.85) for x, y in ((-8, -62), (18, -70), (40, -56), (58, -68)))
    quilting = stroke("M-20,-52Q14,-62 62,-50M-14,-68L-6,-44M22,-76L26,-46M50,-72L52,-46", mix(wine, INK, 0.3), 1.6)
    blanket = solid("M-34,-44Q-38,-70 -18,-76Q4,-84 26,-76Q42,-70 50,-78Q64,-84 70,-64Q74,-46 64,-42Q14,-34 -34,-44Z",
                    wine, 5, quilting + stars)
    hem = rod("M-30,-47Q-34,-68 -18,-75", CREAM, 6, 2)
    feet = solid(ellipse(76, -70, 5, 8), bone, 2) + solid(ellipse(78, -56, 5, 7), bone, 2)
    eyes = stroke("M-11,1q4.5,4 9,0M2,1q4.5,4 9,0", INK, 1.8)
    skull = solid("M-15,1C-17,-19 17,-19 15,1Q15,9 8,10V16H-8V10Q-15,9 -15,1Z", bone, 3,
                  eyes + fill("M0,5L2,9H-2Z", void) + stroke("M-4,12v4M0,12v4M4,12v4", INK, 1.4))
    cap = (solid("M-17,-4Q-20,-24 0,-27Q22,-28 30,-8Q34,4 44,8Q30,12 22,0Q20,-4 17,-4Z", BLUE, 3,
                 stroke("M-6,-26Q-2,-14 -8,-5M8,-27Q12,-14 6,-4", CREAM, 3))
           + rod("M-18,-3Q0,-9 18,-3", CREAM, 6, 2) + solid(ellipse(45, 8, 6), CREAM, 2))
    head = move(skull + cap, -48, -66, 1.25, -24)
    crown = move(still(lambda pose: headgear.crown(pose, hollow.TEAL)), -100, 4, 1.5, -12)
    return move(land.hay_bed(), 0, 0, 2.9) + pillow + feet + blanket + hem + head + crown


def epilogue():
    """Dusk, and the Count asleep at last on the bell tower's doorstep. The story's end is written over the left.

    The button that ends it covers the lower right corner on wide screens, so the sleeper lies a little above it."""
    village = standing((homes.bell_tower(), 1050, 650, 2), (homes.cottage(), 1215, 670, 1.1), (homes.hut(), 845, 665, 0.95), (land.pine(), 1270, 600, 1.1))
    ground = dimmed(hill("#6F9A6A", 640, 630, 620, 600, 580, 570, outlined=False) + hill(GRASS, 720, 710, 690, 660, 630, 630) + village, 0.66, 0.54, 0.66)
    snores = "".join(stroke(f"M{x},{y}h{size}l{-size},{size}h{size}", CREAM, size / 5) for x, y, size in ((1000, 510, 12), (978, 468, 17), (948, 416, 23)))
    return (heavens("#16183A", "#2A2658", "#4E3468", "#8A4A66") + stars(60, 300) + ground + lamps((1050, 312, 100), (1174, 629, 30), (1256, 629, 30))
            + shadow(1040, 654, 125, 10, 0.3) + move(sleeping_count(), 1045, 654, 1.25) + snores)
