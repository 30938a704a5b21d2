"""The decorations and the path tiles."""

from functools import partial

from kit.iso import layout
from kit.iso.everything import *


def plinth(s, size, height, colour=MARBLE):
    """A pedestal with a brass plate. Returns the height of its top."""
    foot = steps(s, 0, 0, size + 10, size + 10, 2, STONE)
    front, _ = box(s, 0, 0, size, size, height, colour, foot)
    front.rect(size * 0.25, height * 0.3, size * 0.5, height * 0.4, GOLD, 0.3)
    box(s, 0, 0, size + 2.5, size + 2.5, 2, colour, foot + height)
    return foot + height + 2


def tree_ring(s, radius=9):
    with s.on_ground():
        s.floor().dot(0, 0, radius + 1.6, STONE, 0.4)
        s.floor().dot(0, 0, radius, SOIL, 0.3)


def lavender_bush(s):
    bush(s, 0, 0, 6.5, OLIVE)
    for u, v in scattered(s, 0, 0, 11, 11, 26):
        flower(s, u, v, "#9B7AD6", 3, 9 - math.hypot(u, v) * 0.5, "spike")


def old_olive(s):
    tree_ring(s, 11)
    olive_tree(s, 0, 0, 24)
    rock(s, 4, 13, 3)


def gorvalump(s):
    paving(s, half=17)
    lathe(s, 0, 0, [(10, 0), (8, 3), (7.5, 12), (11, 15), (11, 18)], IRON)
    for z in (5, 7, 9):
        hoop(s, 0, 0, z, 8.2, PINE, 1.6)
    pelican(s.card(0, 0, 18, 1.15))


def gorvaling(s):
    paving(s, half=17)
    crate(s, -2, -2, size=17)
    crate(s, 11, 10, goods=RED)
    otter(s.card(-2, -2, 16, 1.15))


def stone_well(s):
    paving(s, half=17, stone=6)
    lathe(s, 0, 0, [(10.5, 0), (10.5, 2), (8, 2), (8.4, 5), (10, 10), (11, 10.4), (11, 12.4)], MARBLE)
    s.floor(0, 0, 12.4).dot(0, 0, 7.6, DEEP, 0.5)
    for x, y in ring(0, 0, 9, start=-15, end=105, steps=3):
        s.card(x, y, 6.5).dot(0, 0, 1.5, STONE, 0.3)
    p = s.card(0, 0, 12.4)
    p.line([(12.5, 0), *ring(0, 12, 12.5, 11, 0, 180), (-12.5, 0)], IRON, 1.1, 0.3)
    p.line(ring(0, 25, 2), IRON, 0.8)
    p.line([(0, 23), (0, 13)], TIMBER, 0.5)
    tub(s, 0, 0, 3, WATER, 4.5, z=20)
    pot(s, -11, 12, 0.8)


def orange_tree(s):
    tree_ring(s)
    tree(s, 0, 0, 21, "#4F9E4A", ORANGE)
    basket(s, 6, 14, ORANGE)


def oleander(s):
    for u, v, size, colour in ((-5, -5, 15, PINK), (9, 2, 9, WHITE), (-1, 10, 9, "#EE6F9A")):
        s.round_shadow(u, v, size * 0.7, size * 0.6)
        crown(s.card(u, v, size * 0.7), size * 1.15, size, LEAF, colour, 1.9)


def garden_bench(s):
    patch(s, 0, 0, 34, 26, PAVING)
    posts(s, -2, 0, 20, 6, 5, IRON)
    for u in (-12, 8):
        s.beam((u, -3.5, 5), (u, -4.5, 14), IRON, 1)
    for z in (8, 11.5):
        box(s, -2, -3.5, 25, 1, 2.4, TEAL, z, edge=0.4)
    for v in (-1.5, 2):
        box(s, -2, v, 25, 3, 1, TEAL, 5, edge=0.4)
    cat(s.card(-7, 1, 6))
    pot(s, 14, 6, 0.8, PINK)


def bell_tower(s):
    paving(s, half=28)
    steps(s, 0, 0, 36, 36, 2)
    with s.at(0, 0, 4, 1.3):
        campanile(s, 0, 0, 17, 62)
        clock(s.left(0, 8.5, 42))
        door(s.left(0, 8.5).moved(0, 0, 0.8), GREEN)
    for u, v in ((-22, 22), (22, -22)):
        pot(s, u, v)


