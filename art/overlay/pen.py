"""SVG fragments as strings, limited to what the game's rasteriser draws: shapes, paths and gradients."""

import math

INK = "#33261f"
WOOD_DARK, WOOD, WOOD_LIGHT = "#6a4228", "#8a5a36", "#c4a06a"
PARCHMENT, CREAM, SKIN, SKIN_SHADE = "#efdcb4", "#fff6dc", "#f2c29b", "#dba077"
GOLD, GOLD_DARK = "#f2c14e", "#c9973f"
RED, RED_DARK, RED_LIGHT = "#c2563c", "#8a3627", "#e07f5f"
PURPLE, PURPLE_DARK, PURPLE_LIGHT = "#7b639c", "#5d4a7c", "#a690c4"
BLUE, BLUE_DARK, SKY = "#3f78c4", "#2f5b9a", "#5aa9c9"
GREEN_DARK, GREEN, GREEN_LIGHT = "#3f7a3a", "#5a9c45", "#8cc45c"
STONE_DARK, STONE, STONE_LIGHT, STEEL = "#737a85", "#9aa0a6", "#c3c7c8", "#e6eaee"

OUTLINE = 3


def _number(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def tag(name, body="", **attributes):
    text = " ".join(f'{key.replace("_", "-")}="{_number(value)}"' for key, value in attributes.items())
    return f"<{name} {text}>{body}</{name}>" if body else f"<{name} {text}/>"


def _shape(name, fill, outline, style, **geometry):
    if outline:
        style = {"stroke": INK, "stroke_width": outline, **style}
    return tag(name, **geometry, fill=fill, **style)


def path(d, fill, outline=OUTLINE, **style):
    return _shape("path", fill, outline, style, d=d)


def rect(x, y, width, height, fill, radius=0, outline=OUTLINE, **style):
    return _shape("rect", fill, outline, style, x=x, y=y, width=width, height=height, rx=radius)


def circle(x, y, radius, fill, outline=OUTLINE, **style):
    return _shape("circle", fill, outline, style, cx=x, cy=y, r=radius)


def ellipse(x, y, rx, ry, fill, outline=OUTLINE, **style):
    return _shape("ellipse", fill, outline, style, cx=x, cy=y, rx=rx, ry=ry)


def line(d, colour=INK, width=2, **style):
    return tag("path", d=d, fill="none", stroke=colour, stroke_width=width, **style)


def cord(d, colour, width):
    """A thick line with the outline on both sides."""
    return line(d, INK, width + 2 * OUTLINE) + line(d, colour, width)


def shaded(d, fill, shade, shade_colour):
    """An outlined shape with a shade laid inside it."""
    return path(d, fill, 0) + path(shade, shade_colour, 0) + path(d, "none")


def place(*parts, x=0, y=0, scale=1, turn=0, mirror=False):
    sx = -scale if mirror else scale
    transform = f"translate({_number(x)} {_number(y)}) rotate({turn}) scale({_number(sx)} {_number(scale)})"
    return tag("g", "".join(parts), transform=transform)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


class Document:
    """One SVG file, with the gradients that its shapes asked for."""

    def __init__(self):
        self._gradients = {}

    def linear(self, x1, y1, x2, y2, *colours):
        return self._gradient("linearGradient", colours, x1=x1, y1=y1, x2=x2, y2=y2)

    def radial(self, x, y, radius, *colours):
        return self._gradient("radialGradient", colours, cx=x, cy=y, r=radius)

    def _gradient(self, kind, colours, **geometry):
        key = (kind, colours, tuple(geometry.items()))
        return f"url(#g{self._gradients.setdefault(key, len(self._gradients))})"

    def text(self, width, height, parts):
        definitions = []
        for (kind, colours, geometry), number in self._gradients.items():
            last = len(colours) - 1
            stops = "".join(tag("stop", offset=i / last, stop_color=colour) for i, colour in enumerate(colours))
            # The game's rasteriser misreads coordinates relative to a bounding box.
            definitions.append(tag(kind, stops, id=f"g{number}", gradientUnits="userSpaceOnUse", **dict(geometry)))
        drawing = tag("g", "\n".join(["", *parts, ""]), stroke_linejoin="round", stroke_linecap="round")
        body = "\n".join(["", "<defs>", *definitions, "</defs>", drawing, ""])
        return tag("svg", body, xmlns="http://www.w3.org/2000/svg", width=width, height=height) + "\n"
