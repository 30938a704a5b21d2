"""Walls, the openings in them, and whole houses.

A facade is written as text, ground floor first, storeys parted by "/", one letter for each bay (see OPENINGS).
"""

from .colours import *
from .roofs import EAVE, canopy, gable_roof, hip_roof, slope
from .sketch import ring, spread
from .solids import box, corners

STOREY = 19


def arch(width, height, y=0):
    return [(-width / 2, y), (width / 2, y), *ring(0, y + height - width / 2, width / 2, width / 2, 0, 180)]


def lancet(width, height, y=0):
    """The ogee arch of the merchants' houses."""
    side = [(0.5, 0), (0.5, height - width * 0.85), (0.42, height - width * 0.55), (0.14, height - width * 0.25)]
    return [(x * width, y + up) for x, up in side] + [(0, y + height)] + [(-x * width, y + up) for x, up in side[::-1]]


def _glazing(p, shape):
    p.poly(shape(6.6, 11.4, 4), MARBLE, 0.4)
    p.poly(shape(4.6, 9.2, 4.8), GLASS, 0.3)
    p.poly([(-2, 7), (2, 10.6), (0, 11.4), (-2, 9.6)], SKY, 0, 0.7)
    p.line([(0, 5), (0, 13)], MARBLE, 0.45)
    p.rect(-3.8, 3.4, 7.6, 1.2, MARBLE, 0.4)


def _shuttered(p, accent):
    _glazing(p, arch)
    for x in (-5.3, 2.7):
        p.rect(x, 4.8, 2.6, 8.4, accent, 0.4)
        for y in (6.8, 9, 11.2):
            p.line([(x + 0.6, y), (x + 2, y)], tone(accent, -1.4), 0.4)


def _blooms(p, y, reach):
    colour = p.sketch.random.choice((RED, PINK, RED, YELLOW))
    p.puffs([(x, y + p.sketch.random.uniform(-0.5, 0.5), 1.6) for x in spread(-reach, reach, 4)], LEAF, 0.25)
    for x in spread(-reach, reach, 5):
        p.dot(x, y + p.sketch.random.uniform(-0.6, 1.4), 0.85, colour)


def _flowered(p, accent):
    _shuttered(p, accent)
    p.rect(-4.2, 1.6, 8, 2.4, CLAY, 0.4)
    _blooms(p, 4.4, 3.2)


def _balcony(p, _accent):
    _glazing(p, lancet)
    s = p.sketch
    s.face([p.point(-5, 1), p.point(5, 1), _out(p, 5, 1, 3), _out(p, -5, 1, 3)], MARBLE, -0.6, 0.5)
    for x in spread(-4.6, 4.6, 5):
        s.line([_out(p, x, 1, 3), _out(p, x, 5.5, 3)], tone(MARBLE, p.light), 0.8, 0.25)
    s.line([p.point(-5, 6), _out(p, -5, 6, 3), _out(p, 5, 6, 3), p.point(5, 6)], MARBLE, 1, 0.35)


def _out(p, x, y, distance):
    """The point that stands out from a wall."""
    u, v, z = p.point(x, y)
    return u - p.x_axis[1] * distance, v + p.x_axis[0] * distance, z


def door(p, colour, width=7.5, height=13.5):
    p.poly(arch(width + 2.6, height + 1.4), MARBLE, 0.45)
    p.poly(arch(width, height), colour, 0.45)
    for x in (-width / 4, 0, width / 4):
        p.line([(x, 0.5), (x, height - 1 - abs(x) * 0.5)], tone(colour, -1.4), 0.4)
    p.dot(width / 8, height * 0.42, 0.6, GOLD)


def _barn_door(p, accent):
    p.rect(-8.5, 0, 17, 15.5, WHITE, 0.5)
    for x in (-7.4, 0.3):
        p.rect(x, 0, 7.1, 14.3, accent, 0.4)
        p.line([(x + 0.6, 0.6), (x + 6.5, 13.7), (x + 0.6, 13.7), (x + 6.5, 0.6)], WHITE, 0.8)


def arcade(p, _accent=None, width=9, height=14.5):
    p.poly(arch(width + 2.4, height + 1.3), MARBLE, 0.45)
    p.poly(arch(width, height), "#6A4A48", 0.4)
    p.poly([(-width / 2, 0), (width / 2, 0), (width / 2, 4.5)], OCHRE, 0, 0.55)
    p.rect(-0.9, height - 0.4, 1.8, 2.2, STONE, 0.3)


def furnace(p, _accent=None):
    p.poly(arch(12, 12), STONE, 0.5)
    p.poly(arch(9, 10), "#5A2320", 0.4)
    for size, colour in ((1, RED), (0.75, ORANGE), (0.45, YELLOW)):
        p.moved(0, 0.3, size).poly([(-4, 0), (-3.8, 5), (-2, 3.6), (-0.4, 8.6), (1.6, 4.4), (3.4, 6.4), (4, 0)],
                                   colour, 0)


