"""Effects are centred on the origin. `t` runs from 0 towards 1 as they swell and fade."""

import math
import random

from kit.palette import CREAM, EARTH, GOLD, INK, PLASTER, RED, SLATE, WOOD, shade
from kit.svg import box, ellipse, fill, flat, glow, group, move, polygon, polyline, star, stroke

from icons.pieces import BONE, FLAME, ICE, VIOLET, twinkle

YELLOW, GREEN = "#FFE95C", "#7CD84A"


def swell(t):
    return 1 - (0.75 - 0.75 * t) ** 2


def fading(drawing, t):
    return group(drawing, opacity=f"{min(1, 2.2 * (1 - t)):.2f}")


def flung(piece, count, reach, t, spin=0, fall=0):
    """Copies of a piece that points up, thrown outwards."""
    chance = random.Random(count * reach)
    pieces = ""
    for i in range(count):
        angle = (i + chance.uniform(-0.3, 0.3)) * math.tau / count
        far = reach * swell(t) * chance.uniform(0.7, 1)
        pieces += move(piece, far * math.sin(angle), fall * t * t - far * math.cos(angle), 1 - 0.4 * t, math.degrees(angle) + spin * t)
    return pieces


def cloud(size, colour, t, edge=INK):
    """Round billows that drift apart and shrink."""
    radius = size * (0.42 - 0.26 * t)
    billows = [(size * 0.6 * swell(t) * math.sin(a), size * 0.55 * swell(t) * math.cos(a), radius * (1 - 0.12 * (i % 3)))
               for i, a in enumerate(k * math.tau / 7 for k in range(7))] + [(0, 0, radius * (1 - t))]
    outlines = "".join(ellipse(x, y, r) for x, y, r in billows)
    lit = "".join(ellipse(x - r * 0.15, y - r * 0.18, r * 0.8) for x, y, r in billows)
    return stroke(outlines, edge, 2) + fill(outlines, shade(colour)) + fill(lit, colour)


def hit(t):
    return fading(flat(star(0, 0, 15 * swell(t), 7 * swell(t), 7, 20 * t), GOLD, 1) + fill(star(0, 0, 9 * (1 - t), 4 * (1 - t), 7), CREAM), t)


def slash(t):
    arc = f"M-15,-12Q{20 - 4 * t},-16 13,15Q{6 + 10 * t},{-4 - 8 * t} -15,-12Z"
    return fading(move(stroke(arc, ICE, 2) + fill(arc, "#FFFFFF"), turn=50 * t - 25, scale=0.95), t)


def sting(t):
    return fading(flung(flat("M0,-3L1.6,2H-1.6Z", CREAM, 0.6), 6, 9, t) + twinkle(0, 0, 7 * (1 - t), YELLOW), t)


def blast(t):
    fire = cloud(26 * (1 - t), FLAME, t / 2, "#C2402A") + fill(star(0, 0, 20 * (1 - t) ** 2, 10 * (1 - t) ** 2, 9), YELLOW)
    return fading(glow(0, 0, 31, FLAME, 1 - t) + (cloud(31, SLATE, t) if t else "") + fire + flung(fill(ellipse(0, 0, 1.8), GOLD), 9, 30, t), t)


def firework(t):
    rings = (("#FF6B8A", 13, 27), (ICE, 10, 20), (YELLOW, 7, 12))
    sparks = "".join(flung(stroke("M0,0v7", colour, 1.6) + twinkle(0, 0, 4.5, colour), count, reach, t, fall=3) for colour, count, reach in rings)
    return fading(glow(0, 0, 26, CREAM, 1 - t) + sparks, t)


def frost(t):
    shard = fill(polygon((0, -7), (3, 0), (0, 5), (-3, 0)), ICE, stroke="#3F78C4", stroke_width=0.8)
    return fading(glow(0, 0, 18, ICE, 1 - t) + flung(shard, 7, 14, t) + fill(star(0, 0, 9 * (1 - t), 2, 6), "#FFFFFF"), t)


def splat(t):
    return fading(cloud(13, GREEN, t, "#2B5F47") + flung(flat(ellipse(0, 0, 2, 3), GREEN, 0.7), 8, 16, t, fall=3), t)


def zap(t):
    fork = "M0,4l2,-4l-4,-1l2,-5"
    return fading(glow(0, 0, 15, YELLOW, 1 - t) + move(flung(stroke(fork, VIOLET, 3) + stroke(fork, YELLOW, 1.5), 5, 10, t), turn=140 * t), t)


