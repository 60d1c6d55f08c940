"""Hoofed mounts. A rider's hips are 46 pixels above the ground; only in profile is the rider drawn over the mount."""

from figures.gaits import Quadruped
from figures.rig import ball, bead, behind, both, cloud, cross_eye, dot, eye, limb, line, part, patch, round_shape
from kit.palette import BARK, BLUE, BRASS, CREAM, DARK_WOOD, EARTH, GOLD, INK, PLASTER, RED, STEEL, highlight, shade
from kit.svg import blob, box, ellipse, fill, move, shadow

CHESTNUT = "#B9713C"
FLAXEN = "#F3DDA4"
FLEECE = "#E6DCC8"
RAM_FACE = "#8C7A70"
HORN = "#D9B06A"


def beyond_rider(drawing, hips=46):
    """The head of a mount seen from the back: the rider hides its middle."""
    return behind(drawing, fill(box(-14, -hips - 60, 28, 62), INK))


def _saddle(pose, cloth):
    if pose.side:
        return (part("M-14,-48H12V-31Q0,-26 -14,-31Z", cloth, line("M-14,-34Q0,-29 12,-34", GOLD, 2.5), 2)
                + part("M-14,-54Q-2,-44 11,-53L9,-43Q-2,-37 -12,-43Z", BARK, depth=1.5))
    return both(part("M8,-46Q21,-44 22,-27L14,-25Z", cloth, depth=1.5)) + part(box(-12, -50, 24, 10, 4), BARK, depth=2)


def _pony_profile(pose, tack):
    swish = 3 * pose.step
    tail = part(f"M-26,-43Q-44,-48 -43,-28L{swish - 46},-15Q-33,-16 -32,-34Z", FLAXEN, depth=2)
    outline = ("M-31,-34Q-31,-49 -14,-47Q0,-44 11,-48Q16,-66 28,-71Q38,-72 42,-62L51,-51Q53,-42 44,-42L32,-48"
               "Q31,-19 14,-19H-16Q-31,-20 -31,-34Z")
    marks = (fill(ellipse(50, -46, 8, 9), FLAXEN) + dot(48, -49, 1.3) + line("M32,-48Q27,-51 27,-56", width=1.6)
             + fill(ellipse(-21, -38, 6, 4.5) + ellipse(-13, -29, 3.5, 3), highlight(CHESTNUT)))
    mane = part("M39,-65Q36,-77 24,-74Q11,-70 7,-47L14,-50L15,-46L19,-56L21,-53L26,-65L31,-67Z", FLAXEN, depth=2)
    bridle = line("M45,-57L40,-45M30,-66L42,-49", RED, 2.2) + line("M41,-47Q26,-40 10,-50", DARK_WOOD, 1.8)
    return (tail + part(outline, CHESTNUT, marks, 4) + mane + patch("M25,-69L26,-81Q33,-77 31,-68Z", CHESTNUT)
            + eye(37, -59) + (bridle + _saddle(pose, BLUE) if tack else ""))


def _pony(pose, tack):
    legs = Quadruped(CHESTNUT, DARK_WOOD, 18, 9, 22, 6.5)
    if pose.side:
        return legs.draw(pose, _pony_profile(pose, tack))
    ears = both(patch("M4,-11L10,-21Q14,-14 10,-6Z", CHESTNUT))
    trunk, saddle = ball(0, -32, 17, 15, CHESTNUT), _saddle(pose, BLUE) if tack else ""
    if pose.front:
        marks = fill("M0,-12L3,-2L2,10H-2L-3,-2Z" + ellipse(0, 14, 10, 7), FLAXEN) + both(dot(3.4, 13, 1.4))
        head = (ears + part(round_shape((0, -13), (10, -9), (11, 1), (8, 15), (0, 19)), CHESTNUT,
                            marks + (line("M-11,7Q0,5 11,7", RED, 2.4) if tack else ""))
                + both(eye(6, -1)) + patch("M-7,-11Q0,-19 7,-11L3,-7L0,-4L-2,-8Z", FLAXEN))
        return legs.draw(pose, saddle + trunk + move(head, pose.step, -46 if tack else -53))
    neck = (move(ears + ball(0, -2, 11, 11, CHESTNUT), 0, -58) + part(box(-8, -60, 16, 24, 6), CHESTNUT)
            + part("M0,-72Q8,-66 4,-58L6,-52L0,-43L-5,-52L-3,-57Q-8,-66 0,-72Z", FLAXEN, depth=1.5))
    tail = move(part("M0,0Q10,4 7,18L4,25L1,22L-3,27Q-11,8 0,0Z", FLAXEN, depth=2), 0, -39, turn=12 * pose.step)
    return legs.draw(pose, (beyond_rider(neck) if tack else neck) + saddle + trunk + tail)


def wild_pony(pose):
    return _pony(pose, tack=False)


def pony(pose):
    return _pony(pose, tack=True)


def _horn():
    curl = "M5,-8C-4,-18 -17,-9 -14,2C-11,11 0,9 -2,2"
    return limb(curl, HORN, 6.5) + line("M-3,-15l1,6M-13,-11l4,4M-17,0l6,-1M-10,10l2,-5", shade(shade(HORN)), 1.5)