def cargo_stack(s):
    for u, v, z in ((-8, -8, 0), (4, -9, 0), (-8, 4, 0), (-6, -7, 11)):
        crate(s, u, v, z, 11)
    barrel(s, 13, 1)
    sack(s, -5, 14)
    rope_coil(s, 8, 11)


def market_stall(s):
    paving(s, half=18)
    with s.at(0, -1, 0, 1.25):
        person(s, 2, -3, GREEN, skirt=True)
        stall(s, 0, 0, RED, (ORANGE, LEAF, PURPLE))
    basket(s, 9, 14, YELLOW)


def flower_bed(s, colours, shape, border):
    bed(s, 0, 0, 32, 32, colours, shape, border)


def date_palm(s):
    patch(s, 0, 0, 24, 24, SAND)
    palm(s, 0, 0, 62, -12)
    bush(s, 5, 7, 4.5, flowers=RED)


def marble_fountain(s):
    paving(s, half=28)
    lathe(s, 0, 0, [(23, 0), (22, 5), (23.5, 5.4), (23.5, 7)], MARBLE)
    s.floor(0, 0, 7).dot(0, 0, 20.5, WATER, 0.5)
    ripples(s.floor(0, 0, 7), 24, 12)
    for z, radius in ((7, 12), (25, 6.5)):
        lathe(s, 0, 0, [(radius * 0.4, 0), (2, 4), (2.4, 12), (radius * 0.8, 15), (radius, 18)], MARBLE, z)
        s.floor(0, 0, z + 18).dot(0, 0, radius - 1.3, SHALLOW, 0.3)
        for x, y in ring(0, 0, radius, start=-45, end=135, steps=5):
            fall = [(x * (1 + 0.35 * k), y * (1 + 0.35 * k), z + 18 - 18 * k * k) for k in spread(0, 1, 7)]
            s.line(fall, "#D5F7F7", 1.1, alpha=0.85)
            s.floor(*fall[-1]).dot(0, 0, 1.8, FOAM)
    emblems.dolphin(s.card(0, 0, 50, 1.1))


def banner_pole(s):
    steps(s, 0, 0, 22, 22, 2)
    lathe(s, 0, 0, [(5, 0), (3, 4), (4, 8), (1.5, 13), (1.2, 13, RED), (1, 74, RED)], BRONZE, 4, edge=0.5)
    p = s.card(0, 0, 76, flip=True)
    for tail in range(4):
        p.curve([(22, -2.5 - tail * 4), (28, -5 - tail * 4), (35, -3 - tail * 4.6)], (RED, GOLD)[tail % 2], 2.6, 0.4)
    p.poly([(1, 0), (8, 1.4), (16, 0.4), (24, -1), (24, -17), (16, -15.6), (8, -14.6), (1, -16)], RED)
    emblems.star(p.moved(12, -7.5), 6.4, GOLD, 8, 0.42, 0.3)
    p.ball(0, 4, 2.2, GOLD)


def navigators_statue(s):
    paving(s, half=18)
    p = s.card(0, 0, plinth(s, 14, 16), 1.9)
    p.blob([(-1, 15), (3.4, 14), (7.4, 2), (1, 2.6)], tone(COPPER, -1))
    for x in (-1.6, 1.4):
        p.line([(x * 0.7, 7), (x, 0.6), (x - 0.8, 0.4)], COPPER, 1.5, 0.5)
    p.poly([(-3, 5), (3, 5), (1.8, 9), (2.6, 13.4), (-2.6, 13.4), (-1.8, 9)], COPPER)
    p.ball(-0.2, 15.4, 2, COPPER, 0.6)
    p.poly([(-3.6, 16.4), (3.4, 16.4), (1.6, 18.6), (-1.6, 18.6)], tone(COPPER, -0.7))
    p.line([(-1.8, 12.4), (-4.4, 12.4), (-5, 15)], COPPER, 1.3, 0.5)
    p.line([(-2.6, 15.4), (-8.4, 16.4)], GOLD, 1.1, 0.45)


