"""The goods, tools and furniture that stand about a yard."""

import math

from .colours import *
from .roofs import canopy
from .sketch import lerp, ring, spread
from .solids import box, corners, cylinder, heap, hoop, lathe, log
from .walls import posts


def barrel(s, u, v, z=0, size=1, top=PINE, colour=WOOD):
    with s.at(u, v, z, size):
        lathe(s, 0, 0, [(2.9, 0), (3.7, 3), (3.7, 6), (2.9, 9)], colour, 0.01 * bool(z), top=top, edge=0.5)
        for height in (2.2, 6.8):
            hoop(s, 0, 0, height, 3.55, IRON, 0.8)


def cask(s, u, v, z=0, radius=4.5, along="v"):
    """A barrel on its side, with a tap."""
    end = log(s, u, v, z, radius * 2.3, radius, WOOD, IRON, along)
    end.dot(0, 0, radius * 0.82, PINE)
    for x in (-0.4, 0, 0.4):
        end.line([(x * radius, -0.68 * radius), (x * radius, 0.68 * radius)], WOOD, 0.4)
    end.dot(0, -radius * 0.35, radius * 0.15, WINE, 0.3)


def pyramid(rows, step):
    """The (across, up) places of a stack with so many in its bottom row."""
    return [((i - (rows - row - 1) / 2) * step, row * step * 0.86) for row in range(rows) for i in range(rows - row)]


def log_pile(s, u, v, length=16, rows=3, radius=2.4, colour=TIMBER, end=PINE):
    for across, up in pyramid(rows, radius * 2):
        face = log(s, u + across, v + s.random.uniform(-1, 1), up, length, radius, colour, end, "v")
        face.line(ring(0, 0, radius * 0.45), tone(end, -1), 0.35)


def produce(s, u, v, z, radius, colour):
    for x, y, up in ((-0.5, -0.5, 0), (0.55, -0.45, 0), (-0.45, 0.55, 0), (0.5, 0.5, 0), (0, 0, 0.6)):
        s.card(u + x * radius, v + y * radius, z + up * radius + 0.5).ball(0, 0, radius * 0.56, colour, 0.3)


def crate(s, u, v, z=0, size=8, goods=None):
    height = size * (0.55 if goods else 1)
    for side in box(s, u, v, size, size, height, PINE, z, edge=0.55):
        side.rect(1.1, 1.1, size - 2.2, height - 2.2, WOOD, 0.3)
        side.line([(1.4, 1.4), (size - 1.4, height - 1.4)], PINE, 1)
    if goods:
        produce(s, u, v, z + height, size * 0.4, goods)
    else:
        for x in (-size / 6, size / 6):
            s.floor(u, v, z + size).line([(x, -size / 2), (x, size / 2)], WOOD, 0.4)


def basket(s, u, v, goods, z=0):
    lathe(s, u, v, [(2.4, 0), (3.5, 4)], THATCH, z, top=TIMBER, edge=0.5)
    hoop(s, u, v, z + 2, 3, WOOD, 0.45)
    produce(s, u, v, z + 4, 2.6, goods)


def sack(s, u, v, z=0, goods=None, colour="#EBD7AE"):
    if goods:
        lathe(s, u, v, [(3, 0), (3.7, 2), (3.3, 5), (3.9, 5.2), (3.9, 6.4)], colour, z, top=goods, edge=0.5)
        heap(s, u, v, 3, 4, goods, z + 6.4)
        return
    s.round_shadow(u, v, 3, 5)
    p = s.card(u, v, z)
    p.poly([(-1, 7), (-2.4, 10), (0, 9.3), (2.2, 10.2), (1, 7)], colour, 0.5)
    p.blob([(-5, -1.6), (5, -1.6), (4.6, 5), (0, 8.8), (-4.6, 5)], colour, 0.55)
    p.blob([(1, -1.2), (4.6, -1), (4.2, 5), (1, 7.4), (2.8, 3)], tone(colour, -0.8), 0)
    p.line([(-1.4, 7.5), (1.4, 7.5)], RED, 0.8)


