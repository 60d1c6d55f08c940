"""Outfits, armour and the cape. Outfits have openings for the linen and the belt beneath."""

from figures.body import dress, near_arm, on_trunk, silhouette, skull, trunk_outline, worn
from figures.rig import TINTED, WHITE, ball, bead, behind, both, cloud, line, part, patch
from kit.palette import BARK, CREAM, GOLD, INK, PURPLE, STEEL, STONE, WOOD, shade
from kit.svg import box, clip, fill, flat, move, star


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


def _cuirass(pose, colour, detail, hem=-22, flare=-0.4):
    return behind(on_trunk(pose, part(trunk_outline(pose, hem, flare), colour, detail)), near_arm(pose))


def _hem_width(pose, flare):
    return pose.turn(13.5, 11) + flare, pose.step * flare * 0.4


def padded_vest(pose):
    """Sleeveless and quilted in puffed rows, laced up the front, its hem rolled thick."""
    colour, seam = "#D9B478", "#A57C48"
    rows = "".join(f"M-16,{y}H16" for y in (-39, -33, -27))
    quilting = line(rows + pose.turn("M-6,-45V-18M6,-45V-18", "M0,-45V-18"), seam, 1.6)
    cross = "M-2.5,{0}l5,4M2.5,{0}l-5,4"
    laces = line(cross.format(-41) + cross.format(-34), BARK, 1.8) if pose.front else ""
    low, sway = _hem_width(pose, 1.5)
    roll = patch(f"M{sway - low - 1},-21Q{sway},-16 {sway + low + 1},-21V-17Q{sway},-12 {sway - low - 1},-17Z", colour)
    return worn(pose, _cuirass(pose, colour, quilting + laces, -19, 1.5) + on_trunk(pose, roll))


def chain_mail(pose):
    """A hauberk with short sleeves, belted, ending in a hem of rings below the waist."""
    rings = "".join(f"M{x + 2.5 * (row % 2)},{row * 4 - 43}q2.5,4 5,0" for row in range(8) for x in range(-17, 17, 5))
    low, sway = _hem_width(pose, 2)
    fringe = "".join(bead(sway + x, -11, 2.3, STONE) for x in range(-int(low) + 2, int(low) - 1, 4))
    belt = fill(box(-17, -27, 34, 5), BARK) + pose.pick(patch(box(-3, -28, 6, 7), GOLD), "", "")
    mail = _cuirass(pose, STONE, line(rings, "#5C626E", 1.4) + belt, -13, 2) + on_trunk(pose, fringe)
    return worn(pose, dress(pose, mail, STONE, 8.5, 0.42))


def plate_armour(pose, steel=STEEL, trim=GOLD):
    """A breastplate with layered pauldrons and a skirt of faulds over the hips."""
    ridge = pose.pick("M0,-44V-28", "M-6,-36H6", "M6,-44Q9,-35 6,-28")
    breast = _cuirass(pose, steel, line(ridge, shade(steel)) + line("M-14,-26Q0,-22 14,-26", trim, 3))
    low, sway = _hem_width(pose, 3)
    skirt = f"M{-low + 1},-23H{low - 1}L{low + 2 + sway},-11Q{sway},-9 {sway - low - 2},-11Z"
    joins = f"M-20,-17H20M{sway * 0.5 - 5},-23V-10M{sway * 0.5 + 5},-23V-10"
    faulds = part(skirt, steel, line(joins, shade(steel), 1.6), 1.5)
    lames = ball(0, 3, 6, 4, steel) + ball(0, 0, 8, 5.5, steel)
    pauldron = move(lames, 0, -40)
    guards = pose.turn(both(move(pauldron, 14)), move(pauldron, -1, 1))
    return worn(pose, on_trunk(pose, faulds) + breast + on_trunk(pose, guards))


