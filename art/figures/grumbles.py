"""The hill folk, woken too early, and what came up with them."""

from figures import weapons
from figures.gaits import Biped
from figures.rig import ball, bead, both, cloud, cross_eye, dot, limb, line, pair, part, patch, round_shape, tusk
from kit.palette import BARK, BLUE, CREAM, DARK_RED, GOLD, INK, LEAF, PLASTER, PURPLE, RED, STEEL, STONE, WOOD, highlight, shade
from kit.svg import blob, box, ellipse, fill, move

HIDE = "#8569AE"
LILAC = "#B49AD0"
HIDE_CHIEF = "#6E5898"
TROLL = "#8590A0"
MOSS = "#6FB04A"
SLIME = "#A5E04A"
PINK = "#F29AB5"


def _head(pose, skin, horn=1, nose=0):
    """A scowling head 32 pixels wide about the origin, jaw first."""
    spike = move(part("M-4,2Q9,3 9,-15Q3,-6 -5,-6Z", PLASTER, depth=1.2), scale=horn) if horn else ""
    if pose.side:
        outline = blob((-14, 0), (-7, -12), (7, -12), (14, -3), (18, 5), (13, 13), (-5, 12))
        snout = ball(16, 0, nose * 1.2, nose, highlight(skin)) if nose else dot(14, 1.5, 1)
        return (move(spike, 5, -10) + part(outline, skin) + move(spike, -3, -8, flip=True)
                + move(cross_eye(0, 0), 8, -3, flip=True) + line("M5,9Q10,6 17,7") + snout + tusk(12, 8)
                + patch("M-4,0L-14,-3Q-12,6 -4,6", skin))
    ears = both(move(spike, 11, -8) + patch("M13,-2L22,-4Q21,5 14,6Z", skin))
    skull = ears + part(round_shape((0, -13), (11, -10), (16, 2), (12, 12), (0, 14)), skin)
    if pose.back:
        return skull + line("M-4,-6l1,4M2,-8v5M6,-4l-1,3", shade(shade(skin)), 1.6)
    snout = ball(0, 2, nose, nose * 1.1, highlight(skin)) if nose else both(dot(1.8, 2.5, 1))
    return skull + both(cross_eye(6.5, -3)) + line("M-9,10Q0,5.5 9,10") + snout + both(tusk(6.5, 9, 0.9))


def _belly(pose, y, rx, ry, colour):
    return pose.pick(fill(ellipse(0, y, rx, ry), colour), "", fill(ellipse(rx * 1.3, y, rx * 0.8, ry), colour))


def grumble(pose):
    loincloth = patch("M-24,-22Q0,-15 24,-22V-5H-24Z", WOOD) + dot(-8, -15, 1.8, BARK) + dot(7, -14, 1.8, BARK)
    spine = line("M-3,-44h6M-3,-37h6M-3,-30h6", shade(HIDE), 2.5) if pose.back else ""
    trunk = ball(0, -33, pose.turn(21, 19), 22, HIDE, _belly(pose, -29, 13, 13, LILAC) + spine + loincloth)
    head = move(_head(pose, HIDE), pose.turn(0, 7), -60, 1.08)
    return Biped(HIDE, (9, 16), (16, 45), (27, 26), 9, 9, 6, lean=-50).draw(
        pose, trunk, head, move(weapons.club(), scale=1.25))


def _spiked_club():
    spikes = "".join(move(tusk(0, 0, 1.1, 90 * side), 5.5 * side, y) for side in (-1, 1) for y in (-27, -19, -11))
    bands = line("M-4,-4H4M-4,-1H4", GOLD, 1.6)
    return spikes + move(tusk(0, 0, 1.1), 0.5, -32) + part(
        "M-2.5,7L-3.5,-6Q-9,-24 -5,-30Q1,-35 7,-29Q9,-22 3.5,-6L2.5,7Z", BARK, dot(2, -22, 1.6, WOOD) + bands, 2)


