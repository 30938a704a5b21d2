"""The warehouse, the exchange, the harbour's works, and the marks that edit mode lays on the ground."""

from kit.iso import layout
from kit.iso.everything import *

PIER_PITCH = (37, 18)  # on the screen, from one pier piece to the next
PIER_V = {False: 12.5, True: 16}  # the pier's middle line, from the origin of a plain and of a grand dock
# Across the pier, from its middle line: broad enough that a moored hull lies against it on either side. The berths
# are some 94 away from that line, and a hull hangs below the middle of its picture.
PIER_SIDES = (-60, 32)


def cargo(s, u, v):
    for du, dv, z in ((0, 0, 0), (9, 0, 0), (0, 9, 0), (3, 0, 8)):
        crate(s, u + du, v + dv, z)
    barrel(s, u + 10, v + 10)


def store_shed(s):
    paving(s)
    house(s, -14, -14, 38, 42, OCHRE, "B/f.f", "../ww", "v", rise=18, accent=BLUE)
    arcade(s.left(-14, 7, 21), None, 8, 13)
    s.beam((-14, 7, 41), (-14, 19, 41), TIMBER, 2)
    slung_crate(s, (-14, 18, 40), 3)
    flag(s, -14, -28, 58, BLUE)
    chimney(s, -4, -8, 46)
    cargo(s, 16, -14)
    lean_to(s, 20, -16, 26, 26, 19, CLAY)
    for u, v in ((-31, 19), (-30, 29), (-21, 30)):
        sack(s, u, v)
    barrel(s, 30, 8)
    cart(s, 12, 26, ORANGE, YELLOW)
    cat(s.card(-8, 31))


def store_house(s):
    paving(s)
    for u in (-20, 10):
        house(s, u, -13, 30, 46, OCHRE if u < 0 else CORAL, "B/ww", "AAA/www", "v", rise=17, accent=BLUE)
    dome(s, -5, -24, 52, 6, COPPER, 12)
    cargo(s, -30, 20)
    for across, up in pyramid(2, 9):
        cask(s, 6 + across, 29, up)
    slung_crate(s, hoist(s, 31, 14, 36, 16), 10)


def customs_store(s):
    paving(s, half=48)
    for u in (-31, -3):
        house(s, u, -16, 28, 56, BRICK, "B/gg/oo", "AAAA/gggg/oooo", "v", SLATE, 16, accent=NAVY, finish=masonry)
    top = house(s, 26, -4, 30, 32, CREAM, "A/b/c", "A/b/c", "flat")
    lathe(s, 26, -4, [(10, 0), (10, 5), (5, 9), (3, 14)], COPPER, top)
    s.card(26, -4, top + 20).ball(0, 0, 7, GOLD)
    flag(s, 26, -4, top + 27, RED, 10)
    cargo(s, -39, 27)
    cart(s, -4, 36, ORANGE, YELLOW)
    cargo(s, 28, 28)


def coin(p):
    p.ball(0, 0, 5.4, GOLD)
    emblems.star(p, 4, BRONZE, 4, 0.4)


def loggia(s):
    paving(s, second=ROSE, half=36)
    house(s, -6, -12, 48, 36, ROSE, "AAAA/gbbg", "AAA/ggg", finish=diapered, tiles=COPPER)
    signboard(s, -6, -12, 57, coin)
    stall(s, -18, 25, BLUE, (GOLD, RED, TEAL))
    person(s, 9, 24, WINE, flip=True, arm=110)
    person(s, 20, 18, NAVY, arm=60)
    crate(s, 28, -8, goods=GOLD)


def merchants(s, places):
    for i, (u, v) in enumerate(places):
        shirt = (WINE, TEAL, GOLD, NAVY, PURPLE)[i % 5]
        person(s, u, v, shirt, ("cap", "cap", None, "straw")[i % 4], i % 3 == 1, 160 - i % 3 * 40, flip=i % 2 == 0)


