"""Plays the real program, with a real mouse, from the title into the town. Needs a 1280 x 720 display.

The headless driver goes the same way first. It tells where the button is and what each step should look like.
"""

import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

PATIENCE_SECONDS = 60
# The mean difference of a colour channel. The sea moves, so two pictures of one scene are never equal.
MOST_DIFFERENCE = 8


def drive(command, script):
    return subprocess.run(command, input=script, text=True, check=True, stdout=subprocess.PIPE).stdout


def is_shown(picture):
    difference = ImageChops.difference(ImageGrab.grab(xdisplay=""), Image.open(picture).convert("RGB"))
    return max(ImageStat.Stat(difference).mean) < MOST_DIFFERENCE


def wait_until_shown(game, picture, meanwhile=lambda: None):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while game.poll() is None and time.monotonic() < deadline:
        if is_shown(picture):
            print(f"The window shows the {picture.stem}.")
            return
        meanwhile()
        time.sleep(0.25)
    sys.exit(f"The window never showed the {picture.stem}.")


def play(programs, folder):
    (folder / "settings.toml").write_text('locale = "en_US"\n')
    options = ["--data-dir", folder / "data", "--config", folder / "settings.toml"]
    driver = [programs / "tessara-drive", *options]
    title, town = folder / "title.png", folder / "town.png"
    drive(driver, Path("tests/support/new-player.drive").read_text())
    tree = drive(driver, f"until BtnGameStart\nwait 1\nshot {title}\ntree\ntap BtnGameStart\nwait 5\n")
    # The day's first start into the town shows the attendance calendars; the window's start is a later one.
    drive(driver, f"until BtnGameStart\ntap BtnGameStart\nwait 5\nshot {town}\n")
    x, y, width, height = map(int, re.search(r"BtnGameStart +(\d+) (\d+) (\d+)x(\d+)", tree).groups())

    with subprocess.Popen([programs / "tessara", *options]) as game:
        try:
            wait_until_shown(game, title)
            # The picture is there before the sign-in is over, so the button is clicked until it takes.
            pointer = ["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"]
            wait_until_shown(game, town, lambda: is_shown(title) and subprocess.run(pointer, check=True))
        finally:
            game.terminate()
    if game.returncode != 0:
        sys.exit(f"The game ended with {game.returncode}.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        play(Path(sys.argv[1]), Path(temporary))