def lightning(t):
    chance = random.Random(t)
    beam = polyline((-64, 0), *((x, chance.uniform(-8, 8)) for x in range(-52, 60, 11)), (64, 0))
    return fading(stroke(beam, VIOLET, 7, opacity=0.5) + stroke(beam, YELLOW, 3.5) + stroke(beam, "#FFFFFF", 1.5), t)


def heal(t):
    cross = flat("M-1.5,-4.5h3v3h3v3h-3v3h-3v-3h-3v-3h3Z", GREEN, 0.8)
    return fading(glow(0, 4, 16, GREEN, 0.6) + "".join(move(cross, x, y - 18 * t, size) for x, y, size in ((-10, 10, 0.9), (0, 4, 1.3), (10, 13, 1))), t)


def revive(t):
    """Shown on the middle of a figure: the ring lies at its feet."""
    half = 20 * math.sin(math.pi * (0.1 + 0.85 * t))
    light = (f'<linearGradient id="beam" x2="0" y2="1"><stop stop-color="{GOLD}" stop-opacity="0"/>'
             f'<stop offset=".7" stop-color="{YELLOW}" stop-opacity=".75"/></linearGradient>')
    column = "".join(fill(f"M{-w},-48V22a{w},{w / 3} 0 0 0 {2 * w},0V-48Z", "url(#beam)") for w in (half, half / 2))
    motes = "".join(twinkle(x, y - 50 * t, 4.5) for x, y in ((-20, 18), (18, 10), (-8, 6), (9, 26), (23, 24)))
    return fading(light + stroke(ellipse(0, 22, 29 * swell(t), 9 * swell(t)), GOLD, 2) + column + motes, t)


def sparkle(t):
    return fading(glow(0, 0, 14, VIOLET, 1 - t) + flung(twinkle(0, 0, 4.5, "#C4B6FF"), 5, 12, t, 90) + flung(twinkle(0, 0, 4, YELLOW), 4, 7, t, -90), t)


def puff(t):
    return fading(cloud(24, CREAM, t, shade(EARTH)), t)


def bones(t):
    bone = flat("M-1.3,-4a2,2 0 1 1 1.3,-2a2,2 0 1 1 1.3,2V4a2,2 0 1 1 -1.3,2a2,2 0 1 1 -1.3,-2Z", BONE, 0.9)
    skull = flat("M-3,6V4A6,6 0 1 1 3,4V6Z", BONE, 1) + fill(ellipse(-2.3, -1, 1.5) + ellipse(2.3, -1, 1.5), INK)
    return fading(flung(bone, 6, 16, t, 200, 4) + move(skull, 0, -14 * math.sin(math.pi * t), turn=60 * t), t)


def collapse(t):
    debris = flung(flat(box(-2, -8, 4, 16), WOOD, 1), 7, 38, t, 260, 6) + flung(flat(box(-3, -2, 6, 5), RED, 1), 5, 32, t, -200, 10)
    return fading(move(cloud(44, PLASTER, t, shade(EARTH)), 0, 4) + debris, t)


def muzzle(t):
    flash = polygon((-18, 0), (-6, -13), (-4, -5), (9, -10), (5, -3), (19, 0), (5, 3), (9, 10), (-4, 5), (-6, 13))
    return fading(move(fill(flash, FLAME) + move(fill(flash, YELLOW), -5, 0, 0.65), scale=1 - 0.4 * t), t)


def smoke(t):
    return group(cloud(8, "#E4E0DA", t / 2, "#B8B2AC"), opacity=0.8 * (1 - t))


def gulp(t):
    bubbles = "".join(stroke(ellipse(x, y - 10 * t, r), CREAM, 1) for x, y, r in ((-5, 2, 2), (4, 5, 2.8), (0, 8, 1.4)))
    return fading(flung(flat(box(-1.2, -1.2, 2.4, 2.4), GOLD, 0.5), 5, 8, t, 120, 3) + bubbles, t)


# Frames, width, height.
BURSTS = {hit: (4, 32, 32), slash: (4, 40, 40), sting: (4, 24, 24), blast: (6, 64, 64), firework: (6, 64, 64),
          frost: (5, 40, 40), splat: (5, 40, 40), zap: (4, 32, 32), lightning: (4, 128, 24), heal: (6, 40, 40),
          revive: (8, 64, 96), sparkle: (5, 32, 32), puff: (6, 48, 48), bones: (6, 48, 48), collapse: (7, 96, 96),
          muzzle: (3, 40, 32), smoke: (4, 16, 16), gulp: (4, 24, 24)}