def _chief_crown(pose):
    points = ((-13, -2), (-14, -14), (-8, -8), (-4, -17), (0, -9), (4, -17), (8, -8), (14, -14), (13, -2))
    outline = "M" + "L".join(f"{x},{y}" for x, y in points) + "Q0,2 -13,-2Z"
    gems = "" if pose.back else dot(0, -5, 2.4, RED) + dot(-8, -4, 1.6, BLUE) + dot(8, -4, 1.6, BLUE)
    tips = "".join(bead(x, y - 1.5, 2, GOLD) for x, y in points[1:-1:2])
    return move(part(outline, GOLD, gems, 2) + tips, pose.turn(0, -3), 0, pose.turn(1, 0.85))


def grumble_chief(pose):
    """A grumble grown fat on complaints: a crown, a red cape with a fur collar, a spiked club, a belt of trophies."""
    sway, lift = 2 * pose.step, 3 * abs(pose.step)
    cape = pose.pick("M-21,-52L-29,-12Q0,-6 29,-12L21,-52Z",
                     f"M-21,-54Q0,-58 21,-54L{28 + sway},-10Q0,-3 {sway - 28},-10Z",
                     f"M2,-54Q-12,-52 {-30 - lift},{-12 - lift}Q-18,-5 -4,-10Z")
    folds = line(f"M-8,-48L{sway - 12},-10M8,-48L{sway + 12},-10", shade(RED)) if pose.back else ""
    collar = pose.pick([(-23, -44, 6), (-16, -50, 6.5), (16, -50, 6.5), (23, -44, 6)],
                       [(-19, -49, 6), (-10, -53, 6.5), (0, -55, 6.5), (10, -53, 6.5), (19, -49, 6)],
                       [(-17, -43, 6), (-11, -49, 6.5), (-2, -50, 6)])
    ermine = "".join(dot(x, y + 1, 1.3) for x, y, _ in collar[1::2])
    trophies = pose.pick(tusk(-10, -19, 1.2, 180) + tusk(10, -19, 1.2, 180) + dot(0, -20, 3.4, GOLD),
                         "", tusk(12, -19, 1.2, 180) + dot(20, -21, 3, GOLD))
    loincloth = patch("M-24,-22Q0,-15 24,-22V-5H-24Z", DARK_RED) + line("M-24,-8Q0,-4 24,-8", GOLD, 2)
    belt = fill(box(-24, -27, 48, 6), BARK) + trophies
    trunk = ball(0, -33, pose.turn(23, 20), 23, HIDE_CHIEF, _belly(pose, -29, 14, 13, LILAC) + loincloth + belt)
    scar = line("M3,-14L11,4", PINK, 2) if pose.front else ""
    head = move(_head(pose, HIDE_CHIEF, 1.15) + scar + move(_chief_crown(pose), 0, -9), pose.turn(0, 7), -61, 1.12)
    build = Biped(HIDE_CHIEF, (10, 16), (17, 46), (27, 27), 10, 10, 6.5, lean=-50)
    fur, cloak = cloud(collar, PLASTER) + ermine, part(cape, RED, folds, 3)
    trunk, cloak = (trunk, cloak + fur) if pose.back else (trunk + fur, cloak)
    # From the front and the back the club leans in over the shoulder, so that its spikes stay on the picture.
    drawing = build.draw(pose, trunk, head, move(_spiked_club(), scale=1.3, turn=pose.turn(-24, 0)), cloak)
    return move(drawing, scale=1.18)


def pebble_imp(pose):
    skin = "#B07CC0"
    trunk = ball(0, -22, 8, 10, skin, patch("M-10,-30L10,-20V-10H-10Z", WOOD))
    head = move(_head(pose, skin, 0.65) + pose.turn(both(patch("M14,-3L28,-10Q26,5 14,6Z", skin)), ""),
                pose.turn(0, 2), -42, 0.85)
    sling = move(line("M0,0L-3,14M0,0L3,14", BARK) + ball(0, 15, 4.2, 4.2, STONE), turn=20 * pose.step)
    tail = limb(pose.turn("M0,-16Q14,-8 12,-18", "M-6,-16Q-18,-12 -18,-25"), skin, 1.5)
    return Biped(skin, (4.5, 14), (6, 28), (13.5, 23), 2.5, 2.5, 3, lean=-25).draw(pose, trunk, head, sling, tail)