def _shop(p, accent):
    p.rect(-7, 3, 14, 10, "#6A4A48", 0.5)
    for x in spread(-5, 5, 4):
        p.ball(x, 5.2, 1.5, p.sketch.random.choice((OCHRE, LEMON, CORAL, accent)), 0.3)
    p.rect(-7.6, 2.4, 15.2, 1.6, WOOD, 0.4)
    canopy(p.sketch, p.point(-8, 17), p.point(8, 17), _out(p, 8, 14, 5), _out(p, -8, 14, 5), (accent, WHITE),
           p.light / 2 + 0.6)


def oculus(p, _accent=None, y=10):
    p.dot(0, y, 3.4, MARBLE, 0.4)
    p.dot(0, y, 2.3, GLASS, 0.3)
    p.line([(-2.2, y), (2.2, y), (0, y), (0, y + 2.2), (0, y - 2.2)], MARBLE, 0.45)


def clock(p, _accent=None):
    p.dot(0, 10, 6, GOLD, 0.5)
    p.dot(0, 10, 4.9, NAVY)
    for x, y in ring(0, 10, 3.9, steps=12):
        p.dot(x, y, 0.4, GOLD)
    p.line([(-2, 11.4), (0, 10), (1.4, 13)], WHITE, 0.7)


def _ivy(p, _accent):
    spots = [(p.sketch.random.uniform(-3, 3), y, 2.2) for y in spread(2, 17, 9)]
    p.puffs(spots, LEAF, 0.3)
    for x, y, _ in spots:
        p.dot(x + 0.8, y + 0.6, 0.9, PINK)


OPENINGS = {
    ".": lambda p, accent: None,
    "w": _shuttered,
    "f": _flowered,
    "g": lambda p, accent: _glazing(p, lancet),
    "b": _balcony,
    "o": oculus,
    "c": clock,
    "i": _ivy,
    "D": door,
    "B": _barn_door,
    "A": arcade,
    "F": furnace,
    "S": _shop,
}


def masonry(p, width, height, colour, course=3.6, block=7):
    """Courses of blocks, a few of them lighter or darker."""
    rows = max(1, round(height / course))
    for row in range(rows):
        y = row * height / rows
        x = -block / 2 * (row % 2)
        while x < width:
            start, end = max(x, 0) + 0.3, min(x + block, width) - 0.3
            if end > start:
                paint = tone(colour, p.sketch.random.choice((-0.45, -0.2, 0.3, 0.5, 0.8)))
                p.rect(start, y + 0.3, end - start, height / rows - 0.6, paint, 0)
            x += block


def planks(p, width, height, colour):
    for x in spread(0, width, max(2, round(width / 3.4)))[1:]:
        p.line([(x - 1.6, 0.6), (x - 1.6, height - 0.6)], tone(colour, p.sketch.random.uniform(-0.3, 0.6)), 1.8)
        p.line([(x, 0.3), (x, height - 0.3)], tone(colour, -1.3), 0.4)


def stucco(p, width, height, colour):
    """Plaster over a stone footing, with corner stones and patches where the brick shows."""
    chance = p.sketch.random
    p.rect(0.3, 0.3, width - 0.6, 7, tone(colour, -0.3), 0, 0.6)
    for _ in range(int(width * height / 330)):
        x, y = chance.uniform(2, max(2, width - 9)), chance.uniform(3, height - 6)
        for dx, dy in ((0, 0), (3.4, 0), (1.7, 1.8)):
            p.rect(x + dx, y + dy, 3, 1.4, mix(colour, BRICK, 0.45), 0)
    p.rect(0, 0, width, 2.6, STONE, 0.4)
    for row, y in enumerate(range(3, int(height) - 2, 3)):
        size = 1.8 + 1.2 * (row % 2)
        for x in (0.3, width - size - 0.3):
            p.rect(x, y, size, 2.6, MARBLE, 0, 0.85)


def timbered(p, width, height, _colour):
    p.rect(0, 0, width, 3, STONE, 0.4)
    posts = spread(0.9, width - 0.9, max(2, round(width / 11) + 1))
    for x in posts:
        p.line([(x, 3.5), (x, height)], TIMBER, 1.3)
    for x, toward in ((posts[0], 6), (posts[-1], -6)):
        p.line([(x, height - 10), (x + toward, height - 2)], TIMBER, 1.1)


def diapered(p, width, height, colour):
    """The palace's pattern of lozenges."""
    for row, y in enumerate(range(STOREY + 2, int(height) - 2, 3)):
        for x in range(3 + 3 * (row % 2), int(width) - 2, 6):
            p.poly([(x - 2, y), (x, y + 2), (x + 2, y), (x, y - 2)], mix(colour, WHITE, 0.55), 0)
    p.rect(0, 0, width, STOREY, MARBLE, 0.4)


