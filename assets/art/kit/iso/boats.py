"""Hulls and sails. A boat lies along u with its bow to the lower right."""

import math

from .colours import *
from .figures import person
from .sketch import lerp, spread


def hull(s, u, v, length, beam, colour, trim=WHITE, depth=5, sheer=3, z=0, inside=PINE):
    shares = spread(-1, 1, 15)

    def line(side, height, fullness=1.0):
        return [(u + k * length / 2 * (0.82 + 0.18 * height), v + side * fullness * beam / 2 * (1 - abs(k) ** 2.4),
                 z + height * (depth + sheer * abs(k) ** 3)) for k in shares]

    near, far = line(1, 1), line(-1, 1)
    s.face(far + line(-1, 0, 0.7)[::-1], colour, SHADED)
    s.face(near + far[::-1], inside, -1.2)
    s.face(line(1, 0.6, 0.8) + line(-1, 0.6, 0.7)[::-1], inside, 0, 0)
    for i in (4, 7, 10):
        s.line([lerp(near[i], far[i], 0.1), lerp(near[i], far[i], 0.9)], tone(inside, 0.8), 1.8, 0.3)
    s.face(near + line(1, 0, 0.7)[::-1], colour, FRONT)
    s.face(line(1, 0.3, 0.8) + line(1, 0, 0.7)[::-1], colour, SHADED, 0)
    s.line(line(1, 0.62, 0.9)[1:-1], trim, 0.7)
    for gunwale in (far, near):
        s.line(gunwale, trim, 1, 0.35)


def wake(s, u, v, length, beam, z=0):
    with s.on_ground():
        s.floor(u, v, z).oval(0, 1, length * 0.56, beam * 0.85, FOAM, 0, 0.35)
        s.floor(u, v, z).oval(1, 2, length * 0.48, beam * 0.6, DEEP, 0, 0.5)


def gondola(s, u, v, z=0, crewed=True):
    wake(s, u, v, 46, 8, z)
    hull(s, u, v, 52, 9, "#33303F", GOLD, 3.5, 7, z, RED)
    prow = s.left(u + 26, v, z + 10)
    prow.poly([(-1, -1), (1, -1), (1, 3), (3.4, 4), (2, 7), (-2, 6), (-0.6, 4)], STEEL, 0.4)
    if crewed:
        person(s, u - 15, v, NAVY, "straw", arm=110, flip=True, z=z + 4)
        s.beam((u - 11, v, z + 13), (u - 22, v + 10, z), PINE, 0.6)
        person(s, u + 3, v, PINK, None, True, flip=True, z=z + 2, size=0.9)


def lateen(s, u, v, z, height, colour, band):
    """A mast with the lagoon's painted three-cornered sail."""
    p = s.left(u, v, z).moved(0, 0, height / 40)
    p.line([(0, 0), (0, 40)], TIMBER, 1.3, 0.4)
    peak, tack, clew = (-16, 47), (19, 11), (-17, 6)

    def leech(share):
        x, y = lerp(clew, peak, share)
        return x - 4 * math.sin(math.pi * share), y

    p.poly([tack, (2, 6)] + [leech(k) for k in spread(0, 1, 8)], colour)
    for low, high in ((0.12, 0.26), (0.74, 1)):
        p.poly([leech(low), leech(high), lerp(tack, peak, high), lerp(tack, peak, low)], band, 0)
    p.dot(-8, 24, 4, band)
    p.dot(-8, 24, 2, WHITE)
    p.line([lerp(tack, peak, -0.06), lerp(tack, peak, 1.06)], WOOD, 1.1, 0.4)
    p.poly([(0, 40), (0, 44), (8, 42.5)], RED, 0.35)


def sailing_boat(s, u, v, colour=BLUE, sail=LEMON, band=TERRACOTTA, z=0):
    wake(s, u, v, 44, 14, z)
    hull(s, u, v, 48, 15, colour, WHITE, 6, 4, z)
    person(s, u - 15, v, WHITE, flip=True, z=z + 4, size=0.85)
    lateen(s, u + 4, v, z + 5, 44, sail, band)
