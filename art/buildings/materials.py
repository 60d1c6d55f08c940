"""What buildings are made of: surfaces to fill an outline with, and the parts that many of them share."""

import random

from kit.palette import BARK, BLUE, BRASS, CREAM, DARK_WOOD, GOLD, INK, LEAF, RED, SLATE, STONE, WOOD, highlight, mix, shade
from kit.svg import box, clip, ellipse, fill, flat, move, polygon, rod, shadow, solid, stroke

THATCH, BRICK, SLATE_BLUE, MARBLE, LAMP = "#D9B25A", "#B5654A", "#56739C", "#ECE8F0", "#FBD66B"


def trapezium(bottom, top, y, height, x=0):
    """From its half-widths, standing at y."""
    return polygon((x - bottom, y), (x - top, y - height), (x + top, y - height), (x + bottom, y))


def _surface(outline, colour, pattern):
    """The pattern lies under the light and the shade, so that they fall across it."""
    dusk = fill(box(-200, -320, 400, 340) + outline, "#2E1F3A", fill_rule="evenodd", opacity=0.24)
    dawn = fill(box(-200, -320, 400, 340) + outline, CREAM, fill_rule="evenodd", opacity=0.3)
    return clip(outline, fill(outline, colour) + pattern + move(dusk, -11, 0) + move(dawn, 4, 3)) + stroke(outline)


