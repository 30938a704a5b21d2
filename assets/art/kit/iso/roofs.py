"""Roofs and what stands on them."""

import math

from .colours import *
from .sketch import lerp, ring, spread
from .solids import box, corners, cylinder, dome_profile, hoop, lathe

EAVE = 3


def _thatch(s, eave_start, eave_end, top_end, top_start, light):
    for course in range(4):
        for along in spread(0.02, 0.98, int(math.dist(eave_start, eave_end) / 1.5)):
            foot, top = lerp(eave_start, eave_end, along), lerp(top_start, top_end, along)
            start = course / 4 - s.random.uniform(0, 0.05)
            straw = [lerp(foot, top, start), lerp(foot, top, (course + 1) / 4)]
            s.line([lerp(foot, top, start - 0.025), straw[0]], tone(WOOD, light - 0.4), 1.6)
            s.line(straw, tone(THATCH, light + s.random.uniform(-0.3, 1)), 1.5)


def slope(s, eave_start, eave_end, top_end, top_start, colour, light):
    """One side of a roof, laid with rows of pantiles that run up from a scalloped eave."""
    s.face([eave_start, eave_end, top_end, top_start], colour, light, 0.9)
    if colour == THATCH:
        _thatch(s, eave_start, eave_end, top_end, top_start, light)
        return
    length = math.dist(eave_start, eave_end)
    along = [(b - a) / length for a, b in zip(eave_start, eave_end)]
    inset = sum((t - e) * d for t, e, d in zip(top_start, eave_start, along))
    climb = [t - e - d * inset for t, e, d in zip(top_start, eave_start, along)]
    rows = max(2, round(math.hypot(*climb) / 4.6))
    columns = max(2, round(length / 3.7))

    def point(x, up):
        return tuple(e + d * x + c * up for e, d, c in zip(eave_start, along, climb))

    for column in range(columns):
        x = (column + 0.5) * length / columns
        reach = min(1, min(x, length - x) / inset) if inset > 0.1 else 1
        s.line([point(x + 0.7, 0), point(x + 0.7, reach * 0.97)], tone(colour, light - 1.1), 1.5)
        s.line([point(x, -0.01), point(x, 0)], tone(colour, light), 2.1, 0.45)
        for row in reversed(range(math.ceil(reach * rows))):
            paint = mix(colour, OCHRE, s.random.choice((0, 0, 0.1, 0.15, 0.32)))
            ends = [point(x, row / rows), point(x, min(reach * 0.97, (row + 0.72) / rows))]
            s.line(ends, tone(paint, light + 0.25), 1.9)


def _ridge(s, start, end, colour):
    s.line([start, end], tone(mix(colour, OCHRE, 0.25), 0.7), 1.9, 0.45)


def hip_roof(s, u, v, du, dv, z, rise, colour=TERRACOTTA):
    back, right, front, left = corners(u, v, du + 2 * EAVE, dv + 2 * EAVE, z)
    ridge_u, ridge_v = max(0, du - dv) / 2, max(0, dv - du) / 2
    far, near = (u - ridge_u, v - ridge_v, z + rise), (u + ridge_u, v + ridge_v, z + rise)
    over_left, over_right = (far, near) if du >= dv else (near, far)
    if rise < min(du, dv) / 2 + EAVE:
        slope(s, back, right, over_right, far, colour, -0.5)
        slope(s, left, back, far, over_left, colour, 0.8)
    slope(s, front, right, over_right, near, colour, -0.65)
    slope(s, left, front, near, over_left, colour, 0.35)
    for start, end in ((right, over_right), (left, over_left), (far, near), (front, near)):
        _ridge(s, start, end, colour)


def gable_roof(s, u, v, du, dv, z, rise, colour=TERRACOTTA, along="u", wall=None):
    """A roof whose ridge runs along an axis. Returns the gable's surface, its origin in the middle of its base."""
    length, span = (du, dv) if along == "u" else (dv, du)

    def point(forward, across, up):
        return (u + forward, v + across, z + up) if along == "u" else (u + across, v + forward, z + up)

    end, side = length / 2 + EAVE - 1, span / 2 + EAVE
    drop = -EAVE * rise / span
    far, near = point(-end, 0, rise), point(end, 0, rise)
    slope(s, point(-end, -side, drop), point(end, -side, drop), near, far, colour, -0.6 if along == "u" else 0.6)
    gable = (s.right if along == "u" else s.left)(*point(length / 2, 0, 0))
    if wall:
        gable.poly([(-span / 2, -0.6), (span / 2, -0.6), (span / 2, 0), (0, rise), (-span / 2, 0)], wall, 0)
        gable.line([(1 - span / 2, -1), (0, rise - 2), (span / 2 - 1, -1)], SHADOW, 2.4, alpha=0.18)
    slope(s, point(-end, side, drop), point(end, side, drop), near, far, colour, 0.5 if along == "u" else -0.25)
    s.line([point(end, side, drop), near, point(end, -side, drop)], tone(colour, -0.3), 1.6, 0.5)
    _ridge(s, far, near, colour)
    return gable


