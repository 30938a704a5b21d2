"""The two lands: their turf, their shores, and the scenery round them.

Tessara (1) is made ground behind a brick quay. The Lido (2) is a sandbank.
"""

from kit.iso.everything import *

TESSARA, LIDO = 1, 2
TURF = {TESSARA: GRASS, LIDO: "#BBD271"}
MEADOW = {TESSARA: "#8BC056", LIDO: "#B0C86A"}
QUAY = 20  # the width of the promenade
HALF = 40  # of a zone's side
VERGE = 36  # the strip of turf behind the land, which carries scenery
ZONE_VARIANTS, SHORE_VARIANTS = 4, 2

# The way out of the land at each side and corner, as (u, v).
SIDES = {"se": (1, 0), "sw": (0, 1), "nw": (-1, 0), "ne": (0, -1)}
CORNERS = {"s": (1, 1), "w": (-1, 1), "n": (-1, -1), "e": (1, -1)}


def zone(s, land):
    turf = TURF[land]
    s.floor().rect(-HALF - 1, -HALF - 1, 2 * HALF + 2, 2 * HALF + 2, turf, 0)
    for u, v in grid(0, 0, 60, 60, CELL):
        if round((u + v) / CELL) % 2:
            s.floor(u, v).rect(-10, -10, CELL, CELL, tone(turf, 0.2), 0)
    for u, v in scattered(s, 0, 0, 56, 56, 6):
        s.floor(u, v).oval(0, 0, s.random.uniform(5, 11), s.random.uniform(5, 11),
                           s.random.choice((LEAF if land == TESSARA else SAND, LEMON)), 0, 0.11)
    for u, v in scattered(s, 2, 2, 70, 70, 18):
        tuft(s, u, v, s.random.choice((mix(turf, GREEN, 0.4), tone(turf, 0.9))), 2.4)
    for u, v in scattered(s, 0, 0, 64, 64, s.random.randrange(3)):
        daisies(s, u, v, 6, 3, (WHITE, YELLOW) if land == TESSARA else (PINK, WHITE))


def daisies(s, u, v, reach, count, colours=(WHITE, YELLOW)):
    for x, y in scattered(s, u, v, reach, reach, count):
        s.card(x, y).oval(0, 0, 1, 0.8, s.random.choice(colours), 0)


class Rim:
    """The lines that run beside one side or round one corner of a zone, at a distance beyond the turf."""

    STEPS = 16

    def __init__(self, s, outwards):
        self.s, self.outwards, self.phase = s, outwards, s.random.uniform(0, 6)

    def line(self, distance, depth=0, wobble=0):
        """Wobbling dies out at both ends, so that any two pieces meet.

        Only what faces the viewer is sunk by `depth`: behind the land it would be drawn over the next piece.
        """
        du, dv = self.outwards
        points = []
        for k in spread(0, 1, self.STEPS + 1):
            out = distance + wobble * math.sin(math.pi * k) ** 2 * math.sin(7 * k + self.phase + distance / 14)
            reach_u, reach_v = (out + VERGE * (d < 0) for d in (du, dv))
            if du and dv:
                cos, sin = math.cos(k * math.pi / 2), math.sin(k * math.pi / 2)
                facing = (du > 0) * cos * cos + (dv > 0) * sin * sin
                points.append((du * (HALF + reach_u * cos), dv * (HALF + reach_v * sin), depth * facing))
            else:
                along, z = HALF * (2 * k - 1), depth * (du + dv > 0)
                points.append((du * (HALF + reach_u), along, z) if du else (along, dv * (HALF + reach_v), z))
        return points

    def land_edge(self):
        du, dv = self.outwards
        if du and dv:
            return [(du * HALF, dv * HALF, 0)]
        return [(du * HALF or k, dv * HALF or k, 0) for k in (-HALF, HALF)]

    def band(self, inner, outer, colour, alpha=1):
        """Opaque bands are a little oversize, which hides the seams between pieces."""
        self.s.fill([self.s.project(p) for p in inner + outer[::-1]], colour, 0.9 * (alpha == 1), alpha, colour)

    def shallows(self, start, depth):
        for reach in (60, 46, 32, 20, 10):
            self.band(self.line(start, depth), self.line(start + reach, depth, 6), SHALLOW, 0.13)
        self.s.line(self.line(start + 13, depth, 4)[2:8], FOAM, 0.8, alpha=0.55)
        self.s.line(self.line(start + 21, depth, 4)[9:14], FOAM, 0.7, alpha=0.35)


