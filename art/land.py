"""What grows and lies on the land. Each is drawn standing on the origin."""

import math
import random
from pathlib import Path

from kit.palette import BARK, BRASS, CREAM, EARTH, GOLD, INK, LEAF, SLATE, STONE, WOOD, highlight, shade
from kit.svg import blob, box, clip, ellipse, fill, flat, move, polygon, rod, save, shadow, solid, stroke

from icons import goods
from icons.pieces import BONE, ICE, VIOLET, gem, twinkle

FOOT = 8
STRAW = "#E9C466"


def trunk(width, height):
    outline = f"M{-width},0Q{-width * 0.55},-8 {-width * 0.55},{-height}H{width * 0.55}Q{width * 0.55},-8 {width},0Q0,4 {-width},0Z"
    return solid(outline, WOOD, 5, stroke(f"M-2,-6V{-height * 0.45}M3,{-height * 0.4}V{-height}", BARK, 1.5))


def foliage(clumps, colour):
    """Round clumps, back to front, inside one outline."""
    outline = "".join(ellipse(x, y, r) for x, y, r in clumps)
    drawing = stroke(outline, INK, 6)
    for x, y, r in clumps:
        lit = fill(ellipse(x - r * 0.16, y - r * 0.2, r * 0.88), colour)
        drawing += fill(ellipse(x, y, r), shade(colour)) + clip(ellipse(x, y, r), lit)
        drawing += fill(ellipse(x - r * 0.35, y - r * 0.42, r * 0.34, r * 0.2), highlight(colour), opacity=0.8)
    return drawing


def fruit(places, colour, size):
    return "".join(flat(ellipse(x, y, size), colour, 1.5) + fill(ellipse(x - 1.3, y - 1.3, size / 3.5), CREAM) for x, y in places)


def oak():
    clumps = ((-34, -76, 25), (34, -76, 25), (0, -68, 26), (-26, -104, 26), (26, -104, 26), (0, -94, 24), (0, -123, 24))
    return shadow(7, -3, 44, 10) + trunk(16, 56) + foliage(clumps, LEAF)


def pine():
    def tier(y, half, height):
        scallops = "".join(f"q{-half / 4},10 {-half / 2},0" for _ in range(4))
        return solid(f"M0,{y - height}Q{half * 0.35},{y - height * 0.35} {half},{y}{scallops}Q{-half * 0.35},{y - height * 0.35} 0,{y - height}Z", "#35795A", 8)
    return shadow(6, -3, 36, 9) + trunk(11, 34) + tier(-28, 47, 62) + tier(-58, 39, 56) + tier(-87, 31, 48) + tier(-114, 21, 42)


def apple_tree():
    branches = rod("M0,-30Q-10,-44 -22,-52M0,-30Q10,-44 22,-54", WOOD, 7)
    clumps = ((-30, -70, 21), (30, -70, 21), (-16, -98, 24), (18, -99, 23), (0, -76, 21))
    return (shadow(6, -3, 38, 9) + branches + trunk(12, 36) + foliage(clumps, "#7DB548")
            + fruit(((-34, -66), (-20, -94), (4, -106), (26, -92), (34, -64), (-3, -70), (12, -82)), "#D8443A", 5.5))


def berry_bush():
    clumps = ((-20, -16, 15), (20, -16, 15), (-10, -35, 15), (12, -34, 15), (0, -16, 16))
    return shadow(3, -2, 36, 8) + foliage(clumps, "#43864A") + fruit(((-23, -16), (-12, -34), (-6, -12), (4, -26), (16, -37), (22, -15), (10, -9)), "#B0346A", 4.2)


def glowcap_patch():
    return shadow(0, -2, 30, 7) + move(goods.glowcaps(), -7, -25, 0.9) + move(goods.glowcaps(), 19, -11, 0.48, flip=True)


def wheat_field():
    """A patch of ripe wheat: dense clumps of stalks, the far ones smaller, their ears making a ragged golden top, and
    the tilled earth showing only at its foot."""
    chance = random.Random("wheat")
    soil = solid(blob((-52, -4), (-44, -20), (0, -26), (44, -20), (53, -4), (28, 4), (-28, 4)), "#8A6240", 3,
                 stroke("M-42,-8Q0,-15 44,-8", BARK, 2.5))
    ear = flat("M0,-17Q6,-10 0,0Q-6,-10 0,-17Z", GOLD, 1.5) + stroke("M-2,-11l2,2l2,-2M-2,-6l2,2l2,-2", BRASS, 1)
    plants = ""
    for row, (y, size) in enumerate(((-22, 0.78), (-16, 0.84), (-10, 0.9), (-4, 0.96), (1, 1))):
        for x in range(-46 + 4 * (row % 2), 48, 8):
            if abs(x) > 47 - 6 * abs(row - 2):
                continue
            height = chance.uniform(30, 40) * size
            lean = chance.uniform(-5, 5)
            stalk = rod(f"M0,0Q{lean / 2:.1f},{-height / 2:.1f} {lean:.1f},{-height:.1f}", "#D9B25A", 1.8, 1)
            leaf = stroke(f"M{lean / 3:.1f},{-height * 0.45:.1f}q{chance.choice((-6, 6))},-2 {chance.choice((-9, 9))},-8", BRASS, 1.6)
            plants += move(stalk + leaf + move(ear, lean, -height + 3, 1, lean * 3), x + chance.uniform(-2, 2), y, size)
    return shadow(3, -1, 52, 8) + soil + plants


