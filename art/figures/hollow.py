"""The Hollow Court: bones and ghosts in faded finery."""

from figures import headgear, weapons
from figures.body import on_head
from figures.gaits import Biped, hover
from figures.rig import ball, bead, both, cloud, dot, limb, line, pair, part, patch, round_shape, sharp_shape
from figures.soldiers import quiver
from kit.palette import BRASS, CREAM, GOLD, INK, STONE, shade
from kit.svg import box, ellipse, fill, flat, glow, move

BONE = "#EEE6CE"
TEAL = "#5CF2D6"
FADED = "#3F8583"
VOID = "#232633"
BLACK_STEEL = "#4E5468"
WINE = "#96304A"


def _skull(pose, weary=False):
    """32 pixels wide, about the origin."""
    socket = (fill("M2.2,-1L11,-4Q13,6 6.5,6Q2,6 2.2,-1Z", VOID) + dot(6.6, 1.8, 2, TEAL)
              + (line("M3.5,7.5Q8,10 12,5.5", "#9A84B8", 1.8) if weary else ""))
    if pose.side:
        marks = move(socket, 15, flip=True) + line("M6,11v5M10,11v5M1,11H15", width=1.4)
        return part("M-14,0C-15,-19 16,-19 15,1L17,6L14,8V16H2L-1,10Q-13,11 -14,0Z", BONE, marks)
    marks = both(socket) + fill("M0,5L2,9H-2Z", VOID) + line("M-4,12v4M0,12v4M4,12v4", width=1.4)
    return part("M-15,1C-17,-19 17,-19 15,1Q15,9 8,10V16H-8V10Q-15,9 -15,1Z", BONE,
                (marks if pose.front else line("M-7,10Q0,12 7,10")) + line("M4,-14L2,-9L6,-7", width=1.3))


def _ribs(pose, thickness=2):
    """A rib cage and pelvis 26 pixels tall, hanging from the origin."""
    half = pose.turn(10, 8)
    cage = "".join(limb(f"M{-half + i},{3 + 5.5 * i}Q0,{pose.pick(9, 0, 7) + 5.5 * i} {half - i},{3 + 5.5 * i}", BONE,
                        thickness)
                   for i in (2, 1, 0))
    spine = limb(pose.turn("M0,0V24", "M-3,0Q-9,10 -2,24"), BONE, 2.4)
    pelvis = patch(round_shape((0, 22), (half - 2, 20), (half - 4, 26), (0, 28)), BONE)
    return spine + cage + pelvis if pose.front else cage + spine + pelvis


def skeleton(pose):
    rags = patch("M-10,-24H10L12,-14L6,-17L2,-11L-3,-17L-11,-13Z", FADED)
    morion = (part("M-14,-8C-14,-27 14,-27 14,-8Z", "#9C7A62", dot(6, -15, 2.5, "#B5562F"))
              + patch("M-22,-14Q0,-4 22,-14Q17,-5 0,-5Q-17,-5 -22,-14Z", "#9C7A62"))
    sword = weapons.sword("#B9B2A8", BRASS, dot(2, -30, 3, "#B5562F") + dot(-2, -17, 3.2, "#B5562F"))
    head = move(_skull(pose) + move(morion, 0, -1, turn=-7), 0, -60)
    return Biped(BONE, (5.5, 20), (10, 40), (22, 28), 2.6, 2.4, 3.2, lean=23).draw(
        pose, move(_ribs(pose), 0, -45) + rags, head, move(sword, scale=0.92))


def _bone_bow():
    """A bow of two long bones lashed at the grip, with knuckles at the tips."""
    string = line("M-5,-25V21", "#C9C2A8", 1.4)
    bones = limb("M-5,-26Q-2,-21 1,-15Q8,-2 1,11Q-2,16 -5,22", BONE, 3.2)
    knuckles = bead(-5, -26, 2.6, BONE) + bead(-5, 22, 2.6, BONE) + bead(1, -15, 2, BONE) + bead(1, 11, 2, BONE)
    return string + bones + knuckles + line("M2,-5L5,-3M2,-1L5,1", "#7A5A3A", 2.4)


def _stuck_arrow(pose):
    """An old arrow right through the skull, its feathers out one side and its head out the other."""
    shaft = limb("M-22,0H20", "#8A6A48", 1.8) + patch("M20,-3.5L27,0L20,3.5Z", STONE)
    vanes = patch("M-22,0l-4,-4.5h4l4,4.5l-4,4.5h-4Z", "#B5562F")
    return move(shaft + vanes, 0, -10, turn=pose.pick(-24, 24, 16))


