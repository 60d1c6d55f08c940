"""The game's colours. Each has one shade and one highlight, made the same way for all."""

INK = "#33261F"
DARK_WOOD = "#3D2F28"
BARK = "#6A4228"
WOOD = "#8A5A36"
EARTH = "#C4A06A"
PLASTER = "#EFDCB4"
CREAM = "#FFF6DC"
GOLD = "#F2C14E"
BRASS = "#C9973F"
RED = "#C2563C"
DARK_RED = "#8A3627"
PURPLE = "#7B639C"
BLUE = "#3F78C4"
WATER = "#5AA9C9"
PINE = "#2B5F47"
LEAF = "#5A9C45"
GRASS = "#7FAE52"
SLATE = "#737A85"
STONE = "#9AA0A6"
STEEL = "#C3C7C8"


def mix(a, b, amount):
    """From colour a (0) to colour b (1)."""
    channels = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * amount):02X}" for x, y in channels)


def shade(colour):
    return mix(colour, "#2E1F3A", 0.26)


def highlight(colour):
    return mix(colour, CREAM, 0.36)
