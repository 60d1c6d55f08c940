"""Hair and beards, drawn about the centre of the head."""

from figures.body import on_head
from figures.rig import TINTED, ball, bead, both, cloud, line, pair, part, patch
from kit.palette import shade
from kit.svg import box, move

_DOME = "M-17,1C-21,-24 21,-24 17,1"
_NAPE = _DOME + "Q15,9 9,12L5,10L0,13L-5,10L-9,12Q-15,9 -17,1Z"
_PROFILE = "M15,-6C16,-22 -21,-24 -18,1Q-17,9 -11,12L-8,7Q-9,-2 -1,-2L2,2L4,-5Q10,-4 15,-6Z"
_PARTED = _DOME + "L15,3Q12,-6 0,-10Q-12,-6 -15,3Z"


def _locks(outline, colour):
    strands = line("M-3,-16Q-10,-13 -12,-7M4,-16Q10,-13 12,-8", shade(colour), 1.8)
    return part(outline, colour, strands)


def _braid(x, y, colour, sway, knots=3):
    plait = "".join(ball(0, 5.5 * i, 4 - 0.3 * i, 3.8, colour) for i in reversed(range(knots)))
    return move(move(patch("M0,-3L3.5,5H-3.5Z", colour), 0, 5.5 * knots - 1) + plait, x, y, turn=sway)


def none(pose, colour=TINTED):
    return ""


def short(pose, colour=TINTED):
    fringe = _DOME + "L14,0L12,-6Q2,-4 -6,-9Q-9,-5 -13,-5L-14,0Z"
    return on_head(pose, _locks(pose.pick(fringe, _NAPE, _PROFILE), colour))


def tousled(pose, colour=TINTED):
    crown = "M-16,2L-20,-5L-17,-7L-19,-14L-12,-14L-10,-20L-4,-17L2,-22L6,-17L14,-19L14,-13L20,-11L17,-6"
    rest = pose.pick("L19,-2L15,2L12,-6L8,-3L4,-8L-1,-3L-5,-8L-10,-4L-13,-6Z",
                     "L19,0L15,5L14,11L8,9L4,14L0,10L-5,14L-8,9L-14,10Z",
                     "L11,-6L8,-3L4,-6L2,1L-1,-2Q-9,-2 -8,7L-11,13L-13,8L-19,8Z")
    return on_head(pose, _locks(crown + rest, colour))


def topknot(pose, colour=TINTED):
    knot = move(ball(0, -4, 5.5, 4.5, colour) + patch(box(-3.5, -1, 7, 4), shade(colour)), pose.turn(0, -4), -18)
    swept = _DOME + "L14,0Q14,-9 7,-10L0,-7L-7,-10Q-14,-9 -14,0Z"
    return on_head(pose, knot + _locks(pose.pick(swept, _NAPE, _PROFILE), colour))


def bob(pose, colour=TINTED):
    bell = "M-18,12C-27,-28 27,-28 18,12"
    outline = pose.pick(bell + "Q14,15 11,13Q15,4 12,-5H6L4,-8L3,-5H-12Q-15,4 -11,13Q-14,15 -18,12Z",
                        bell + "Q0,19 -18,12Z", "M16,-5C16,-24 -26,-27 -19,12Q-8,18 2,13Q0,4 4,-5Z")
    return on_head(pose, _locks(outline, colour))


def long(pose, colour=TINTED):
    sway = 2 * pose.step
    fall = "M-19,19C-18,8 -24,-19 0,-19C24,-19 18,8 19,19"
    outline = pose.pick(fall + "L14,24Q10,17 13,8Q14,-3 5,-10Q-2,-3 -13,-2Q-14,5 -13,8Q-10,17 -14,24Z",
                        fall + f"L{13 + sway},29L7,26L{sway},32L-7,26L{sway - 13},29Z",
                        f"M16,-5C15,-24 -21,-24 -19,2Q-18,14 {-22 - abs(sway)},25L-15,24L-11,29Q-1,16 1,-3Q9,-3 16,-5Z")
    return on_head(pose, _locks(outline, colour))


def braids(pose, colour=TINTED):
    sway = 10 * pose.step
    plaits = pose.turn(_braid(-14, 10, colour, sway) + _braid(14, 10, colour, sway), _braid(-12, 11, colour, 15 + sway))
    parting = line("M0,-17V11", shade(colour)) if pose.back else ""
    return on_head(pose, plaits + _locks(pose.pick(_PARTED, _NAPE, _PROFILE), colour) + parting)


def bun(pose, colour=TINTED):
    coil = ball(0, 0, 8, 7, colour, line("M-4,1Q0,-5 4,0", shade(colour)))
    cap = _locks(pose.pick(_PARTED, _NAPE, _PROFILE), colour)
    return on_head(pose, pose.pick(move(coil, 0, -18) + cap, cap + move(coil, 0, -9), move(coil, -17, -10) + cap))


def behind_neck(pose, length):
    """What shows of loose hair between the head and the shoulders."""
    return on_head(pose, part(box(-17, 0, 34, length, 5), shade(TINTED))) if pose.front else ""


def moustache(pose, colour=TINTED):
    half = patch("M0,7.5Q5,5.5 8,8Q10,9 12,7Q11,13 5,12Q1,11.5 0,9.5Z", colour)
    return "" if pose.back else on_head(pose, pose.turn(both(half), move(half, 16, flip=True)))