def bone_archer(pose):
    rag, sway = "#4B4470", 2 * pose.step
    half = pose.turn(13, 10)
    mantle = part(f"M{-half},-47Q0,-52 {half},-47L{half + 3 + sway},-38L{half - 3},-42L{half - 6},-37L3,-43"
                  f"L0,-39L-3,-43L{-half + 6},-37L{-half + 3},-42L{sway - half - 3},-38Z", rag, depth=1.5)
    loincloth = patch(f"M-9,-25H9L{11 + sway},-13L6,-17L3,-10L-1,-16L-5,-11L{sway - 10},-15Z", rag)
    ribs = move(_ribs(pose), 0, -45)
    trunk = pose.pick(ribs + loincloth + mantle, ribs + loincloth + mantle,
                      move(ribs, 2) + move(loincloth, 1) + move(mantle, -1)) + quiver(pose)
    skull = _skull(pose) + _stuck_arrow(pose)
    head = move(skull, pose.turn(0, 1), -60)
    return Biped(BONE, (5.5, 20), (10, 40), (21, 31), 2.6, 2.4, 3.2, lean=12).draw(
        pose, trunk, head, move(_bone_bow(), pose.turn(0, 4)))


def ghost(pose):
    sheet, wave = "#E2F6F2", 3 * pose.step
    outline = pose.turn(f"M-16,-62C-17,-88 17,-88 16,-62Q17,-40 {23 + wave},-16Q16,-22 {12 + wave},-12Q5,-21 {wave},-10"
                        f"Q-6,-21 {wave - 12},-12Q-16,-22 {wave - 23},-16Q-17,-40 -16,-62Z",
                        f"M-14,-62C-14,-88 19,-88 18,-62Q19,-30 8,-13Q3,-20 -5,{wave - 12}Q-9,-21 -19,{-14 - wave}"
                        f"Q-20,-22 -31,{wave - 25}Q-14,-36 -14,-62Z")
    socket = fill("M3,-68L11,-72Q13,-61 7,-61Q3,-61 3,-68Z", VOID) + dot(7, -65, 1.8, TEAL)
    wail = "" if pose.back else pair(pose, socket, 3) + fill(ellipse(pose.turn(0, 13), -57, 2.6, 3.4), VOID)
    folds = line("M-7,-40L-10,-22M6,-40L7,-22", "#A5D2D0")
    ruff = cloud([(x + pose.turn(0, 2), -46 - abs(x) * 0.25, 3.4) for x in (-18, 18, -12, 12, -6, 6, 0)], "#D9C88F")
    candle = (glow(0, -19, 9, TEAL, 0.9) + patch(box(-2.4, -13, 4.8, 12), CREAM) + limb("M-5,0H5", BRASS, 1.6)
              + flat(f"M{wave / 2},-25Q6,-15 0,-15Q-6,-15 {wave / 2},-25Z", TEAL, 1.2))
    arm = move(limb("M-13,-2Q-6,7 0,4", sheet, 4) + candle, 26, -38, 1)
    figure = move(arm, flip=pose.front) + part(outline, sheet, folds + wail, 4) + ruff
    return hover(pose, glow(0, -48, 35, TEAL, 0.45) + figure, 15)


def hollow_knight(pose):
    rune = pose.pick(line("M0,-52L4,-46L0,-40L-4,-46Z", TEAL), "", line("M9,-52L12,-46L9,-40", TEAL))
    half = pose.turn(17, 13)
    cuirass = (part(sharp_shape((half - 4, -34), (half, -20), (0, -17)), BLACK_STEEL, line("M-20,-26H20", shade(STONE)))
               + part(round_shape((0, -60), (half, -56), (half - 3, -36), (0, -31)), BLACK_STEEL, rune))
    pauldron = patch("M0,-5L8,-14L7,-2Z", STONE) + ball(0, 0, 9, 7, BLACK_STEEL)
    visor = pose.pick("M-9,0L0,3L9,0M0,3V10", "", "M4,0L14,2V9")
    helm = (both(part("M10,-3Q24,-6 20,-23Q17,-12 9,-11Z", STONE, depth=1.5)) if not pose.side else
            part("M-4,-5Q-22,-6 -22,-21Q-14,-12 -3,-13Z", STONE, depth=1.5))
    helm += part(sharp_shape((0, -17), (12, -11), (14, 10), (0, 14)), BLACK_STEEL, line(visor, VOID, 6)
                 + line(visor, TEAL, 2.6))
    head = (glow(0, -62, 17, TEAL, 1) + pose.turn(both(move(pauldron, 19, -55)), "")
            + move(helm, pose.turn(0, 2), -77 + pose.step))
    sway = 3 * pose.step
    cloak = part(f"M-13,-59H13L{21 + sway},-13L12,-19L7,-10L0,-18L-8,-10L-13,-19L{sway - 21},-13Z", FADED)
    blade = move(weapons.sword("#A8E8DE", BLACK_STEEL), scale=1.2)
    return Biped(BLACK_STEEL, (8, 22), (16, 52), (27, 32), 7, 6.5, 4.8, lean=18).draw(
        pose, cuirass, head, blade, pose.turn(cloak, move(move(cloak, 0, 59), -3, -59, 0.9, 16)))


