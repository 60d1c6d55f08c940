"""The wood and metal that carry the emblems: buttons, gauges, frames and windows, from their top-left corner."""

from dataclasses import dataclass

from . import icons
from .pen import (BLUE, CREAM, GOLD, GREEN, GREEN_LIGHT, INK, RED, WOOD_LIGHT, circle, ellipse, line, path, place, polar,
                  rect)

TITLE_BAND = 64


@dataclass(frozen=True)
class Finish:
    """The materials of one edition, each from its lit colour to its shaded one."""
    metal: tuple
    well: tuple
    board: tuple
    card: tuple
    gem: str = ""


BRASS = Finish(("#f7dc8a", "#a5742c"), ("#6b5444", "#3d2f28"), ("#4d3a2e", "#352822"), ("#b9803f", "#74452a"))
JEWELLED = Finish(("#ffe9a0", "#b57d26"), ("#6e5040", "#382823"), ("#4d372c", "#322420"), ("#b87a3c", "#6f3f27"),
                  "#a98bdc")

# Where worn items stand on the inventory's figure: left, top, scale of a 128 button.
WORN_PLACES = ((146, 86, .8), (294, 100, .6), (26, 196, .8), (146, 196, .8), (280, 196, .8), (146, 296, .8),
               (16, 316, .8), (280, 316, .8), (32, 430, .6), (294, 430, .6), (16, 518, .8), (146, 518, .8))


class Workshop:
    """Makes the furniture of one document in one finish."""

    def __init__(self, document, finish):
        self.document = document
        self.finish = finish

    def _metal(self, width, height):
        return self.document.linear(0, 0, width, height, *self.finish.metal)

    def _rivet(self, x, y, radius=3):
        return circle(x, y, radius, self.finish.gem or self.finish.metal[0], 1.5)

    def medallion(self, emblem="", size=128, well=None):
        face = self.document.radial(52, 46, 66, *(well or self.finish.well))
        settings = (polar(54, angle) for angle in (0, 90, 180, 270)) if self.finish.gem else ()
        gems = "".join(self._rivet(64 + x, 63 + y, 4) for x, y in settings)
        return place(circle(64, 66, 61, INK, 0, opacity=0.35), circle(64, 63, 59, self._metal(128, 128), 4),
                     circle(64, 63, 49, face), line("M17 38A53 53 0 0 1 46 13", CREAM, 2.5, opacity=0.8),
                     gems, place(emblem, x=64, y=63, scale=0.98), scale=size / 128)

    def plaque(self, width, height, colours, radius=12, rim=6):
        face = self.document.linear(0, 0, 0, height, *colours)
        inset = 2 + rim
        return (rect(2, 2, width - 4, height - 4, self._metal(width, height), radius)
                + rect(inset, inset, width - 2 * inset, height - 2 * inset, face, radius - rim / 2, 2))

    def tile(self, emblem=""):
        return (self.plaque(128, 128, self.finish.card, 14, 5) + ellipse(64, 64, 48, 48, CREAM, 0, opacity=0.3)
                + place(emblem, x=64, y=64, scale=1.1))

    def card(self):
        """A product stands on the lit upper half; its costs are written on the darker foot."""
        return (self.plaque(128, 192, self.finish.card, 14, 5) + ellipse(64, 68, 50, 50, CREAM, 0, opacity=0.38)
                + path("M8 122Q64 112 120 122V174Q120 184 110 184H18Q8 184 8 174Z", INK, 0, opacity=0.3))

    def trade(self):
        return self.plaque(192, 96, self.finish.card, 14, 5) + place(icons.arrow(0), x=91, y=36, scale=0.4)

    def row(self):
        return (rect(2, 2, 446, 68, self.document.linear(0, 0, 0, 72, *self.finish.well), 10)
                + rect(6, 6, 438, 60, "none", 7, 0, stroke=self.finish.metal[1], stroke_width=1.5))

    def gauge_back(self):
        return circle(64, 64, 60, self.document.radial(52, 46, 70, *self.finish.well), 0)

    def gauge_liquid(self):
        return circle(64, 64, 58, self.document.radial(50, 46, 78, "#ffffff", "#f0f0f0", "#a8a8a8"), 0)

    def gauge_ring(self):
        return (circle(64, 64, 57, "none", 13) + circle(64, 64, 57, "none", 0, stroke=self._metal(128, 128), stroke_width=7)
                + line("M80 22A45 45 0 0 1 104 44", "#ffffff", 5, opacity=0.45))

    def gauge_auto(self):
        studs = "".join(circle(64 + x, 64 + y, 2.5, CREAM, 0) for x, y in (polar(57, a) for a in range(0, 360, 30)))
        return (circle(64, 64, 57, "none", 0, stroke=GREEN_LIGHT, stroke_width=7) + studs
                + circle(110, 110, 15, GREEN) + place(icons.cycle(CREAM), x=110, y=110, scale=0.35))

    def banner(self):
        return (path("M5 10H123V108L64 125L5 108Z", self.document.linear(0, 0, 0, 128, "#a8432f", "#6d2a20"))
                + line("M11 16V103L64 118L117 103V16", self.finish.metal[1], 2)
                + rect(2, 3, 124, 10, self._metal(128, 12), 5))

    def worn_frame(self, hand=None):
        frame = rect(5, 5, 118, 118, "none", 12, 9) + rect(5, 5, 118, 118, "none", 12, 0, stroke=GREEN_LIGHT, stroke_width=4)
        if hand is None:
            return frame
        # The figure faces the player: its left hand is on the right.
        x = 104 if hand == "left" else 24
        return frame + circle(x, 104, 19, BLUE) + place(icons.halt(), x=x, y=104, scale=0.36, mirror=hand == "right")

    def window(self, width, height):
        planks = "".join(line(f"M{x} {TITLE_BAND + 8}V{height - 8}", INK, 2, opacity=0.3) for x in range(80, width - 20, 80))
        band = self.document.linear(0, 0, 0, TITLE_BAND, *self.finish.card)
        return (self.plaque(width, height, self.finish.board, 16, 4) + planks
                + path(f"M7 {TITLE_BAND + 6}V20Q7 7 20 7H{width - 20}Q{width - 7} 7 {width - 7} 20V{TITLE_BAND + 6}Z", band, 0)
                + rect(4, TITLE_BAND + 4, width - 8, 6, self._metal(width, 0), 2, 2)
                + self._rivet(16, height - 16) + self._rivet(width - 16, height - 16))

    def _hollow(self, x, y, width, height):
        return (rect(x, y, width, height, INK, 12, 0, opacity=0.4)
                + rect(x, y, width, height, "none", 12, 0, stroke=self.finish.metal[1], stroke_width=2, opacity=0.6))

    def inventory(self, female):
        places = "".join(self._hollow(x + 3, y + 3, 128 * scale - 6, 128 * scale - 6) for x, y, scale in WORN_PLACES)
        cells = "".join(self._hollow(409 + 134 * column, 81 + 134 * row, 122, 122)
                        for column in range(4) for row in range(4))
        return self.window(950, 630) + place(_figure(female), x=197) + places + cells

    def character_sheet(self):
        return (self.window(964, 818) + self._hollow(8, 248, 468, 562) + self._hollow(482, 248, 472, 562)
                + line("M16 203H948", self.finish.metal[1], 2))