def walls(s, u, v, du, dv, colour, left, right, accent=GREEN, finish=stucco, z=0):
    """A block as high as its facades have storeys. Returns the height of its top."""
    height = STOREY * len(left.split("/")) + 2
    for side, width, facade in zip(box(s, u, v, du, dv, height, colour, z, edge=0.8), (du, dv), (left, right)):
        finish(side, width, height, colour)
        side.rect(0, height - 5.5, width, 5.5, SHADOW, 0, 0.16)
        for storey, bays in enumerate(facade.split("/")):
            if storey:
                side.rect(0, storey * STOREY - 0.8, width, 1.3, TIMBER if finish is timbered else MARBLE, 0.3)
            for bay, letter in enumerate(bays):
                x = 1 + (width - 2) * (bay + 0.5) / len(bays)
                OPENINGS[letter](side.moved(x, storey * STOREY - bool(storey)), accent)
    return z + height


def battlements(s, u, v, du, dv, z, colour=MARBLE):
    """A flat roof behind a row of pointed merlons."""
    box(s, u, v, du + 2, dv + 2, 2, colour, z - 1, top=CLAY)
    for x in spread(-du / 2, du / 2, round(du / 5)):
        s.floor(u, v, z + 1).line([(x, -dv / 2), (x, dv / 2)], TERRACOTTA, 0.4, alpha=0.6)
    for y in spread(-dv / 2, dv / 2, round(dv / 5)):
        s.floor(u, v, z + 1).line([(-du / 2, y), (du / 2, y)], TERRACOTTA, 0.4, alpha=0.6)
    back, _, front, left = corners(u, v, du + 1, dv + 1, z + 1)
    for side, width in ((s.left(*back), du), (s.right(*left), dv), (s.left(*left), du), (s.right(*front), dv)):
        for x in spread(2.4, width - 1.4, max(2, round(width / 4.6))):
            side.moved(x, 0).poly(lancet(3.2, 5), colour, 0.4)


def house(s, u, v, du, dv, colour, left, right, roof="hip", tiles=TERRACOTTA, rise=None, **options):
    """Walls under a roof: "hip", "flat", or "u" or "v" for a ridge along that axis. Returns the eaves' height."""
    top = walls(s, u, v, du, dv, colour, left, right, **options)
    if roof == "flat":
        battlements(s, u, v, du, dv, top)
    elif roof == "hip":
        hip_roof(s, u, v, du, dv, top + 1, rise or min(du, dv) * 0.45, tiles)
    else:
        span = dv if roof == "u" else du
        rise = rise or span * 0.42
        gable = gable_roof(s, u, v, du, dv, top + 0.5, rise, tiles, roof, colour)
        if rise > 10:
            oculus(gable, y=rise * 0.26)
    return top


def posts(s, u, v, du, dv, height, colour=TIMBER):
    for foot in corners(u, v, du, dv):
        s.beam(foot, (*foot[:2], height), colour)
    s.shadow(corners(u, v, du, dv) + corners(u, v, du, dv, height))


def lean_to(s, u, v, du, dv, height, tiles=TERRACOTTA):
    """An open shed whose roof falls to the lower left. Draw what stands under it first."""
    posts(s, u, v, du, dv, height)
    back, right, _, _ = corners(u, v, du + EAVE, dv, height + dv * 0.3)
    _, _, front, left = corners(u, v, du + EAVE, dv + EAVE, height)
    slope(s, left, front, right, back, tiles, 0.4)


def column(s, u, v, height, z=0, colour=MARBLE):
    box(s, u, v, 4.4, 4.4, 1.6, colour, z, edge=0.45)
    s.line([(u, v, z + 2.4), (u, v, z + height - 2)], tone(colour, -0.8), 3.4, 0.45)
    s.line([(u - 0.3, v + 0.3, z + 2.4), (u - 0.3, v + 0.3, z + height - 2)], colour, 2)
    box(s, u, v, 4.4, 4.4, 1.6, colour, z + height - 1.6, edge=0.45)


def steps(s, u, v, du, dv, count, colour=MARBLE):
    """A platform with steps all round. Returns its height."""
    for step in range(count):
        box(s, u, v, du - 5 * step, dv - 5 * step, 2, colour, 2 * step, edge=0.5)
    return 2 * count


def campanile(s, u, v, width, height, colour=BRICK, spire=COPPER):
    for side in box(s, u, v, width, width, height, colour):
        masonry(side, width, height, colour, 3, 5)
        for x in (0.3, 0.7):
            side.moved(width * x, 5).poly(arch(width * 0.2, height - 9), SHADOW, 0, 0.2)
    box(s, u, v, width + 2, width + 2, 2, MARBLE, height)
    for side in box(s, u, v, width, width, 13, MARBLE, height + 2):
        for x in (0.29, 0.71):
            side.moved(width * x, 1.5).poly(arch(width * 0.28, 9), DARK, 0.3)
            side.moved(width * x, 5).poly(arch(width * 0.17, 3.4), GOLD, 0)
    box(s, u, v, width + 3, width + 3, 2, MARBLE, height + 15)
    _, right, front, left = corners(u, v, width, width, height + 17)
    tip = (u, v, height + 17 + width * 1.7)
    s.face([left, front, tip], spire, 0.3)
    s.face([front, right, tip], spire, SHADED)
    s.card(*tip).ball(0, 1, 1.6, GOLD)
