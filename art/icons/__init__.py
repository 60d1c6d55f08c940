"""The 64 x 64 icons of characteristics, resources and items. Each is drawn about the origin by a function of its name."""

from pathlib import Path

from kit.svg import move, save

from icons import arms, gear, goods, provisions

SIZE = 64


def render(content_dir):
    folders = {"characteristics": goods.CHARACTERISTICS, "resources": goods.RESOURCES,
               "items": arms.ICONS + gear.ICONS + provisions.ICONS}
    for folder, icons in folders.items():
        for icon in icons:
            save(Path(content_dir, "data", folder, icon.__name__ + ".png"), SIZE, SIZE, move(icon(), SIZE / 2, SIZE / 2))
