"""The ground tiles, the masks that blend them, and the small things painted flat on them."""

import math
import random
from pathlib import Path

from kit.palette import CREAM, GOLD, LEAF, PINE, PLASTER, STEEL, STONE, mix, shade
from kit.png import write_png
from kit.svg import blob, box, ellipse, fill, group, move, save, stroke

TILE = 64
# The game brightens grounds by up to a fifth or so: every channel stays under 208, so that the palest grounds keep their
# colour at the brightest setting rather than turning white.
COLOURS = {"deep_water": "#4590BA", "water": "#5AA9C9", "marsh": "#6B8F5E", "sand": "#CDB67E", "path": "#C4A06A",
           "grass": "#7FAE52", "moss": "#5F9447", "heath": "#857A94", "snow": "#B9C5CE"}


def tile(name, colour):
    """A faint, even grain: anything that the eye could recognise would repeat as a grid."""
    chance = random.Random(name)
    flecks = ""
    for i in range(64):
        x, y = (i % 8 + chance.random()) * 8, (i // 8 + chance.random()) * 8
        tone = mix(colour, chance.choice(("#FFFFFF", "#202030")), 0.025)
        flecks += fill(ellipse(x, y, chance.uniform(2, 3.5), chance.uniform(1, 2)), tone)
    return fill(box(0, 0, TILE, TILE), colour) + "".join(move(flecks, x, y) for x in (-TILE, 0, TILE) for y in (-TILE, 0, TILE))


# A mask covers a tile and the one that its block spills into on every side; lengths below are in tiles.
FULL = math.sqrt(0.5)  # from a tile's centre to its corners
CORNER = 0.35  # the rounding of the tile's own corners, so that a step in a border is cut and its crook filled


def beyond_tile(x, y):
    """How far a point of the block lies outside its middle tile, whose corners are rounded."""
    qx, qy = abs(x - 1.5) - (0.5 - CORNER), abs(y - 1.5) - (0.5 - CORNER)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - CORNER


def smoothstep(low, high, value):
    t = min(1.0, max(0.0, (value - low) / (high - low)))
    return t * t * (3 - 2 * t)


def soft(x, y):
    """A round slope from the tile's corners, whose points all lie within FULL of its centre and are covered whole, out
    to the middle of the block's side: the blocks along a border, diagonal or straight, add up into one gentle line
    rather than a lobe or a step per tile."""
    return (1 - smoothstep(FULL, 1.5, math.hypot(x - 1.5, y - 1.5))) ** 2


def ragged(seed):
    """A crisp edge that wanders out and back around the tile, a third of a tile out on average, and a faint skirt
    beyond it out to the edge of the block."""
    chance = random.Random(seed)
    swells = [(k, chance.uniform(0.5, 1) / k ** 0.9, chance.uniform(0, math.tau)) for k in range(2, 6)]
    notches = [(k, chance.uniform(0.5, 1) / k, chance.uniform(0, math.tau)) for k in range(7, 16)]

    def wave(waves, angle):
        return sum(size * math.sin(k * angle + phase) for k, size, phase in waves) / sum(size for _, size, _ in waves)

    def alpha(x, y):
        out = beyond_tile(x, y)
        if out >= 1:
            return 0.0
        angle = math.atan2(y - 1.5, x - 1.5)
        edge = 0.33 + 0.18 * wave(swells, angle) + 0.05 * wave(notches, angle)
        return max(1 - smoothstep(edge - 0.06, edge + 0.06, out), 0.3 * (1 - out) ** 2)

    return alpha


def mask(alpha):
    """Black shows the ground, white none of it: the middle tile is black, and the rest of the block fades to white by
    its edge."""
    side = 3 * TILE
    rows = []
    for py in range(side):
        row = []
        for px in range(side):
            x, y = (px + 0.5) / TILE, (py + 0.5) / TILE
            level = 0 if beyond_tile(x, y) <= 0 else round(255 * (1 - alpha(x, y)))
            row.append((level,) * 3)
        rows.append(row)
    return rows


def blades(x, y, colour, size=1):
    return move(stroke("M-7,0L-11,-12M0,0V-17M7,0L11,-12", colour, 3.5), x, y, size)


def blossom(x, y, petals, heart):
    return fill(ellipse(x, y, 5.5), petals) + fill(ellipse(x, y, 2.2), heart)


def pebble(x, y, size):
    return fill(ellipse(x + 1, y + 2, size, size * 0.7), shade(STONE)) + fill(ellipse(x, y, size, size * 0.65), STEEL)


def decor():
    """Each keeps to the top left of its tile: the tiles to the right and below are painted later, and spill over it."""
    frond = stroke("M0,0Q1,-12 0,-24M0,-6l-6,-4M0,-6l6,-4M0,-13l-5,-4M0,-13l5,-4", PINE, 3)
    reed = stroke("M0,0V-22", PINE, 3) + stroke("M0,-20v-8", "#6A4228", 5.5)
    bone = stroke("M-9,0H9", PLASTER, 4) + fill("".join(ellipse(x, y, 3) for x in (-10, 10) for y in (-2, 2)), PLASTER)
    sprigs = ((14, 20), (24, 14), (34, 21))
    return {
        "ripple": stroke("M8,22q8,-8 16,0t16,0", "#C4E6F2", 3.5, opacity=0.8),
        "lily": fill("M24,24L37,18A14,10 0 1 0 38,26Z", LEAF) + blossom(19, 20, "#F6C4D4", GOLD),
        "reeds": move(reed, 14, 38, 0.85, -12) + move(reed, 23, 38, 1.1) + move(reed, 32, 38, 0.9, 14),
        "shell": fill("M22,32L11,21Q22,8 33,21Z", "#FBE9DC") + stroke("M22,31L16,19M22,31V16M22,31L28,19", "#D9A890", 1.5),
        "pebbles": pebble(16, 20, 6) + pebble(31, 28, 4.5) + pebble(18, 33, 3),
        "tuft": blades(22, 32, "#4E8A3A"),
        "flowers": blades(24, 38, LEAF, 0.7) + blossom(14, 18, CREAM, GOLD) + blossom(32, 24, GOLD, "#C9973F"),
        "poppies": blades(22, 38, LEAF, 0.7) + blossom(15, 22, "#F08A9B", CREAM) + blossom(31, 15, "#E0523C", "#6A4228"),
        "fern": "".join(move(frond, 24, 36, 1, turn) for turn in (-50, 0, 50)),
        "heather": blades(24, 36, "#5A5468") + "".join(fill(ellipse(x, y, 3.5, 6), "#C79AD8") for x, y in sprigs),
        "bones": move(bone, 22, 22, 1, 30) + move(bone, 24, 24, 0.9, -40),
        "drift": fill("M6,30Q20,10 42,30Q24,35 6,30Z", "#F1F5F9") + stroke("M10,32Q24,36 40,31", "#A9B8C8", 2.5),
    }


def render(content_dir):
    folder = Path(content_dir, "data/grounds")
    for name, colour in COLOURS.items():
        save(folder / f"{name}.png", TILE, TILE, tile(name, colour))
    write_png(folder / "mask_soft.png", mask(soft))
    write_png(folder / "mask_ragged.png", mask(ragged(7)))
    for name, drawing in decor().items():
        save(folder / f"decor_{name}.png", TILE, TILE, group(drawing, opacity=0.95))
