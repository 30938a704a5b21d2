"""The pins of the location map: the player's own in lagoon blue, everyone else's in coral, and the badge of a level."""

from kit.flat import *
from kit.picture import Picture

# A round head of radius 52 around (60, 58) that narrows to the tip at the foot, where the player stands.
PIN = "M60 156L38 104A52 52 0 1 1 82 104Z"
HOLE = oval(60, 58, 40)


def pin(colour):
    drop = blurred(2, at(2, 4, fill(PIN, "#12243D", 0.35)))
    ring = fill(HOLE, WHITE) + line(HOLE, dim(colour, 0.55), 2.5)
    return drop + solid(PIN, colour, depth=5, edge=2.6) + ring + fill(oval(60, 153, 5, 2.5), INK, 0.5)


def badge():
    round_ = oval(30, 30, 26)
    return blurred(1.5, at(1, 2, fill(round_, "#12243D", 0.35))) + solid(round_, NAVY, depth=3) + line(
        oval(30, 30, 22), BRASS, 2.5
    )


def pictures():
    yield Picture("UI_New", "bloglbs_pointer5", 120, 160, pin(LAGOON), density=2)
    yield Picture("UI_New", "bloglbs_pointer6", 120, 160, pin(CORAL), density=2)
    yield Picture("UI_New", "bloglbs_pointer7", 60, 60, badge(), density=2)