def quay_wall(s, rim):
    for low, high, colour in ((TIDE, -6.6, "#6E7F55"), (-6.6, -4.4, BRICK), (-4.4, -2.2, BRICK), (-2.2, 0, MARBLE)):
        foot, top = rim.line(QUAY, low), rim.line(QUAY, high)
        for i in range(Rim.STEPS):
            light = FRONT if abs(top[i + 1][0] - top[i][0]) > abs(top[i + 1][1] - top[i][1]) else SHADED
            s.fill([s.project(p) for p in (foot[i], foot[i + 1], top[i + 1], top[i])],
                   tone(colour, light + s.random.uniform(-0.25, 0.5)), 0.4, edge_colour=tone(colour, light - 0.7))


def quayside(s, rim):
    edge = rim.line(QUAY)
    rim.shallows(QUAY, TIDE)
    rim.band(rim.line(QUAY, TIDE), rim.line(QUAY + 3, TIDE, 1.8), FOAM, 0.75)
    quay_wall(s, rim)
    rim.band(rim.line(0), edge, tone(PAVING, -0.45))
    for row, distance in enumerate((2, 7, 12)):
        inner, outer = rim.line(distance + 0.3), rim.line(distance + 4.7)
        cuts = sorted({0, Rim.STEPS, *range(row % 2, Rim.STEPS, 2)})
        for i, j in zip(cuts, cuts[1:]):
            slab = inner[i:j + 1] + outer[i:j + 1][::-1]
            s.face(slab, ROSE if row == 1 and i % 4 == 1 else PAVING, s.random.uniform(0.1, 0.9), 0)
            s.line([inner[j], outer[j]], tone(PAVING, -0.45), 0.5)
    rim.band(rim.line(17.4), edge, MARBLE)
    s.line(edge, outline(STONE), 0.5)
    rim.band(rim.land_edge(), rim.line(0), MEADOW[TESSARA])
    rim.band(rim.line(0), rim.line(1.4), MARBLE)
    s.line(rim.line(-0.3), tone(GRASS, -1), 0.6)


def beach(s, rim):
    rim.shallows(30, 0)
    rim.band(rim.line(26), rim.line(35, 0, 5), FOAM, 0.85)
    rim.band(rim.line(20), rim.line(31, 0, 4), "#DCC48F")
    rim.band(rim.land_edge(), rim.line(26, 0, 4), "#F3E3B4")
    rim.band(rim.land_edge(), rim.line(6, 0, 3), MEADOW[LIDO])
    for u, v, _ in rim.line(7, 0, 3)[3:-2:3]:
        tuft(s, u, v, OLIVE, 4)
    for u, v, _ in rim.line(17, 0, 7)[2:-1:2]:
        s.card(u, v).oval(0, 0, 1.2, 0.7, s.random.choice((WHITE, EARTH, ROSE)), 0)


def near_shore(s, rim, land, variant):
    """Only low things, because the piers may be laid over them."""
    def place(distance, step):
        return rim.line(distance)[step][:2]

    if land == LIDO and variant:
        emblems.star(s.floor(*place(17, 6)), 3.4, CORAL, 5, 0.45, 0.3)
    elif land == LIDO:
        rock(s, *place(28, 10), 3.6)
        rock(s, *place(31, 11), 2.2)
    elif variant:
        u, v = place(QUAY + 3, 7)
        for step in range(4):
            along = (0, 3.6 * step) if rim.outwards[0] else (3.6 * step, 0)
            size = (6, 3.6) if rim.outwards[0] else (3.6, 6)
            box(s, u + along[0], v + along[1], *size, 8 - 2 * step, MARBLE, TIDE, edge=0.4)
    else:
        for step in (6, 12):
            lathe(s, *place(16, step), [(1.6, 0), (1.3, 3), (2, 4), (0, 5.4)], IRON, edge=0.4)


