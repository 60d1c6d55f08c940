"""Outfits, armour and the cape. Outfits have openings for the linen and the belt beneath."""

from figures.body import dress, near_arm, on_trunk, skull, trunk_outline, worn
from figures.rig import TINTED, WHITE, ball, behind, both, dot, line, part, patch
from kit.palette import BARK, GOLD, STEEL, STONE, highlight, shade
from kit.svg import box, fill, flat, move, star


def _opened(pose, outline, colour, opening, detail=""):
    return behind(part(outline, colour, detail + line(opening, width=3.4)), fill(opening, WHITE))


def tunic(pose, colour=TINTED):
    half = pose.turn(11.8, 9.4)
    opening = box(-half, -29, 2 * half, 5) + pose.pick("M-5,-45L0,-36L5,-45Z", "", "")
    trunk = _opened(pose, trunk_outline(pose, -15, 1), colour, opening)
    gaps = on_trunk(pose, behind(fill(opening, WHITE), move(near_arm(pose), 0, -pose.bob)))
    return worn(pose, behind(dress(pose, trunk, colour), gaps))


def vest(pose, colour=TINTED):
    opening = pose.pick("M-6,-46L-3,-32L-5,-12H5L3,-32L6,-46Z", "M0,-21L2,-12H-2Z", "M6,-46L5,-12H15V-46Z")
    pockets = pose.pick(both(line("M7,-25H10")), line("M-6,-27H6", shade(colour), 3), "")
    trunk = _opened(pose, trunk_outline(pose), colour, opening, pockets)
    return worn(pose, behind(on_trunk(pose, trunk), near_arm(pose)))


def robe(pose, colour=TINTED):
    trim = shade(shade(colour))
    seam = pose.pick("M0,-44V0", "", "M9,-44L13,0")
    detail = line(seam + "M-20,-9Q0,-3 20,-9M-16,-28H16", trim, 3.5)
    hood = part("M-10,-45Q-9,-33 0,-31Q9,-33 10,-45Z", colour, depth=2) if pose.back else ""
    return worn(pose, dress(pose, part(trunk_outline(pose, -5, 3), colour, detail) + hood, colour, 7.5))


def apron_dress(pose, colour=TINTED):
    apron = pose.pick("M-5,-39H5V-29H8L9,-19Q0,-17 -9,-19L-8,-29H-5Z", "M-7,-29H7V-24H-7Z", "M5,-39H8L9,-19H4Z")
    pleats = line("M-9,-14L-10,-7M0,-13V-6M9,-14L10,-7", shade(colour))
    skirt = part(trunk_outline(pose, -9, 5), colour, pleats + line(apron, width=3.4))
    gap = behind(on_trunk(pose, fill(apron, WHITE)), near_arm(pose))
    return worn(pose, behind(dress(pose, skirt, colour, 7.5, 0.35), gap))


def _cuirass(pose, colour, detail, pauldron=None):
    trunk = behind(on_trunk(pose, part(trunk_outline(pose, -22, -0.4), colour, detail)), near_arm(pose))
    if pauldron:
        guard = ball(0, -40, 6.5, 5, pauldron)
        trunk += on_trunk(pose, pose.turn(both(move(guard, 13)), move(guard, -1, 1)))
    return worn(pose, trunk)


def padded_vest(pose):
    quilting = "".join(f"M{x},-46l26,26M{-x},-46l-26,26" for x in range(-36, 14, 8))
    return _cuirass(pose, "#D9B478", line(quilting, "#A57C48", 1.6))


def chain_mail(pose):
    rings = "".join(f"M{x + 2.5 * (row % 2)},{row * 4 - 43}q2.5,4 5,0" for row in range(5) for x in range(-15, 15, 5))
    return _cuirass(pose, STONE, line(rings, "#5C626E", 1.4) + fill(box(-15, -25, 30, 6), BARK))


def plate_armour(pose, steel=STEEL, trim=GOLD):
    ridge = pose.pick("M0,-44V-28", "M-6,-36H6", "M6,-44Q9,-35 6,-28")
    return _cuirass(pose, steel, line(ridge, shade(steel)) + line("M-14,-26Q0,-22 14,-26", trim, 3), highlight(steel))


def star_mail(pose):
    emblem = flat(star(pose.turn(0, 7), -34, 7, 3), GOLD, 1.2) + dot(-8, -29, 1.2, WHITE) + dot(8, -30, 1.2, WHITE)
    return _cuirass(pose, "#6A62D0", emblem + line("M-14,-24Q0,-20 14,-24", GOLD, 3), GOLD)


def cape(pose, colour=TINTED):
    sway, lift = 3 * pose.step, 5 * abs(pose.step)
    if pose.back:
        folds = line(f"M-5,-36L{sway - 8},-11M5,-36L{sway + 8},-11", shade(colour))
        cloth = part(f"M-11,-45H11Q16,-36 {18 + sway},-11Q9,-6 {sway},-9Q-9,-6 {sway - 18},-11Q-16,-36 -11,-45Z",
                     colour, folds)
    elif pose.side:
        cloth = part(f"M7,-44L-9,-46Q-16,-34 {-20 - lift},{-13 - lift}Q-15,-8 -10,-12Q-8,-28 -5,-38Z", colour, depth=2)
    else:
        cloth = both(patch("M13,-22L14,-16L11,-12L19,-10L18,-22Z", shade(colour))
                     + patch("M0,-40L7,-47Q15,-45 16,-38Q8,-36 0,-40Z", colour)) + patch(star(0, -39, 3, 3, 4), colour)
    return worn(pose, behind(on_trunk(pose, cloth), skull(pose)))