def jar(s, u, v, z=0, size=1, colour=CLAY):
    with s.at(u, v, z, size):
        profile = [(1.5, 0), (3.3, 4), (3.6, 6.5), (3.3, 7.6, CREAM), (1.4, 9.6), (1.4, 11), (2.1, 11.8)]
        lathe(s, 0, 0, profile, colour, 0.01 * bool(z), top=DARK, edge=0.5)


def bottle(p, x, y, colour, size=1):
    p = p.moved(x, y, size)
    p.poly([(-0.6, 6), *ring(0, 2, 2.1, 2.1, 110, 430), (0.6, 6)], colour, 0.4)
    p.rect(-0.8, 5.8, 1.6, 1.2, GOLD, 0.3)
    p.oval(-0.8, 2.5, 0.45, 0.8, WHITE, 0, 0.85)


def goblet(p, x, y, colour, size=1):
    p = p.moved(x, y, size)
    p.poly([(-1.4, 0), (1.4, 0), (0.3, 0.7), (0.3, 2.6), (1.7, 3.8), (2, 6.4), (-2, 6.4), (-1.7, 3.8), (-0.3, 2.6),
            (-0.3, 0.7)], colour, 0.4)
    p.oval(0, 6.4, 2, 0.6, tone(colour, 2), 0.3)
    p.line([(-1, 4.2), (-1.2, 5.3)], WHITE, 0.45)


def tub(s, u, v, radius, liquid, height=6, colour=WOOD, z=0):
    lathe(s, u, v, [(radius * 0.9, 0), (radius, height)], colour, z)
    for x, y in ring(0, 0, radius, start=-25, end=115, steps=6):
        s.line([(u + x * 0.9, v + y * 0.9, z), (u + x, v + y, z + height)], tone(colour, -1.4), 0.35)
    hoop(s, u, v, z + height * 0.45, radius * 0.96, IRON, 0.8)
    surface = s.floor(u, v, z + height)
    surface.dot(0, 0, radius - 1.1, liquid, 0.35)
    surface.line(ring(0, 0, radius * 0.5, start=120, end=260), tone(liquid, 1.6), 0.6)


def cauldron(s, u, v, radius, liquid, colour=BRONZE):
    cylinder(s, u, v, radius * 0.9, 5, BRICK)
    hearth = s.card(u, v).moved(-radius * 0.3, -radius * 0.6)
    hearth.poly(ring(0, 0, 2.8, 4, 0, 180), ORANGE, 0.4)
    hearth.poly(ring(0, 0, 1.4, 2.4, 0, 180), YELLOW, 0)
    lathe(s, u, v, [(radius * 0.75, 0), (radius, 3), (radius * 0.92, 7), (radius * 1.05, 8)], colour, 5)
    s.floor(u, v, 13).dot(0, 0, radius * 0.85, liquid, 0.35)


def table(s, u, v, du=16, dv=8, colour=WOOD, height=6):
    """Returns an upright surface along the middle of its top, for what stands on it."""
    posts(s, u, v, du - 2.5, dv - 2.5, height - 1)
    box(s, u, v, du, dv, 1.4, colour, height - 1.4, edge=0.5)
    return s.card(u, v, height)


def row_of(s, u, v, z, length, draw, things):
    """Calls draw(surface, 0, 0, thing) for things spaced along u."""
    for x, thing in zip(spread(u - length / 2, u + length / 2, len(things)), things):
        draw(s.card(x, v, z), 0, 0, thing)


def fence(s, start, end, colour=PINE, height=6.5):
    for z in (height * 0.35, height * 0.75):
        s.line([(*start, z), (*end, z)], colour, 0.9, 0.35)
    for share in spread(0, 1, int(math.dist(start, end) / 8) + 2):
        foot = lerp(start, end, share)
        s.line([(*foot, 0), (*foot, height)], colour, 1.3, 0.4)


def rack(s, u, v, length, height=18, along="u"):
    """Two poles and a rail. Returns the surface below the rail, its origin in the rail's middle."""
    p = (s.left if along == "u" else s.right)(u, v, height)
    p.light /= 3
    s.shadow([p.point(x * length / 2, y) for x in (-1, 1) for y in (0, -height)] + [(u + 1, v + 1, 0)])
    for x in (-length / 2, length / 2):
        p.line([(x, -height), (x, 1.5)], TIMBER, 1.3, 0.45)
    p.line([(-length / 2 - 1.5, 0), (length / 2 + 1.5, 0)], WOOD, 1.1, 0.45)
    return p