def _beard(pose, colour, chin):
    outline = pose.turn(f"M-15.5,3Q-16,{chin - 4} 0,{chin}Q16,{chin - 4} 15.5,3Q11,9 5,8.5H-5Q-11,9 -15.5,3Z",
                        f"M1,3Q-1,{chin - 4} 12,{chin}Q18,15 16,8.5Q6,10 4,3Z")
    strands = pair(pose, line(f"M7,13L5,{chin - 4}", shade(colour), 1.6), 1)
    return part(outline, colour, strands, 2) + line(pose.turn("M-2.5,12H2.5", "M12,12H16"))


def short_beard(pose, colour=TINTED):
    return "" if pose.back else on_head(pose, _beard(pose, colour, 19))


def braided_beard(pose, colour=TINTED):
    plait = _braid(pose.turn(0, 12), 24, colour, 8 * pose.step, 2)
    return "" if pose.back else on_head(pose, plait + _beard(pose, colour, 24)) + moustache(pose, colour)


def _tail(colour, length, band=True):
    """A lock tied at the origin, hanging down."""
    lock = part(f"M-4,0Q-7.5,{length * 0.55} 0,{length}Q7.5,{length * 0.55} 4,0Z", colour,
                line(f"M0,3Q-1.5,{length * 0.5} 0,{length - 3}", shade(colour), 1.6), 2)
    return lock + (patch(box(-4.5, -1.5, 9, 4, 1.5), shade(shade(colour))) if band else "")


_SLICKED = _DOME + "L14,2Q13,-9 0,-11Q-13,-9 -14,2Z"


def curly(pose, colour=TINTED):
    puffs = pose.pick([(-13, -7, 6), (-8, -14, 6.5), (0, -17, 7), (8, -14, 6.5), (13, -7, 6), (0, -10, 5)],
                      [(-13, -7, 6.5), (0, -14, 7.5), (13, -7, 6.5), (-12, 4, 6.5), (0, 2, 7.5), (12, 4, 6.5),
                       (-5, 10, 5.5), (5, 10, 5.5)],
                      [(-12, -5, 6.5), (-13, 5, 6), (-4, -13, 7), (6, -15, 6.5), (12, -11, 5.5), (-6, 2, 5.5)])
    return on_head(pose, cloud(puffs, colour))


def ponytail(pose, colour=TINTED):
    sway = 8 * pose.step
    cap = _locks(pose.pick(_SLICKED, _NAPE, _PROFILE), colour)
    tail = pose.pick(move(_tail(colour, 15, False), -15, 2, turn=38 + sway), move(_tail(colour, 16), 0, 6, turn=sway),
                     move(_tail(colour, 15), -15, -1, turn=30 + sway))
    burns = both(patch("M13,-1L16,-1L15.5,7L13.5,6Z", colour)) if pose.front else ""
    return on_head(pose, cap + burns + tail if pose.back else tail + cap + burns)


def crest(pose, colour=TINTED):
    """Shaved, but for a ridge of spikes from the brow to the nape."""
    ridge = pose.pick("M-6,-13L-5,-22L-2,-19L0,-28L2,-19L5,-22L6,-13Q0,-10 -6,-13Z",
                      "M-6,-14L-5,-22L0,-27L5,-22L6,-14L5,6L0,9L-5,6Z",
                      "M13,-11L15,-20L8,-17L6,-26L1,-19L-4,-27L-7,-17L-14,-21L-12,-11L-19,-10L-16,-2Q-4,-16 13,-11Z")
    return on_head(pose, part(ridge, colour, depth=1.5))


def high_ponytail(pose, colour=TINTED):
    sway = 9 * pose.step
    cap = _locks(pose.pick(_SLICKED, _NAPE, _PROFILE), colour)
    knot = bead(pose.turn(0, -6), -18, 4, shade(colour))
    tail = pose.pick("", move(_tail(colour, 28, False), 0, -14, turn=sway),
                     move(_tail(colour, 26, False), -8, -16, turn=55 + sway))
    return on_head(pose, cap + tail + knot if pose.back else tail + cap + knot)


def high_ponytail_behind(pose):
    """The tail of the high ponytail as it shows past the head from the front."""
    tail = "M4,-15Q20,-20 22,-4Q23,8 18,16Q17,4 13,-2Q11,-8 4,-10Z"
    return on_head(pose, part(tail, TINTED, depth=2)) if pose.front else ""


def curls(pose, colour=TINTED):
    puffs = pose.pick([(-16, -4, 6.5), (-17, 8, 6), (-11, -13, 7), (0, -17, 7.5), (11, -13, 7), (16, -4, 6.5),
                       (17, 8, 6)],
                      [(-14, -8, 8), (0, -14, 8), (14, -8, 8), (-15, 6, 7.5), (0, 4, 8), (15, 6, 7.5), (-9, 17, 6.5),
                       (9, 17, 6.5), (0, 18, 6.5)],
                      [(-2, -16, 7.5), (8, -13, 6), (-12, -10, 7.5), (-16, 2, 7), (-14, 14, 6.5), (-5, 14, 6),
                       (-6, 3, 6)])
    return on_head(pose, cloud(puffs, colour))


def curls_behind(pose):
    return on_head(pose, cloud([(-13, 11, 7), (0, 14, 7), (13, 11, 7)], shade(TINTED))) if pose.front else ""


def pigtails(pose, colour=TINTED):
    """Two bunches tied low at the sides, swinging out."""
    sway = 6 * pose.step
    cap = _locks(pose.pick(_PARTED, _NAPE, _PROFILE), colour)
    bunch = move(_tail(colour, 19), 15, 3, turn=-38 + sway)
    return on_head(pose, cap + pose.turn(both(bunch), move(_tail(colour, 19), -15, 3, turn=38 + sway)))