def far_shore(s, rim, land, variant):
    """A flowering verge, whose border shows where building ends."""
    for u, v, _ in rim.line(-16, 0, 12)[2:-1:2]:
        daisies(s, u, v, 12, 3, BLOSSOMS)
        tuft(s, u, v, GREEN)
    if land == TESSARA and variant:
        street_lamp(s, *rim.line(6)[13][:2], 22)
    elif land == TESSARA:
        bush(s, *rim.line(-7)[11][:2], 6, flowers=PINK)
    elif variant:
        bush(s, *rim.line(-4)[11][:2], 5, OLIVE, YELLOW)
    border = rim.line(3 - VERGE)
    if land == LIDO:
        fence(s, border[2][:2], border[-2][:2], CREAM, 4.5)
        return
    places = [lerp(border[1], border[-1], k) for k in spread(0, 0.97, 26)]
    leaves = [(u - v, 2.6 - (u + v) / 2, s.random.uniform(2.6, 3.5)) for u, v, _ in places]
    s.card().puffs(leaves, "#5BA54B", 0.3)
    for x, y, _ in leaves[::2]:
        s.card().dot(x, y + s.random.uniform(-1.5, 2), 0.85, (PINK, WHITE)[variant])


def shore(s, land, outwards, variant):
    rim = Rim(s, outwards)
    (quayside if land == TESSARA else beach)(s, rim)
    if 0 in outwards:
        (near_shore if sum(outwards) > 0 else far_shore)(s, rim, land, variant)


def channel_marker(s, u, v):
    s.floor(u, v).oval(0, 0, 7, 7, FOAM, 0, 0.3)
    for du, dv in ((-3, -3), (4, -1), (-1, 4)):
        s.beam((u + du, v + dv, 0), (u + du * 0.35, v + dv * 0.35, 17), WOOD, 2.2)
        s.line([(u + du, v + dv, 0), (u + du * 0.88, v + dv * 0.88, 3)], "#4E6B48", 2.2)
    hoop(s, u, v, 13, 2.6, IRON, 1.2)


def shoal(s, _land):
    for u, v in scattered(s, 0, 0, 30, 22, 7):
        p = s.floor(u, v).moved(0, 0, 0.8, 150)
        p.blob([(-5, 0), (-1, 2), (4, 0), (-1, -2)], NAVY, 0, 0.22)
        p.poly([(2.6, 0), (5.4, 1.8), (5.4, -1.8)], NAVY, 0, 0.22)


def marked_channel(s, land):
    if land == TESSARA:
        channel_marker(s, 8, 0)
    else:
        s.floor().dot(0, 0, 6, FOAM, 0, 0.35)
        lathe(s, 0, 0, [(3.4, 0), (3.6, 2), (2.4, 5, WHITE), (1, 9), (0, 10)], RED, 0.01, edge=0.45)


def moored_skiff(s, land):
    mooring_pole(s, -22, -2, BLUE, height=20)
    wake(s, 0, 0, 32, 11)
    hull(s, 0, 0, 34, 12, RED if land == TESSARA else YELLOW)


def reef(s, _land):
    s.floor().oval(0, 0, 22, 14, SHALLOW, 0, 0.3)
    s.floor().oval(0, 1, 14, 8, FOAM, 0, 0.5)
    for u, v, size in ((-4, -2, 7), (6, 0, 4.5), (-5, 6, 3)):
        rock(s, u, v, size)


def grove(s, land):
    """Along the upper left side."""
    if land == TESSARA:
        cypress(s, -4, -40, 44)
        tree(s, -6, -16, 15, fruit=ORANGE)
        bush(s, 4, 0, 6, flowers=PINK)
        cypress(s, -4, 16, 50)
        cypress(s, -2, 32, 38)
    else:
        pine(s, -6, -30, 48)
        bush(s, 2, -4, 6, OLIVE, YELLOW)
        pine(s, -4, 24, 38)


def beach_hut(s, u, v, colour):
    for side in box(s, u, v, 15, 15, 17, WHITE):
        for x in (1.5, 6.3, 11.1):
            side.rect(x, 0.3, 2.4, 16.4, colour, 0)
    door(s.left(u, v + 7.5).moved(0, 0, 0.85), colour)
    gable_roof(s, u, v, 15, 15, 17, 7, colour, "v", WHITE)


def left_row(s, land):
    if land == TESSARA:
        with s.at(-6, 0, 0, 0.85):
            terrace(s, 0, -34, (LEMON, CORAL, SKY), "v")
    else:
        palm(s, -6, -26, 40, 7)
        umbrella(s, -2, 4, TEAL)
        palm(s, -4, 28, 34)


def right_row(s, land):
    """Along the upper right side."""
    if land == TESSARA:
        cypress(s, -48, -6, 42)
        with s.at(0, -9, 0, 0.85):
            terrace(s, -32, 0, (ROSE, CREAM))
        tree(s, 22, -8, 14)
        bush(s, 44, -4, 6, flowers=WHITE)
    else:
        palm(s, -46, -8, 42)
        for u, colour in ((-20, RED), (4, BLUE), (28, GOLD)):
            beach_hut(s, u, -8, colour)


