"""The guilds' emblems: a pale shield with one device, in greys, so that the guild's colour tints it at run time."""

from kit.things import *

PALE = "#F6F6F6"
GREY = "#A4A4A4"
DARK = "#6E6E6E"

CROWN = solid("M18 76L9 30L32 50L50 20L68 50L91 30L82 76Z", GREY) + solid(box(15, 70, 70, 15, 5), GREY, depth=3)
MOON = solid("M62 10A41 41 0 1 0 62 90A33 33 0 1 1 62 10Z", GREY)
SUN = around(50, 50, 8, solid("M-6-30L0-46L6-30Z", GREY, depth=1)) + solid(oval(50, 50, 24), GREY)
WAVES = rod("M8 40q10.5-12 21 0t21 0 21 0 21 0M8 64q10.5-12 21 0t21 0 21 0 21 0", GREY, 9)
KEY = rod(oval(50, 24, 15) + "M50 39V90M50 70H66M50 84H62", GREY, 9)
TOWER = solid("M30 90V36H24V14H36V24H46V14H54V24H64V14H76V36H70V90Z", GREY, fill(box(44, 62, 12, 28, 6), DARK))

DEVICES = (
    anchor(DARK, 11),
    solid(star(50, 54, 46, 20), GREY, depth=5),
    CROWN,
    fish(GREY),
    shell(GREY),
    cog(GREY),
    leaf(50, 94, 86, 0, GREY, 1.2),
    MOON,
    solid(star(50, 50, 46, 11, 4), GREY, depth=3),
    WAVES,
    KEY,
    TOWER,
)


def emblem(device):
    field = fill(box(50, 0, 50, 99), DARK, 0.12)
    return solid(SHIELD, PALE, field, depth=5, edge=2.4) + put(50, 50, 0.58, device)


def pictures():
    for number, device in enumerate(DEVICES):
        yield icon("Char", f"GuildIcon_{number}", emblem(device), pixels=160)
