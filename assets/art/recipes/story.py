"""The pointers of the stories: the hand that shows where to tap, the ring that closes in on a place, the arrow."""

from kit.flat import *
from kit.things import arrow
from recipes.icons import ICONS

RING = oval(50, 50, 42)


def ring():
    glow_ = blurred(3, line(RING, WHITE, 9, 0.7))
    return glow_ + line(RING, dim(BRASS, 0.6), 9) + line(RING, GOLD, 6) + line(oval(50, 50, 35), WHITE, 2, 0.8)


def pictures():
    yield icon("UI_New", "tuto_hand", ICONS["hand"], size=150, pixels=256)
    yield icon("UI_New", "tuto_ring", ring(), size=160, pixels=256)
    yield icon("UI_New", "tuto_arrow", put(50, 50, 1, arrow(GOLD), turn=180), size=110, pixels=192)