def vine_pergola(s):
    paving(s, CLAY, 28, OCHRE)
    for u, v, _ in corners(0, 0, 42, 42):
        if u + v <= 0:
            column(s, u, v, 30)
    cafe_table(s, 6, 6, parasol=False)
    column(s, 21, 21, 30)
    for v in (-21, 21):
        s.beam((-26, v, 31), (26, v, 31), TIMBER, 2)
    for u in spread(-21, 21, 6):
        s.beam((u, -26, 33), (u, 26, 33), WOOD, 1.4)
    for u, v in ((-20, -20), (-6, -19), (-20, -4), (9, -20), (-5, -4), (-20, 12), (21, -16), (-16, 22), (22, -2)):
        grapes(s.card(u, v, 29, 1.3), 2, 0)
        crown(s.card(u, v, 36), 10, 6, LEAF)


def anchor_monument(s):
    emblems.anchor(s.card(0, 0, steps(s, 0, 0, 30, 30, 3, STONE) + 14, 2.8), SLATE)
    rope_coil(s, 6, 8, 6)


def harbour_crane(s):
    paving(s, STONE, 28)
    house(s, 4, -12, 26, 22, WOOD, "w", ".", "v", SLATE, finish=planks)
    wheel(s.right(20, -12, 13), 12, colour=PINE, spokes=8)
    tip = hoist(s, 4, 4, 62, 30)
    slung_crate(s, tip, 20)
    barrel(s, -20, 12)
    crate(s, 19, 18)


def painted_boat(s):
    patch(s, 0, 0, 54, 40, SAND)
    s.shadow(corners(0, 0, 40, 14, 8))
    for u in (-12, 12):
        log(s, u, 2, 0, 22, 1.6, TIMBER, PINE, "v")
    hull(s, 0, 0, 54, 19, TEAL, YELLOW, 9, 5, 2)
    for u, colour in ((-13, RED), (-3, WHITE), (8, PINK)):
        bush(s, u, -1, 5, flowers=colour, z=10)
    s.left(17, 5.6, 9).oval(0, 0, 2.4, 1.4, WHITE, 0.4)
    s.left(17, 5.6, 9).dot(0.4, 0, 0.9, INK)


def garden_pond(s, life):
    pond(s, 0, 0, 25)
    reeds(s, -19, -10)
    bush(s, -3, -24, 5, flowers=PINK)
    life(s)
    reeds(s, 22, -7)


def lilies(s):
    for i, (u, v) in enumerate(((-9, -7), (6, -10), (-11, 7), (1, 1), (12, 4), (2, 13))):
        s.floor(u, v).poly([(0, 0)] + ring(0, 0, 4.2, start=20 + 60 * i, end=345 + 60 * i), LEAF, 0.35)
        if i % 2:
            emblems.star(s.card(u, v, 1.8), 3, PINK, 7, 0.55, 0.3)
            s.card(u, v, 1.8).dot(0, 0, 0.8, YELLOW)


def goldfish(s):
    for i, (u, v) in enumerate(ring(0, 0, 11, steps=5)[:-1]):
        emblems.fish(s.floor(u, v).moved(0, 0, 0.95, 72 * i + 80), (ORANGE, WHITE, RED)[i % 3])


def swans(s):
    swan(s.card(-8, 4, 0, 1.25, True))
    swan(s.card(10, -2, 0, 1.25))


def cafe(s):
    paving(s, CREAM, 18, CORAL, 6)
    with s.at(1, 1, 0, 1.4):
        cafe_table(s, 0, 0)


def gazebo(s):
    lathe(s, 0, 0, [(25, 0), (25, 2), (22, 2), (22, 4)], MARBLE, top=PAVING)
    for u, v in sorted(ring(0, 0, 17, start=22.5, end=382.5, steps=8)[:-1], key=sum):
        column(s, u, v, 28, 4)
    lathe(s, 0, 0, [(20, 0), (20, 3), (21.5, 4)], MARBLE, 32)
    dome(s, 0, 0, 36, 16, COPPER, 1)
    for u, v in ((-17, 23), (23, -17)):
        bush(s, u, v, 5, flowers=RED)


def dolphin_column(s):
    top = plinth(s, 12, 9)
    lathe(s, 0, 0, [(5, 0), (4, 2, MARBLE), (3.4, 48), (4.4, 49, GOLD), (6, 54, MARBLE)], ROSE, top)
    box(s, 0, 0, 12, 12, 2, MARBLE, top + 54)
    emblems.dolphin(s.card(0, 0, top + 68, 2).moved(-2, 0))


