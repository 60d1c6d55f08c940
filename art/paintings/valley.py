"""The campaign's map. Each mission's flag stands at the place that its file gives."""

import random

from kit.palette import BARK, CREAM, GRASS, INK, STONE, WATER, highlight, mix, shade
from kit.svg import blob, box, clip, ellipse, fill, group, move, polygon, rod, solid, stroke

import land
from buildings import homes, lairs, workshops
from figures import beasts
from figures.rig import still
from paintings.scenes import standing

SIZE = (480, 360)
ROAD = "M70,290Q125,280 160,225T95,125Q130,70 235,85T325,215Q420,200 415,95"
RIVER = "M190,60C170,130 230,150 175,215S200,320 160,370"
# Edges pushed about by a smooth noise, as a brush would leave them.
BRUSHED = ('<filter id="brushed" x="-5%" y="-5%" width="110%" height="110%">'
           '<feTurbulence type="fractalNoise" baseFrequency="0.045" numOctaves="3" seed="11" result="noise"/>'
           '<feDisplacementMap in="SourceGraphic" in2="noise" scale="14" xChannelSelector="R" yChannelSelector="G"/></filter>')


def mountain():
    snow = fill("M-60,-120H60V-66L22,-60L10,-72L-2,-56L-14,-70L-26,-58L-60,-66Z", "#F4F7FA")
    return solid(polygon((-70, 0), (-30, -66), (-4, -104), (26, -70), (72, 0)), STONE, 18, snow, 4)


def grove(tree, x, y, spread, count):
    chance = random.Random(x)
    return [(tree, x + chance.uniform(-spread, spread), y + chance.uniform(-spread, spread) * 0.7, 0.19) for _ in range(count)]


def dabs(outline, area, count, colours, size, seed):
    """Small strokes of those colours scattered over the region: its grain."""
    chance = random.Random(seed)
    left, top, right, bottom = area
    marks = "".join(fill(ellipse(chance.uniform(left, right), chance.uniform(top, bottom), size * chance.uniform(0.6, 1.3),
                                 size * chance.uniform(0.35, 0.7)), chance.choice(colours), opacity=0.55) for _ in range(count))
    return clip(outline, marks)


def region(outline, colour, area, grain, seed):
    """A patch of land painted on: a ragged edge with a darker rim, and a grain of its own within."""
    painted = (fill(outline, colour) + dabs(outline, area, *grain, seed) + clip(outline, stroke(outline, shade(colour), 9, opacity=0.45)))
    return group(painted, filter="url(#brushed)")


def ford():
    """Mutton Ford: the river spreads thin over a gravel bar, with stones to step on and the trail through it."""
    banks = fill(blob((-15, -4), (-6, -13), (8, -12), (16, -2), (8, 12), (-9, 11)), "#E0CC94")
    shallows = fill(blob((-10, -3), (-4, -9), (7, -8), (11, 0), (5, 8), (-6, 7)), "#8CCBDB")
    bar = fill(ellipse(0, 0, 10, 3.5), "#E0CC94", opacity=0.7)
    ripples = stroke("M-6,-6q2,-1.5 4,0M3,5q2,-1.5 4,0", CREAM, 1)
    stones = "".join(solid(ellipse(x, y, 2.4, 1.9), STONE, 0.8, width=1) for x, y in ((-8, 0.5), (-2.5, -0.5), (3, 0.5), (8.5, -0.5)))
    return move(banks + shallows + bar + ripples + stones, 0, 0, 1, 40)  # across the stream, which runs down to the left here


def bridge():
    deck = solid(box(-13, -5, 26, 10, 2), "#B7844F", 1.5, stroke("M-7,-5v10M-1,-5v10M5,-5v10", BARK, 1), width=2)
    return move(deck + rod("M-13,-6H13M-13,6H13", BARK, 2, 1), 0, 0, 1, 10)


def valley():
    regions = (region(blob((-20, 40), (110, 30), (150, 130), (90, 190), (-20, 180)), "#5F9447", (-20, 25, 155, 195),
                      (140, (shade("#5F9447"), "#78AC58", "#4E7F3B"), 5), 1)
               + region(blob((150, -20), (330, -20), (320, 70), (235, 105), (160, 70)), "#C8D2DA", (145, -20, 335, 110),
                        (90, ("#FFFFFF", "#FFFFFF", "#A9B6C4"), 5), 2)
               + region(blob((345, -20), (500, -20), (500, 150), (410, 150), (350, 90)), "#857A94", (340, -20, 500, 155),
                        (160, ("#A46FA8", "#6A5F7A", "#B98AB8", highlight("#857A94")), 3.5), 3))
    lake = blob((270, 260), (320, 238), (400, 250), (430, 295), (360, 330), (280, 310))
    waters = (stroke(RIVER, "#E0CC94", 15) + stroke(RIVER, WATER, 9) + stroke(lake, "#E0CC94", 9) + fill(lake, WATER)
              + move(fill(lake, "#4590BA"), 140, 114, 0.6) + stroke("M320,275q5,-5 10,0t10,0M360,298q5,-5 10,0t10,0", CREAM, 1.5))
    trail = stroke("M162,224Q178,216 206,228", mix(BARK, GRASS, 0.4), 2, stroke_dasharray="1 4", stroke_linecap="round")
    sheep = still(beasts.sheep, "side")
    landmarks = standing(
        (homes.bell_tower(), 40, 290, 0.24), (homes.cottage(), 62, 326, 0.2), (homes.hut(), 100, 320, 0.2), (homes.hut(), 24, 322, 0.18),
        (sheep, 125, 232, 0.26), (sheep, 212, 250, 0.26), (sheep, 228, 232, 0.22), (lairs.grumble_den(), 52, 112, 0.24),
        (homes.townhouse(), 362, 196, 0.19), (homes.manor(), 402, 226, 0.2), (workshops.windmill(0), 280, 205, 0.2),
        (lairs.crypt(), 447, 76, 0.23), (land.rock(), 378, 60, 0.22), (land.crystal_cluster(), 455, 132, 0.2),
        *((mountain(), x, y, size) for x, y, size in ((178, 62, 0.5), (228, 44, 0.38), (285, 62, 0.54), (322, 84, 0.32))),
        *grove(land.pine(), 45, 160, 34, 9), *grove(land.pine(), 70, 52, 50, 10), *grove(land.oak(), 150, 140, 18, 4),
        *grove(land.oak(), 228, 325, 24, 5), *grove(land.apple_tree(), 452, 325, 16, 3), *grove(land.oak(), 250, 150, 18, 3))
    meadow = dabs(box(0, 0, *SIZE), (0, 0, *SIZE), 220, (shade(GRASS), highlight(GRASS)), 3, 4)
    return (BRUSHED + fill(box(0, 0, *SIZE), GRASS) + meadow + regions + waters + trail + move(ford(), 176, 219)
            + stroke(ROAD, BARK, 5.5, stroke_dasharray="0.1 9") + stroke(ROAD, CREAM, 3.2, stroke_dasharray="0.1 9")
            + move(bridge(), 186, 82) + landmarks)