def crag(corners, ridge, colour, detail=""):
    """A rock with a lit top: the first four corners, closed at `ridge`."""
    top = fill(polygon(*corners[1:4], ridge), highlight(colour))
    side = fill(polygon(ridge, *corners[3:], (ridge[0] + 4, 4)), shade(colour))
    return solid(polygon(*corners), colour, 2, top + side + detail)


def rock():
    return (shadow(3, -2, 44, 9) + crag(((-42, 0), (-36, -34), (-14, -59), (16, -52), (34, -22), (32, 2)), (-4, -30), STONE)
            + crag(((14, 3), (20, -16), (30, -22), (39, -17), (44, 3)), (30, -10), STONE))


def ore_vein():
    streaks = stroke("M-36,-18l12,-6l8,6l14,-8M2,-12l12,-10l14,2M-14,-44l10,-6l10,6", "#D9824A", 5)
    corners = ((-44, 0), (-34, -40), (-22, -56), (-10, -46), (6, -68), (30, -44), (43, 1))
    return shadow(2, -2, 45, 9) + crag(corners, (-12, -26), "#66606C", streaks) + twinkle(16, -22)


def gold_vein():
    nuggets = "".join(move(flat(polygon((-7, 1), (-3, -7), (6, -5), (8, 3), (0, 7)), GOLD, 2), x, y, size) for x, y, size in ((-20, -16, 1), (0, -40, 1.1), (18, -20, 1.3), (-3, -8, 0.7)))
    return shadow(2, -2, 41, 8) + crag(((-39, 0), (-30, -38), (-4, -59), (24, -50), (39, -20), (34, 2)), (0, -28), "#B39C7C") + nuggets + twinkle(27, -30, 7) + twinkle(-8, -48)


def crystal_cluster():
    return shadow(2, -2, 38, 8) + move(goods.crystal(), 0, -47, 1.5) + crag(((-30, 2), (-24, -11), (-6, -15), (16, -13), (30, 2)), (0, -7), SLATE) + gem(-31, -8, 8, VIOLET) + gem(31, -6, 6, ICE)


def carcass():
    """What the hunters left: a flayed hide spread on the ground, the ribs standing up from its back, the skull at one
    end and a leg bone thrown down in front, with raw meat still on the ribs."""
    hide_colour, flesh = "#9A6A44", "#B8503F"
    hide = solid(blob((-26, -6), (-20, -15), (-8, -13), (2, -17), (14, -14), (26, -11), (24, -3), (27, 3), (12, 1),
                      (0, 4), (-14, 1), (-25, 3)), hide_colour, 3,
                 stroke("M-16,-8q4,-2 8,0M8,-9q4,-2 8,0M-4,-1q4,2 8,0", shade(hide_colour), 1.4))
    meat = flat("M-9,-11Q-1,-17 10,-12Q12,-6 0,-6Q-10,-6 -9,-11Z", flesh, 2) + fill(ellipse(-2, -12, 4, 1.6), highlight(flesh))
    spine = rod("M-11,-12Q0,-15 12,-11", BONE, 3, 2)
    far_ribs, near_ribs = ("".join(rod(f"M{x},-12Q{x - 3},-24 {x + 6},-26", BONE, 2.6, 2) for x in xs) for xs in ((-5, 7), (-8, 1, 10)))
    skull = solid("M-12,-12Q-14,-20 -20,-19L-29,-12Q-29,-8 -24,-8Q-16,-6 -12,-12Z", BONE, 2,
                  fill(ellipse(-18, -14, 2, 1.6), INK) + fill(ellipse(-27, -11, 1, 0.8), INK), 2)
    antler = rod("M-16,-18q2,-6 -1,-11M-15,-24l4,-3", BONE, 2, 1.8)
    knob = flat(ellipse(0, 0, 2.6) + ellipse(0, 4, 2.6), BONE, 2)
    leg = move(rod("M0,2H18", BONE, 3.4, 2) + knob + move(knob, 18), 3, 0, 1, -8)
    return shadow(1, 0, 30, 6, 0.3) + hide + far_ribs + meat + spine + near_ribs + antler + skull + leg


