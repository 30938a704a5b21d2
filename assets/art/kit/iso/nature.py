"""Ground, water and everything that grows."""

import math

from .colours import *
from .sketch import ring, rounded, spread
from .solids import box, corners, lathe

PLOT = 38  # half the side of a workshop's yard, which leaves a margin of grass on a footprint of four cells


def patch(s, u, v, du, dv, colour, rough=0.9):
    """A rectangle of ground with a soft, uneven border."""
    border = []
    points = corners(u, v, du, dv)
    for (au, av, _), (bu, bv, _) in zip(points, points[1:] + points[:1]):
        for share in spread(0, 1, max(4, int(math.hypot(bu - au, bv - av) / 8)))[:-1]:
            border.append((au + (bu - au) * share + s.random.uniform(-rough, rough),
                           av + (bv - av) * share + s.random.uniform(-rough, rough)))
    with s.on_ground():
        s.fill([s.project((x, y, 0)) for x, y in rounded(border)], colour, 0.9, edge_colour=tone(colour, -0.55))


def scattered(s, u, v, du, dv, count):
    """Random places in a rectangle, from the back to the front."""
    return sorted(((u + s.random.uniform(-du, du) / 2, v + s.random.uniform(-dv, dv) / 2) for _ in range(count)),
                  key=sum)


def yard(s, colour=EARTH, half=PLOT):
    """Trodden earth or sand, with pebbles."""
    patch(s, 0, 0, 2 * half, 2 * half, colour)
    with s.on_ground():
        for u, v in scattered(s, 0, 0, 1.8 * half, 1.8 * half, half):
            s.card(u, v).oval(0, 0, s.random.uniform(0.8, 2.4), 0.7, tone(colour, s.random.choice((-0.5, 1))), 0)
        for along in spread(4 - half, half - 4, 6):
            tuft(s, along + s.random.uniform(-3, 3), half - 0.5)
            tuft(s, half - 0.5, along + s.random.uniform(-3, 3))


