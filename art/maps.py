"""The maps: one pixel per tile in a ground's colour, black for a town's site, and a brightness mask for each.

A map is a function from a tile to a ground. Maps for several towns are built from noise that has the rotational
symmetry of their sites, on a round island where the square's corners would favour some of them, so every site has
the same surroundings.
"""

import json
import math
import random
import sys
from pathlib import Path

from kit.png import write_png

SITE = (0, 0, 0)
TOWN_RADIUS = 11  # tiles of dry, buildable ground kept around each site


class Noise:
    """Smooth noise, roughly between -1 and 1, whose features are about `size` tiles across."""

    PERIOD = 64

    def __init__(self, seed, size):
        chance = random.Random(seed)
        self.values = [[chance.uniform(-1, 1) for _ in range(self.PERIOD)] for _ in range(self.PERIOD)]
        self.size = size

    def __call__(self, x, y):
        x, y = x / self.size, y / self.size
        return self.octave(x, y) + 0.4 * self.octave(x * 2.3 + 17, y * 2.3 + 31)

    def octave(self, x, y):
        column, row = math.floor(x), math.floor(y)
        across, down = (t * t * (3 - 2 * t) for t in (x - column, y - row))

        def line(j):
            values = self.values[j % self.PERIOD]
            return values[column % self.PERIOD] * (1 - across) + values[(column + 1) % self.PERIOD] * across

        return line(row) * (1 - down) + line(row + 1) * down


def turned(x, y, angle):
    return x * math.cos(angle) - y * math.sin(angle), x * math.sin(angle) + y * math.cos(angle)