def bone_colossus(pose):
    half = pose.turn(38, 29)
    heart = fill(ellipse(0, -108, half - 4, 30), VOID) + glow(0, -106, 32, TEAL, 1)
    ribs = "".join(limb(f"M{-half + 4 * i},{15 * i - 128}Q0,{15 * i + pose.pick(-110, -138, -114)} "
                        f"{half - 4 * i},{15 * i - 128}", BONE, 6.5)
                   for i in (3, 2, 1, 0))
    spine = "".join(part(box(pose.turn(-7, -27 + abs(y + 105) * 0.4), y, 14, 11, 4), BONE, depth=2)
                    for y in range(-75, pose.pick(-86, -140, -140), -10))
    breastbone = part(sharp_shape((7, -126), (4, -96), (0, -90)), BONE, depth=2) if pose.front else ""
    pelvis = part(round_shape((0, -64), (half - 12, -72), (half - 10, -56), (0, -46)), BONE, depth=4)
    rags = part(sharp_shape((half - 9, -58), (half - 6, -38), (14, -45), (9, -28), (0, -37)), FADED,
                line("M-40,-55H40", BRASS, 4))
    shoulder = (patch("M-7,-8L2,-30L6,-9Z", BONE) + patch("M5,-8L22,-20L13,0Z", BONE) + ball(0, 0, 16, 13, BONE))
    trunk = (heart + ribs + breastbone + spine + pelvis + rags
             + pose.turn(both(move(shoulder, 44, -130)), move(shoulder, -14, -132, flip=True)))
    horn = part("M8,-9Q20,-8 19,-23Q28,-2 12,-1Z", "#B8AC90", depth=1.2)
    head = move(pose.turn(both(horn), move(horn, 4, flip=True)) + _skull(pose), pose.turn(0, 16), -153, 1.85)
    epitaph = (line("M0,-48V-24M-8,-40H8M-10,-16H10", shade(shade(STONE)), 3.5)
               + fill(ellipse(-14, -2, 12, 9), "#6FB04A"))
    tombstone = part("M-18,2V-42C-18,-64 18,-64 18,-42V2Z", STONE, epitaph, 4)
    return Biped(BONE, (19, 56), (44, 126), (63, 68), 12, 11, 12, lean=36).draw(pose, trunk, head, tombstone)


def count(pose):
    half, sway = pose.turn(25, 21), 3 * pose.step
    quilting = line("".join(f"M{x},-70l60,60M{-x},-70l-60,60" for x in range(-84, 30, 14)), shade(WINE), 1.4)
    opening = pose.pick("M-11,-68L3,-42V-8M11,-68L0,-47", "", "M6,-68L15,-44L19,-8")
    trim = line(opening + "M-30,-12Q0,-4 30,-12", CREAM, 5.5) + limb("M-22,-40Q0,-36 22,-40", GOLD, 2)
    gown = part(f"M-14,-68H14Q19,-40 {half + sway},-10Q0,-3 {sway - half - pose.turn(0, 8)},-10Q-19,-40 -14,-68Z",
                WINE, quilting + trim, 5)
    tassel = limb(f"M-7,-38l{sway},11", GOLD, 1) + bead(sway - 7, -25, 2.6, GOLD) if pose.front else ""
    collar = part(pose.turn(sharp_shape((0, -76), (28, -88), (15, -63), (0, -60)), "M-26,-90L2,-68L-12,-60Z"),
                  "#5A2440")
    skull = move(_skull(pose, weary=True) + move(headgear.crown(pose, TEAL), 1, -3, 0.88, 8), pose.turn(0, 3), -84,
                 1.28)
    clapper = (glow(0, -34, 16, GOLD, 0.9) + line(ellipse(0, 11, 3.5), INK, 6) + line(ellipse(0, 11, 3.5), GOLD)
               + limb("M0,7V-44", GOLD, 3.4) + ball(0, -33, 8.5, 9, GOLD))
    return Biped(BONE, (9, 14), (14, 60), (32, 42), 5, 9, 4.4, WINE, -42).draw(
        pose, gown + tassel + ("" if pose.front else collar), skull, clapper, collar if pose.front else "")