def bog_witch(pose):
    sway = 2 * pose.step
    spots = "".join(dot(x, y, 2, PLASTER)
                    for x, y in ((-11, -18), (-2, -13), (9, -19), (14, -12), (0, -24), (-16, -11)))
    gown = part(f"M-9,-54H9Q17,-36 {20 + sway},-9L12,-6L7,-9L0,-5L-7,-9L-12,-6L{sway - 20},-9Q-19,-40 -9,-54Z",
                "#3F7068", spots)
    shawl = part(pose.turn("M-16,-46Q0,-62 16,-46L0,-29Z", "M-17,-38Q-17,-60 9,-53L12,-42L-8,-32Z"), "#C9587A", depth=2)
    curlers = "".join(move(patch(box(-5.5, -3, 11, 6, 3), PINK) + line("M-1.5,-3v6M1.5,-3v6", width=1), x, y,
                           turn=x * 3)
                      for x, y in ((-13, -16), (0, -22), (13, -16), *pose.pick((), ((-6, -3), (6, -3)), ((-16, -4),))))
    locks = [(0, -17, 7), (-9, -13, 6), (9, -14, 6),
             *pose.pick((), ((-9, -2, 8), (9, -2, 8), (0, 2, 8)), ((-13, -4, 6),))]
    head = move(_head(pose, "#9A84B8", 0, 4.2) + cloud(locks, STEEL) + curlers, pose.turn(0, 6), -63)
    ladle = (limb("M0,14V-30", WOOD, 2.2) + bead(2, -49 - sway, 2.2, SLIME) + ball(0, -39, 6, 4.5, SLIME)
             + part("M-7.5,-38H7.5Q7,-28 0,-28Q-7,-28 -7.5,-38Z", STEEL, depth=1.5) + line("M-3,-38v5", SLIME, 2.6))
    build = Biped("#9A84B8", (7, 12), (11, 46), (25, 32), 4, 6, 3.8, "#3F7068", -38)
    return build.draw(pose, gown + shawl, head, ladle)


def puffball(pose):
    swell = 1.5 * abs(pose.step)
    warts = "".join(fill(ellipse(x * pose.pick(1, -1, 1), y, r, r * 0.8), CREAM)
                    for x, y, r in ((-12, -35, 4.5), (3, -41, 4), (14, -32, 4), (0, -31, 2.6), (-20, -27, 2.5)))
    cap = part(round_shape((0, -45), (15, -41), (22 + swell, -29), (15, -24), (0, -25)), "#E0702F", warts, 4)
    scowl = pair(pose, cross_eye(5.5, -19, 0.8, CREAM), 1) + fill(ellipse(pose.turn(0, 9), -12, 2.8, 2), INK)
    stalk = ball(0, -18, 13 + swell, 11, PLASTER, "" if pose.back else scowl)
    head = move(cap + bead(-19, -43, 1.8, SLIME) + bead(20, -42, 1.4, SLIME), turn=pose.turn(4 * pose.step, -5))
    return Biped(PLASTER, (6, 11), (10, 16), (17, 14), 2.5, 2, 2.4).draw(pose, "", "", rear=stalk + head)


def _sapling(x, y, sway):
    crown = cloud([(-8, -22, 6.5), (8, -23, 6.5), (0, -28, 7), (0, -20, 6)], LEAF) + dot(6, -20, 2.2, RED)
    return move(limb("M0,4Q-3,-8 0,-18", WOOD, 3) + crown, x, y, turn=sway)


def _toadstool(x, y):
    return move(patch(box(-2, -6, 4, 7), CREAM) + patch("M-7,-5Q0,-18 7,-5Z", RED) + dot(-1, -8, 1.3, CREAM), x, y)