def old_chest():
    """Long forgotten: grey, split planks, rusted bands, the lid sprung open on a glint of gold, grass growing round it."""
    aged, rust = "#8C7058", "#9C5A36"
    planks = stroke("M-26,-13H26M-9,-24v9M12,-13v12", "#5E4634", 1.5) + stroke("M-20,-6l6,-2", "#5E4634", 1.2)
    bands = stroke("M-17,-24V1M17,-24V1", rust, 5) + "".join(fill(ellipse(x, y, 1.3), "#5E3A24") for x in (-17, 17) for y in (-19, -5))
    body = solid(polygon((-26, -25), (26, -25), (27, 1), (-27, 1)), aged, 3, planks + bands)
    gold = fill("M-18,-25Q-10,-31 0,-29Q12,-32 19,-25Z", GOLD) + twinkle(6, -30, 5)
    lid = solid("M-27,-25L-24,-44Q0,-50 24,-44L27,-25Q0,-33 -27,-25Z", aged, 3,
                stroke("M-25,-35Q0,-41 25,-35", "#5E4634", 1.5) + stroke("M-16,-46L-17,-27M17,-46L17,-27", rust, 5))
    lock = flat(box(-5, -29, 10, 11, 2), BRASS, 2) + fill(ellipse(0, -24, 1.6), INK)
    grass = "".join(stroke(f"M{x},2l{-3 * d},-9M{x + 2},2v-11M{x + 4},2l{3 * d},-8", "#4E8A3A", 2.2) for x, d in ((-30, 1), (22, -1), (-6, 1)))
    return move(shadow(3, -1, 30, 7) + move(lid, 0, -3, 1, -6) + gold + body + lock + grass, 0, 0, 0.84)


def sprout():
    leaf = flat("M0,-20Q3,-35 17,-32Q14,-19 0,-20Z", LEAF, 2)
    return solid("M-19,1Q0,-18 19,1Q0,7 -19,1Z", "#8A6240", 2, width=2) + rod("M0,-5V-20", LEAF, 2, 1.5) + leaf + move(leaf, flip=True)


def dig():
    shovel = rod("M0,-8V-28M-4,-29h8", WOOD, 3, 1.8) + flat("M-6,-12H6V-2Q0,7 -6,-2Z", STONE, 2)
    return flat(ellipse(-8, -4, 21, 9), EARTH, 2) + fill(ellipse(-8, -4, 15, 5.5), BARK) + solid("M6,2Q17,-19 29,2Z", "#8A6240", 2, width=2) + move(shovel, 15, -6, 1, 14)


def hay_bed():
    """A loose heap of straw to sleep in: a low dome, lit on its upper left crown and shaded on its front, its strands
    bending over the round of it, its rim ragged with stalks and a few blown away."""
    chance = random.Random("hay")
    rim = []
    for i in range(36):
        angle = i * math.tau / 36
        reach = 1 + (0.08 if i % 2 else -0.03) * chance.uniform(0.4, 1)
        lift = 7 if math.sin(angle) > 0 else 18
        rim.append((23 * reach * math.cos(angle), -7 + lift * reach * math.sin(angle)))
    outline = polygon(*rim)
    body = (fill(outline, shade(STRAW)) + fill(ellipse(-3, -14, 21, 12), STRAW)
            + fill(ellipse(-8, -18, 10, 5), highlight(STRAW), opacity=0.85))
    strands = ""
    for _ in range(34):
        x, y = chance.uniform(-19, 19), chance.uniform(-22, -1)
        span, bend = chance.uniform(4, 7), -2 - 4 * (1 - abs(x) / 20)
        strands += f"M{x - span:.1f},{y + abs(x) / 6:.1f}q{span:.1f},{bend:.1f} {2 * span:.1f},{chance.uniform(-1, 1):.1f}"
    lit = "".join(f"M{x},{y}q4,-3 9,-2" for x, y in ((-15, -16), (-9, -21), (-3, -19), (-12, -11)))
    tufts = stroke("M-6,-22l-3,-3M-2,-23l1,-4M5,-22l4,-2", INK, 4) + stroke("M-6,-22l-3,-3M-2,-23l1,-4M5,-22l4,-2", STRAW, 1.8)
    loose = stroke("M-23,3l6,-2M15,4l6,1M-6,5l6,-1", BRASS, 1.8)
    heap = clip(outline, body + stroke(strands, BRASS, 1.2) + stroke(lit, highlight(STRAW), 1.3)) + stroke(outline, width=2)
    return shadow(1, 0, 24, 5, 0.3) + loose + tufts + heap


SIZES = {oak: (128, 160), pine: (104, 168), apple_tree: (112, 136), berry_bush: (80, 64), glowcap_patch: (72, 64),
         wheat_field: (112, 88), rock: (96, 72), ore_vein: (96, 80), gold_vein: (88, 72), crystal_cluster: (88, 104),
         carcass: (64, 48), old_chest: (64, 56), sprout: (48, 48), dig: (64, 48), hay_bed: (56, 40)}


def render(content_dir):
    for draw, (width, height) in SIZES.items():
        save(Path(content_dir, "data/land", draw.__name__ + ".png"), width, height, move(draw(), width / 2, height - FOOT))