def north_quarter(s):
    """The old town on the far corner, and the church across the water."""
    with s.at(-128, -30):
        quay(s, 0, 0, 80, 88)
        campanile(s, 24, -32, 14, 66)
        basilica(s, -8, -2)
        cypress(s, -32, 34, 34)
        cypress(s, 30, 4, 32)
    with s.at(0, 0, 0, 0.85):
        house(s, -24, -24, 28, 28, CREAM, "././g/c", "././g/c", tiles=COPPER, rise=20)
        terrace(s, 3, -25, (CORAL, LEMON, SKY, ROSE))
        terrace(s, -25, 3, (OCHRE, PINK, MINT, CORAL), "v")
    tree(s, 92, -20, 12, fruit=ORANGE)
    cypress(s, -20, 88, 40)


def north_fort(s):
    islet(s, -100, -100, 42)
    for side in box(s, -104, -104, 36, 36, 22, PAVING):
        masonry(side, 36, 22, PAVING)
    door(s.left(-104, -86), TIMBER)
    battlements(s, -104, -104, 36, 36, 22, PAVING)
    lathe(s, -104, -104, [(9, 0), (9, 18), (11, 20)], CREAM, 23)
    cone_roof(s, -104, -104, 43, 12, 16)
    flag(s, -104, -104, 59, RED, 10)
    palm(s, -76, -112, 34, 6)
    pine(s, -20, -20, 44)
    for u, colour in ((20, TEAL), (44, CORAL)):
        beach_hut(s, u, -22, colour)
    palm(s, 74, -20, 40, 6)
    palm(s, -20, 26, 38)
    umbrella(s, -20, 58, RED)


def landing(s, land):
    with s.at(0, 0, 0, 0.78):
        if land == TESSARA:
            for u in (-46, 28):
                mooring_pole(s, u, 44, BLUE, TIDE, 28)
            gondola(s, 0, 52, TIDE, False)
            gondola(s, 56, 84, TIDE)
        else:
            sailing_boat(s, 40, 84, TEAL, WHITE, RED)


def east_light(s, land):
    islet(s, 24, -116, 30)
    with s.at(22, -118, 0, 0.8):
        lighthouse(s, 0, 0, RED if land == TESSARA else BLUE)
    bush(s, 10, -100, 5, flowers=YELLOW)


def west_isle(s, land):
    islet(s, -124, 44, 32)
    if land == TESSARA:
        cypress(s, -126, 24, 36)
        house(s, -126, 44, 22, 26, WHITE, "D", "gg", "v", accent=BLUE)
        dome(s, -126, 42, 28, 4.5, BLUE, 5)
    else:
        palm(s, -130, 40, 42)
        palm(s, -118, 46, 30, 9)
    bush(s, -108, 54, 4.5, flowers=PINK)


# The four corner pieces are drawn about their corner of the land. That lies at these places, in the pieces' own units.
CORNER_FROM_PIECE = {3: (-9, 1), 4: (-8, 47), 6: (-28, 72), 8: (18, 52.5)}
SCENERY = {
    3: lambda s, land: (north_quarter if land == TESSARA else north_fort)(s),
    4: landing,
    5: marked_channel,
    6: east_light,
    7: moored_skiff,
    8: west_isle,
    12: right_row,
    48: left_row,
    50: grove,
    51: reef,
    64: lambda s, _land: daisies(s, 0, 0, 30, 14),
    65: shoal,
}


def pictures():
    def tile(name, draw, *arguments, offset=(0, 0)):
        s = Sketch(name)
        draw(s, *arguments)
        return s.picture("MapTile", name, offset)

    for land in (TESSARA, LIDO):
        for variant in range(ZONE_VARIANTS):
            yield tile(f"zone_{land}_{variant}", zone, land)
        for name, outwards in SIDES.items():
            for variant in range(SHORE_VARIANTS):
                yield tile(f"shore_{land}_{name}_{variant}", shore, land, outwards, variant)
        for name, outwards in CORNERS.items():
            yield tile(f"shore_{land}_{name}", shore, land, outwards, 0)
        for number, draw in SCENERY.items():
            x, y = CORNER_FROM_PIECE.get(number, (0, 0))
            yield tile(str(number) if land == TESSARA else f"{number}_{land}", draw, land, offset=(-x, -y))