def war_ram(pose):
    if pose.side:
        fleece = cloud([(-35, -40, 4.5), (-22, -38, 11), (20, -46, 12), (-24, -27, 9), (21, -30, 11), (-10, -25, 9),
                        (6, -25, 9), (0, -36, 11)], FLEECE)
        studs = "".join(dot(x, y, 1.4, BRASS) for x, y in ((-28, -36), (-22, -33), (20, -34), (27, -35)))
        plates = (part("M-12,-50Q-33,-52 -33,-33L-12,-27Z", STEEL, depth=2)
                  + part("M10,-49L33,-42Q34,-29 22,-25L10,-29Z", STEEL, depth=2) + studs)
        head = (part(blob((-8, -6), (3, -11), (13, -2), (18, 8), (11, 13), (-4, 8)), RAM_FACE)
                + patch("M2,-13L10,-9L18,-15L15,-3L19,4L14,5Z", STEEL) + cross_eye(7, 1, 0.7) + move(_horn(), -2, -1))
        body = fleece + plates + _saddle(pose, RED) + move(head, 33, -54)
    else:
        fleece = cloud([(-10, -37, 9), (10, -37, 9), (-13, -26, 8), (13, -26, 8), (0, -24, 9)], FLEECE)
        horns = both(move(_horn(), 11, -2, flip=True))
        head = (part(round_shape((0, -12), (10, -8), (10, 4), (6, 15), (0, 17)), RAM_FACE) + horns
                + both(cross_eye(5.5, 2, 0.7)) + patch("M-7,-12H7L2,-2V9H-2V-2Z", STEEL) + line("M-3,12L0,14L3,12"))
        plate = part("M-18,-42Q0,-50 18,-42L19,-29L0,-21L-19,-29Z", STEEL, line("M-19,-32L0,-24L19,-32", BRASS, 3))
        body = pose.pick(_saddle(pose, RED) + fleece + move(plate, 0, 5) + move(head, pose.step, -46),
                         beyond_rider(move(horns, 0, -54)) + _saddle(pose, RED) + fleece + plate
                         + cloud([(2 * pose.step, -22, 4)], CREAM) + bead(0, -36, 3, GOLD), "")
    return Quadruped(RAM_FACE, INK, 18, 10, 19, 6.5).draw(pose, body)


BLOSSOM = "#E8A9A0"


def _stick_head_profile():
    """The head of a hobby horse facing right, on the top of its stick at the origin."""
    outline = "M-5,4Q-7,-10 -1,-16Q5,-21 12,-16L21,-9Q24,-5 20,-2L10,-4Q8,2 4,6Z"
    ears = patch("M-1,-15L0,-24L6,-17Z", PLASTER)
    mane = part("M-5,4Q-10,-9 -2,-19L1,-15Q-4,-6 -1,5Z", GOLD, depth=1.2)
    face = (fill(ellipse(19.5, -5.5, 3.4, 3), BLOSSOM) + dot(19, -6.5, 1) + eye(8.5, -11, 0.8)
            + line("M14,-13L13,-3M13,-8H21", RED, 1.8))
    return ears + part(outline, PLASTER, face, 2) + mane + patch(box(-6, 2, 11, 4.5, 1.5), BLUE)


def _stick_head_front():
    forelock = patch("M-6,-11Q0,-18 6,-11L2,-8L0,-5L-2,-8Z", GOLD)
    ears = both(patch("M3,-9L7,-18Q10,-12 8,-5Z", PLASTER))
    muzzle = fill(ellipse(0, 10, 6.5, 4.5), BLOSSOM) + both(dot(2.4, 10, 1.1))
    head = part(round_shape((0, -11), (8, -7), (8.5, 1), (6, 12), (0, 15)), PLASTER, muzzle + line("M-8,5H8", RED, 1.8))
    return ears + head + both(eye(4.5, -1, 0.8)) + forelock


def hobby_horse(pose):
    """A horse's head on a stick, held by a rider who hops along on foot. The rider is lifted 6 pixels in a stride."""
    lift = -6 * abs(pose.step)
    if pose.side:
        end = -28 + 4 * pose.step
        stick = limb(f"M19,{lift - 31}L{end},0", EARTH, 2.6) + ball(end, -1, 3.4, 3.4, RED)
        head = move(_stick_head_profile(), 19, lift - 31, 0.82, -12 + 6 * pose.step)
        return shadow(end, 1, 6, 2.5) + stick + head
    if pose.back:
        return shadow(0, 3, 6, 2.5) + limb(f"M0,{lift - 22}L{2 * pose.step},2", EARTH, 2.6) + ball(
            2 * pose.step, 1, 3.4, 3.4, RED)
    reins = both(line(f"M7,{lift - 30}Q14,{lift - 26} 18,{lift - 31}", RED, 1.6))
    return (limb(f"M0,{lift - 26}V{lift - 18}", EARTH, 2.6)
            + move(_stick_head_front(), 0, lift - 36, turn=4 * pose.step) + reins)
