"""What several icons share, with the finer line that their size asks for."""

from kit import svg
from kit.palette import CREAM, highlight, shade
from kit.svg import fill, move, polygon, star, stroke

LINE = 2.2
ICE, VIOLET, FLAME, BONE, LEATHER, IRON = "#9FE0F0", "#8C7BE8", "#F08A2E", "#F1E6C8", "#A8683A", "#8F98A3"


def body(outline, colour, detail="", depth=3):
    return svg.solid(outline, colour, depth, detail, LINE)


def small(outline, colour):
    return svg.flat(outline, colour, 1.7)


def stick(outline, colour, thickness):
    return svg.rod(outline, colour, thickness, 2) + move(stroke(outline, highlight(colour), thickness / 3), -thickness / 5, -0.4)


def seam(outline, colour, width=1.5):
    return stroke(outline, shade(shade(colour)), width)


def shine(outline, width=2.5):
    return stroke(outline, CREAM, width, opacity=0.85)


def twinkle(x, y, size=5, colour=CREAM):
    return fill(star(x, y, size, size * 0.3, 4), colour)


def gem(x, y, size, colour):
    facet = polygon((x, y - size), (x - size * 0.8, y), (x, y + size * 0.1))
    return small(polygon((x, y - size), (x + size * 0.8, y), (x, y + size), (x - size * 0.8, y)), colour) + fill(facet, CREAM, opacity=0.6)


def slanted(drawing):
    """Lays something drawn upright, up to 76 long, along the icon's diagonal."""
    return move(drawing, turn=45)


def both_sides(drawing):
    return drawing + move(drawing, flip=True)
