"""Monuments and waterside works that several pictures share."""

from .colours import *
from .nature import rock, scattered
from .roofs import chimney, dome, gable_roof
from .sketch import ring, rounded, spread
from .solids import box, corners, dome_profile, hoop, lathe
from .walls import OPENINGS, column, door, house, masonry, walls

TIDE = -9  # the water's level below a quay


def quay(s, u, v, du, dv):
    """A block of made ground that stands in the water."""
    with s.on_ground():
        for margin, colour, alpha in ((22, SHALLOW, 0.22), (12, SHALLOW, 0.3), (3, FOAM, 0.7)):
            outer = corners(u, v, du + 2 * margin, dv + 2 * margin, TIDE)
            border = [tuple(p + (q - p) * k for p, q in zip(a, b))
                      for a, b in zip(outer, outer[1:] + outer[:1]) for k in (0, 0.2, 0.8)]
            s.face(rounded(border), colour, 0, 0, alpha)
        for side, width in zip(box(s, u, v, du, dv, -TIDE, BRICK, TIDE, top=PAVING), (du, dv)):
            masonry(side, width, -TIDE, BRICK, 3, 6)
            side.rect(0, 0, width, 2, GREEN, 0, 0.55)
            side.rect(0, -TIDE - 2, width, 2, MARBLE, 0.4)
        for x, y in scattered(s, u, v, du - 12, dv - 12, int(du * dv / 170)):
            s.floor(x, y).rect(-3, -2, 6, 4, tone(PAVING, s.random.choice((-0.3, 1))), 0)


def islet(s, u, v, radius, top=GRASS):
    """A sandbank with rocks on its near side."""
    shape = [(x * k, y * k) for x, y in ring(0, 0, radius, steps=9)[:-1] for k in [s.random.uniform(0.9, 1.15)]]
    with s.on_ground():
        for size, colour, alpha in ((1.6, SHALLOW, 0.22), (1.35, SHALLOW, 0.35), (1.12, FOAM, 0.8),
                                    (1.05, tone(SAND, -0.4), 1), (0.97, SAND, 1), (0.74, top, 1)):
            s.floor(u, v).moved(0, 0, size).blob(shape, colour, 0, alpha)
        for x, y in sorted(ring(u, v, radius, start=-50, end=40, steps=5), key=sum):
            rock(s, x, y, s.random.uniform(2.5, 6))


def bridge(s, u, v, length, width=16, rise=14):
    """A stepped marble bridge along u, from quay to quay."""
    shares = spread(-1, 1, 21)

    def side(y):
        p = s.left(u, y)
        top = [(k * length / 2, 5 + rise * (1 - k * k)) for k in shares]
        vault = ring(0, TIDE, length * 0.36, rise - TIDE - 3, 0, 180)
        p.poly([(-length / 2, TIDE), *top, (length / 2, TIDE), *vault], CORAL)
        p.line(vault, MARBLE, 2.4, 0.4)
        p.line([(x, y - 5) for x, y in top], MARBLE, 1, 0.3)
        for x, height in top:
            p.line([(x, height - 4.4), (x, height)], MARBLE, 1.3, 0.3)
        p.line(top, MARBLE, 1.8, 0.45)

    side(v - width / 2)
    for near, far in zip(shares[1:], shares):
        s.face([(u + k * length / 2, v + y * width / 2, rise * (1 - k * k))
                for k, y in ((far, -1), (near, -1), (near, 1), (far, 1))], PAVING, -near, 0.3)
    side(v + width / 2)


def lighthouse(s, u, v, band=RED):
    lathe(s, u, v, [(17, 0), (16, 7)], STONE)
    tower = [(13 - 4.4 * i / 6, 12 * i, band if i % 2 == 0 else WHITE) for i in range(7)]
    lathe(s, u, v, tower + [(12.5, 76, MARBLE), (12.5, 78, MARBLE)], WHITE, 7, top=STONE)
    door(s.left(u + 2, v + 12.6, 7).moved(0, 0, 0.85), NAVY)
    for z, reach in ((31, 11.2), (55, 9.8)):
        OPENINGS["g"](s.left(u + 2, v + reach, z).moved(0, 0, 0.7), None)
    s.card(u, v, 92).dot(0, 0, 16, YELLOW, 0, 0.18)
    lathe(s, u, v, [(6.5, 0), (6.5, 12)], YELLOW, 85, stripes="#FFF3B0")
    for x, y in ring(u, v, 12, start=-45, end=135, steps=8):
        s.line([(x, y, 85), (x, y, 90)], NAVY, 0.6)
    hoop(s, u, v, 90, 12, NAVY, 0.8)
    lathe(s, u, v, dome_profile(8.4, 9), band, 97)
    s.card(u, v, 107).ball(0, 0, 1.6, GOLD)


def portico(s, u, v, width, height, columns=4, z=0, tiles=TERRACOTTA):
    """Columns under a pediment, in front of a wall that faces the lower left at v."""
    for x in spread(u - width / 2 + 2, u + width / 2 - 2, columns):
        column(s, x, v + 9, height, z)
    box(s, u, v + 6, width + 2, 12, 3, MARBLE, z + height)
    gable = gable_roof(s, u, v + 5, width, 13, z + height + 3.5, width * 0.28, tiles, "v", MARBLE)
    gable.ball(0, width * 0.08, width * 0.06, GOLD)


def basilica(s, u, v):
    top = walls(s, u, v, 46, 46, MARBLE, ".D./o.o", "ggg/ooo", TEAL)
    box(s, u, v, 49, 49, 2, MARBLE, top, top=CLAY)
    dome(s, u - 2, v - 2, top + 2, 17, LEAD, 13)
    for du, dv in ((18, -18), (-18, 18), (18, 18)):
        dome(s, u + du, v + dv, top + 2, 5, LEAD, 5)
    portico(s, u, v + 23, 28, 22)


def terrace(s, u, v, colours, along="u", depth=22):
    """A row of narrow painted houses that starts at (u, v)."""
    for i, colour in enumerate(colours):
        front = s.random.choice((("Df/fw", "fD/bb", "AA/gg"), ("Dw/ff/ww", "AA/bb/ff", "wD/ff"))[i % 2])
        side = "/".join("w" * len(front.split("/")))
        options = {"accent": s.random.choice((GREEN, BLUE, TEAL)), "tiles": (TERRACOTTA, CLAY)[i % 2]}
        if along == "u":
            x, y = u + 25 * i, v
            top = house(s, x, y, 25, depth, colour, front, side, ("v", "hip")[i % 2], **options)
        else:
            x, y = u, v + 25 * i
            top = house(s, x, y, depth, 25, colour, side, front, ("u", "hip")[i % 2], **options)
        chimney(s, x + 6, y + 5, top + 4, 11)