def exchange_hall(s):
    paving(s, half=76, second=CREAM, stone=9.5)
    house(s, -48, -6, 40, 120, OCHRE, "AAA/gbg", "AAAAAAAAA/ggbggbggg", rise=16)
    top = house(s, -6, -46, 44, 48, CREAM, "AAA/bbb/gcg", "AAA/ggg/ggg", "flat")
    dome(s, -6, -46, top, 16, COPPER, 9)
    house(s, 43, -48, 54, 40, ROSE, "AAAA/gbbg", "AAA/ggg", finish=diapered)
    chimney(s, 52, -46, 52)
    chimney(s, -46, 22, 52)
    bunting(s, (-28, 30, 34), (50, -28, 34), 7)
    for u, v, colour in ((48, 0, RED), (-2, 22, BLUE), (-8, 60, GREEN)):
        stall(s, u, v, colour, (GOLD, ORANGE, PURPLE))
    merchants(s, ((14, -4), (26, -6), (28, 34), (40, 28), (20, 58)))
    cargo(s, 54, 24)
    street_lamp(s, 66, 66)
    pot(s, -66, 66, 1.3)


def exchange_palace(s):
    paving(s, MARBLE, 76, ROSE, 9.5)
    campanile(s, -60, -60, 20, 98)
    top = house(s, 10, -36, 116, 66, "#F0AFA0", "AAAAAAAAA/ggggggggg/g.g.b.g.g", "AAAAA/ggggg/g.b.g", "flat",
                finish=diapered)
    for u, radius in ((-28, 11), (10, 22), (48, 11)):
        dome(s, u, -36, top, radius, GOLD if radius > 20 else LEAD, 11)
    portico(s, 10, -3, 40, 30, tiles=COPPER)
    house(s, -56, 16, 32, 50, CREAM, "AA/bb", "AAAA/gggg", tiles=COPPER)
    for u in (-22, 44):
        lathe(s, u, 32, [(4, 0), (2, 5), (0.8, 8)], BRONZE)
        flag(s, u, 32, 8, RED, 38)
    merchants(s, ((4, 24), (16, 26), (56, 16), (-24, 56)))
    stall(s, -54, 62, BLUE, (GOLD, RED, TEAL))
    ripples(basin(s, 14, 54, 30, 24, colour=MARBLE, height=4), 12)
    emblems.dolphin(s.card(14, 54, 14, 1.6))
    for u, v in ((68, 36), (66, 66)):
        pot(s, u, v, 1.4)


def shipyard(s):
    quay(s, 0, -6, 96, 92)
    bridge(s, -100, -32, 108, rise=16)
    house(s, 8, -36, 54, 28, CREAM, "wDw/fff", "w/w", "u", rise=16, accent=BLUE, finish=timbered)
    emblems.anchor(s.card(10, -36, 65, 1.7))
    log_pile(s, -34, -8, 16, 2)
    s.face([(-36, 6, 1), (66, 6, TIDE + 6), (66, 32, TIDE + 6), (-36, 32, 1)], WOOD)
    for u in spread(-32, 62, 12):
        s.line([(u, v, 1 - (u + 36) * 0.04) for v in (7, 31)], PINE, 2.4, 0.3)
    hull(s, 10, 20, 86, 26, BLUE, GOLD, 14, 9, 2)
    for u in spread(-16, 14, 6):
        for side in (-1, 1):
            s.beam((u, 20 + side * (12.6 - abs(u - 10) ** 2 / 180), 17),
                   (u, 20 + side * (12 - abs(u - 10) ** 2 / 180), 24), PINE, 1.3)
    s.beam((28, 20, 12), (28, 20, 56), PINE, 2)
    flag(s, 28, 20, 54, RED, 8)
    bunting(s, (28, 20, 54), (52, 20, 26), 2)
    for u in (-14, 8, 30):
        s.beam((u, 38, 0), (u, 31, 12), PINE, 1.3)
    barrel(s, -42, 16, top=DARK)
    person(s, -30, 36, WHITE, tool="mallet", arm=50, flip=True)


def lucky_barge(s):
    wake(s, 0, 0, 84, 30)
    hull(s, 0, 0, 92, 36, WINE, GOLD, 9, 8, inside=CORAL)
    for u in (-34, 36):
        flag(s, u, 0, 12, TEAL, 32)
    bunting(s, (-34, 0, 38), (36, 0, 38))
    p = s.card(0, 0, 40)
    p.line([(-11, -31), (0, 0), (11, -31)], GOLD, 2.6, 0.5)
    p.dot(0, 0, 23, GOLD, 0.8)
    for i in range(10):
        p.poly([(0, 0)] + ring(0, 0, 19.5, start=36 * i, end=36 * i + 36, steps=4),
               (RED, WHITE, TEAL, YELLOW, PURPLE)[i % 5], 0.3)
    for x, y in ring(0, 0, 21.3, steps=20):
        p.dot(x, y, 0.9, WHITE)
    coin(p)
    p.poly([(-3.4, 27), (3.4, 27), (0, 18)], RED)
    person(s, -24, 5, PURPLE, arm=50, flip=True, z=8)
    crate(s, 24, 3, 8, goods=GOLD)