def mossback(pose):
    cracks = line("M-30,-52l7,4l-2,7M24,-46l-6,5l3,6", shade(shade(TROLL)))
    kilt = patch("M-50,-38Q0,-26 50,-38V-10H-50Z", BARK) + line("M-22,-32v12M-7,-30v12M8,-30v12M23,-32v12", WOOD, 3)
    outline = pose.turn(round_shape((0, -108), (30, -100), (42, -74), (33, -32), (0, -20)),
                        blob((-12, -110), (22, -98), (33, -60), (22, -25), (-20, -24), (-41, -68)))
    trunk = part(outline, TROLL, _belly(pose, -48, 22, 20, highlight(TROLL)) + cracks + kilt, 7)
    tufts = pose.turn([(0, -106, 11), (-17, -103, 11), (17, -103, 11), (-33, -94, 10), (33, -94, 10)],
                      [(9, -103, 9), (-7, -106, 11), (-23, -98, 12), (-34, -83, 11), (-38, -66, 8), (-16, -88, 10)])
    if pose.back:
        tufts += [(-20, -85, 12), (20, -85, 12), (0, -88, 13), (-11, -69, 11), (11, -70, 10), (1, -57, 8)]
    moss = (_sapling(pose.turn(4, -10), -113, 6 * pose.step) + cloud(tufts, MOSS) + _toadstool(-27, -105)
            + dot(10, -104, 2.2, GOLD) + (_toadstool(12, -74) if pose.back else ""))
    head = move(_head(pose, TROLL, 0, 4.5), pose.turn(0, 31), -80, 1.55)
    log = (limb("M5,-40l7,-9", WOOD, 3) + part("M-4,14L-11,-66H11L4,14Z", WOOD, line("M-4,-58l1,22M4,-48l-2,26", BARK))
           + ball(0, -66, 11, 5, "#DDB872", line(ellipse(0, -66, 5, 2), WOOD, 1.4)))
    return Biped(TROLL, (18, 28), (35, 84), (53, 36), 18, 18, 12, lean=-58).draw(pose, trunk + moss, head, log)


def thunderbelly(pose):
    stripes = line("".join(f"M{x * 0.5},-125Q{x * 1.5},-66 {x},-14" for x in range(-45, 46, 18)), "#6FA3DC", 6)
    buttons = pose.pick("".join(bead(0, y, 2.8, GOLD) for y in (-92, -80, -68)), "", bead(40, -84, 2.8, GOLD))
    darn = move(patch(box(-8, -7, 16, 14), RED) + line("M-4,-9v4M4,-9v4M-4,5v4M4,5v4", width=1.4), pose.turn(24, -22),
                -46, turn=12)
    outline = pose.turn(round_shape((0, -120), (32, -110), (52, -66), (46, -29), (0, -20)),
                        blob((-8, -120), (24, -106), (53, -64), (40, -27), (-8, -21), (-38, -30), (-38, -90)))
    shirt = part(outline, "#F4EEDF", stripes + buttons + darn, 8)
    cap = (part(f"M-15,-9Q-12,-26 4,-25Q20,-24 {25 + pose.step},-6Q18,-14 13,-14L15,-9Z", RED, depth=2)
           + limb("M-14,-9Q0,-13 14,-9", CREAM, 3) + ball(25 + pose.step, -5, 3.8, 3.8, CREAM))
    head = move(_head(pose, PURPLE, 0, 3.6) + move(cap, 0, -1, flip=not pose.front), pose.turn(0, 12), -118, 1.75)
    boulder = part("M-15,-8L-17,-24L-5,-36L11,-33L17,-18L11,-3Z", STONE,
                   line("M-5,-36L0,-21L17,-18M0,-21L-9,-7", shade(STONE)), 4)
    return Biped(PURPLE, (22, 30), (38, 98), (60, 62), 19, 18, 11.5, "#E4E2E4", 50).draw(pose, shirt, head, boulder)