def cloth(p, x, width, drop, colour, phase=0, trim=None):
    """A length of cloth hung from the surface's x axis, stirring in the wind."""
    def edge(at):
        return [(at + 1.5 * d * math.sin(2 * math.pi * (phase - d * 0.6) + x), 0.6 - drop * d) for d in spread(0, 1, 7)]

    left, right = edge(x - width / 2), edge(x + width / 2)
    p.poly(left + right[::-1], colour, 0.45)
    p.line(edge(x + width * 0.22)[1:-1], tone(colour, -0.8), width * 0.16)
    p.line(edge(x - width * 0.22)[:-1], tone(colour, 0.9), width * 0.13)
    if trim:
        p.line([lerp(left[-2], right[-2], 0.1), lerp(left[-2], right[-2], 0.9)], trim, 1)


def bunting(s, start, end, sag=4, colours=(RED, GOLD, BLUE, WHITE, GREEN)):
    shares = spread(0, 1, int(math.dist(start, end) / 4.4) + 2)
    points = [(u, v, z - sag * 4 * k * (1 - k)) for k in shares for u, v, z in [lerp(start, end, k)]]
    s.line(points, INK, 0.35)
    for i, (a, b) in enumerate(zip(points, points[1:])):
        u, v, z = lerp(a, b, 0.5)
        s.face([lerp(a, b, 0.1), lerp(a, b, 0.9), (u, v, z - 4)], colours[i % len(colours)], 0.2, 0.25)


def wheel(p, radius, turn=0, colour=WOOD, spokes=6):
    p = p.moved(0, 0, turn=turn)
    for tip in ring(0, 0, radius, steps=spokes)[:-1]:
        p.line([(0, 0), tip], colour, 0.4 + radius * 0.05, 0.3)
    p.line(ring(0, 0, radius), colour, 0.8 + radius * 0.08, 0.4)
    p.dot(0, 0, 0.6 + radius * 0.1, IRON, 0.3)


def cart(s, u, v, load, specks=None):
    s.round_shadow(u, v, 7, 6)
    s.beam((u + 6, v - 3, 6), (u + 15, v - 3, 1), WOOD, 0.9)
    side, _ = box(s, u, v, 15, 9, 4.5, WOOD, 4, top=TIMBER)
    side.line([(0, 2.2), (15, 2.2)], TIMBER, 0.4)
    for x in (-3, 3):
        heap(s, u + x, v, 4.2, 5, load, 8.5, specks)
    s.beam((u + 6, v + 4, 6), (u + 15, v + 4, 1), WOOD, 0.9)
    wheel(s.left(u - 1, v + 5.4, 4.2), 4.2, colour=PINE)


def haystack(s, u, v, size=1):
    with s.at(u, v, 0, size):
        lathe(s, 0, 0, [(6.5, 0), (7.5, 4), (6, 10), (3, 14.5), (0, 16.5)], THATCH)
        s.beam((0, 0, 16), (0, 0, 20), TIMBER, 0.8)
        for _ in range(14):
            x, y = s.random.uniform(-7, 7), s.random.uniform(-2, 8)
            s.card().line([(x, y), (x * 0.85, y + 2.6)], tone(THATCH, s.random.choice((-1.3, 1.6))), 0.45)


def stall(s, u, v, colour, goods, du=22):
    posts(s, u, v, du, 11, 19, WOOD)
    box(s, u, v + 2, du, 8, 6, WOOD)[0].rect(1, 1.6, du - 2, 4.4, colour, 0.3)
    for x, kind in zip(spread(u - du / 2 + 4, u + du / 2 - 4, len(goods)), goods):
        crate(s, x, v + 2.5, 6, 6, kind)
    back, right, _, _ = corners(u, v, du + 3, 13, 25)
    _, _, front, left = corners(u, v, du + 3, 13, 20.5)
    canopy(s, back, right, front, left, (colour, WHITE))


def chair(s, u, v, colour=TEAL):
    posts(s, u, v, 3, 3, 3, IRON)
    s.left(u - 2, v - 2, 3.5).poly([(0, 0), (4, 0), *ring(2, 4, 2, 2, 0, 180)], colour, 0.4)
    box(s, u, v, 4.4, 4.4, 1, colour, 3, edge=0.4)


