"""The Ondrak: salamander kin with embers under their skin."""

from figures import weapons
from figures.gaits import Biped, Quadruped, hover, profile_wings, wings
from figures.rig import ball, bead, both, cloud, cross_eye, dot, line, pair, part, patch
from figures.sky import dragon_head
from figures.summons import EMBER, FLAME
from kit.svg import blob, ellipse, fill, glow, move

SCALE = "#DB4F2E"
LAVA_HIDE = "#A8382A"
BASALT = "#4A3A40"


def _flame(x, y, size, turn=0):
    tongue = "M0,2Q-8,0 -5,-8L-3,-6Q-3,-12 2,-16Q2,-10 5,-7Q8,0 0,2Z"
    return move(fill(tongue, FLAME, stroke="#8A2A18", stroke_width=1.8 / size)
                + move(fill(tongue, EMBER), 0, -0.5, 0.55),
                x, y, size, turn)


def ember_newt(pose):
    belly = pose.pick(fill(ellipse(0, -20, 6, 10), EMBER), dot(-3, -28, 2, BASALT) + dot(4, -24, 2, BASALT),
                      fill(ellipse(8, -20, 5, 10), EMBER))
    tip = pose.pick(23, -23, -26)
    tail = (_flame(tip, -22 + pose.step, 0.8, 10 * pose.step)
            + part(f"M0,-22Q{tip * 0.7},-10 {tip},{pose.step - 24}Q{tip},-2 0,-11Z", SCALE, depth=2))
    gills = patch("M9,-5L18,-12L16,-5L21,-3L16,1L18,6L9,4Z", FLAME)
    if pose.side:
        head = (move(gills, 3, flip=True) + part(blob((-10, 0), (-2, -10), (9, -7), (19, 0), (15, 7), (-3, 9)), SCALE)
                + move(cross_eye(0, 0), 6, -3, flip=True) + line("M5,4Q11,5 18,3", width=1.6))
    else:
        marks = both(cross_eye(6.5, -2) + dot(1.8, 2.5, 0.8)) + line("M-8,5Q0,8 8,5", width=1.6)
        head = (both(gills) + ball(0, 0, 13.5, 10.5, SCALE)
                + (marks if pose.front else dot(-4, -3, 2.2, BASALT) + dot(4, 1, 2, BASALT)))
    return Biped(SCALE, (6, 12), (8, 29), (21, 21), 4, 3.5, 3.2, lean=30).draw(
        pose, ball(0, -22, 10, 13, SCALE, belly), move(_flame(0, -8, 0.7) + head, pose.turn(0, 1), -42),
        move(weapons.spear(BASALT), scale=0.68), tail)


def cinder_moth(pose):
    wing = (_flame(19, -11, 0.7, 40) + _flame(13, 12, 0.55, 140)
            + part("M0,0Q18,0 17,11Q8,19 0,4Z", SCALE, dot(10, 8, 2.4, EMBER), 2)
            + part("M0,0Q6,-17 25,-14Q28,0 0,3Z", FLAME, line("M25,-15Q27,-2 14,2", BASALT, 6)
                   + bead(14, -7, 3.8, EMBER) + dot(14, -7, 1.5), 2))
    feeler = line("M2,-38Q4,-47 10,-48M4,-43l4,1M6,-46l4,1", width=1.8)
    abdomen = ball(0, -19, 5.5, 10, BASALT, line("M-6,-19H6M-6,-14H6", FLAME))
    eyes = "" if pose.back else pair(pose, cross_eye(3.4, -34.5, 0.7))
    head = pair(pose, feeler) + cloud([(-3, -28, 3.5), (3, -28, 3.5)], "#D8C4B0") + ball(0, -35, 7.5, 6, BASALT) + eyes
    if pose.side:
        far, near = profile_wings(pose, wing, 4, -27, 24)
        moth = far + move(move(abdomen, 0, 27), 6, -25, turn=65) + near + move(head, 12, 4)
    else:
        moth = wings(pose, wing, 2, -28, 22) + abdomen + head
    return hover(pose, glow(0, -28, 28, FLAME, 0.6) + moth, 11)


def _crag(x, y, size, turn=0):
    return move(part("M-10,5L-6,-12L1,-21L10,5Z", BASALT, line("M1,5L-1,-3L2,-9", FLAME), 2), x, y, size, turn)


def _veins(outline):
    return line(outline, FLAME, 4.5) + line(outline, EMBER, 1.6)


def ondrak_drake(pose):
    head, swish = dragon_head(pose, LAVA_HIDE, BASALT, EMBER), 5 * pose.step
    if pose.side:
        crags = "".join(_crag(*crag) for crag in ((-55, -52, 0.7, -25), (-39, -66, 1, -35), (-20, -78, 1.3, -18),
                                                  (2, -82, 1.4, -5), (21, -84, 1, -20)))
        marks = (line("M48,-66Q36,-22 -34,-24", "#F2A04A", 17)
                 + line("M34,-50l12,7M22,-39l8,11M6,-34l3,12M-10,-32v12", LAVA_HIDE)
                 + _veins("M-34,-60l9,7l-3,10M-25,-53l13,-4l7,10M-12,-57l3,-12M8,-70l7,9l-4,10"))
        trunk = part(f"M30,-92L54,-72Q46,-24 4,-22Q-30,-20 -46,-32Q-80,-30 -75,{swish - 76}Q-68,-48 -50,-56"
                     "Q-28,-84 6,-82Q20,-82 30,-92Z", LAVA_HIDE, marks, 6)
        body = _flame(-74, swish - 72, 1.6) + crags + trunk + move(head, 41, -84, 1.15)
    else:
        crags = both(_crag(33, -66, 1, 50) + _crag(21, -82, 1.2, 25)) + _crag(0, -92, 1.5)
        chest = fill(ellipse(0, -32, 22, 22), "#F2A04A") + line("M-22,-38q22,8 44,0M-22,-29q22,8 44,0", LAVA_HIDE)
        trunk = ball(0, -56, 39, 36, LAVA_HIDE, both(_veins("M36,-62l-9,4l2,11l-7,6M27,-58l-7,-12"))
                     + (chest if pose.front else ""))
        tail = (_flame(60 + swish, -48, 1.6, swish * 2)
                + part(f"M-12,-48Q-14,-8 26,-12Q62,-16 {60 + swish},-52Q46,-28 26,-31Q12,-32 12,-48", LAVA_HIDE,
                       depth=4))
        body = pose.pick(move(tail, 0, -10) + crags + trunk + move(head, pose.step, -70, 1.4),
                         move(head, 0, -92, 1.15) + both(_crag(33, -66, 1, 50)) + trunk + tail
                         + _crag(0, -78, 1.2) + _crag(0, -58, 1.1) + _crag(0, -40, 0.8), "")
    return Quadruped(LAVA_HIDE, BASALT, 27, 27, 28, 17, claws=True).draw(pose, body)
