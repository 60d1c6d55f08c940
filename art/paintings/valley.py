"""The campaign's map. Each mission's flag stands at the place that its file gives."""

import random

from kit.palette import BARK, CREAM, GRASS, STONE, WATER
from kit.svg import blob, box, fill, move, polygon, solid, stroke

import land
from buildings import homes, lairs, workshops
from figures import beasts
from figures.rig import still
from paintings.scenes import standing

SIZE = (480, 360)
ROAD = "M70,290Q125,280 160,225T95,125Q130,70 235,85T325,215Q420,200 415,95"


def mountain():
    snow = fill("M-60,-120H60V-66L22,-60L10,-72L-2,-56L-14,-70L-26,-58L-60,-66Z", "#F4F7FA")
    return solid(polygon((-70, 0), (-30, -66), (-4, -104), (26, -70), (72, 0)), STONE, 18, snow, 4)


def grove(tree, x, y, spread, count):
    chance = random.Random(x)
    return [(tree, x + chance.uniform(-spread, spread), y + chance.uniform(-spread, spread) * 0.7, 0.19) for _ in range(count)]


def valley():
    river = "M190,60C170,130 230,150 175,215S200,320 160,370"
    regions = (fill(blob((-20, 40), (110, 30), (150, 130), (90, 190), (-20, 180)), "#5F9447")
               + fill(blob((150, -20), (330, -20), (320, 70), (235, 105), (160, 70)), "#C8D2DA")
               + fill(blob((345, -20), (500, -20), (500, 150), (410, 150), (350, 90)), "#857A94"))
    lake = blob((270, 260), (320, 238), (400, 250), (430, 295), (360, 330), (280, 310))
    waters = (stroke(river, "#E0CC94", 15) + stroke(river, WATER, 9) + stroke(lake, "#E0CC94", 9) + fill(lake, WATER)
              + move(fill(lake, "#4590BA"), 140, 114, 0.6) + stroke("M320,275q5,-5 10,0t10,0M360,298q5,-5 10,0t10,0", CREAM, 1.5))
    sheep = still(beasts.sheep, "side")
    landmarks = standing(
        (homes.bell_tower(), 40, 290, 0.24), (homes.cottage(), 62, 326, 0.2), (homes.hut(), 100, 320, 0.2), (homes.hut(), 24, 322, 0.18),
        (sheep, 125, 232, 0.26), (sheep, 212, 250, 0.26), (sheep, 228, 232, 0.22), (lairs.grumble_den(), 52, 112, 0.24),
        (homes.townhouse(), 362, 196, 0.19), (homes.manor(), 402, 226, 0.2), (workshops.windmill(0), 280, 205, 0.2),
        (lairs.crypt(), 447, 76, 0.23), (land.rock(), 378, 60, 0.22), (land.crystal_cluster(), 455, 132, 0.2),
        *((mountain(), x, y, size) for x, y, size in ((178, 62, 0.5), (228, 44, 0.38), (285, 62, 0.54), (322, 84, 0.32))),
        *grove(land.pine(), 45, 160, 34, 9), *grove(land.pine(), 70, 52, 50, 10), *grove(land.oak(), 150, 140, 18, 4),
        *grove(land.oak(), 228, 325, 24, 5), *grove(land.apple_tree(), 452, 325, 16, 3), *grove(land.oak(), 250, 150, 18, 3))
    return (fill(box(0, 0, *SIZE), GRASS) + regions + waters + stroke(ROAD, BARK, 5.5, stroke_dasharray="0.1 9")
            + stroke(ROAD, CREAM, 3.2, stroke_dasharray="0.1 9") + landmarks)
