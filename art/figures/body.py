"""The body that all people share, and their faces. Parts of the head are drawn about its centre."""

from figures.rig import TINTED, ball, bead, behind, both, dot, eye, limb, line, pair, part, patch
from kit.palette import BARK, CREAM, GOLD, INK, shade
from kit.svg import box, ellipse, fill, flat, move, shadow

TROUSERS = "#5E4C42"
SHOES = "#7A5236"
LIPS = "#B5483F"
HEAD_HEIGHT = 58


def on_head(pose, drawing):
    return move(drawing, 0, pose.bob - HEAD_HEIGHT)


def on_trunk(pose, drawing):
    return move(drawing, 0, pose.bob)


def weapon_hand(pose):
    swing = pose.step
    return pose.pick((-19, -27 - 3 * swing), (19, -27 + 3 * swing), (15 + 2 * swing, -28 - swing))


def shield_hand(pose):
    swing = pose.step
    return pose.pick((19, -27 + 3 * swing), (-19, -27 - 3 * swing), (-2 - 9 * swing, -24 - 2 * abs(swing)))


def _arm(pose, hand, colour, thickness, reach):
    x, y = pose.turn((11 if hand[0] > 0 else -11, -39), (-1, -38))
    return limb(f"M{x},{y}L{x + (hand[0] - x) * reach:.1f},{y + (hand[1] - y) * reach:.1f}", colour, thickness)


def dress(pose, trunk, sleeve, thickness=6, reach=0.85):
    """A trunk between its two arms."""
    far = _arm(pose, weapon_hand(pose), sleeve, thickness, reach)
    near = _arm(pose, shield_hand(pose), sleeve, thickness, reach)
    return on_trunk(pose, far + trunk + near if pose.side else far + near + trunk)


def near_arm(pose):
    return on_trunk(pose, _arm(pose, shield_hand(pose), TINTED, 6, 0.85)) if pose.side else ""


def fist(pose, hand, skin=TINTED):
    return on_trunk(pose, bead(*hand, 3.8, skin))


def hands(pose, skin=TINTED):
    return fist(pose, weapon_hand(pose), skin) + fist(pose, shield_hand(pose), skin)


def trunk_outline(pose, hem=-17, flare=0):
    top, low = pose.turn((12, 13.5 + flare), (9.5, 11 + flare))
    sway = pose.step * flare * 0.4
    return (f"M{-top},-38Q{-top},-45 -5,-45H5Q{top},-45 {top},-38L{low + sway},{hem}"
            f"Q{sway},{hem + 4} {sway - low},{hem}Z")


def skull(pose, skin=TINTED):
    return on_head(pose, ball(0, 0, 16, 15, skin))


def worn(pose, drawing):
    """Clothing, with the head and the hands showing through it."""
    return behind(drawing, skull(pose) + hands(pose))


def silhouette(pose):
    return dress(pose, part(trunk_outline(pose), TINTED), TINTED) + skull(pose) + hands(pose)


def legs(pose, cloth=TROUSERS, shoes=SHOES, thickness=6):
    drawing = ""
    for side in (-1, 1):
        stride = side * pose.step
        if pose.side:
            x, y = 10 * stride - (0 if stride else 2 * side), -4 - abs(stride)
            tone = shade if side < 0 else str
            shoe = patch("M-4,-3H2Q8,-2 8,3H-4Z", tone(shoes))
            drawing += limb(f"M0,-19L{x},{y - 1}", tone(cloth), thickness) + move(shoe, x, y + 1, turn=-22 * stride)
        else:
            x, y = 6 * side, {0: 0, 1: 2, -1: -6}[stride]
            drawing += limb(f"M{x},-20V{y - 5}", cloth, thickness) + patch(box(x - 4.8, y - 6, 9.6, 6.5, 3), shoes)
    return drawing


def _ears(pose, race, skin):
    if race == "sylvan":
        ear = patch("M-2,-2Q5,-4 13,-9Q10,5 -1,8Z", skin) + line("M2,2L7,-2", shade(skin))
        return move(ear, -2, 3, 1.2, 18, flip=True) if pose.side else both(move(ear, 15, 1))
    radius = 6.5 if race == "burrowkin" else 3.8
    ear = bead(0, 0, radius, skin) + dot(0.4, 0, radius * 0.4, shade(skin))
    return move(ear, -3, 4) if pose.side else both(move(ear, 13.5 + radius * 0.8, 3))


def _nose(pose, race, skin):
    if race == "burrowkin":
        return pose.pick(bead(0, 5, 3.8, skin), "", bead(17, 4, 4.6, skin))
    tip = 21 if race == "sylvan" else 19.5
    profile = f"M15.6,0Q{tip + 2},5.5 14.6,7"
    return pose.pick(dot(0, 5.5, 1.5, shade(skin)), "", fill(profile + "L13,3Z", skin) + line(profile))


def body(pose, race="valefolk", skin=TINTED, cloth=TROUSERS, shoes=SHOES):
    ears = on_head(pose, _ears(pose, race, skin))
    head = skull(pose, skin) + ears if pose.side else ears + skull(pose, skin)
    trunk = dress(pose, part(trunk_outline(pose), skin), skin, 4, 1)
    return (shadow(0, -1, 16, 6) + legs(pose, cloth, shoes) + trunk + hands(pose, skin) + head
            + on_head(pose, _nose(pose, race, skin)))


def features(pose, mood, lashes=False):
    if pose.back:
        return ""
    open_eye = fill(ellipse(7.3, 1.6, 3.4, 3.2), CREAM) + eye(6.8, 1.5, 1.08 if lashes else 1)
    half = {"calm": open_eye,
            "cheerful": line("M4,2.5Q6.8,-2.5 9.6,2.5", width=2.3),
            "stern": open_eye + line("M3,-1.8L10.5,-4.2", width=2.4)}[mood]
    if lashes:
        half += line("M8.5,0.4L11.3,-0.8", width=1.8)
    cheek = fill(ellipse(10.5, 7, 3, 2), "#F0605A", opacity=0.45 if lashes else 0.25)
    mouth = {"calm": line("M-3,10Q0,12 3,10", LIPS if lashes else INK, 1.8),
             "cheerful": flat("M-3.8,9.4H3.8Q0,16 -3.8,9.4Z", LIPS, 1.3),
             "stern": line("M-3,11.2Q0,9.8 3,11.2", LIPS if lashes else INK, 1.8)}[mood]
    return on_head(pose, pair(pose, half, 2) + pair(pose, cheek, -5) + pose.turn(mouth, move(mouth, 9, 1, 0.8)))


def belt(pose):
    buckle = pose.pick(flat(box(-3, -29.5, 6, 6, 1.5), GOLD, 1.4), "", flat(box(7, -29.5, 4, 6, 1.5), GOLD, 1.4))
    return fill(box(-16, -29, 32, 5), BARK) + buckle


def linen(pose):
    return worn(pose, dress(pose, part(trunk_outline(pose), CREAM, belt(pose)), CREAM))


def face(pose, mood, lashes=False):
    """The one layer of a person that is never tinted, so it also carries the shirt and belt seen through clothes."""
    return linen(pose) + features(pose, mood, lashes)