def hedge_maze(s):
    yard(s, SAND)
    runs = ((0, -32, 70, 6), (-32, 3, 6, 64), (-3, -17, 34, 6), (-17, 3, 6, 34))
    for run in runs:
        hedge(s, *run)
    lathe(s, 0, 0, [(4, 0), (2, 3), (2, 10), (4, 12)], MARBLE)
    s.card(0, 0, 15).ball(0, 0, 3.6, GOLD)
    for run in ((17, -8, 6, 24), (3, 17, 34, 6), (-18, 32, 22, 6), (32, 0, 6, 58), (21, 32, 28, 6)):
        hedge(s, *run)


def rock_light(s):
    patch(s, 0, 0, 52, 52, SAND)
    with s.at(0, 0, 0, 1.15):
        lighthouse(s, 0, 0)
    for u, v, size in ((22, -10, 6), (-14, 21, 5), (21, 6, 4), (17, 18, 6)):
        rock(s, u, v, size)
    gull(s.card(0, 0, 96).moved(26, 0))


def sundial(s):
    paving(s, half=17, stone=6)
    lathe(s, 0, 0, [(7, 0), (7, 2), (3, 4), (4.6, 8), (3, 12), (10, 14), (10, 16)], MARBLE)
    face = s.floor(0, 0, 16)
    face.dot(0, 0, 8.4, GOLD, 0.4)
    for x, y in ring(0, 0, 1, steps=12):
        face.line([(x * 5.6, y * 5.6), (x * 7.4, y * 7.4)], INK, 0.45)
    s.left(0, 0, 16).poly([(-5, 0), (4, 0), (-5, 9)], BRONZE)


def triumphal_arch(s):
    paving(s, second=ROSE)
    front, side = box(s, 0, -2, 62, 20, 46, CREAM)
    masonry(front, 62, 46, CREAM, 4.6, 9)
    masonry(side, 20, 46, CREAM, 4.6, 9)
    gate = front.moved(31, 0)
    gate.poly(arch(27, 38), MARBLE)
    gate.poly(arch(22, 35), tone(STONE, -1))
    gate.poly([(-11, 0), (11, 0), (11, 20), (9, 20)], tone(PAVING, -0.3), 0.3)
    for x in (9, 53):
        arcade(front.moved(x, 0), None, 7, 18)
        front.ball(x, 31, 3.4, GOLD)
    for u in (-29, -15.5, 15.5, 29):
        column(s, u, 11, 44, colour=ROSE)
    box(s, 0, 0, 68, 28, 4, MARBLE, 44)
    box(s, 0, -1, 58, 19, 11, CREAM, 48)[0].rect(12, 3, 34, 5.5, NAVY, 0.4)
    box(s, 0, -1, 61, 22, 2, MARBLE, 59)
    for u in (-18, -6, 6, 18):
        horse(s.card(u, 0, 67, 1.5), GOLD, BRONZE)


def bronze_cannon(s):
    paving(s, STONE, 18)
    wheel(s.left(2, -6, 6), 6, colour=TIMBER)
    box(s, -1, 0, 20, 9, 5, RED, 3)
    barrel_side = s.left(0, 0, 12).moved(0, 0, turn=28)
    barrel_side.ball(-12, 0, 1.8, BRONZE)
    barrel_side.poly([(17, -2.8), (17, 2.8), *ring(-7, 0, 4, 4.4, 90, 270)], BRONZE)
    barrel_side.line([(-8, 2.4), (16, 1.4)], GOLD, 1.1)
    for x in (-4, 6):
        barrel_side.line([(x, -3.8), (x + 1, 0), (x, 3.8)], TIMBER, 0.7)
    barrel_side.oval(17, 0, 2.2, 3.6, GOLD)
    barrel_side.oval(17.3, 0, 1.2, 2.2, DARK, 0)
    wheel(s.left(2, 6, 6), 6)
    produce(s, -9, 12, 1, 3.6, IRON)


