"""The title picture, a morning on the lagoon, and the game's name."""

from kit.iso.everything import *
from kit.picture import Picture

from . import town_civic, town_crafts, town_decorations, town_food

WIDTH, HEIGHT, HORIZON = 1920, 1080, 470
ZOOM = 2.3
CLOUDS = ((470, 150, 1.1), (1500, 130, 1.5), (1830, 300, 1), (90, 350, 1.2), (760, 420, 0.6), (1250, 410, 0.8))
HAZE = "#B5D8E2"


def spot(x, y):
    """The (u, v) of a point of the picture."""
    return (y + x / 2) / ZOOM, (y - x / 2) / ZOOM


def gradient(name, *stops):
    colours = "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in stops)
    return f'<linearGradient id="{name}" x2="0" y2="1">{colours}</linearGradient>'


def backdrop():
    return (gradient("sky", (0, "#4FA8DE"), (0.55, "#A5DDF0"), (1, "#FFF1CF"))
            + gradient("sea", (0, "#B4EBE4"), (0.22, "#5CCBD0"), (0.6, WATER), (1, DEEP))
            + '<radialGradient id="sun"><stop offset=".12" stop-color="#FFFBE0"/>'
              '<stop offset=".17" stop-color="#FFFBEA" stop-opacity=".6"/>'
              '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
            + f'<rect width="{WIDTH}" height="{HORIZON + 1}" fill="url(#sky)"/>'
              '<circle cx="130" cy="110" r="520" fill="url(#sun)"/>'
            + f'<rect y="{HORIZON}" width="{WIDTH}" height="{HEIGHT - HORIZON}" fill="url(#sea)"/>')


def cloud(p):
    discs = [(-34, 4, 7), (-22, 7, 11), (-6, 13, 16), (13, 10, 13), (28, 6, 9), (39, 3, 6), (-10, 4, 9), (8, 4, 8)]
    for shift, colour in ((0, "#DCEBF6"), (2.2, WHITE)):
        for x, y, radius in discs:
            p.dot(x - shift / 2, y + shift, radius - shift / 2, colour)


def skyline(s):
    p = s.card(*spot(0, HORIZON))
    for x in range(0, int(WIDTH / ZOOM), 11):
        if 400 < x < 470:
            continue
        height, colour = s.random.uniform(5, 13), mix(HAZE, s.random.choice((ROSE, SLATE, CREAM)), 0.22)
        p.poly([(x, 0), (x + 12, 0), (x + 12, height), (x + 6, height + 3), (x, height)], colour, 0)
        if x % 7 == 0:
            p.poly([(x + 3, 0), (x + 8, 0), (x + 8, 28), (x + 5.5, 38), (x + 3, 28)], colour, 0)
        elif x % 9 == 0:
            p.poly([(x - 2, 0), (x + 14, 0), *ring(x + 6, 16, 8, 10, 0, 180)], colour, 0)
            p.line([(x + 6, 25), (x + 6, 30)], colour, 1.2)


def distance(s):
    for x, y, size in CLOUDS:
        cloud(s.card(*spot(x, y), 0, size, x > 1000))
    skyline(s)
    for x, y in scattered(s, WIDTH / 2, 790, WIDTH, 620, 260):
        length = s.random.uniform(2, 6) * (y - 380) / 300
        s.card(*spot(x, y)).curve([(-length, 0), (-length / 2, -1), (0, 0.6), (length / 2, -1), (length, 0)],
                                  FOAM, 0.7, alpha=s.random.uniform(0.15, 0.55))
    for x, y, size, colours in ((900, 492, 0.3, ()), (1075, 520, 0.5, (RED, WHITE, RED))):
        with s.at(*spot(x, y), 0, size):
            sailing_boat(s, 0, 0, *colours)
    for x, y, flap in ((560, 270, 0.9), (610, 300, 0.4), (1420, 290, 0.8), (1480, 255, 0.5), (1385, 330, 1)):
        gull(s.card(*spot(x, y), 0, 1.6), flap)


def build(s, recipe, u, v):
    """Draws a town picture's recipe, caught at its work."""
    with s.at(u, v):
        work = recipe(s)
        if work:
            getattr(work, "draw", work)(s, 0.3)


def left_bank(s):
    with s.at(*spot(370, 690)):
        quay(s, -10, 30, 210, 270)
        build(s, town_civic.exchange_palace, -34, -22)
        cypress(s, 56, -90, 50)
        build(s, town_food.bakery, -72, 112)
        tree(s, 62, -60, 14, fruit=ORANGE)
        build(s, town_decorations.marble_fountain, 12, 96)
        for v in (-30, 50, 140):
            street_lamp(s, 88, v)
        for u, v, colour in ((66, 2, RED), (66, 84, GREEN), (10, 146, BLUE)):
            stall(s, u, v, colour, (ORANGE, LEAF, RED))
        town_civic.merchants(s, ((66, -24), (62, 36), (52, 118), (66, 114), (46, 150)))
        for v in (20, 100, 124):
            mooring_pole(s, 103, v, BLUE, TIDE, 32)


