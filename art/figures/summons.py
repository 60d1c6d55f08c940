"""Helpers that are called up or built."""

from figures.gaits import Biped, hover, profile_wings, wings
from figures.rig import WHITE, ball, bead, both, cloud, dot, eye, limb, line, pair, part, patch
from kit.palette import BRASS, CREAM, GOLD, RED, SLATE, shade
from kit.svg import box, ellipse, fill, flat, glow, move, star

FLAME = "#FF8A2B"
EMBER = "#FFD84A"
BRICK = "#B85C42"


def fairy(pose):
    skin, green = "#FBD9B5", "#4FC06A"
    wing = (flat("M0,0Q6,-19 18,-15Q21,-4 3,1Q16,3 12,11Q4,12 0,0Z", "#E6FFD8", 1.6)
            + line("M3,-2L13,-11", "#9ADB8A", 1.4))
    frock = patch("M-3,-30H3L9,-17L4,-19L0,-15L-4,-19L-9,-17Z", green)
    limbs = both(limb("M2,-18L2.5,-10M3,-28L8,-23", skin, 1))
    look = ("" if pose.back else pair(pose, eye(3.6, -36, 0.68), 1.5)
            + line(pose.turn("M-1.5,-32.5q1.5,1.2 3,0", ""), RED, 1.2))
    locks = pose.pick("M-9.5,-34C-13,-52 13,-52 9.5,-34Q7,-41 1,-42Q-6,-40 -9.5,-34Z", ellipse(0, -38.5, 9.5, 9),
                      "M8,-41C5,-52 -14,-49 -9,-31Q-1,-32 0,-40Z")
    head = bead(pose.turn(0, -6), -48, 3.6, GOLD) + bead(0, -37, 8.3, skin) + look + patch(locks, GOLD)
    figure = limbs + frock + head
    spread = "".join(profile_wings(pose, wing, -3, -26, 20)) if pose.side else wings(pose, wing, 0.5, -26, 13)
    dust = "".join(fill(star(x, y + 3 * pose.step, 3.2, 1, 4), CREAM) for x, y in ((-14, -10), (15, -8)))
    return hover(pose, glow(0, -29, 24, "#EFFF8A", 0.95) + dust + (figure + spread if pose.back else spread + figure),
                 8)


def spark(pose):
    lick, trail = 3 * pose.step, pose.turn(0, -6)
    outline = (f"M0,-7Q-14,-8 -13,-20L{trail - 13 - lick / 2},-31L-7,-27Q-7,-34 {lick + trail},-39Q2,-33 6,-28"
               f"L{11 + trail + lick / 2},-33Q12,-26 13,-20Q14,-8 0,-7Z")
    smile = pair(pose, eye(4, -18, 0.8), 2) + line(pose.turn("M-2,-13q2,2 4,0", "M6,-13q2,1 4,-1"), width=1.4)
    flame = (fill(outline, FLAME, stroke="#A03A1C", stroke_width=2.2) + dot(pose.turn(0, 2), -17.5, 9.3, EMBER)
             + dot(pose.turn(-1, 1), -18, 6, CREAM))
    return hover(pose, glow(0, -20, 21, EMBER, 0.9) + flame + ("" if pose.back else smile), 8)


def golem(pose):
    half = pose.turn(35, 27)
    mortar = "".join(f"M-40,{y}H40" + "".join(f"M{x + 8 * (row % 2)},{y}v10" for x in range(-40, 40, 16))
                     for row, y in enumerate(range(-100, -30, 10)))
    hoops = patch(box(-42, -42, 84, 8), BRASS) + "".join(dot(x, -38, 1.5, CREAM) for x in range(-24, 25, 12))
    grate = (ball(0, 0, 15, 15, BRASS) + bead(0, 0, 10.5, FLAME) + dot(0, 3, 6, EMBER)
             + line("M-5,-9V9M0,-10V10M5,-9V9"))
    key = (limb("M0,0V-4", BRASS, 3) + both(ball(9, 0, 8, 6 - 2 * abs(pose.step), GOLD) + dot(10, 0, 2.2))
           + bead(0, 0, 4, BRASS))
    trunk = part(f"M{-half},-88Q{-half},-98 -18,-98H18Q{half},-98 {half},-88L{half - 8},-30H{8 - half}Z", BRICK,
                 line(mortar, "#E2B89A", 1.5) + hoops, 6)
    trunk += pose.pick(move(grate, 0, -64), move(key, 0, -68, 1.2),
                       limb("M-26,-66h-10", BRASS, 4) + move(key, -39, -66, turn=90)
                       + part(box(21, -78, 9, 28, 3), BRASS))
    trunk += pose.turn(both(ball(38, -88, 14, 12, BRASS) + dot(38, -90, 2)), "")
    lamps = "" if pose.back else pair(pose, bead(7, -103, 4.4, "#9FF0FF") + dot(6, -104, 1.5, WHITE), 3)
    head = move(part("M-17,-90V-104C-17,-124 17,-124 17,-104V-90Z", BRASS, line("M-17,-95H17M-6,-95v5M0,-95v5M6,-95v5"))
                + lamps, pose.turn(0, 8))
    x = pose.pick(24, -24, -18)
    chimney = (part(box(x - 5, -116, 10, 24), SLATE, depth=2) + patch(box(x - 7, -119, 14, 5, 2), shade(SLATE))
               + cloud([(x + 2 * pose.step, -127, 4), (x + 6, -129, 3 + pose.step)], "#E8E4DC"))
    return Biped("#8A8F9A", (16, 32), (36, 82), (48, 42), 16, 15, 12, BRICK).draw(pose, chimney + trunk, head)
