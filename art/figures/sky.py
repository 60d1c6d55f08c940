"""What flies on wings."""

from figures.gaits import hover, profile_wings, wings
from figures.horses import beyond_rider
from figures.rig import WHITE, ball, bead, both, cross_eye, dot, limb, line, pair, part, patch, round_shape, tusk
from kit.palette import BARK, BLUE, CREAM, GOLD, PLASTER, highlight, shade
from kit.svg import blob, box, ellipse, fill, flat, move, star

FUR = "#5E4B78"
GRANITE = "#9CA3AC"
MIDNIGHT = "#3B4A9C"
MOON = "#B9C6F2"
TAWNY = "#B58652"


def _leather_wing(size, membrane, bone, detail=""):
    """A right wing that spans 10 times its size."""
    def at(x, y):
        return f"{x * size:.1f},{y * size:.1f}"

    outline = (f"M0,0L{at(4, -4.5)}Q{at(8.5, -4)} {at(10, 1)}Q{at(8, -0.2)} {at(7, 2.6)}Q{at(5, 1)} {at(3.8, 3.6)}"
               f"Q{at(2, 2)} {at(0, 3)}Z")
    fingers = line(f"M{at(7, 2.6)}Q{at(6.5, -2)} {at(4, -4.5)}L{at(3.8, 3.6)}", bone, 1 + size * 0.25)
    return (part(outline, membrane, fingers + detail, size * 0.6)
            + limb(f"M0,0L{at(4, -4.5)}Q{at(8.5, -4)} {at(10, 1)}", bone, size * 0.55 - 0.6))


def _winged(pose, wing, root, body, head="", beat=28):
    x, y = root
    if pose.side:
        far, near = profile_wings(pose, wing, -x * 0.4, y, beat)
        return far + body + near + head
    spread = wings(pose, wing, x, y, beat)
    return spread + body + head if pose.front else head + body + spread


def bat(pose):
    ear = part("M1,-33L10,-45Q14,-36 10,-29Z", FUR, fill("M6,-33L10,-40V-32Z", "#E08FA8"), 1)
    fangs = pair(pose, tusk(3, -20, 0.65, 180), 6)
    scowl = pair(pose, cross_eye(5, -27, 0.8), 2) + line(pose.turn("M-5,-20Q0,-22 5,-20", "M6,-20H12")) + fangs
    body = (pose.turn(both(ear), move(ear, -5)) + both(limb("M4,-14v5", FUR, 1))
            + ball(0, -24, 12.5, 12, FUR, fill(ellipse(pose.turn(0, 4), -13, 8, 5), highlight(FUR)))
            + ("" if pose.back else scowl))
    return hover(pose, _winged(pose, _leather_wing(2.4, "#A0689A", FUR), (pose.turn(9, 14), -26), body), 11)


def gargoyle(pose):
    cracks = line("M-8,-44l4,4l-2,5M7,-33l-3,4", shade(shade(GRANITE)), 1.4) + fill(ellipse(9, -45, 5, 3), "#7FA85A")
    haunch = limb("M7,-27L14,-21L10,-13", GRANITE, 5.5) + patch("M5,-8L7,-14H14L16,-8L12,-10L10,-7L8,-10Z", PLASTER)
    arm = limb("M11,-46L17,-37L11,-32", GRANITE, 4.5) + bead(10, -31, 3.6, GRANITE)
    tail = limb("M0,-26Q-22,-10 -25,-24", GRANITE, 2.5) + patch("M-30,-23L-26,-33L-20,-25Z", GRANITE)
    trunk = ball(0, -37, 13, 15, GRANITE, cracks)
    body = pose.pick(tail + both(haunch) + trunk + both(arm), both(haunch + arm) + trunk + tail,
                     tail + trunk + move(haunch, -9) + move(arm, -1, 2))
    horn = part("M4,-9Q8,-22 18,-21Q12,-16 12,-6Z", shade(GRANITE), depth=1)
    glare = cross_eye(6, -2, 0.95, "#FF7A4A")
    if pose.side:
        head = (move(horn, 4, flip=True)
                + part(blob((-11, 0), (-2, -11), (10, -7), (20, 0), (17, 10), (-3, 10)), GRANITE)
                + move(glare, 12, -1, flip=True) + line("M6,5H19") + tusk(14, 5, 0.8, 180))
    else:
        muzzle = both(glare) + ball(0, 6, 8, 5, highlight(GRANITE)) + both(dot(2.4, 4.5, 1) + tusk(4.5, 9, 0.8, 180))
        head = (both(horn + patch("M11,-3L21,-6L13,5Z", GRANITE)) + ball(0, 0, 13, 12, GRANITE)
                + (muzzle if pose.front else ""))
    wing = _leather_wing(3.9, "#6F7686", GRANITE)
    return hover(pose, _winged(pose, wing, (8, -46), body, move(head, pose.turn(0, 8), -59)), 18)