def right_bank(s):
    with s.at(*spot(1540, 690)):
        quay(s, 40, -10, 270, 180)
        build(s, town_food.windmill, -52, -56)
        terrace(s, 6, -76, (SKY, LEMON, CORAL, MINT, ROSE, OCHRE), depth=30)
        build(s, town_crafts.dye_works, -52, 28)
        pine(s, 10, -30, 48)
        build(s, town_crafts.mask_maker, 30, 26)
        build(s, town_food.gelateria, 112, 26)
        town_civic.merchants(s, ((-10, 72), (50, 73), (64, 72)))
        for u in (-60, -36, 84, 108):
            mooring_pole(s, u, 88, RED, TIDE, 32)


def traffic(s):
    with s.at(*spot(985, 690), 0, 1.35):
        sailing_boat(s, 0, 0)
    with s.at(*spot(1270, 930), 0, 1.5):
        gondola(s, 0, 0)
    with s.at(*spot(640, 985), 0, 1.25):
        gondola(s, 0, 0)


def scene():
    layers = []
    for draw in (distance, left_bank, right_bank, traffic):
        s = Sketch(draw.__name__)
        draw(s)
        layers.append(s.svg())
    body = f'{backdrop()}<g transform="scale({ZOOM})">{"".join(layers)}</g>'
    return Picture("Title", "title_bg", WIDTH, HEIGHT, body, density=1)


def crest(s):
    """A compass rose that rises behind the name, between two dolphins, over a band of mosaic."""
    p = s.card()
    rose = p.moved(0, 18)
    rose.poly(ring(0, 0, 29.5, steps=72), NAVY, 0)
    for i in range(24):
        arc = {"start": 15 * i + 1, "end": 15 * i + 14, "steps": 2}
        rose.poly(ring(0, 0, 29, **arc) + ring(0, 0, 24, **arc)[::-1], (WATER, CREAM, TERRACOTTA, CREAM)[i % 4], 0)
    emblems.star(rose.moved(0, 0, turn=45), 27, WHITE, 4, 0.26, 0.5)
    emblems.star(rose, 38, GOLD, 4, 0.2, 0.7)
    rose.poly([(0, 0), (0, 38), (5.3, 5.3)], BRONZE, 0)
    for flip in (False, True):
        side = p.moved(0, 0, flip=flip)
        emblems.dolphin(side.moved(48, 29, 2, -8), WATER)
        swell = [(x, -30 + 2.6 * math.cos(x / 5.2) + x * x / 1500) for x in range(0, 92, 2)]
        for colour, width in ((NAVY, 7), (WATER, 3.6)):
            side.line(swell, colour, width)
    for half, colours in ((4.6, (NAVY,) * 3), (3.4, (GOLD, TERRACOTTA, CREAM))):
        for x in range(-2, 3):
            p.moved(x * 9, -30, 1 - abs(x) * 0.17, 45).rect(-half, -half, 2 * half, 2 * half, colours[abs(x)], 0)


def logo():
    s = Sketch()
    crest(s)

    def name(drop, paint, stroke=None, width=0):
        edge = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
        return (f'<text x="480" y="{322 + drop}" font-family="Averia Serif GWF" font-weight="bold" font-size="228" '
                f'text-anchor="middle" fill="{paint}"{edge}>Tessara</text>')

    body = (gradient("gilt", (0.25, "#FFFBE2"), (0.55, "#FFD964"), (0.8, "#EE9F35"))
            + f'<style>.border path {{stroke: {NAVY}; stroke-width: 4.4}}</style>'
            + f'<g transform="translate(480 250) scale(4)"><g class="border">{s.svg()}</g>{s.svg()}</g>'
            + name(10, NAVY, "#142844", 36) + f'<rect x="170" y="215" width="650" height="112" fill="{NAVY}"/>'
            + f'<rect x="170" y="190" width="50" height="40" fill="{NAVY}"/>'
            + name(0, NAVY, NAVY, 34) + name(5, "#9A5220", "#9A5220", 9)
            + name(0, WHITE, "#FFF3C4", 5) + name(0, "url(#gilt)"))
    return Picture("Title", "title_logo", 960, 420, body, density=1.5)


def pictures():
    yield scene()
    yield logo()
