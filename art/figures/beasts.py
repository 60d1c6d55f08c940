"""The small animals of the valley."""

from figures.gaits import Quadruped
from figures.rig import WHITE, ball, both, cloud, cross_eye, dot, eye, limb, line, part, patch, round_shape, tusk
from kit.palette import CREAM, INK, RED, shade
from kit.svg import blob, ellipse, fill, move

WOOL = "#F7F0E0"
SOOT = "#54464A"
BRISTLE = "#7D5539"
SNOUT = "#E09A8A"
GREY = "#98A0AE"


def sheep(pose):
    ear = move(ball(5, 0, 5.5, 2.8, SOOT), 6, -3, turn=15 + 15 * pose.step)
    look = dot(4, -1, 2.9, WHITE) + dot(4.2, -0.6, 1.5)
    forelock = cloud([(-4, -9, 3.2), (4, -9, 3.2), (0, -11, 3.6)], WOOL)
    if pose.side:
        fleece = cloud([(-27, -31, 3.5), (-13, -36, 9), (-1, -39, 10), (10, -34, 9), (-19, -26, 9), (9, -22, 9),
                        (-11, -20, 8), (0, -19, 8), (-4, -29, 10)], WOOL)
        head = part(blob((-7, -4), (2, -9), (11, 1), (9, 8), (-2, 7)), SOOT, depth=2) + look + dot(9, 3, 1.2, SNOUT)
        body = fleece + move(head + move(forelock, -1, 1) + move(ear, 2, flip=True), 20, -33)
    else:
        fleece = cloud([(0, -42, 9), (-10, -38, 9), (10, -38, 9), (-13, -27, 9), (13, -27, 9), (-7, -19, 8),
                        (7, -19, 8), (0, -29, 10)], WOOL)
        head = both(ear) + ball(0, 1, 8.5, 10, SOOT)
        body = pose.pick(fleece + move(head + both(look) + line("M-2,6L0,7.5L2,6", SNOUT) + forelock, 0, -26),
                         move(head, 0, -43) + move(fleece, 0, 2) + cloud([(2 * pose.step, -21, 4)], WOOL), "")
    return Quadruped(SOOT, INK, 11, 8, 12, 3.5).draw(pose, body)


def boar(pose):
    ear = patch("M0,0L2,-11Q10,-7 8,2Z", shade(BRISTLE))
    if pose.side:
        mane = patch("M-22,-36L-20,-44L-14,-41L-10,-49L-5,-44L0,-52L4,-45L11,-50L13,-41L18,-42L16,-30Z", SOOT)
        hide = line("M-18,-29l-4,3M-9,-24l-4,3M-6,-34l-4,3M9,-33Q3,-24 10,-15", shade(shade(BRISTLE)))
        trunk = part(blob((-29, -25), (-20, -39), (4, -43), (20, -35), (32, -25), (31, -16), (10, -11), (-20, -12)),
                     BRISTLE, hide, 4)
        body = (limb("M-28,-29q-7,-1 -5,-7", BRISTLE, 1) + mane + trunk + ball(33, -21, 3.2, 6, SNOUT)
                + move(ear, 14, -35, flip=True) + eye(21, -29, 0.9) + tusk(26, -16, 1.5))
    else:
        trunk = patch("M-8,-41L-7,-51L-3,-47L0,-54L3,-47L7,-51L8,-41Z", SOOT) + ball(0, -27, 19, 18, BRISTLE)
        head = (both(move(ear, 8, -33)) + part(round_shape((0, -38), (12, -33), (15, -20), (0, -10)), BRISTLE)
                + both(cross_eye(7, -28, 0.75, CREAM)) + ball(0, -18, 7, 5.2, SNOUT)
                + both(dot(2.6, -18, 1.4) + tusk(10, -14, 1.5, 10)))
        rump = (line("M0,-44V-33", SOOT, 5) + line("M0,-17V-10")
                + limb(f"M0,-24q6,-2 3,-6t{3 * pose.step - 6},3", SNOUT, 1.5))
        body = trunk + head if pose.front else both(move(ear, 9, -39)) + trunk + rump
    return Quadruped(shade(BRISTLE), INK, 14, 10, 11, 5).draw(pose, body)


def wolf(pose):
    ear = part("M-4,1L1,-11Q7,-5 5,2Z", GREY, fill("M-1,1L1,-6L3,1Z", SOOT), 1)
    tail = part("M0,3Q-9,-5 -5,-15L0,-23Q10,-10 3,2Z", GREY, fill("M-9,-12L-2,-14L1,-11L9,-15V-25H-9Z", CREAM), 2)
    wag = 16 * pose.step
    if pose.side:
        trunk = part(blob((-23, -27), (-14, -35), (12, -37), (20, -26), (11, -16), (-6, -19), (-18, -17)), GREY,
                     fill(ellipse(13, -17, 15, 7), CREAM) + fill(ellipse(-4, -37, 17, 6), shade(GREY)))
        head = (part("M-11,5L-9,0Q-9,-10 2,-9Q8,-8 10,-3L19,-1Q19,8 6,9L-6,11L-6,7Z", GREY,
                     fill("M-8,12Q0,0 20,2V12Z", CREAM), 2)
                + dot(18.5, -0.5, 2.6) + eye(4.5, -2.5, 0.9) + line("M7,4Q11,6 16,5", width=1.4))
        scarf = patch("M8,-38L24,-28L17,-19Q9,-26 8,-38L-1,-42L1,-35Z", RED)
        body = move(tail, -20, -29, turn=wag * 0.6 - 48) + trunk + scarf + move(move(ear, -3, -6) + head, 20, -37)
    else:
        outline = "M0,-10Q10,-10 12,-2L16,3L11,5L12,8Q5,12 0,12Q-5,12 -12,8L-11,5L-16,3L-12,-2Q-10,-10 0,-10Z"
        muzzle = (fill(round_shape((0, -1), (6, 3), (14, 6), (0, 14)), CREAM) + both(eye(5.5, -2, 0.9))
                  + fill(ellipse(0, 3.5, 3, 2.2), INK) + both(line("M0,5Q1,9 4,7", width=1.4)))
        head = move(both(move(ear, 7, -6)) + part(outline, GREY, muzzle if pose.front else "", 2), 0, -36)
        trunk = ball(0, -23, 12, 11, GREY)
        body = pose.pick(move(tail, 6, -26, turn=45 + wag) + trunk + patch("M-12,-29H12L0,-14Z", RED) + head,
                         head + limb("M-9,-30Q0,-35 9,-30", RED, 3)
                         + move(trunk + move(tail, 0, -24, 0.9, 180 + 2 * wag), 0, 2), "")
    return Quadruped(GREY, CREAM, 13, 7, 17, 4).draw(pose, body)