def dragon_head(pose, skin, horn_colour, iris):
    """About 50 pixels across, about the origin."""
    horn = part("M5,-12Q12,-30 26,-34Q19,-22 17,-7Z", horn_colour,
                line("M9,-22l10,4M7,-16l11,4", shade(horn_colour), 1.5), 2)
    if pose.side:
        jaw = part("M-6,8L30,13Q28,21 16,20L-4,17Z", shade(skin), depth=2)
        skull = part("M-16,0Q-14,-17 4,-16Q14,-14 18,-7L33,-5Q40,2 35,10L4,10Q-12,20 -16,0Z", skin, depth=4)
        return (move(horn, 12, flip=True) + jaw + "".join(tusk(x, 9, 1, 180) for x in (14, 22, 30)) + skull
                + move(horn, 2, 3, flip=True) + move(cross_eye(0, 0, 1.4, iris), 7, -5, flip=True) + dot(31, -1, 1.7))
    skull = (both(horn + patch("M15,-6L30,-9L24,-1L29,5L15,9Z", shade(skin)))
             + part(round_shape((0, -17), (15, -12), (19, 2), (12, 16), (0, 19)), skin, depth=4))
    crest = patch("M0,-23L4,-12L0,-6L-4,-12Z", horn_colour)
    if pose.back:
        return skull + crest
    return (skull + crest + both(cross_eye(9, -2, 1.4, iris) + tusk(7.5, 20, 1.2, 180)) + ball(0, 14, 12, 8, skin)
            + both(fill(ellipse(4.5, 12, 1.7, 2.3), "#1E1820")))


def night_wyrm(pose):
    stars = "".join(fill(star(x, y, size, size * 0.4, 4), "#FFE9A0")
                    for x, y, size in ((23, -4, 6), (44, -10, 7), (65, -12, 6), (46, 9, 4), (14, 10, 3), (30, 13, 3),
                                       (71, -1, 3)))
    wing, swish = _leather_wing(8.6, "#2A2A66", MIDNIGHT, stars), 6 * pose.step
    crescent = flat("M0,-11A11,11 0 1 0 11,3A9,9 0 0 1 0,-11Z", "#FFE9A0", 2.2)
    claw = (ball(0, 0, 11, 14, MIDNIGHT) + limb("M1,8L4,22", MIDNIGHT, 8)
            + "".join(tusk(x, 25, 1.1, 180) for x in (-1, 4, 9)))
    if pose.side:
        scales = (line("M56,-122Q42,-100 36,-72Q10,-40 -30,-58", MOON, 15)
                  + line("M40,-102l14,5M34,-86l14,5M25,-68l11,9M9,-60l5,12M-8,-58v12", shade(MOON)))
        spines = "".join(move(patch("M-6,3L-3,-11L6,3Z", MOON), x, y, turn=turn)
                         for x, y, turn in ((30, -122, -55), (22, -106, -50), (-26, -92, -25), (-44, -78, -25),
                                            (-60, -70, -10)))
        trunk = part(f"M38,-136L58,-122Q48,-104 44,-80Q34,-46 -4,-48Q-30,-50 -50,-54Q-84,-46 -94,{swish - 78}"
                     "Q-76,-60 -52,-72Q-26,-98 6,-97Q26,-100 38,-136Z", MIDNIGHT, scales, 6)
        body = (spines + trunk + move(crescent, -95, swish - 86) + move(claw, -20, -56, turn=30)
                + move(claw, 24, -62, 0.75, -10))
        head = move(dragon_head(pose, MIDNIGHT, MOON, "#8FF0FF"), 56, -132, 1.25)
    else:
        tail = (part(f"M-14,-56Q-12,-8 {44 + swish},-22Q10,-26 14,-56Z", MIDNIGHT, depth=4)
                + move(crescent, 51 + swish, -27))
        plates = fill(round_shape((0, -128), (9, -110), (17, -72), (0, -46)), MOON) + line(
            "".join(f"M-16,{y}q16,7 32,0" for y in range(-108, -50, 11)), shade(MOON))
        ridge = "".join(patch(f"M0,{y - 9}l5,10l-5,5l-5,-5Z", MOON) for y in range(-116, -40, 16))
        trunk = part(round_shape((0, -136), (13, -126), (20, -102), (28, -72), (18, -50), (0, -45)), MIDNIGHT,
                     plates if pose.front else "", 6)
        legs = both(move(claw, 23, -54))
        body = tail + legs + trunk + both(move(claw, 21, -88, 0.65, 25)) if pose.front else legs + tail + trunk + ridge
        head = move(dragon_head(pose, MIDNIGHT, MOON, "#8FF0FF"), 0, -134, 1.3)
    return hover(pose, _winged(pose, wing, (16, -96), body, head, 24), 46)


