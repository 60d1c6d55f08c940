"""The buildings, their building sites and the lairs.

Each is a function of its name that draws it standing on the origin; those with several frames take the frame's number.
"""

from pathlib import Path

from kit.svg import move, save_sheet

from buildings import defences, homes, lairs, sites, workshops

FOOT = 9


def render(content_dir):
    for family in (homes, workshops, defences, sites, lairs):
        for draw, (width, height, frames) in family.SIZES.items():
            drawings = [draw(frame) for frame in range(frames)] if frames > 1 else [draw()]
            folder = "ondrak" if draw is lairs.ember_nest else "data/buildings"
            strip = [move(drawing, width / 2, height - FOOT) for drawing in drawings]
            save_sheet(Path(content_dir, folder, draw.__name__ + ".png"), width, height, [strip])
    gun = [move(defences.cannon_gun(recoil), 40, 32) for recoil in (0, 12, 6, 1)]
    save_sheet(Path(content_dir, "data/buildings/cannon_gun.png"), 112, 64, [gun])
