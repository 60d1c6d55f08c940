"""Drawing in the storybook style. Outlines are path data; drawings are pieces of SVG, put together with +."""

import hashlib
import math
import subprocess
from pathlib import Path

from kit.palette import INK, highlight, shade

OUTLINE = 3


def _points(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def _attributes(attributes):
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())


# Outlines


def polygon(*points):
    return f"M{_points(points)}Z"


def polyline(*points):
    return f"M{_points(points)}"


def ellipse(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx:.2f},{y:.2f}a{rx},{ry} 0 1 1 {2 * rx},0a{rx},{ry} 0 1 1 {-2 * rx},0Z"


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    w, h, arc = width - 2 * r, height - 2 * r, f"a{r},{r} 0 0 1 "
    return f"M{x + r},{y}h{w}{arc}{r},{r}v{h}{arc}{-r},{r}h{-w}{arc}{-r},{-r}v{-h}{arc}{r},{-r}Z"


def blob(*points):
    """A smooth closed curve through the points."""
    data = f"M{_points(points[:1])}"
    for i in range(len(points)):
        a, b, c, d = (points[(i + k) % len(points)] for k in (-1, 0, 1, 2))
        leaving = (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        arriving = (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
        data += f"C{_points([leaving, arriving, c])}"
    return data + "Z"


def star(x, y, outer, inner, tips=5, turn=0):
    corners = (((outer, inner)[i % 2], math.radians(turn) + i * math.pi / tips) for i in range(2 * tips))
    return polygon(*((x + r * math.sin(angle), y - r * math.cos(angle)) for r, angle in corners))


# Drawings


def fill(outline, colour, **attributes):
    return f'<path d="{outline}" fill="{colour}"{_attributes(attributes)}/>'


def stroke(outline, colour=INK, width=OUTLINE, **attributes):
    return fill(outline, "none", stroke=colour, stroke_width=width, **attributes)


def flat(outline, colour, width=OUTLINE):
    """One colour in an ink line: for what is too small to be shaded."""
    return fill(outline, colour, stroke=INK, stroke_width=width)


def rod(outline, colour, thickness, width=OUTLINE):
    """A thick line in an ink line: a limb, a handle, a rope."""
    return stroke(outline, INK, thickness + 2 * width) + stroke(outline, colour, thickness)


def clip(outline, drawing):
    name = "c" + hashlib.md5(outline.encode()).hexdigest()[:10]
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def solid(outline, colour, depth=4, detail="", width=OUTLINE):
    """A shape lit from the upper left: a rim of light, a band of shade `depth` wide, and `detail` kept inside it."""
    lit = move(fill(outline, colour), depth * 0.7, depth * 0.7)
    unshaded = clip(outline, fill(outline, highlight(colour)) + move(lit, depth * 0.9, depth * 0.6))
    inside = fill(outline, shade(colour)) + move(unshaded, -depth, -depth * 0.7)
    return clip(outline, inside + detail) + stroke(outline, width=width)


def shadow(x, y, rx, ry, opacity=0.25):
    return fill(ellipse(x, y, rx, ry), "#1F2A14", opacity=opacity)


def glow(x, y, radius, colour, opacity=0.7):
    name = "g" + colour[1:]
    stops = f'<stop stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(ellipse(x, y, radius), f"url(#{name})", opacity=opacity)


def group(drawing, **attributes):
    return f"<g{_attributes(attributes)}>{drawing}</g>"


def move(drawing, x=0, y=0, scale=1, turn=0, flip=False):
    """Mirrors, scales and turns (degrees, clockwise) about the origin, then puts the origin at x, y."""
    return group(drawing, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale} {scale})")


# Files


def document(width, height, drawing):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
            f'stroke-linejoin="round" stroke-linecap="round">{drawing}</svg>')


def save(path, width, height, drawing, size=None):
    """Renders the drawing to PNG, at `size` pixels across when given (the drawing scaled to fit), else at its own."""
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    scale = ["--width", str(size), "--height", str(size)] if size else []
    subprocess.run(["rsvg-convert", "--unlimited", *scale, "--output", path],
                   input=document(width, height, drawing).encode(), check=True)


def save_vector(path, width, height, drawing):
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text(document(width, height, drawing) + "\n")


def save_sheet(path, width, height, rows):
    """`rows` is a list of lists of drawings, each cut to its cell of that size. A strip has one row."""
    cells = "".join(move(clip(box(0, 0, width, height), drawing), column * width, row * height)
                    for row, drawings in enumerate(rows) for column, drawing in enumerate(drawings))
    save(path, width * len(rows[0]), height * len(rows), cells)