def lawn(s, half=PLOT, colour="#8BC155"):
    patch(s, 0, 0, 2 * half, 2 * half, colour)
    with s.on_ground():
        for u, v in scattered(s, 0, 0, 1.8 * half, 1.8 * half, half // 2):
            tuft(s, u, v)
            s.card(v, u).dot(0, 0, 0.7, s.random.choice((WHITE, YELLOW)))


def paving(s, colour=PAVING, half=PLOT, second=None, stone=7.6):
    """Flagstones inside a marble kerb, chequered when a second colour is given."""
    floor = s.floor()
    count = round(2 * (half - 2) / stone)
    size = 2 * (half - 2) / count
    with s.on_ground():
        s.face(corners(0, 0, 2 * half, 2 * half, -0.9), STONE, SHADED, 0.4)
        floor.rect(-half, -half, 2 * half, 2 * half, MARBLE, 0.25)
        floor.rect(2 - half, 2 - half, 2 * half - 4, 2 * half - 4, tone(colour, -0.5), 0)
        for i in range(count):
            for j in range(count):
                paint = tone(second if second and (i + j) % 2 else colour, s.random.choice((-0.15, 0, 0.2, 0.55)))
                floor.rect(2.3 - half + i * size, 2.3 - half + j * size, size - 0.6, size - 0.6, paint, 0)


def furrows(s, u, v, du, dv, colour=SOIL):
    patch(s, u, v, du, dv, colour, 0.5)
    with s.on_ground():
        for y in spread(v - dv / 2 + 3, v + dv / 2 - 3, int(dv / 5)):
            s.line([(u - du / 2 + 2, y, 0), (u + du / 2 - 2, y, 0)], tone(colour, 0.7), 1.2)


def ripples(p, radius, count=5):
    for _ in range(count):
        x, y = (p.sketch.random.uniform(-radius, radius) * 0.6 for _ in range(2))
        p.line([(x - 1.5, y + 1.5), (x + 1.5, y - 1.5)], FOAM, 0.6, alpha=0.7)


def basin(s, u, v, du, dv, liquid=WATER, colour=STONE, height=3):
    """A square trough. Returns the liquid's surface."""
    box(s, u, v, du, dv, height, colour)
    surface = s.floor(u, v, height)
    surface.rect(1.6 - du / 2, 1.6 - dv / 2, du - 3.2, dv - 3.2, tone(liquid, -0.8), 0.35)
    surface.rect(3 - du / 2, 3 - dv / 2, du - 4.7, dv - 4.7, liquid, 0)
    return surface


def pond(s, u, v, radius):
    """Water in a ring of stones."""
    shore = [(u + x * k, v + y * k) for x, y in ring(0, 0, radius, steps=9)[:-1] for k in [s.random.uniform(0.95, 1.1)]]
    with s.on_ground():
        s.floor().blob(shore, SHALLOW)
        for size, colour in ((0.85, WATER), (0.5, mix(WATER, DEEP, 0.35))):
            s.floor(u, v).moved(0, 0, size).blob([(x - u, y - v) for x, y in shore], colour, 0)
        ripples(s.floor(u, v), radius, 7)
        for x, y in sorted(rounded(shore), key=sum):
            rock(s, x, y, s.random.uniform(1.8, 3), s.random.choice((STONE, PAVING, ROCK)))


def rock(s, u, v, size, colour=ROCK, z=0):
    p = s.card(u, v, z, size, s.random.random() < 0.1)
    peak = s.random.uniform(0.75, 1.1)
    p.poly([(-1.1, 0), (-0.4, -0.35), (0.6, -0.3), (1.15, 0.05), (0.8, 0.65), (0.15, peak), (-0.7, 0.75)], colour, 0.5)
    p.poly([(0.2, -0.28), (0.6, -0.26), (1.1, 0.05), (0.77, 0.62), (0.15, 0.45)], tone(colour, -1), 0)
    p.poly([(-0.66, 0.72), (0.15, peak - 0.04), (0.77, 0.62), (0.15, 0.45)], tone(colour, 1.2), 0)


def tuft(s, u, v, colour=LEAF, height=2.8, z=0):
    p = s.card(u, v, z)
    for lean in (-0.5, 0.05, 0.55):
        p.line([(lean, 0), (lean * height, height * (1 - abs(lean) * 0.5))], colour, 0.6)


def reeds(s, u, v, z=0):
    p = s.card(u, v, z)
    for x in spread(-3, 3, 6):
        height = s.random.uniform(7, 12)
        p.curve([(x * 0.5, 0), (x * 0.7, height * 0.6), (x * 1.6, height)], s.random.choice((GREEN, LEAF)), 0.8)
        if height > 10:
            p.oval(x * 1.5, height, 0.8, 1.9, TIMBER, 0)


def crown(p, rx, ry, colour, fruit=None, fruit_size=1.3):
    """A mass of leaves about the surface's origin."""
    chance = p.sketch.random
    leaf = min(rx, ry) * 0.46
    discs = [(x, y, leaf * chance.uniform(0.85, 1.15))
             for x, y in ring(0, 0, rx - leaf, ry - leaf, steps=int(5 + 4 * max(rx / ry, ry / rx)))[:-1]]
    p.puffs([(0, 0, min(rx, ry) * 0.7)] + sorted(discs, key=lambda d: d[1]), tone(colour, -0.35))
    p.puffs([(x * 0.55 - rx * 0.1, y * 0.5 + ry * 0.2, r) for x, y, r in discs[::2]], tone(colour, 0.3), 0)
    for i in range(int(rx * ry / 9) + 3):
        reach, angle = 0.82 * math.sqrt((i + 0.5) / (rx * ry / 9 + 3)), i * 2.4
        x, y = rx * reach * math.cos(angle), ry * reach * math.sin(angle)
        if fruit and i % 3:
            p.dot(x, y, fruit_size, fruit, 0.25)
        else:
            p.oval(x, y, 0.9, 0.55, tone(colour, 1.5 if y > x else -1.3), 0)


def bush(s, u, v, size=5, colour=LEAF, flowers=None, z=0):
    s.round_shadow(u, v, size * 0.7, size * 0.6)
    crown(s.card(u, v, z + size * 0.6), size * 1.15, size * 0.9, colour, flowers, 0.95)


def tree(s, u, v, size=12, colour=LEAF, fruit=None, z=0):
    s.round_shadow(u + size * 0.25, v, size * 0.6, size * 0.4)
    p = s.card(u, v, z, size / 12)
    p.poly([(-2.6, -0.4), (0, -1.2), (2.6, -0.4), (1.4, 3), (1.5, 8), (5, 14), (0, 11), (-5, 14), (-1.4, 8), (-1.3, 3)],
           TIMBER)
    crown(s.card(u, v, z + size * 1.6), size * 1.08, size * 0.95, colour, fruit)


def olive_tree(s, u, v, size=12):
    s.round_shadow(u + size * 0.25, v, size * 0.65, size * 0.3)
    p = s.card(u, v, 0, size / 12)
    for limb in ([(1, 0), (-2, 5), (3, 9), (7, 15)], [(-1, 0), (2, 5), (-3, 9), (-6, 15)]):
        p.curve(limb, "#8F7355", 2.5, 0.55)
    for x, y, reach in ((0.05, 1.85, 0.62), (-0.6, 1.4, 0.5), (0.62, 1.35, 0.5)):
        crown(s.card(u, v).moved(x * size, y * size), size * reach * 1.2, size * reach * 0.85, OLIVE, "#4B3F5C", 0.7)


def cypress(s, u, v, height=40, z=0):
    s.round_shadow(u, v, height * 0.09, height * 0.35)
    p = s.card(u, v, z, height / 40)
    p.rect(-1, -0.5, 2, 5, TIMBER)
    flame = [(-3.5, 2), (-6.4, 10), (-5, 22), (-2, 34), (0.4, 44), (2, 34), (5, 22), (6.4, 10), (3.5, 2)]
    p.blob(flame, tone(CYPRESS, -0.6))
    p.blob([(x * 0.66 - 1.5 + y * 0.03, y * 0.93 + 1.6) for x, y in flame], tone(CYPRESS, 0.3), 0)
    for y in range(6, 34, 2):
        x = s.random.uniform(-1, 1) * (5 - y * 0.11)
        p.line([(x - 0.8, y + 1.4), (x, y), (x + 0.8, y + 1.6)], tone(CYPRESS, 1.3 if x < 0.5 else -1.6), 0.55)


def pine(s, u, v, height=44):
    s.round_shadow(u + 4, v, height * 0.24, 4)
    p = s.card(u, v, 0, height / 44)
    for limb, width in (([(1, 20), (-3, 27), (-11, 34)], 1.4), ([(1, 22), (6, 28), (12, 34)], 1.4),
                        ([(0, 0), (-1.5, 10), (2, 22), (0, 36)], 2.8)):
        p.curve(limb, "#99603F", width, 0.55)
    for x, y, reach in ((0, 43, 14), (-12, 37, 10), (12, 37, 10), (0, 36, 9)):
        crown(p.moved(x, y), reach, reach * 0.56, "#559B4E")


def palm(s, u, v, height=44, lean=-8):
    s.round_shadow(u + 3, v, 8, 4)
    p = s.card(u, v)
    for share in spread(0, 0.95, 12):
        p.moved(lean * share ** 2, height * share, height / 44).poly(
            [(-1.5, 0), (0, -0.6), (1.5, 0), (2.2, 4), (-2.2, 4)], WOOD if int(share * 12) % 2 else PINE, 0.45)
    top = p.moved(lean, height + 2, height / 44)
    frond = [(0, 0), (4, 4.4), (10, 5.6), (16, 3), (20, -3), (16, -0.4), (15, -2.4), (12.6, 0.6), (11, -1.8),
             (9, 1), (7, -1.2), (5, 0.8)]
    for turn, light in ((62, -0.6), (28, -0.2), (-6, 0.2), (-42, -0.2)):
        for flip in (False, True):
            leaf = top.moved(0, 0, flip=flip).moved(0, 0, 0.95, turn + 6 * flip)
            leaf.poly(frond, tone(LEAF, light + 0.5 * flip), 0.5)
            leaf.curve([(0, 0), (6, 3.6), (14, 3), (19, -2)], tone(LEAF, 1.4), 0.5)
    for x, y in ((-1.6, -2), (1.6, -2.2), (0, -3.8)):
        top.ball(x, y, 1.7, ORANGE)


def flower(s, u, v, colour, z=0, height=4.5, shape="round"):
    p = s.card(u, v, z)
    p.line([(-1.6, 2), (0, 0), (1.6, 2.2), (0, 0), (0, height)], GREEN, 0.7)
    head = p.moved(0, height)
    if shape == "spike":
        head.oval(0, 0.6, 0.95, 2.6, tone(colour, s.random.uniform(-0.5, 1)), 0.2)
    elif shape == "cup":
        head.poly([(-1.5, 2), (-0.6, 1.1), (0, 2.2), (0.6, 1.1), (1.5, 2), (1.3, -0.5), (0, -1.2), (-1.3, -0.5)],
                  colour, 0.3)
    else:
        head.oval(0, 0, 1.9, 1.6, tone(colour, s.random.uniform(-0.2, 0.7)), 0.3)
        head.dot(0, 0.1, 0.6, DARK if colour == RED else GOLD)


def grid(u, v, du, dv, step):
    """Places on a grid, from the back to the front."""
    return sorted(((x, y) for x in spread(u - du / 2, u + du / 2, int(du / step) + 1)
                   for y in spread(v - dv / 2, v + dv / 2, int(dv / step) + 1)), key=sum)


def bed(s, u, v, du, dv, colours, shape="round", border=BRICK):
    basin(s, u, v, du, dv, mix(GREEN, SOIL, 0.3), border, 2.4)
    for x, y in grid(u, v, du - 6, dv - 6, 3):
        s.card(x, y, 3.6).dot(0, 0, 2.5, tone(LEAF, s.random.uniform(-1, 0.3)))
    for x, y in grid(u, v, du - 6, dv - 6, 3.4):
        flower(s, x + s.random.uniform(-0.8, 0.8), y + s.random.uniform(-0.8, 0.8), s.random.choice(colours), 2.4,
               s.random.uniform(3.5, 5.5), shape)


def hedge(s, u, v, du, dv, height=7):
    sides = box(s, u, v, du, dv, height, "#4F9A4A", top="#72B84F", edge=0.45)
    for side, width in zip(sides, (du, dv)):
        for x in spread(1.2, width - 1.2, int(width / 2)):
            side.oval(x, s.random.uniform(1, height - 2), 1, 0.7, s.random.choice((LEAF, CYPRESS)), 0)
    for x, y in grid(u, v, du - 2.5, dv - 2.5, 2.4):
        s.card(x, y, height).dot(0, 0, s.random.uniform(1.3, 1.9), tone("#72B84F", s.random.uniform(-0.3, 0.8)))


def pot(s, u, v, size=1, flowers=RED, z=0):
    with s.at(u, v, z, size):
        lathe(s, 0, 0, [(1.9, 0), (2.8, 3.8), (3.3, 3.9), (3.3, 5)], CLAY, 0.01 * bool(z), top=SOIL, edge=0.45)
        crown(s.card(0, 0, 8), 4.8, 4, LEAF, flowers, 1.15)


def stalks(s, places, colour=GOLD, height=9):
    """Standing corn."""
    for u, v in places:
        p = s.card(u + s.random.uniform(-0.8, 0.8), v)
        lean, tall = s.random.uniform(-1, 1), height + s.random.uniform(-1, 1)
        p.line([(0, 0), (lean * 0.4, tall * 0.6), (lean, tall)], tone(colour, -0.7), 1)
        p.oval(lean, tall, 1.1, 2.3, tone(colour, s.random.uniform(0.2, 1.4)), 0.22)


def canes(s, places):
    for u, v in places:
        p = s.card(u + s.random.uniform(-1, 1), v)
        tall = s.random.uniform(13, 18)
        p.line([(0, 0), (0, tall)], "#C9C566", 1.2, 0.25)
        for turn in (-65, -20, 25, 70):
            p.moved(0, tall - abs(turn) / 20, turn=turn).blob([(0, -1), (-1.6, 4), (0, 10), (1.6, 4)],
                                                              tone(LEAF, turn / 70), 0.25)


def grapes(p, x, y, colour=PURPLE):
    for dx, dy in ((0, -2.4), (-0.7, -1.2), (0.7, -1.2), (-1.2, 0), (1.2, 0), (0, 0)):
        p.dot(x + dx, y + dy, 0.9, tone(colour, dy * 0.3 + 0.3), 0.2)


def vine_row(s, u, v, length):
    s.shadow(corners(u, v, length, 3) + corners(u, v, length, 3, 8))
    for x in spread(u - length / 2, u + length / 2, int(length / 8) + 1):
        s.beam((x, v, 0), (x, v, 15), TIMBER, 0.9)
    leaves = [(x, z + s.random.uniform(-1, 1) - x / 2, 2.9)
              for z in (6.5, 10) for x in spread(-length / 2, length / 2, int(length / 3))]
    s.card(u, v).puffs(leaves, LEAF, 0.45)
    for x in spread(u - length / 2 + 2, u + length / 2 - 2, int(length / 6)):
        grapes(s.card(x, v, s.random.uniform(5.5, 8), 1.25), 0, 0)
