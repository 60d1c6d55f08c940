"""Poses, and the drawing tools of everything that walks or flies.

A figure is a function from a Pose to a drawing. It stands on the origin, and its side view faces right.
"""

import hashlib
import re
from dataclasses import dataclass

from kit.palette import CREAM, INK, highlight, shade
from kit.svg import blob, box, clip, ellipse, fill, flat, group, move, polygon, rod, save_sheet, stroke

LINE = 2.4
GROUND = 6  # room under the feet for the shadow and the leading foot
WHITE = "#FFFFFF"
TINTED = "#F2F2F2"

# Shading is shifted by signs that stay open until a sheet is saved, so that mirrored parts are still lit from the left.
_SWAP_SIGNS = str.maketrans("→←", "←→")
_SETTLE_SIGNS = str.maketrans({"→": "", "←": "-"})


@dataclass(frozen=True)
class Pose:
    view: str
    step: int  # 0 standing, 1 and -1 the two strides

    front = property(lambda self: self.view == "front")
    back = property(lambda self: self.view == "back")
    side = property(lambda self: self.view == "side")
    bob = property(lambda self: -2 * abs(self.step))

    def pick(self, front, back, side):
        return {"front": front, "back": back, "side": side}[self.view]

    def turn(self, facing, side):
        """For what has the same outline from the front and from the back."""
        return side if self.side else facing


def save_figure(path, width, height, figure):
    rows = [[figure(Pose(view, step)) for step in (0, 1, -1)] for view in ("front", "back", "side")]
    rows.insert(2, [flip(cell) for cell in rows[2]])
    placed = [[move(cell, width / 2, height - GROUND).translate(_SETTLE_SIGNS) for cell in row] for row in rows]
    save_sheet(path, width, height, placed)


def still(figure, view="front"):
    """The figure standing, for use in a larger picture. Besides the three views, "left" is the side one mirrored."""
    drawing = flip(figure(Pose("side", 0))) if view == "left" else figure(Pose(view, 0))
    return drawing.translate(_SETTLE_SIGNS)


def flip(drawing):
    return move(drawing.translate(_SWAP_SIGNS), flip=True)


def both(drawing):
    return flip(drawing) + drawing


def pair(pose, drawing, forward=0):
    """A feature drawn on the right half: two from the front or the back, one in profile."""
    return move(drawing, forward) if pose.side else both(drawing)


def squeeze(drawing, across, down=1):
    return group(drawing, transform=f"scale({across} {down})")


def behind(drawing, cover):
    """The drawing without what `cover` would hide: how an upper layer passes under a lower one."""
    name = "m" + hashlib.md5(cover.encode()).hexdigest()[:10]
    silhouette = re.sub(r'"#[0-9A-F]{6}"', '"black"', cover)
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-120" y="-210" width="240" height="320">'
            f'{fill(box(-120, -210, 240, 320), "white")}{silhouette}</mask>{group(drawing, mask=f"url(#{name})")}')


def _mirrored(points):
    return [*points, *((-x, y) for x, y in reversed(points) if x)]


def round_shape(*right_half):
    return blob(*_mirrored(right_half))


def sharp_shape(*right_half):
    return polygon(*_mirrored(right_half))


def part(outline, colour, detail="", depth=3):
    """A shaded shape in an ink line, with `detail` kept inside it."""
    light = WHITE if colour == TINTED else highlight(colour)
    lit = group(fill(outline, colour), transform=f"translate(→{depth * 1.6:.1f} {depth * 1.3:.1f})")
    unshaded = group(clip(outline, fill(outline, light) + lit), transform=f"translate(←{depth} {-depth * 0.7:.1f})")
    return clip(outline, fill(outline, shade(colour)) + unshaded + detail) + stroke(outline, width=LINE)


def ball(x, y, rx, ry, colour, detail=""):
    return part(ellipse(x, y, rx, ry), colour, detail, round(min(rx, ry, 26) * 0.2, 1))


def patch(outline, colour):
    return flat(outline, colour, 2)


def bead(x, y, radius, colour):
    return patch(ellipse(x, y, radius), colour)


def dot(x, y, radius, colour=INK):
    return fill(ellipse(x, y, radius), colour)


def line(outline, colour=INK, width=2):
    return stroke(outline, colour, width)


def limb(outline, colour, thickness):
    return rod(outline, colour, thickness, LINE - 0.2)


def cloud(puffs, colour):
    """Balls (x, y, radius) melted into one outline: wool, moss, curls."""
    rim = "".join(dot(x, y, r + LINE) for x, y, r in puffs)
    return rim + "".join(dot(x, y, r, shade(colour)) + dot(x - r * 0.1, y - r * 0.14, r * 0.84, colour)
                         + fill(ellipse(x - r * 0.3, y - r * 0.42, r * 0.38, r * 0.26), highlight(colour))
                         for x, y, r in puffs)


def eye(x, y, size=1):
    return move(fill(ellipse(0, 0, 2.2, 2.9), INK) + dot(-0.6, -1.1, 0.9, WHITE), x, y, size)


def cross_eye(x, y, size=1, colour="#FFD84A"):
    """The right eye of a frown."""
    return move(flat("M-3.5,0L4.5,-3.5Q5.5,3.5 0.5,3.5Q-3,3.5 -3.5,0Z", colour, 1.5) + dot(0, 1, 1.4)
                + line("M-4.5,0L5.5,-4.4", width=2.4), x, y, size)


def tusk(x, y, size=1, turn=0):
    return move(flat("M-2.3,0Q-2,-4 0.8,-7Q2.6,-3 2.3,0Z", CREAM, 1.4), x, y, size, turn)