def distance_to_line(x, y, points):
    def to_segment(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        along = max(0, min(1, ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - a[0] - along * dx, y - a[1] - along * dy)

    return min(to_segment(a, b) for a, b in zip(points, points[1:]))


class Map:
    """A landscape. Every position is in tiles from the map's centre.

    `height` gives the relief before noise: below 0 is water. `roads` are lines, repeated for each town. `towns` are
    the places kept dry; by default, `count` of them on a circle of radius `ring`. Only `marked` of them are sites.
    """

    def __init__(self, name, size, *, count=1, ring=0, phase=0, height=lambda x, y: 1, rough=0.7, roads=(),
                 cover=("grass", "moss"), shore="sand", peaks=None, towns=None, marked=None):
        self.width, self.rows = size
        self.angles = [2 * math.pi * i / count for i in range(count)]
        self.phase = phase
        self.towns = towns or [turned(-ring, 0, angle + phase) for angle in self.angles]
        self.marked = marked or len(self.towns)
        self.height, self.rough, self.roads = height, rough, roads
        self.cover, self.shore, self.peaks = cover, shore, peaks
        self.relief, self.growth, self.sway, self.light = (
            Noise(f"{name} {use}", scale) for use, scale in (("relief", 13), ("growth", 10), ("sway", 7), ("light", 9))
        )

    def symmetric(self, noise, x, y):
        return sum(noise(*turned(x, y, angle)) for angle in self.angles) / math.sqrt(len(self.angles))

    def altitude(self, x, y):
        altitude = self.height(x, y) + self.rough * self.symmetric(self.relief, x, y)
        from_town = min(math.hypot(x - tx, y - ty) for tx, ty in self.towns)
        return max(altitude, min(0.6, (TOWN_RADIUS + 2 - from_town) * 0.15)) if from_town < TOWN_RADIUS + 8 else altitude

    def on_road(self, x, y):
        for angle in self.angles:
            rx, ry = turned(x, y, -angle - self.phase)
            rx, ry = rx + 1.6 * self.sway(rx + 90, ry), ry + 1.6 * self.sway(rx, ry + 90)
            if any(distance_to_line(rx, ry, road) < 1.05 for road in self.roads):
                return True
        return False

    def ground(self, x, y):
        altitude = self.altitude(x, y)
        if self.on_road(x, y):
            return "path" if altitude > 0 else "sand"
        if altitude < 0:
            return "deep_water" if altitude < -0.4 else "water"
        if altitude < 0.22:
            return self.shore
        if self.peaks is not None and altitude > self.peaks:
            return "snow"
        return self.cover[self.symmetric(self.growth, x, y) > 0.25]

    def shade(self, x, y):
        """Slopes that face the upper left are lit; the mask is inverted, so a low value is bright."""
        slope = self.light(x + 1, y + 1) - self.light(x - 1, y - 1)
        return max(70, min(186, round(128 - 40 * slope + 12 * self.growth(x, y))))

    def tiles(self, value):
        return [[value(column - self.width // 2, row - self.rows // 2) for column in range(self.width)]
                for row in range(self.rows)]

    def picture(self, colours):
        return self.tiles(lambda x, y: colours[self.ground(x, y)])

    def write(self, path, colours):
        picture = self.picture(colours)
        for x, y in self.towns[: self.marked]:
            picture[round(y) + self.rows // 2][round(x) + self.width // 2] = SITE
        write_png(path, picture)
        write_png(path.parent / "masks" / path.name, self.tiles(lambda x, y: (self.shade(x, y),) * 3))


def island(radius, top=1.0):
    return lambda x, y: min(top, (radius - math.hypot(x, y)) * 0.16)


def lake(cx, cy, radius, top=1.0):
    return lambda x, y: min(top, (math.hypot(x - cx, y - cy) - radius) * 0.16)


def river(points, width=2.2, top=1.0):
    return lambda x, y: min(top, (distance_to_line(x, y, points) - width) * 0.25)


def lowest(*heights):
    return lambda x, y: min(height(x, y) for height in heights)


def one_town_maps():
    crossroads = [[(-45, 6), (0, 0), (45, -8)], [(4, -45), (0, 0), (-7, 45)]]
    return {
        "meadows": Map("meadows", (76, 76), height=lowest(lake(22, 21, 7), lake(-24, -20, 4)), roads=crossroads),
        "riverbend": Map("riverbend", (76, 76), rough=0.4, shore="marsh", roads=crossroads[:1],
                         height=river([(-14, -40), (-22, -12), (-19, 14), (0, 24), (24, 22), (40, 30)])),
        "frostfell": Map("frostfell", (76, 76), peaks=1.45, cover=("moss", "heath"), roads=crossroads[1:],
                         height=lowest(lambda x, y: 0.7 + math.hypot(x, y) / 36, lake(-21, 17, 5, top=9))),
    }


def skirmish_maps(count, side, ring):
    """Two maps: towns around a snowy hill, joined by spokes; and towns around a lake, joined by a ring road."""
    shared = {"count": count, "ring": ring, "phase": math.pi / 4 if count in (2, 4) else math.pi / 2}
    coast = side / 2 - 2 if count not in (2, 4) else side * 0.62
    arc = [turned(-ring, 0, 2 * math.pi * step / (6 * count)) for step in range(7)]
    hill = lowest(island(coast, top=9), lambda x, y: max(0.9, 4 - math.hypot(x, y) / (ring * 0.11)))
    return {
        "crown": Map(f"crown {count}", (side, side), height=hill, rough=0.5, peaks=1.65, cover=("grass", "heath"),
                     roads=[[(-ring, 0), (0, 0)]], **shared),
        "lagoon": Map(f"lagoon {count}", (side, side), height=lowest(island(coast), lake(0, 0, ring * 0.42)),
                      rough=0.5, roads=[arc], **shared),
    }


def mission_maps():
    """Only the player's site is marked: the other towns' places are in the mission files."""
    return [
        Map("Bellwick", (56, 48), height=lake(-18, 15, 5), rough=0.4, roads=[[(-30, -4), (0, 1), (30, 2)]]),
        Map("Mutton Ford", (72, 56), height=river([(-16, -30), (-21, -8), (-19, 10), (-25, 30)], 3), rough=0.3,
            roads=[[(-38, 0), (0, 1), (38, -9)]]),
        Map("Snorewood", (88, 60), cover=("moss", "grass"), shore="marsh", towns=[(-26, 6), (28, -8)], marked=1,
            height=lowest(lake(2, 19, 6), lake(-4, -20, 5)), roads=[[(-46, 9), (-26, 6), (0, -1), (28, -8)]]),
        Map("Ironcap Pass", (72, 72), height=lambda x, y: 0.9 + abs(x) / 24 - y / 70, rough=0.35, peaks=1.45,
            cover=("moss", "grass"), roads=[[(2, -38), (0, 0), (-4, 38)]]),
        Map("Lake Mirrow", (96, 72), height=lake(0, -9, 15), rough=0.45, towns=[(-29, 8), (29, 8)], marked=1,
            roads=[[(-29, 8), (-14, 18), (14, 18), (29, 8)]]),
        Map("Gloam Heath", (88, 104), cover=("heath", "moss"), shore="marsh", towns=[(0, 0), (0, -41), (-26, 14)],
            marked=1, height=lowest(lake(24, -20, 8), lake(-24, -24, 6), lake(26, 30, 5)),
            roads=[[(0, -41), (3, -20), (0, 0), (2, 54)], [(0, 0), (-26, 14)]]),
    ]


def write_random_preview(path, colours):
    """An island in the shape of a question mark. Its area also scales the land resources of a random map."""
    hook = [(-15, -14), (-10, -24), (0, -27), (11, -23), (15, -13), (10, -4), (0, 2), (0, 11)]

    def height(x, y):
        return (7 - min(distance_to_line(x, y, hook), math.hypot(x, y - 28))) * 0.14

    write_png(path, Map("random", (80, 80), height=height, rough=0.1, towns=[(999, 999)]).picture(colours))


def render(content_dir):
    content = Path(content_dir)
    grounds = json.loads((content / "data/grounds/grounds.js").read_text(encoding="utf-8"))
    colours = {name: tuple(ground["color"].to_bytes(3, "big")) for name, ground in grounds.items()}

    folders = {1: one_town_maps()}
    for count, side, ring in ((2, 76, 27), (3, 96, 29), (4, 92, 35), (6, 116, 39), (8, 128, 46)):
        folders[count] = skirmish_maps(count, side, ring)
    for count, maps in folders.items():
        for name, landscape in maps.items():
            landscape.write(content / "maps" / str(count) / f"{name}.png", colours)
    for number, landscape in enumerate(mission_maps(), start=1):
        landscape.write(content / "missions/campaign1" / f"mission{number}" / "map.png", colours)
    write_random_preview(content / "maps/random.png", colours)


if __name__ == "__main__":
    render(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content")
