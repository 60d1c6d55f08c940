#!/usr/bin/env python3
"""Plays the real program on a private X server, from an empty storage folder, with real pointer and key events.

It knows what a player knows: what is on the screen, and which files have been written.
"""

import json
import mmap
import os
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
PATIENCE = 60

# Where things are at that size.
CUSTOM_GAME, LOAD_WORLD, MAIN_ACTION, PLAY = (640, 342), (640, 530), (640, 662), (640, 582)
COG, SAVE, LEAVE = (1243, 35), (640, 399), (640, 480)
GROUND = [(840, 460), (440, 260), (840, 260), (440, 460)]


def wait_for(what, condition, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"Gave up waiting for {what}")
        time.sleep(0.02)


class Screen:
    """The X server's frame buffer, which it keeps in a file, and what can be told from it."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self.bytes = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack_from(">25I", self.bytes)
        self.start, self.stride = header[0] + 12 * header[19], header[12]

    def pixels(self, left, top, right, bottom, step=4):
        offsets = (self.start + y * self.stride + 4 * x for y in range(top, bottom, step) for x in range(left, right, step))
        return [tuple(reversed(self.bytes[at:at + 3])) for at in offsets]

    def share(self, area, matches, step=4):
        pixels = self.pixels(*area, step)
        return sum(matches(*pixel) for pixel in pixels) / len(pixels)

    def gold(self, area):
        return self.share(area, lambda r, g, b: r > 185 and 130 < g < r - 15 and b < 135) > 0.6

    def wooden(self, area):
        return self.share(area, lambda r, g, b: 70 < r < 160 and b + 12 < g < r - 20) > 0.6

    def home(self):
        return all(self.wooden((440, y - 20, 500, y + 20)) for y in (249, 342, 436))

    def small_home(self, left=320, top=160):
        """The home screen laid out whole in the first window, 640 by 400, in the middle of the screen unless told."""
        return all(self.wooden((left + 220, top + y - 8, left + 260, top + y + 8)) for y in (141, 188, 235))

    def form(self):
        """A menu screen at rest, with its big button at the bottom: a play button stands higher than the others."""
        return any(self.gold((464, y - 22, 480, y + 23)) and self.gold((800, y - 22, 816, y + 23))
                   for y in (MAIN_ACTION[1], PLAY[1]))

    def game(self):
        health = self.share((8, 20, 62, 56), lambda r, g, b: r > 130 and g < 100 and b < 100, 2) > 0.1
        return health and len(set(self.pixels(100, 100, 1180, 620, 8))) > 100

    def paused(self):
        return self.gold((404, 220, 500, 260)) and self.wooden((404, 460, 500, 500))

    def land(self):
        return self.pixels(120, 160, 1160, 640, 16)

    def body(self):
        return self.pixels(0, 80, WIDTH, 600, 8)


def changed(before, after):
    return sum(a != b for a, b in zip(before, after)) / len(before)


class Player:
    def __init__(self, environment, screen):
        self.environment, self.screen = environment, screen

    def send(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def click(self, point):
        self.send("mousemove", *point, "click", 1)

    def wait_still(self):
        """Until the picture has stopped changing: a slide is over, and a preview loaded."""
        last = {"picture": None, "since": 0}

        def still():
            picture = self.screen.body()
            if picture != last["picture"]:
                last.update(picture=picture, since=time.monotonic())
            return time.monotonic() - last["since"] > 0.4

        wait_for("a still picture", still)

    def open_form(self, what, point):
        before = self.screen.body()
        self.click(point)
        wait_for(what, lambda: self.screen.form() and changed(before, self.screen.body()) > 0.1)
        self.wait_still()

    def play(self):
        self.click(PLAY)
        wait_for("the game", self.screen.game)

    def walk(self):
        """The camera follows the hero, so the whole land moves. A click may meet somebody instead: try another."""
        before = self.screen.land()
        for point in GROUND * 3:
            self.click(point)
            try:
                return wait_for("a walk", lambda: changed(before, self.screen.land()) > 0.5, patience=5)
            except TimeoutError:
                continue
        raise TimeoutError("The hero never walked")

    def choose_in_pause(self, point):
        self.click(COG)
        wait_for("the pause panel", self.screen.paused)
        self.click(point)
        wait_for("the pause panel to close", lambda: not self.screen.paused())


def scenario(player, saves, game):
    screen, hero = player.screen, saves / "characters/Ada.cha"
    wait_for("the home screen", screen.home)
    player.open_form("the creation screen", CUSTOM_GAME)
    player.send("type", "Ada")
    player.open_form("the appearance screen", MAIN_ACTION)
    player.open_form("the custom game screen", MAIN_ACTION)
    wait_for("the hero's files", lambda: hero.with_suffix(".png").exists() and "face" in json.loads(hero.read_text()))

    player.play()
    player.walk()
    player.choose_in_pause(SAVE)
    wait_for("the world's files", lambda: sorted(p.suffix for p in saves.glob("worlds/*")) == [".png", ".wld"])
    assert next(saves.glob("worlds/*.wld")).read_bytes().startswith(b"\1\0\4conf")
    player.choose_in_pause(LEAVE)
    wait_for("the menus", screen.form)
    wait_for("the hero's save", lambda: "caracs" in json.loads(hero.read_text()))

    player.wait_still()
    player.send("key", "Escape")
    wait_for("the home screen", screen.home)
    player.wait_still()
    player.open_form("the saved worlds", LOAD_WORLD)
    player.play()
    player.walk()

    written = hero.stat().st_mtime_ns
    player.send("key", "alt+F4")
    assert game.wait(PATIENCE) == 0
    assert hero.stat().st_mtime_ns > written, "Closing the window did not save the hero"
    assert json.loads(next(saves.glob("game*.sav")).read_text())["characters"] == "Ada"


def window_info(player, *command):
    """What an X tool says of the game's window."""
    run = {"env": player.environment, "check": True, "capture_output": True, "text": True}
    window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Tarvel$"], **run).stdout.split()[0]
    return subprocess.run([*command, "-id", window], **run).stdout


