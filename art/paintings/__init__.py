"""The large pictures: the home and loading screens, the campaign's map and epilogue, and the speakers' portraits."""

import subprocess
import tempfile
from pathlib import Path

from kit.svg import save

from paintings import portraits, scenes, valley


def save_jpeg(path, width, height, drawing):
    with tempfile.NamedTemporaryFile(suffix=".png") as picture:
        save(picture.name, width, height, drawing)
        subprocess.run(["convert", picture.name, "-strip", "-sampling-factor", "1x1", "-quality", "90", path], check=True)


def render(content_dir):
    content = Path(content_dir)
    save_jpeg(content / "images/intro.jpg", *scenes.SIZE, scenes.home())
    save_jpeg(content / "images/loading.jpg", *scenes.SIZE, scenes.loading())
    save(content / "missions/campaign1/epilogue.png", *scenes.SIZE, scenes.epilogue())
    save(content / "missions/campaign1/map.png", *valley.SIZE, valley.valley())
    for portrait in portraits.SPEAKERS:
        save(content / "missions/images" / f"{portrait.__name__}.png", *portraits.SIZE, portraits.framed(portrait))