def star_mail(pose):
    """Mail under a long tabard with a star, a high collar and gold shoulders flaring into star points."""
    violet = "#6A62D0"
    mail = _cuirass(pose, violet, line("M-14,-24Q0,-20 14,-24", GOLD, 3), -17, 1)
    sway, half = 2 * pose.step, pose.turn(8.5, 6)
    star_mark = fill(pose.turn(star(0, -32, 6.5, 2.8), star(2, -32, 5.5, 2.4)), violet)
    tabard = part(f"M{-half},-45H{half}L{half + 1 + sway},-8L{sway},-3L{-half - 1 + sway},-8Z", "#F2EEE6",
                  star_mark + line(f"M{-half - 1 + sway},-10L{sway},-5L{half + 1 + sway},-10", GOLD, 2.2), 2)
    tabard = on_trunk(pose, move(tabard, pose.turn(0, 4)))
    collar = on_trunk(pose, part("M-9,-42L-21,-56L-15,-47Q0,-43 15,-47L21,-56L9,-42Z" if not pose.side else
                                 "M-6,-42L-16,-57Q-8,-49 4,-46L8,-42Z", GOLD, depth=1.2))
    flare = patch("M0,-3L14,-8L8,3Z", GOLD) + ball(0, 0, 6.5, 5.5, GOLD)
    shoulders = on_trunk(pose, pose.turn(both(move(flare, 13, -41)), move(flare, -2, -40, 0.9)))
    return worn(pose, mail + tabard + collar + shoulders)


WOOL = "#6E9460"
ROYAL = "#9A3A2C"


def _cloak(pose, hem, spread):
    """The cloth of a cape, from the back and in profile, reaching down to `hem`."""
    sway, lift = 3 * pose.step, 5 * abs(pose.step)
    if pose.back:
        return (f"M-11,-45H11Q16,-36 {spread + sway},{hem}Q9,{hem + 5} {sway},{hem + 2}"
                f"Q-9,{hem + 5} {sway - spread},{hem}Q-16,-36 -11,-45Z")
    return (f"M7,-44L-9,-46Q-16,-34 {-spread - 2 - lift},{hem - 2 - lift}"
            f"Q-15,{hem + 3} -10,{hem - 1}Q-8,-28 -5,-38Z")


def wool_cape(pose):
    """A plain cape to the waist, with its hood down on the back and a wooden toggle."""
    if pose.front:
        shoulders = patch("M0,-40L7,-47Q15,-45 16,-38Q8,-36 0,-40Z", WOOL)
        cloth = both(patch("M13,-30L14,-24L18,-22L19,-30Z", shade(WOOL)) + shoulders) + bead(0, -39, 2.6, WOOD)
    else:
        folds = line(f"M-5,-36L{3 * pose.step - 7},-23M5,-36L{3 * pose.step + 7},-23", shade(WOOL)) if pose.back else ""
        hood = pose.pick("", "M-11,-47Q-13,-33 0,-31Q13,-33 11,-47Z", "M-4,-47Q-16,-48 -16,-38Q-14,-33 -6,-36Z")
        cloth = part(_cloak(pose, -22, 16), WOOL, folds, 2) + part(hood, WOOL, line(
            pose.turn("M-7,-45Q0,-37 7,-45", "M-6,-45Q-13,-44 -12,-38"), shade(shade(WOOL)), 2), 2)
    return worn(pose, behind(on_trunk(pose, cloth), skull(pose)))


def _ermine(outline, y):
    tails = "".join(line(f"M{x},{y - 1}v3", width=2) for x in range(-28, 29, 7))
    return clip(outline, fill(box(-40, y - 5, 80, 14), CREAM) + tails)


def royal_cape(pose):
    """A long red cape edged in ermine, with a fur collar and a golden clasp."""
    collar = pose.turn([(-15, -43, 5), (-8, -46, 5), (0, -47, 5), (8, -46, 5), (15, -43, 5)],
                       [(-9, -45, 5), (-2, -47, 5), (4, -46, 4.5)])
    spots = "".join(line(f"M{x},{y}v2", width=1.6) for x, y, _ in collar[1::2])
    if pose.front:
        panels = part("M-12,-45L-22,-2Q0,2 22,-2L12,-45Z", ROYAL, fill("M-13,-40L-21,-4H-17L-12,-36Z", PURPLE)
                      + fill("M13,-40L21,-4H17L12,-36Z", PURPLE) + _ermine("M-30,0H30V-8H-30Z", -3), 2)
        cloth = behind(panels, fill(box(-14.5, -47, 29, 48), INK) + silhouette(pose)) + cloud(collar, CREAM)
        cloth += spots + flat(star(0, -38, 4, 2.2, 8), GOLD, 1.3)
    else:
        outline = _cloak(pose, -2, 22)
        folds = line(f"M-6,-36L{3 * pose.step - 12},-8M6,-36L{3 * pose.step + 12},-8M0,-34V-6", shade(ROYAL))
        cloth = part(outline, ROYAL, (folds if pose.back else "") + _ermine(outline, -4), 3)
        cloth += cloud(collar, CREAM) + spots
    return worn(pose, behind(on_trunk(pose, cloth), skull(pose)))