def geometry(player):
    """Where the inside of the game's window stands on the screen, and its size."""
    lines = window_info(player, "xwininfo").splitlines()
    values = dict(line.strip().split(": ", 1) for line in lines if ": " in line)
    return tuple(int(values[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def smallest(player):
    """A player drags the window's corner as far in as it goes: the window keeps its first size."""
    screen = player.screen
    wait_for("the home screen in a window", lambda: screen.small_home(*geometry(player)[:2]))
    assert "minimum size: 640 by 400" in window_info(player, "xprop", "WM_NORMAL_HINTS")
    player.send("search", "--name", "^Tarvel$", "windowsize", 320, 200)
    # A window manager that keeps to the hints refuses at once; the pause gives one that would not the time to act.
    time.sleep(1)
    assert geometry(player)[2:] == (640, 400), f"The window became {geometry(player)[2:]}"
    wait_for("the home screen still whole", lambda: screen.small_home(*geometry(player)[:2]))


def open_display(cleanup, window_manager):
    """A private X server, and what to start programs on it with."""
    folder = Path(cleanup.enter_context(tempfile.TemporaryDirectory()))

    def start(command, **options):
        process = cleanup.enter_context(subprocess.Popen(command, cwd=folder, **options))
        cleanup.callback(process.terminate)
        return process

    server = start(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-noreset"],
                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    environment = {"PATH": os.environ["PATH"], "HOME": str(folder), "XDG_DATA_HOME": str(folder / "data"), "LANG": "C.UTF-8",
                   "DISPLAY": ":" + server.stdout.readline().strip(), "SDL_AUDIODRIVER": "dummy"}
    if window_manager:
        start(["openbox", "--startup", "touch managed"], env=environment, stderr=subprocess.DEVNULL)
        wait_for("the window manager", (folder / "managed").exists)
    return folder, start, environment


def main(program):
    program = Path(program).resolve()
    with ExitStack() as cleanup:
        folder, start, environment = open_display(cleanup, window_manager=True)
        game = start([program], env=environment)
        scenario(Player(environment, Screen(folder / "Xvfb_screen0")), folder / "data/tarvel/saves", game)

    # A window that the player sizes by hand, under a window manager that keeps to what the game asks.
    with ExitStack() as cleanup:
        folder, start, environment = open_display(cleanup, window_manager=True)
        saves = folder / "data/tarvel/saves"
        saves.mkdir(parents=True)
        (saves / "options.sav").write_text(json.dumps({"graphics": {"fullScreen": 0}}))
        start([program], env=environment)
        smallest(Player(environment, Screen(folder / "Xvfb_screen0")))

    # With nobody to grant it, full screen never comes, and the game must lay out for the window it has.
    with ExitStack() as cleanup:
        folder, start, environment = open_display(cleanup, window_manager=False)
        start([program], env=environment)
        wait_for("the home screen in a window that kept its size", Screen(folder / "Xvfb_screen0").small_home)


if __name__ == "__main__":
    main(sys.argv[1])