def decking(s, start, end, grand):
    """A stretch of pier along u: planks on piles, or paving on brick piers."""
    low, high = PIER_SIDES
    length, middle, width = end - start, (start + end) / 2, high - low
    s.floor(middle, 5, TIDE).rect(-length / 2, low, length, width, DEEP, 0, 0.4)
    for u in spread(end - 9, max(start + 9, -12), round(min(length, 90) / 18)):
        s.floor(u, high, TIDE).dot(0, 0, 4, FOAM, 0, 0.5)
        box(s, u, high - 2, 7 if grand else 3, 3, -TIDE - 2, BRICK if grand else TIMBER, TIDE)
    box(s, middle, (low + high) / 2, length, width, 2.6, MARBLE if grand else WOOD, -2.6, edge=0.5)
    count = round(length / (7.3 if grand else 4))
    # Paving in slabs of about nine across; planks span the whole width.
    strips = round(width / 9) if grand else 1
    for i in range(count):
        for k in range(strips):
            paint = tone(PAVING if grand else PINE, s.random.uniform(-0.45, 0.4))
            s.floor(start + length * i / count).rect(0.3, low + 0.3 + width * k / strips, length / count - 0.6,
                                                     width / strips - 0.6, paint, 0)


def dock_head(s, grand):
    with s.at(0, PIER_V[grand]):
        decking(s, -42, 76 if grand else 66, grand)
        for v in (-11, 11):
            if grand:
                street_lamp(s, 6, v)
            else:
                s.beam((6, v, 0), (6, v, 28), TIMBER, 1.8)
        bunting(s, (6, -11, 27), (6, 11, 27), 2)
        crate(s, 34, -6)
        barrel(s, 44, -6)
        rope_coil(s, 54, 3)


def pier_piece(s, grand):
    half = (PIER_PITCH[0] + 2 * PIER_PITCH[1]) / 4 + 0.3
    for v in (PIER_SIDES[0] - 4, PIER_SIDES[1] + 4):
        mooring_pole(s, 0, v, BLUE if grand else RED, TIDE, 25)
    decking(s, -half, half, grand)


def ground_mark(fill, border, alpha):
    """A diamond of four by four cells, which the town scales to a footprint."""
    def draw(s):
        s.floor().rect(-40, -40, 80, 80, fill, 0, alpha)
        s.floor().line([(-39, -39), (39, -39), (39, 39), (-39, 39), (-39, -39)], border, 1.6)
    return draw


def pictures():
    sprites = (
        ("save1", store_shed, layout.shared_offset("ImgStoragePos", 1, 3)),
        ("save2", store_house, layout.shared_offset("ImgStoragePos", 4, 6)),
        ("save3", customs_store, layout.shared_offset("ImgStoragePos", 7, 12)),
        ("6_2_1", loggia, layout.shared_offset("ImgExchangePos", 1, 2)),
        ("6_2_2", exchange_hall, layout.shared_offset("ImgExchangePos", 3, 4)),
        ("6_2_3", exchange_palace, layout.shared_offset("ImgExchangePos", 5, 5)),
        ("shipyard", shipyard, (0, 0)),
        ("lucky_draw", lucky_barge, (0, 0)),
        ("B1_1", lambda s: dock_head(s, False), (0, 0)),
        ("B2_1", lambda s: dock_head(s, True), (0, 0)),
        ("B1_2", lambda s: pier_piece(s, False), (0, 0)),
        ("B2_2", lambda s: pier_piece(s, True), (0, 0)),
        ("ground_plate", ground_mark(EARTH, TIMBER, 0.85), (0, 0)),
        ("edit_grid", ground_mark("#0FA85A", WHITE, 0.8), (0, 0)),
    )
    for name, recipe, offset in sprites:
        s = Sketch(name)
        recipe(s)
        yield s.picture("Build", name, offset, pickable=True)
