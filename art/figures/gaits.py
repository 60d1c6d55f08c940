"""How creatures get about: on two legs, on four, or on wings."""

from dataclasses import dataclass

from figures.rig import ball, both, flip, limb, line, part, patch, tusk
from kit.palette import shade
from kit.svg import box, move, shadow


@dataclass(frozen=True)
class Biped:
    """The limbs of a creature that walks upright. Points are (distance from the middle, height)."""

    skin: str
    hip: tuple
    shoulder: tuple
    hand: tuple
    leg: float  # thicknesses
    arm: float
    fist: float
    sleeve: str = ""
    lean: float = 20  # of the weapon in profile, in degrees; a negative one rests it on the shoulder

    def draw(self, pose, trunk, head, weapon="", rear=""):
        """`rear` is what grows on its back."""
        armed, free = self._arm(pose, 1, weapon), self._arm(pose, -1)
        layers = pose.pick(rear + flip(self._arm(pose, 1)) + free + trunk + head + flip(self._grip(pose, 1, weapon)),
                           armed + flip(free) + head + trunk + rear,
                           free + rear + trunk + head + armed)
        width = self.hand[0] * 0.9
        return shadow(0, -width * 0.2 + 2, width, width * 0.2 + 3.5) + self._legs(pose) + move(layers, 0, pose.bob)

    def _legs(self, pose):
        (stance, height), size = self.hip, self.leg * 0.5 + 2.5
        drawing = ""
        for side in (-1, 1):
            stride = side * pose.step
            colour = shade(self.skin) if pose.side and side < 0 else self.skin
            if pose.side:
                top, x, y = -side * stance * 0.25, stride * height * 0.6 or -side * stance * 0.4, -abs(stride) * 2
                foot = part(f"M{-size},0V{-size}Q{size * 1.7},{-size * 1.6} {size * 1.7},0Z", colour, depth=1.5)
                foot = move(foot, x, y, turn=-16 * stride)
            else:
                top, x, y = side * stance, side * stance, {0: 0, 1: 2, -1: -height * 0.3}[stride]
                toes = line(f"M{-size / 3},0v{-size / 2}M{size / 3},0v{-size / 2}", width=1.5) if pose.front else ""
                foot = move(part(f"M{-size - 1},0C{-size - 2},{-size * 1.6} {size + 2},{-size * 1.6} {size + 1},0Z",
                                 colour, toes, 1.5), x, y)
            drawing += limb(f"M{top},{-height}L{x},{y - size}", colour, self.leg) + foot
        return drawing

    def _hand_at(self, pose, side):
        x, height = self.hand
        swing = side * pose.step
        if pose.side:
            return x * (0.4 - 0.22 * swing if side > 0 else 0.1 - 0.55 * swing), -height
        return x, -height - swing * height * 0.12

    def _grip(self, pose, side, weapon):
        x, y = self._hand_at(pose, side)
        colour = shade(self.skin) if pose.side and side < 0 else self.skin
        size = self.fist
        fingers = "".join(f"M{x + size * across},{y + size * 0.2}v{size}" for across in (-0.45, 0, 0.45))
        fist = ball(x, y, size, size, colour, line(fingers, width=1.6) if size > 5 else "")
        return move(weapon, x, y, turn=pose.turn(0, self.lean)) + fist

    def _arm(self, pose, side, weapon=""):
        x, y = pose.turn(self.shoulder[0], -self.shoulder[0] * 0.2), -self.shoulder[1]
        hand_x, hand_y = self._hand_at(pose, side)
        elbow = pose.turn(f"{hand_x + 1},{y + 2}", f"{x - 2},{hand_y - 2}")
        bone, colour = f"M{x},{y}Q{elbow} {hand_x},{hand_y}", self.sleeve or self.skin
        light = move(line(bone, colour, self.arm * 0.66), -self.arm * 0.14, -self.arm * 0.1)
        return limb(bone, shade(colour), self.arm) + light + self._grip(pose, side, weapon)


@dataclass(frozen=True)
class Quadruped:
    """Four legs that trot in diagonal pairs."""

    colour: str
    hoof: str
    length: float  # from the middle to a pair of legs, in profile
    stance: float
    height: float
    thickness: float
    claws: bool = False

    def draw(self, pose, body):
        if pose.side:
            legs = "".join(self._leg(end * self.length + 2.5 * side, end * side * pose.step * self.height * 0.42, 0,
                                     side > 0) for side in (1, -1) for end in (-1, 1))
        else:
            legs = "".join(self._leg(side * (self.stance - 2.5 * far), 0,
                                     4 * far + self.height * 0.3 * (side * pose.step == (1 if far else -1)), far)
                           for far in (True, False) for side in (-1, 1))
        width = pose.turn(self.stance, self.length) * 1.3 + 9
        return shadow(0, -2, width, 7) + legs + move(body, 0, pose.bob * 1.5)

    def _leg(self, x, reach, lift, far):
        colour, half = shade(self.colour) if far else self.colour, self.thickness / 2 + 1.3
        y = -lift - abs(reach) * 0.2
        foot = patch(box(-half, -half - 1, 2 * half, half + 1.5, half / 2), self.hoof)
        if self.claws:
            foot += "".join(tusk(half * across, -5, 1.1, 180) for across in (-0.6, 0, 0.6))
        hoof = move(foot, x + reach, y, turn=-reach / self.height * 50)
        return limb(f"M{x},{-self.height - 4}L{x + reach * 0.85},{y - half - 1}", colour, self.thickness) + hoof


def wings(pose, wing, x, y, beat=28):
    """A right wing, rooted on the origin, beating on both sides of a body."""
    return both(move(wing, x, y, turn=-beat * pose.step))


def profile_wings(pose, wing, x, y, beat=28):
    """The far and the near wing in profile: they sweep back, and the body goes between them."""
    angle = -18 - beat * pose.step
    return (move(flip(move(wing, scale=0.85, turn=angle - 32)), x + 3, y), move(flip(move(wing, turn=angle)), x, y))


def hover(pose, drawing, shadow_width):
    return shadow(0, 0, shadow_width, min(5.5, shadow_width * 0.35), 0.2) + move(drawing, 0, 1.5 * pose.step)
