"""The game's icon: the bell of the home screen on a brass medal. One drawing gives the window's icon, in the content,
and the desktop's, in packaging/icons: a PNG for each size that menus ask for and the SVG that scales to any other."""

from pathlib import Path

from emblems import bell
from kit.palette import BRASS, DARK_WOOD, GOLD
from kit.svg import ellipse, flat, glow, move, save, save_vector, solid

SIZE = 128
DESKTOP_SIZES = (16, 32, 48, 64, 128, 256, 512)


def icon():
    return (solid(ellipse(64, 64, 61), BRASS, 4) + flat(ellipse(64, 64, 52), DARK_WOOD) + glow(64, 64, 50, GOLD, 0.5)
            + move(bell(), 64, 64, 0.82, 12))


def render(content_dir):
    save(Path(content_dir, "images/icon.png"), SIZE, SIZE, icon())
    desktop = Path(content_dir).parent / "packaging/icons"
    for size in DESKTOP_SIZES:
        save(desktop / f"{size}.png", SIZE, SIZE, icon(), size)
    save_vector(desktop / "tarvel.svg", SIZE, SIZE, icon())