def puppet_theatre(s):
    paving(s, half=28)
    front, side = box(s, -2, -12, 32, 18, 36, RED)
    for x in spread(2, 14, 3):
        side.rect(x, 0.4, 2.6, 35, WHITE, 0)
    for x in spread(4, 28, 5):
        emblems.star(front.moved(x, 6), 4, GOLD, 2, 0.7)
    front.rect(3, 12, 26, 20, NAVY)
    person(s, -7, -3, WHITE, flip=True, arm=50, tool="paddle", z=12, size=0.85)
    person(s, 4, -3, GOLD, "straw", True, z=12, size=0.85)
    for flip in (False, True):
        front.moved(16, 12, flip=flip).poly([(13, 0), (13, 20), (0, 20), (7, 15), (11, 8), (10, 0)], WINE, 0.4)
    front.rect(1, 10.5, 30, 2, GOLD, 0.4)
    gable_roof(s, -2, -12, 32, 18, 36, 11, BLUE, "v", GOLD)
    emblems.mask(s.left(-2, 0, 40).moved(0, 0, 0.9))
    table(s, -2, 18, 30, 5, height=4)
    person(s, 20, 14, TEAL, None, size=0.8)


def armillary_sphere(s):
    p = s.card(0, 0, plinth(s, 11, 8) + 18)
    p.line([(0, -18), (0, -14)], BRONZE, 2.6, 0.5)
    p.line(ring(0, 0, 14), GOLD, 1.4, 0.5)
    tilted = p.moved(0, 0, turn=-24)
    tilted.line([(0, -17), (0, 19)], BRONZE, 0.9, 0.4)
    p.ball(0, 0, 4.6, BLUE)
    for rx, ry in ((6, 13.6), (13.6, 4.6)):
        tilted.line(ring(0, 0, rx, ry), GOLD, 1.1, 0.4)
    emblems.star(tilted.moved(0, 20), 3.4, GOLD, 5, 0.45, 0.4)


def carousel(s):
    lathe(s, 0, 0, [(34, 0), (34, 2, MARBLE), (31, 2), (31, 5)], RED, top=PINE)
    s.round_shadow(0, 0, 28, 16)
    lathe(s, 0, 0, [(8, 0), (8, 36)], TEAL, 5, stripes=GOLD)
    for i, (u, v) in enumerate(sorted(ring(0, 0, 25, start=5, end=365, steps=8)[:-1], key=sum)):
        s.beam((u, v, 5), (u, v, 42), GOLD, 0.8)
        horse(s.card(u, v, 13 + 3 * (i % 2), 1.25), (WHITE, OCHRE, SKY)[i % 3], (RED, PURPLE)[i % 2])
    lathe(s, 0, 0, [(31, 0), (31, 5)], GOLD, 40)
    for u, v in ring(0, 0, 31, start=-40, end=130, steps=10):
        s.card(u, v, 40.5).ball(0, 0, 2.3, BLUE)
    lathe(s, 0, 0, [(31, 0), (14, 10), (0, 26)], RED, 45, stripes=WHITE)
    flag(s, 0, 0, 70, BLUE, 10)


def observatory(s):
    paving(s, second=SKY)
    top = house(s, -4, -4, 52, 52, CREAM, "gDg", "ggg", "flat", accent=NAVY)
    lathe(s, -4, -4, [(19, 0), (19, 24), (21.5, 26, MARBLE), (21.5, 28, MARBLE)], ROSE, top)
    for side in (s.left(-3, 15, top + 3), s.right(15, -3, top + 3)):
        OPENINGS["g"](side, None)
    lathe(s, -4, -4, dome_profile(20, 26), "#3B62A3", top + 28)
    sky = s.card(-4, -4, top + 28)
    for x, y in ((-19, 2), (-11, 13), (-9, -3), (-2, 20), (1, 5), (20, -1), (10, -6)):
        emblems.star(sky.moved(x, y), 2.6, GOLD)
    tube = sky.moved(10, 13, turn=38)
    tube.oval(0, 0, 4, 7, DARK)
    for x, radius in ((0, 2.8), (9, 3.6), (18, 4.4)):
        tube.rect(x, -radius, 9, 2 * radius, GOLD)
    tube.oval(27, 0, 1.6, 4.4, SKY)
    for u, v in ((-30, 31), (31, -30)):
        cypress(s, u, v, 28)


def compass_mosaic(s):
    paving(s, half=19, stone=5)
    floor = s.floor()
    for radius, colour in ((16.5, TERRACOTTA), (14.6, WHITE), (12.6, NAVY)):
        floor.dot(0, 0, radius, colour, 0.25)
    emblems.star(floor, 12, SKY, 4, 0.3)
    emblems.star(floor.moved(0, 0, turn=45), 16.5, GOLD, 4, 0.24, 0.3)
    floor.dot(0, 0, 2, RED, 0.3)


