#!/usr/bin/env python3
"""Installs the build under a temporary prefix, checks what the desktop needs of it, and starts the program that its
menu entry names, on a private X server with a window manager, from an empty folder and with an empty home.

The home screen must come up in the window, read from the prefix's content: its menu buttons are on the screen and the
intro's music is open from the prefix. The program must then leave when asked, quiet on its standard error. Afterwards
nothing may have been written outside $XDG_DATA_HOME/tarvel.
"""

import gzip
import os
import shlex
import signal
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "fenetre"))
from play_in_window import Screen, open_display  # noqa: E402

# A first start on a loaded machine, with the software renderer, can be slow.
PATIENCE = 120
ICON_SIZES = (16, 32, 48, 64, 128, 256, 512)


def wait_for(what, condition, process):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if process.poll() is not None:
            raise AssertionError(f"The program ended with {process.returncode} before {what}")
        if time.monotonic() > deadline:
            raise TimeoutError(f"Gave up waiting for {what}")
        time.sleep(0.05)


def png_size(path):
    header = path.read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG"
    return struct.unpack(">II", header[16:24])


def entry(path):
    """The keys of a desktop entry's main group."""
    lines = path.read_text().splitlines()
    assert lines[0] == "[Desktop Entry]"
    return dict(line.split("=", 1) for line in lines[1:] if "=" in line)


def check_layout(prefix):
    share = prefix / "share"
    files = [share / "tarvel" / name for name in ("languages/EN.js", "languages/FR.js", "images/icon.png", "LICENSE")]
    files += [share / "doc/tarvel/copyright", share / "doc/tarvel/changelog.gz", share / "man/man6/tarvel.6.gz",
              share / "icons/hicolor/scalable/apps/tarvel.svg"]
    missing = [str(path) for path in files if not path.is_file()]
    assert not missing, f"Not installed: {missing}"
    assert any((share / "tarvel/fonts").glob("*.ttf")), "The fonts are not beside the content"
    for size in ICON_SIZES:
        icon = share / f"icons/hicolor/{size}x{size}/apps/tarvel.png"
        assert png_size(icon) == (size, size), f"{icon} is {png_size(icon)}"
    assert gzip.decompress((share / "doc/tarvel/changelog.gz").read_bytes()).startswith(b"tarvel (")

    desktop = entry(share / "applications/tarvel.desktop")
    assert desktop["Icon"] == "tarvel" and "StrategyGame;" in desktop["Categories"]
    (metainfo,) = (share / "metainfo").glob("*.metainfo.xml")
    assert "<launchable type=\"desktop-id\">tarvel.desktop</launchable>" in metainfo.read_text()
    command = shlex.split(desktop["Exec"])
    assert Path(command[0]) == prefix / "games/tarvel", f"The entry starts {command[0]}"
    return command


def snapshot(*folders):
    return {path: path.stat().st_mtime_ns for folder in folders for path in folder.rglob("*")}


def music_open(process, intro):
    try:
        links = [os.readlink(fd) for fd in Path(f"/proc/{process.pid}/fd").iterdir()]
    except FileNotFoundError:
        return False
    return any(Path(link).parent == intro for link in links)


def main(cmake, build):
    with tempfile.TemporaryDirectory() as temporary, ExitStack() as cleanup:
        root = Path(temporary).resolve()
        prefix, home, elsewhere = root / "prefix", root / "home", root / "elsewhere"
        for folder in (home, elsewhere):
            folder.mkdir()
        made = snapshot(Path(build) / "packaging")
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        assert snapshot(Path(build) / "packaging") == made, "Installing changed the build folder's packaging files"
        command = check_layout(prefix)

        # The X server and the window manager keep their files in a folder of their own, outside the one watched.
        display, _, desktop = open_display(cleanup, window_manager=True)
        screen = Screen(display / "Xvfb_screen0")
        before = snapshot(root)
        environment = {"PATH": os.environ["PATH"], "HOME": str(home), "XDG_DATA_HOME": str(home / "data"),
                       "LANG": "C.UTF-8", "DISPLAY": desktop["DISPLAY"], "SDL_AUDIODRIVER": "dummy"}
        with subprocess.Popen(command, cwd=elsewhere, env=environment, stderr=subprocess.PIPE, text=True) as game:
            try:
                wait_for("the home screen", screen.home, game)
                wait_for("the intro's music from the prefix",
                         lambda: music_open(game, prefix / "share/tarvel/musics/intro"), game)
                game.send_signal(signal.SIGTERM)
                _, complaints = game.communicate(timeout=PATIENCE)
            finally:
                game.kill()
        assert game.returncode == 0, f"The program ended with {game.returncode}: {complaints}"
        assert not complaints, f"The program complained: {complaints}"

        storage = home / "data/tarvel"
        assert storage.is_dir(), "No storage folder"
        after = snapshot(root)
        # The folders on the way to it are made too.
        allowed = {storage, *storage.parents}
        written = [str(path) for path, stamp in after.items()
                   if before.get(path) != stamp and path not in allowed and storage not in path.parents]
        assert not written, f"Written outside {storage}: {written}"


if __name__ == "__main__":
    main(*sys.argv[1:])
