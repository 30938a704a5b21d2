"""Plain bodies: boxes, turned shapes, logs and heaps. Positions are the middle of a body's base."""

import math

from .colours import FRONT, LIT, outline, tone
from .sketch import OUTLINE, convex_hull, ring

_FACETS = 32


def corners(u, v, du, dv, z=0):
    """A rectangle's back, right, front and left corners."""
    return [(u + du * a / 2, v + dv * b / 2, z) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def box(s, u, v, du, dv, height, colour, z=0, top=None, edge=OUTLINE):
    """Returns the two visible sides, each with its origin at its bottom left."""
    if z == 0:
        s.shadow(corners(u, v, du, dv) + corners(u, v, du, dv, height))
    left, right = s.left(u - du / 2, v + dv / 2, z), s.right(u + du / 2, v + dv / 2, z)
    left.rect(0, 0, du, height, colour, edge)
    right.rect(0, 0, dv, height, colour, edge)
    s.face(corners(u, v, du, dv, z + height), top or colour, LIT, edge)
    return left, right


def _facet_light(angle, rise, flare):
    length = math.hypot(rise, flare) or 1
    sun = (rise * (0.72 * math.sin(angle) - 0.38 * math.cos(angle)) - flare * 0.7) / length
    return round(max(-1.15, min(0.9, (sun - 0.4) * 1.7)), 1)


def lathe(s, u, v, profile, colour, z=0, top=None, stripes=None, edge=OUTLINE):
    """A body turned about an upright axis. The profile lists (radius, height) or (radius, height, band colour)."""
    if z == 0:
        s.shadow([(x, y, p[1]) for p in profile for x, y in ring(u, v, p[0], steps=10)])
    facets = _FACETS if stripes or max(p[0] for p in profile) > 4 else _FACETS // 2
    rings = [[s.project((x, y, z + p[1])) for x, y in ring(u, v, p[0], steps=facets)] for p in profile]
    for low, high in zip(rings, rings[1:]):
        s.fill(convex_hull(low + high), colour, edge * 1.7)
    for low, high, below, above in zip(rings, rings[1:], profile, profile[1:]):
        rise, flare = above[1] - below[1], above[0] - below[0]
        for i in range(facets):
            angle = 2 * math.pi * (i + 0.5) / facets
            if rise * (math.cos(angle) + math.sin(angle)) - flare > 0:
                paint = stripes if stripes and i // 2 % 2 else above[2] if len(above) > 2 else colour
                paint = tone(paint, _facet_light(angle, rise, flare))
                s.fill([low[i], low[i + 1], high[i + 1], high[i]], paint, 0.3, edge_colour=paint)
    if profile[-1][0] > 0.5:
        s.fill(rings[-1], tone(top or colour, LIT), edge * 0.7, edge_colour=outline(colour))


def cylinder(s, u, v, radius, height, colour, z=0, top=None):
    lathe(s, u, v, [(radius, 0), (radius, height)], colour, z, top)


def hoop(s, u, v, z, radius, colour, width=0.6, alpha=1):
    """The visible half of a level ring round a turned body."""
    s.line([(x, y, z) for x, y in ring(u, v, radius, start=-45, end=135)], colour, width, alpha=alpha)


def brickwork(s, u, v, profile, z=0, colour="#E5A57E"):
    """Picks out single bricks on a turned body."""
    for (low, foot, *_), (high, top, *_) in zip(profile, profile[1:]):
        for _ in range(int((top - foot) * (low + high) / 26)):
            share, angle = s.random.random(), s.random.uniform(-35, 110)
            radius, height = low + (high - low) * share, z + foot + (top - foot) * share
            brick = ring(u, v, radius, start=angle, end=angle + 130 / radius, steps=2)
            s.line([(x, y, height) for x, y in brick], s.random.choice((colour, outline(colour))), 1.2, alpha=0.35)


def dome_profile(radius, height):
    return ring(0, 0, radius, height, 0, 90, steps=9)


def log(s, u, v, z, length, radius, colour, end, along="u"):
    """A cylinder lying on z. Returns its visible end, with the origin in the middle."""
    du, dv = (length / 2, 0) if along == "u" else (0, length / 2)
    side = s.right if along == "u" else s.left
    far, near = side(u - du, v - dv, z + radius), side(u + du, v + dv, z + radius)
    near.light = FRONT
    if z == 0:
        s.shadow(corners(u, v, 2 * (du or radius), 2 * (dv or radius), radius))
    for start, stop, light, edge in ((0, 360, -0.7, 0.55), (20, 160, 0.1, 0), (70, 120, 0.7, 0)):
        arc = ring(0, 0, radius, start=start, end=stop)
        s.fill(convex_hull([s.project(p.point(*xy)) for p in (far, near) for xy in arc]), tone(colour, light), edge)
    near.dot(0, 0, radius, end, 0.5)
    return near


def heap(s, u, v, radius, height, colour, z=0, specks=None):
    """A loose pile, flecked with lumps of a second colour."""
    profile = [(radius, 0), (radius * 0.8, height * 0.3), (radius * 0.3, height * 0.88), (0, height)]
    lathe(s, u, v, profile, colour, z, edge=0.45)
    card = s.card(u, v, z)
    for _ in range(int(radius * 1.6) if specks else 0):
        up = s.random.uniform(-0.3, 0.8)
        card.ball(s.random.uniform(-1, 1) * radius * (1 - abs(up)), up * height, 1.1, specks, 0.3)