RECIPES = {
    45: compass_mosaic,
    101: lambda s: pot(s, 0, 0, 1.7),
    102: lavender_bush,
    103: lambda s: hedge(s, 0, 0, 18, 18, 9),
    104: lambda s: bed(s, 0, 0, 17, 17, (RED, YELLOW, PINK), "cup", WOOD),
    105: lambda s: cypress(s, 0, 0, 58),
    201: old_olive,
    401: gorvalump,
    402: gorvaling,
    601: lambda s: street_lamp(s, 0, 0, 42),
    801: stone_well,
    1001: orange_tree,
    1002: lambda s: pine(s, 0, 0, 60),
    1003: oleander,
    1101: garden_bench,
    1201: bell_tower,
    1301: cargo_stack,
    1401: market_stall,
    1501: partial(flower_bed, colours=(RED,), shape="round", border=STONE),
    1502: partial(flower_bed, colours=(ORANGE, YELLOW), shape="round", border=BRICK),
    1503: partial(flower_bed, colours=(PURPLE, "#6F8FE8", LILAC), shape="cup", border=MARBLE),
    1601: date_palm,
    1701: marble_fountain,
    1801: banner_pole,
    2001: navigators_statue,
    2101: vine_pergola,
    2201: anchor_monument,
    2301: harbour_crane,
    2401: painted_boat,
    2501: partial(garden_pond, life=lilies),
    2502: partial(garden_pond, life=goldfish),
    2503: partial(garden_pond, life=swans),
    2601: cafe,
    2701: gazebo,
    2801: dolphin_column,
    2901: hedge_maze,
    3101: rock_light,
    3301: sundial,
    3501: triumphal_arch,
    3701: bronze_cannon,
    3901: puppet_theatre,
    4301: armillary_sphere,
    4501: carousel,
    5201: observatory,
}

LOWER_LEFT, LOWER_RIGHT, UPPER_LEFT, UPPER_RIGHT = (0, 1), (1, 0), (-1, 0), (0, -1)
PATH_ARMS = ((), (LOWER_LEFT,), (LOWER_LEFT, UPPER_RIGHT), (LOWER_LEFT, LOWER_RIGHT), (LOWER_LEFT, UPPER_LEFT),
             (LOWER_LEFT, UPPER_LEFT, LOWER_RIGHT), (LOWER_LEFT, UPPER_LEFT, LOWER_RIGHT, UPPER_RIGHT))
PATH_STONE = 5


def cobble(p, _column, _row):
    chance = p.sketch.random
    size = PATH_STONE * chance.uniform(0.45, 0.52)
    p.blob([(-size, -size), (size, -size), (size, size), (-size, size)],
           tone(chance.choice((PAVING, PAVING, "#DAD2C4", CREAM)), chance.uniform(-0.2, 0.6)), 0)


def paver(p, column, row):
    p = p.moved(0, 0, turn=90 * (column + row))
    for y in (-2.25, 0.25):
        p.rect(-2.25, y, 4.5, 2, tone("#DC8257", p.sketch.random.uniform(-0.35, 0.9)), 0)


def path_tile(s, arms, joint, draw_stone):
    """Flat and unshaded, because the town mirrors it both ways."""
    for half, colour in ((17.4, tone(STONE, -1)), (16.8, MARBLE), (15.1, joint)):
        s.floor().rect(-half, -half, 2 * half, 2 * half, colour, 0)
        for du, dv in arms:
            s.floor().moved(0, 0, turn=math.degrees(math.atan2(dv, du))).rect(0, -half, 20.4, 2 * half, colour, 0)
    for column in range(-4, 4):
        for row in range(-4, 4):
            u, v = (column + 0.5) * PATH_STONE, (row + 0.5) * PATH_STONE
            side = (int(u / 15), int(v / 15))
            if side == (0, 0) or side in arms:
                draw_stone(s.floor(u, v), column, row)


def pictures():
    for index, recipe in RECIPES.items():
        s = Sketch(index)
        recipe(s)
        yield s.picture("Deco", index, layout.entry("ImgDecoPos", index), pickable=True)
    for index, joint, draw_stone in ((106, "#B39E7B", cobble), (107, "#EBCFA6", paver)):
        for variant, arms in enumerate(PATH_ARMS, 1):
            s = Sketch(variant)
            path_tile(s, arms, joint, draw_stone)
            yield s.picture("Deco", f"{index}_{variant}", layout.entry("ImgDecoPos", index), pickable=True)