def cone_roof(s, u, v, z, radius, rise, colour=TERRACOTTA):
    lathe(s, u, v, [(radius, 0), (radius * 0.55, rise * 0.36), (0, rise)], colour, z)
    for share, up in ((0.85, 0.12), (0.7, 0.24), (0.55, 0.36), (0.4, 0.53), (0.24, 0.72)):
        hoop(s, u, v, z + rise * up, radius * share, outline(colour), 0.5, 0.4)
    s.card(u, v, z + rise).ball(0, 0.5, 1.4, GOLD)


def dome(s, u, v, z, radius, colour=COPPER, drum=6, wall=MARBLE):
    """A ribbed dome on a drum with windows, under a gilt lantern."""
    cylinder(s, u, v, radius, drum, wall, z)
    for x, y in ring(u, v, radius, start=-20, end=110, steps=4) if drum > 4 else ():
        s.line([(x, y, z + 2), (x, y, z + drum - 2.4)], GLASS, radius * 0.17)
    profile = dome_profile(radius + 0.8, radius * 1.35)
    lathe(s, u, v, profile, colour, z + drum)
    for du, dv in ring(0, 0, 1, start=-15, end=105, steps=4):
        s.line([(u + du * r, v + dv * r, z + drum + h) for r, h in profile], outline(colour), 0.45, alpha=0.45)
    with s.at(u, v, z + drum + radius * 1.3, radius / 12):
        lathe(s, 0, 0, [(2, 0), (2, 4), (2.9, 4, GOLD), (1.6, 6.5, GOLD), (0, 10, GOLD)], wall, 0.01)


def chimney(s, u, v, z, height=12, colour=CREAM):
    """The lagoon's chimney, with a pot like an upturned bell."""
    profile = [(1.8, 0), (1.8, height - 5), (2.3, height - 4.6, BRICK), (3.7, height - 1), (3.7, height, BRICK)]
    lathe(s, u, v, profile, colour, z, top=BRICK)
    s.floor(u, v, z + height).dot(0, 0, 2.4, DARK)


def stack(s, u, v, height, z=0, width=8, colour=BRICK):
    """A works' square brick chimney."""
    for side in box(s, u, v, width, width, height, colour, z):
        for y in spread(3, height - 2, int(height / 3.5)):
            x = s.random.uniform(0.5, width - 4)
            side.line([(0.4, y), (width - 0.4, y)], tone(colour, -1), 0.35)
            side.rect(x, y + 0.5, 3.2, 1.6, tone(colour, 0.9), 0)
    box(s, u, v, width + 2, width + 2, 2.5, STONE, z + height)
    s.face(corners(u, v, width - 2, width - 2, z + height + 2.5), DARK, 0, 0)


def dormer(s, u, v, z, colour=TERRACOTTA, wall=CREAM):
    """A little window on a roof's left slope."""
    s.face([(u + 4, v + 3, z), (u + 4, v + 3, z + 7), (u + 4, v - 7, z + 7)], wall, SHADED)
    front = s.left(u, v + 3, z)
    front.poly([(-4, 0), (4, 0), (4, 7), (0, 10), (-4, 7)], wall)
    front.poly([(-2, 1.5), (2, 1.5), *ring(0, 5, 2, 2, 0, 180)], GLASS, 0.4)
    for side, light in ((-5.4, 0.7), (5.4, -0.4)):
        s.face([(u, v + 4, z + 11), (u + side, v + 4, z + 6.6), (u + side, v - 7, z + 6.6), (u, v - 10, z + 11)],
               colour, light)


def altana(s, u, v, z):
    """A wooden roof terrace with the washing out."""
    for foot in corners(u, v, 12, 10, z - 5):
        s.beam(foot, (*foot[:2], z + 9), TIMBER, 0.9)
    box(s, u, v, 14, 12, 1.2, PINE, z + 3, edge=0.5)
    rail = corners(u, v, 12, 10, z + 9)
    s.line(rail + rail[:1], WOOD, 0.8, 0.35)
    for x, colour in ((-4.6, WHITE), (0.6, SKY)):
        s.left(u, v + 5.4, z + 3.6).rect(x, 0, 4, 5.8, colour, 0.35)


def canopy(s, back_start, back_end, front_end, front_start, colours, light=LIT):
    """A striped cloth with a scalloped valance along its front."""
    count = max(3, round(math.dist(front_start, front_end) / 3.4)) | 1
    s.face([back_start, back_end, front_end, front_start], colours[0], light, 1.1)
    for i in range(count):
        a, b = lerp(front_start, front_end, i / count), lerp(front_start, front_end, (i + 1) / count)
        hem = [(x, y, z - drop) for share, drop in ((1, 2), (0.8, 3), (0.5, 3.3), (0.2, 3), (0, 2))
               for x, y, z in [lerp(a, b, share)]]
        s.face([a, b, *hem], colours[i % 2], light - 0.9, 0.35)
        s.face([lerp(back_start, back_end, i / count), lerp(back_start, back_end, (i + 1) / count), b, a],
               colours[i % 2], light, 0)


def flag(s, u, v, z, colour=RED, height=14):
    s.line([(u, v, z), (u, v, z + height)], TIMBER, 0.7, 0.3)
    cloth = s.card(u, v, z + height)
    cloth.poly([(0, 0), (3, 0.6), (6, -0.6), (11, -0.4), (8, -2.6), (11, -5), (6, -5.2), (3, -4.2), (0, -4.8)],
               colour, 0.45)
    cloth.dot(3.6, -2, 1.1, GOLD)
    cloth.ball(0, 0.8, 0.9, GOLD)