def _figure(female):
    """A standing silhouette around x = 0."""
    if female:
        half = ("M0 96Q40 96 42 142Q44 176 56 196L30 198Q62 204 72 226L124 346Q134 378 112 374L56 268Q40 300 42 326"
                "Q70 400 84 486L46 494L40 580Q66 596 56 608H12L8 498H0Z")
    else:
        half = ("M0 98Q38 98 38 142Q36 172 18 184V196Q74 200 86 226L130 346Q138 380 112 374L64 272L54 346Q62 420 54 490"
                "L50 578Q78 594 68 608H14L10 470L0 400Z")
    side = path(half, WOOD_LIGHT, 0, opacity=0.55)
    return side + place(side, mirror=True)


def move_arrows():
    return "".join(place(place(icons.arrow(0, CREAM, WOOD_LIGHT), x=40, scale=0.55), x=64, y=64, turn=turn)
                   for turn in (0, 90, 180, 270))


def marker(colour, emblem):
    ring = circle(32, 32, 25, "none", 11) + circle(32, 32, 25, "none", 0, stroke=colour, stroke_width=6)
    return ring + place(emblem, x=32, y=32, scale=0.6)


def move_marker():
    return marker(GREEN_LIGHT, circle(0, 0, 14, CREAM, 5))


def work_marker():
    return marker(GOLD, icons.hammer())


def attack_marker():
    return marker(RED, icons.crossed_swords())


def balloon():
    return (path("M3 61L12 42Q3 36 3 25Q3 3 32 3Q61 3 61 25Q61 48 26 47Z", CREAM)
            + "".join(circle(x, 25, 4, INK, 0) for x in (19, 32, 45)))