def cafe_table(s, u, v, colour=RED, parasol=True):
    chair(s, u - 7, v + 1)
    chair(s, u + 1, v - 7)
    lathe(s, u, v, [(2, 0), (0.6, 1), (0.6, 4)], IRON, edge=0.3)
    lathe(s, u, v, [(5, 0), (4.6, 2.4)], WHITE, 4, edge=0.45)
    bottle(s.card(u, v, 6), -2.6, 0, GREEN, 0.55)
    goblet(s.card(u, v, 6), 3, -0.5, WINE, 0.5)
    if parasol:
        umbrella(s, u, v, colour, 6.4)


def umbrella(s, u, v, colour, z=0):
    s.round_shadow(u + 3, v, 8)
    s.beam((u, v, z), (u, v, 21), PINE, 0.7)
    lathe(s, u, v, [(9.5, 0), (9.5, 1.5), (5.5, 5.5), (0, 8)], colour, 19, stripes=WHITE, edge=0.5)
    s.card(u, v, 27.5).ball(0, 0, 0.9, GOLD)


def lantern(p, x, y):
    p = p.moved(x, y)
    p.dot(0, 2.4, 4.6, YELLOW, 0, 0.2)
    p.poly([(-1.3, 0), (1.3, 0), (2.2, 4.6), (-2.2, 4.6)], "#FFD9A8", 0.55)
    p.oval(0, 2.3, 0.8, 1.4, WHITE, 0)
    p.poly([(-2.8, 4.6), (2.8, 4.6), (0.6, 6.6), (0, 8), (-0.6, 6.6)], "#2F5D55", 0.4)


def street_lamp(s, u, v, height=30):
    lathe(s, u, v, [(2.6, 0), (2.4, 2), (1.2, 5), (0.7, 7), (0.6, height)], "#2F5D55", edge=0.35)
    p = s.card(u, v, height)
    for side in (-1, 1):
        p.curve([(0, -10), (side * 5, -10.5), (side * 5.6, -6)], "#2F5D55", 0.8, 0.2)
        lantern(p, side * 5.6, -6.5)
    lantern(p, 0, 0)


def mooring_pole(s, u, v, colour=RED, z=0, height=24):
    bands = [(1.3, h, colour if i % 2 else WHITE) for i, h in enumerate(spread(0, height, 9))]
    lathe(s, u, v, bands + [(1.9, height + 0.4, GOLD), (0, height + 3.5, GOLD)], colour, z or 0.01, edge=0.4)


def rope_coil(s, u, v, z=0):
    for level in range(3):
        s.floor(u, v, z + 0.7 + level * 1.1).line(ring(0, 0, 3.6 - level * 0.4), PINE, 1.1, 0.35)


def hoist(s, u, v, height, reach):
    """A timber jib that reaches to the lower left. Returns its tip."""
    tip = (u, v + reach, height + reach * 0.25)
    s.round_shadow(u, v, 2, height)
    for start, end, width in (((u, v, 0), (u, v, height + 6), 2.6), ((u, v - 5, height - 1), tip, 2),
                              ((u, v, height * 0.55), lerp((u, v, height), tip, 0.6), 1.4)):
        s.beam(start, end, WOOD, width)
    s.line([(u, v, height + 6), tip], INK, 0.45)
    s.card(*tip).dot(0, 0, 1.6, IRON, 0.4)
    return tip


def slung_crate(s, tip, drop):
    u, v, z = tip
    crate(s, u, v, z - drop - 12, 7)
    for corner in corners(u, v, 7, 7, z - drop - 5):
        s.line([tip, (u, v, z - drop + 1), corner], INK, 0.4)


def signboard(s, u, v, z, emblem, colour=NAVY):
    """A round trade sign on an iron stalk, as on a ridge or a gatepost."""
    p = s.card(u, v, z)
    p.line([(0, 0), (0, 5)], IRON, 1.1, 0.3)
    p.dot(0, 12, 8.4, GOLD, 0.6)
    p.dot(0, 12, 7.1, colour, 0.3)
    emblem(p.moved(0, 12, 1.05))
