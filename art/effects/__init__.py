"""What flies and what flashes: the missiles, and the strips of the world's effects."""

from pathlib import Path

from kit.svg import move, save_sheet

from effects.bursts import BURSTS
from effects.missiles import MISSILES


def render(content_dir):
    for folder, family in (("missiles", MISSILES), ("effects", BURSTS)):
        for draw, (frames, width, height) in family.items():
            strip = [move(draw(frame / frames), width / 2, height / 2) for frame in range(frames)]
            save_sheet(Path(content_dir, "data", folder, draw.__name__.rstrip("_") + ".png"), width, height, [strip])