def _courses(colour, width, height, piece):
    chance = random.Random(colour)
    tones = {tone: "" for tone in (colour, mix(colour, CREAM, 0.13), mix(colour, INK, 0.1))}
    for row in range(-1, 300 // height):
        for column in range(-130 // width, 130 // width + 1):
            tones[chance.choice(list(tones))] += piece((column + row % 2 / 2) * width, -row * height)
    return "".join(fill(data, tone, stroke=shade(shade(colour)), stroke_width=1.1) for tone, data in tones.items())


def masonry(outline, colour=STONE, width=18, height=11):
    return _surface(outline, colour, _courses(colour, width, height, lambda x, y: f"M{x},{y}h{width}v{-height}h{-width}Z"))


def bricks(outline):
    return masonry(outline, BRICK, 13, 7)


def tiles(outline, colour=RED):
    return _surface(outline, colour, _courses(colour, 14, 10, lambda x, y: f"M{x},{y - 5}q7,10 14,0q-7,0 -7,-5q0,5 -7,5Z"))


def planks(outline, colour=WOOD):
    return _surface(outline, colour, stroke("".join(f"M{x},10V-300" for x in range(-125, 130, 10)), shade(shade(colour)), 1.2))


def logs(outline):
    rows = range(0, -200, -10)
    return _surface(outline, WOOD, stroke("".join(f"M-99,{y}H99" for y in rows), BARK, 2.2)
                    + stroke("".join(f"M-99,{y - 7}H99" for y in rows), highlight(WOOD), 1.5, opacity=0.6))


def thatch(outline):
    chance = random.Random(outline)
    straws = "".join(f"M{x},{y + chance.uniform(-3, 3):.0f}l{x / 14:.1f},9" for y in range(-230, 0, 13) for x in range(-90, 90, 6))
    layers = "".join(f"M-99,{y}Q0,{y + 14} 99,{y}" for y in range(-230, 0, 26))
    return _surface(outline, THATCH, stroke(straws, BRASS, 1.3) + stroke(layers, shade(THATCH), 2))


def striped(outline, colour):
    return _surface(outline, CREAM, "".join(fill(box(x, -300, 15, 320), colour) for x in range(-127, 130, 30)))


def ground(half):
    return shadow(4, -2, half, 10)


def arch(x, y, width, height):
    return f"M{x - width / 2},{y}v{width / 2 - height}a{width / 2},{width / 2} 0 0 1 {width},0V{y}Z"


def door(x, width=24, height=36, y=0, colour=WOOD):
    boards = stroke(f"M{x - width / 6},{y}v{-height}M{x + width / 6},{y}v{-height}", shade(shade(colour)), 1.2)
    return solid(arch(x, y, width, height), colour, 2, boards, 2.5) + fill(ellipse(x + width / 4, y - height * 0.42, 1.8), GOLD)


def opening(x, y, width, height, colour=DARK_WOOD):
    return flat(arch(x, y, width, height), colour, 2.5)


def window(x, y, size=16, colour=LAMP, flowers=False):
    half = size / 2
    panes = flat(box(x - half, y - half, size, size, 1), colour, 2.2) + stroke(f"M{x},{y - half}v{size}M{x - half},{y}h{size}", INK, 1.5)
    blooms = "".join(fill(ellipse(x + dx, y + half, 3), c) for dx, c in ((-7, RED), (-2, LEAF), (3, GOLD), (7, RED)))
    return panes + (blooms + flat(box(x - half - 3, y + half + 1, size + 6, 5, 1), BARK, 1.8) if flowers else "")


def beam(outline, thickness=5):
    return rod(outline, WOOD, thickness, 2.2)


def ledge(half, y, colour, height=7, x=0):
    return solid(box(x - half, y - height, 2 * half, height, 3), colour, 2, width=2.5)


def chimney(x, y, height, build=masonry):
    return build(box(x - 8, y - height, 16, height)) + ledge(11, y - height + 3, STONE, x=x)


def battlements(half, y, colour, merlons=3):
    step = 2 * half / (2 * merlons - 1)
    teeth = "".join(f"h{step}v9h{step}v-9" for _ in range(merlons - 1))
    wall = f"M{-half},{y}v-26{teeth}h{step}v26Q0,{y + 9} {-half},{y}Z"
    return flat(ellipse(0, y - 25, half - 1, 9), BARK) + solid(wall, colour, 5, stroke(f"M{-half},{y - 7}Q0,{y + 1} {half},{y - 7}", shade(colour), 1.5))


def flag(x, y, height, colour=BLUE):
    return solid(f"M{x},{y - height}q12,0 26,8q-12,8 -26,9Z", colour, 2, width=2.2) + rod(f"M{x},{y}v{-height}", WOOD, 1.5, 1.5)


def keg(x, y, size=1):
    hoops = stroke("M-12,-6H12M-12,-19H12", SLATE, 2.5)
    return move(solid("M-9,0Q-14,-12 -9,-25H9Q14,-12 9,0Z", WOOD, 3, hoops, 2.2) + flat(ellipse(0, -25, 9, 3), highlight(WOOD), 2), x, y, size)


def crate(x, y, size=20):
    return solid(box(x - size / 2, y - size, size, size, 1), "#B98A52", 2, stroke(f"M{x - size / 2},{y}l{size},{-size}m{-size},0l{size},{size}", WOOD, 2), 2.2)


def fire(x, y, size, frame):
    lean = (0, 4, -1, -4)[frame]
    tongue = f"M0,0C-17,0 -14,-15 -8,-22Q-6,-16 -3,-16Q-4,-26 {lean},-34Q4,-24 8,-20Q11,-22 {10 - lean / 2},-26C18,-12 14,0 0,0Z"
    return move(flat(tongue, "#F08A2E", 1.8) + move(fill(tongue, "#FFE27A"), 0, -1, 0.55, flip=True), x, y, size)


def smoke(x, y, frame, rise=24):
    ages = ((i + frame / 4) / 3 for i in range(3))
    return "".join(fill(ellipse(x + 8 * t, y - rise * t, 4 + 5 * t), "#EDE9E2", opacity=f"{0.85 * (1 - t):.2f}") for t in ages)


def sign(x, y, icon):
    return stroke(f"M{x - 8},{y - 18}v8M{x + 8},{y - 18}v8", INK, 2) + flat(box(x - 14, y - 12, 28, 24, 4), "#EFDCB4", 2.2) + move(icon, x, y, 0.38)