def great_owl(pose):
    bars = (line("M20,-8L17,14M32,-10L30,12M43,-9L42,6", shade(TAWNY), 2.5)
            + patch("M0,-8Q20,-22 44,-11Q34,-2 24,-3Q12,6 0,4Z", shade(TAWNY)))
    wing = part("M0,-6Q24,-22 52,-8Q54,-2 46,-2Q49,6 39,5Q40,14 30,11Q28,19 19,14Q14,20 8,14L0,12Z", highlight(TAWNY),
                bars)
    speckles = line("".join(f"M{x - 2.5},{y}l2.5,3l2.5,-3"
                            for x, y in ((-9, -27), (0, -25), (9, -27), (-4, -19), (5, -19))), BARK, 1.6)
    talon = limb("M0,-6V0M-3,4L0,0L3,4", GOLD, 1.8)
    tuft = patch("M5,-12L21,-22L17,-5Z", shade(TAWNY))
    gaze = (dot(8, 0, 9.5, PLASTER) + bead(8, 0, 5.4, "#FFA92E") + dot(8, 0, 2.8) + dot(7, -1.4, 1.1, WHITE)
            + line("M1,-4L15,-8", width=2.6))
    beak = patch("M-3,3H3L0,12Z", GOLD)
    saddle = part(box(-15, -62, 30, 13, 5), BLUE, line("M-15,-52H15", GOLD, 2.5), 2)
    if pose.side:
        tail = part("M-20,-48L-52,-46L-48,-40L-52,-34L-45,-32L-46,-26L-18,-28Z", shade(TAWNY), depth=2)
        trunk = ball(-1, -38, 29, 20, TAWNY, fill(ellipse(12, -23, 24, 12), CREAM) + move(speckles, 10))
        head = move(move(tuft, 6, flip=True) + move(beak, 17, -2, turn=-35) + ball(0, 0, 17, 16, TAWNY, gaze), 31, -53)
        far, near = profile_wings(pose, wing, 2, -42, 34)
        return hover(pose, far + tail + move(talon, 0, -14, turn=30) + trunk + saddle + move(near, 0, 4) + head, 30)
    spread, feet = wings(pose, wing, 15, -44), both(move(talon, 8, -11))
    if pose.front:
        head = move(both(tuft) + ball(0, 0, 20, 16, TAWNY, both(gaze)) + beak, 0, -50)
        return hover(pose, spread + feet
                     + ball(0, -34, 21, 21, TAWNY, fill(ellipse(0, -27, 15, 15), CREAM) + speckles) + head, 30)
    tail = part("M-9,-28H9L16,-9L8,-11L5,-6L0,-9L-5,-6L-8,-11L-16,-9Z", shade(TAWNY), depth=2)
    head = beyond_rider(move(both(tuft) + ball(0, 0, 20, 16, TAWNY), 0, -62), 58)
    return hover(pose, head + spread + tail + saddle + ball(0, -38, 21, 17, TAWNY, move(speckles, 0, -14)), 30)
