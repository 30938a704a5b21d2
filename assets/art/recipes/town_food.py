"""The farms and kitchens."""

from kit.iso.everything import *


def wheat_farm(s):
    yard(s)
    furrows(s, 0, 14, 70, 42, "#C99A4B")
    furrows(s, 20, -20, 30, 30, "#C99A4B")
    house(s, -19, -23, 32, 24, CREAM, "fD", "w", "u", THATCH, 17, finish=timbered)
    chimney(s, -28, -23, 35, 10)
    haystack(s, 10, -27, 1.15)
    haystack(s, 27, -24, 0.9)
    stalks(s, grid(0, 4, 64, 16, 3.6))
    scarecrow = s.card(-14, 14)
    scarecrow.line([(-8, 17), (8, 17), (0, 17), (0, 0)], TIMBER, 1, 0.3)
    person(s, -14, 14, RED, "straw", arm=90, z=8)
    stalks(s, grid(-12, 24, 40, 16, 3.6))
    for u, v in ((31, 22), (29, 31)):
        log(s, u, v, 0, 8, 3, THATCH, LEMON)
    return worker(19, 27, "scythe", 130, 70, hat="straw")


def windmill(s):
    lawn(s)
    patch(s, 2, 8, 48, 52, EARTH)
    house(s, 16, -22, 32, 22, ROSE, ".w", "w", "u")
    lathe(s, -8, -8, [(19, 0), (18.4, 5, STONE), (15, 30), (15.6, 30, WOOD), (15.4, 32, WOOD), (12, 54)], WHITE)
    cone_roof(s, -8, -8, 53, 15, 24)
    door(s.left(-6, 10.4), BLUE)
    for z, reach in ((14, 17), (38, 14)):
        OPENINGS["g"](s.right(-8 + reach, -7, z - 3).moved(0, 0, 0.8), None)
    bush(s, -31, 24, flowers=RED)
    for u, v in ((-18, 21), (-11, 26), (-20, 30)):
        sack(s, u, v, colour=WHITE)
    cart(s, 20, 18, THATCH)
    return Machine(lambda s, t: mill_sails(s.left(-8, 9, 52), 38, t))


def dairy(s):
    lawn(s)
    patch(s, 0, -14, 72, 44, EARTH)
    lathe(s, -26, -24, [(10, 0), (10, 4, STONE), (10, 42)], CREAM)
    for z in (15, 28):
        hoop(s, -26, -24, z, 10, WOOD, 0.9)
    lathe(s, -26, -24, dome_profile(11, 11), LEAD, 42)
    house(s, 4, -17, 36, 36, "#C9503F", "B", "ww", "v", SLATE, 22, accent=TERRACOTTA, finish=planks)
    for u, v in ((29, -12), (30, -4), (29, 4)):
        lathe(s, u, v, [(2.8, 0), (2.8, 5.5), (1.6, 7.5, BLUE), (2, 9.5)], STEEL, edge=0.5)
    haystack(s, -27, 3, 0.8)
    with s.at(-13, 22, 0, 1.25):
        cow(s, 0, 0)
    fence(s, (-35, 35), (35, 35), WHITE)
    fence(s, (35, 12), (35, 35), WHITE)

    def grazing(s, t):
        with s.at(16, 15, 0, 1.25):
            cow(s, 0, 0, True, pulse(t))
    return grazing


def vineyard(s):
    yard(s, "#C9A06A")
    cypress(s, -31, -31, 48)
    house(s, 20, -23, 22, 22, OCHRE, "D/f", "w/w")
    for v, u, length in ((-20, -14, 32), (-3, 0, 62), (14, -5, 52), (31, -11, 40)):
        vine_row(s, u, v, length)
    basket(s, 32, 16, PURPLE)
    basket(s, 21, 33, PURPLE)
    return worker(29, 28, None, 90, 30, hat="straw", shirt=WINE, skirt=True)


def poultry_yard(s):
    yard(s, "#E8CD8B")
    fence(s, (-35, -35), (35, -35))
    fence(s, (-35, -35), (-35, 35))
    tree(s, 24, -25, 13, fruit=RED)
    posts(s, -14, -16, 28, 24, 9)
    house(s, -14, -16, 32, 26, LEMON, "oAo", "oo", "v", RED, 17, finish=planks, z=9)
    s.face([(-18, -3, 9), (-10, -3, 9), (-10, 14, 0), (-18, 14, 0)], WOOD)
    for k in spread(0.15, 0.85, 5):
        s.line([(u, -3 + 17 * k, 9 - 9 * k) for u in (-18, -10)], TIMBER, 0.6)
    with s.at(-14, -8, 48, 1.6):
        hen(s, 0, 0, BRONZE)
    for u, v in ((14, -4), (27, -2)):
        basket(s, u, v, WHITE)
    tub(s, 26, 13, 4.5, WATER, 3)
    hen(s, -27, 14, CLAY, flip=True)
    hen(s, -20, 26)
    hen(s, 22, 27, OCHRE)
    fence(s, (-35, 35), (35, 35))
    fence(s, (35, -35), (35, 35))

    def pecking(s, t):
        for i, (u, v, colour) in enumerate(((2, 12, WHITE), (14, 15, CLAY), (2, 25, OCHRE))):
            hen(s, u, v, colour, pulse(2 * t + i * 0.3), i == 2)
    return pecking


def bakery(s):
    paving(s)
    house(s, -15, -14, 40, 40, OCHRE, "SD/fff", "../ww", "v", rise=19, accent=RED)
    emblems.loaf(s.card(-15, 4, 63, 1.9))
    stack(s, 14, -20, 38, width=7)
    oven = [(13, 0), (13, 5, STONE)] + [(r, 5 + h) for r, h in dome_profile(12.4, 16)]
    lathe(s, 21, -6, oven, CLAY)
    brickwork(s, 21, -6, oven[:-2])
    furnace(s.left(22, 7))
    table(s, -18, 26, 24, 10)
    row_of(s, -18, 26, 8, 15, lambda p, x, y, size: emblems.loaf(p.moved(x, y, size)), [0.6] * 3)
    sack(s, 4, 31, colour=WHITE)
    log_pile(s, 31, 28, 10, 2, 2)
    return together(smoke(14, -20, 40), worker(16, 20, "paddle", 95, 70, hat="chef", shirt=WHITE, flip=True))


def cheese_wheel(s, u, v, z=0, radius=4.5):
    lathe(s, u, v, [(radius - 0.5, 0), (radius, 1.8), (radius - 0.5, 3.6)], GOLD, z, top=YELLOW, edge=0.45)


def cheese_cellar(s):
    lawn(s)
    patch(s, 4, 18, 64, 36, EARTH)
    house(s, -4, -17, 56, 34, "#EADBB8", "oAAo", "w", "u", CLAY, 20, finish=masonry)
    dormer(s, -18, -7, 27)
    emblems.cheese(s.card(10, -17, 47, 2.2))
    for u, v, count in ((31, -14, 3), (30, 2, 4), (29, 27, 2)):
        for level in range(count):
            cheese_wheel(s, u, v, level * 3.6, 5.5 - level * 0.4)
    cauldron(s, -23, 17, 8, CREAM)
    table(s, 7, 27, 24, 10)
    for u in (1, 12):
        cheese_wheel(s, u, 27, 6)
    return worker(-9, 13, "paddle", 100, 70, skirt=True)


def winery(s):
    paving(s)
    house(s, -23, -22, 24, 26, ROSE, "./w/g", "./../g", tiles="#B4485A")
    house(s, 10, -20, 42, 30, CREAM, "AAi", "wi", "u", "#B4485A")
    signboard(s, 18, -20, 33, lambda p: grapes(p.moved(0, 2, 2.4), 0, 0), CREAM)
    cask(s, -24, 4, radius=9)
    for across, up in pyramid(2, 9):
        cask(s, -20 + across, 28, up)
    basket(s, 31, 4, PURPLE)
    tub(s, 15, 18, 10, WINE, 9)
    for u in (4, 26):
        s.beam((u, 18, 0), (u, 18, 24), TIMBER, 2.2)
    cylinder(s, 15, 18, 6.5, 2, PINE, 10)
    s.beam((15, 18, 12), (15, 18, 30), IRON, 1.8)
    s.beam((3, 18, 23), (27, 18, 23), WOOD, 2.8)
    bottle(s.card(32, 32), 0, 0, GREEN, 1.2)

    def screw(s, t):
        wheel(s.floor(15, 18, 30), 7, t * 90, PINE, 4)
    return Machine(screw)


def noodles(p, length, t):
    for x in spread(2 - length / 2, length / 2 - 2, int(length / 1.7)):
        sway = 1.2 * swing(t + x / 30)
        p.curve([(x, 0.8), (x, -6), (x + sway, -12 - math.sin(x * 3))], YELLOW if x % 9 > 2.5 else LEAF, 0.9, 0.2)


def pasta_workshop(s):
    paving(s, second=ROSE)
    house(s, 0, -21, 62, 28, LEMON, "wSDw/fbbf", "w/w", accent=GREEN)
    chimney(s, -20, -22, 48)
    altana(s, 14, -21, 52)
    noodles(rack(s, -16, 11, 32), 32, 0)
    cauldron(s, 25, 9, 6, YELLOW, STEEL)
    rail = rack(s, -10, 30, 38)
    basket(s, 30, 28, RED)
    sack(s, 20, 31, goods=WHITE)
    return Machine(lambda s, t: noodles(s.left(*rail.origin), 38, t))


def sugar_refinery(s):
    yard(s, half=48)
    lathe(s, -36, -30, [(8, 0), (7.6, 8, STONE), (5.4, 62), (5.2, 67, WHITE), (5, 74), (6.4, 76, STONE)], BRICK,
          top=DARK)
    for u in (-8, 24):
        house(s, u, -22, 32, 44, BRICK, "AA/ww", "ggg/www", "v", SLATE, finish=masonry, accent=NAVY)
    furrows(s, -33, 24, 24, 42)
    canes(s, grid(-33, 24, 16, 34, 5.4))
    cauldron(s, -5, 17, 8, BRONZE)
    cauldron(s, 16, 17, 7, CREAM)
    table(s, 22, 38, 30, 10)
    for u in (12, 22, 32):
        lathe(s, u, 38, [(3.4, 0), (3, 4, BLUE), (1.6, 10), (0, 11.5)], WHITE, 6, edge=0.45)
    sack(s, 39, 14, goods=WHITE)
    return smoke(-36, -30, 76, size=1.2)


def skep(s, u, v, size=1):
    with s.at(u, v, 0, size):
        table(s, 0, 0, 10, 10, height=4)
        profile = [(5, 0)] + [(r, 2 + h) for r, h in dome_profile(5.5, 9)]
        lathe(s, 0, 0, profile, GOLD, 4)
        for radius, height in profile[1:9:2]:
            hoop(s, 0, 0, 4 + height, radius, BRONZE)
        s.left(1, 5.4, 4.4).poly(arch(2.8, 3), DARK, 0)


def apiary(s):
    lawn(s)
    tree(s, -24, -24, 17, "#F2AFC3", WHITE)
    lathe(s, 16, -19, [(15, 0), (15, 3, STONE), (15, 18)], CREAM)
    door(s.left(18, -4), GOLD)
    profile = dome_profile(18, 26)
    lathe(s, 16, -19, profile, THATCH, 17)
    for radius, height in profile[1:8]:
        hoop(s, 16, -19, 17 + height, radius, BRONZE, 0.8)
    flag(s, 16, -19, 43, YELLOW, 10)
    for u, v in ((-26, 6), (-8, 8), (-14, 26)):
        skep(s, u, v, 1.1)
    bed(s, 18, 28, 32, 13, (PURPLE, PINK, WHITE, YELLOW))
    for u in (22, 30):
        jar(s, u, 8, size=0.8, colour=FLAME)
    return swarm(-14, 14, 24, (WHITE,), YELLOW, 5)


def olive_grove(s):
    yard(s, "#D9C583")
    lathe(s, 22, -22, [(12, 0), (12, 15)], WHITE)
    door(s.left(23, -10).moved(0, 0, 0.8), TEAL)
    cone_roof(s, 22, -22, 15, 13.5, 23, ROCK)
    for u, v, size in ((-23, -22, 17), (-23, 18, 15), (6, 2, 14)):
        olive_tree(s, u, v, size)
    ladder = s.left(15, 11)
    for y in spread(2, 17, 6):
        ladder.line([(-y * 0.3, y), (4 - y * 0.3, y)], PINE, 0.7, 0.25)
    for x in (0, 4):
        ladder.line([(x, 0), (x - 6, 20)], PINE, 0.9, 0.3)
    basket(s, 30, 10, "#55603A")
    basket(s, 6, 28, "#4B3F5C")
    for u in spread(-34, -6, 8):
        rock(s, u, 35, 2.8, STONE)
    return worker(25, 26, "paddle", 50, 15, hat="straw", shirt=CORAL)


def lemon_garden(s):
    paving(s, CLAY, second=OCHRE)
    house(s, -2, -26, 62, 18, WHITE, "AAAAA", "g", "flat")
    dome(s, -2, -26, 22, 8, YELLOW)
    for u, v in ((-26, -2), (26, -4), (-26, 27), (2, 4), (28, 26)):
        lathe(s, u, v, [(3.4, 0), (5, 5), (5.6, 5.2, WHITE), (5.6, 7, WHITE)], BLUE, top=SOIL)
        tree(s, u, v, 9.5, "#4F9E4A", YELLOW, 7)
    crate(s, -9, 31, goods=YELLOW)
    return worker(6, 28, "can", 120, 80, hat="straw", skirt=True, shirt=TEAL, flip=True)


def coffee_roastery(s):
    paving(s)
    house(s, -16, -16, 38, 38, "#B98462", "SD/bfb", "../ww", accent=TEAL, tiles=TEAL)
    emblems.cup(s.card(-16, -16, 65, 2))
    box(s, 22, -16, 18, 14, 8, BRICK)[0].rect(5, 1, 8, 4, ORANGE)
    wheel(log(s, 22, -16, 8, 18, 7, BRONZE, GOLD), 4, colour=IRON)
    lathe(s, 19, -16, [(1.8, 0), (1.8, 22), (3.2, 25)], IRON, 21, top=DARK)
    for u, v in ((30, 3), (21, 7), (31, 13)):
        sack(s, u, v, goods="#5E3624")
    cafe_table(s, -22, 27, parasol=False)
    cafe_table(s, 12, 28, TEAL)
    return smoke(19, -16, 46, "#E5D3C0")


def oil_press(s):
    yard(s)
    house(s, -8, -22, 54, 26, "#E5D2A0", "iAAw", "w", "u", CLAY, finish=masonry, accent=GREEN)
    olive_tree(s, 29, -24, 12)
    for u, v, size in ((-29, 2, 1.7), (-30, 18, 1.4), (-28, 31, 1.1), (-17, 31, 1)):
        jar(s, u, v, size=size)
    lathe(s, 11, 14, [(15, 0), (16, 5)], STONE)
    s.floor(11, 14, 5).dot(0, 0, 13, "#B5B23C", 0.4)
    basket(s, 32, 31, "#55603A")

    def millstone(s, t):
        s.beam((11, 14, 5), (11, 14, 27), TIMBER, 2.6)
        face = log(s, 11, 19, 5, 5, 9, ROCK, PAVING, "v").moved(0, 0, turn=-60 * t)
        for x, y in ring(0, 0, 1, steps=6):
            face.line([(x * 3, y * 3), (x * 8 - y * 2, y * 8 + x * 2)], ROCK, 0.7)
        s.beam((11, 22, 14), (11, 33, 14), WOOD, 1.8)
    return Machine(millstone)


def biscuit_kitchen(s):
    paving(s, CREAM, second=OCHRE)
    house(s, -12, -12, 42, 44, "#DFA566", "fDf", "fff", "v", "#8B5535", 30, accent=PINK)
    for side in (-24, 24):
        for k in spread(0, 1, 9):
            s.card(-12 + side * k, 12.5, 51.5 - 32 * k).dot(0, 0, 1.9, WHITE, 0.3)
    emblems.biscuit(s.left(-12, 11, 31).moved(0, 0, 1.3))
    chimney(s, 0, -20, 36, 20, PINK)
    for v in (-20, -4):
        pot(s, 28, v, 1.2, PINK)
    table(s, 18, 26, 28, 11, WHITE)
    row_of(s, 18, 26, 9, 19, lambda p, x, y, size: emblems.biscuit(p.moved(x, y, size)), [0.6] * 3)
    jar(s, -28, 26, colour=FLAME)
    sack(s, -17, 29, colour=WHITE)
    return smoke(0, -20, 56)


def chocolatier(s):
    paving(s, CREAM, second="#A87554")
    house(s, -9, -17, 50, 34, "#94603F", "SDS/bggb", "gg/gg", tiles="#E98FA3", accent=WINE, rise=19)
    emblems.chocolate(s.card(-14, -17, 69, 1.8))
    chimney(s, 9, -18, 48, 14)
    pot(s, 28, -22, 1.2, WHITE)
    for z, radius in ((0, 11), (8, 7), (15, 4)):
        lathe(s, 21, 21, [(radius * 0.7, 0), (radius, 3.5)], GOLD, z)
        s.floor(21, 21, z + 3.5).dot(0, 0, radius - 1.2, "#5E3624")
        cylinder(s, 21, 21, radius * 0.32, 5, "#6B3D28", z + 3.5)
    sack(s, -29, 22, goods=TIMBER)
    for u, v, z, colour in ((-16, 28, 0, RED), (-7, 30, 0, TEAL), (-15, 28, 5, GOLD)):
        for side in box(s, u, v, 6, 6, 5, colour, z):
            side.rect(2.3, 0, 1.4, 5, WHITE, 0)
    return smoke(9, -18, 62, "#F7E6DA")


def still(s, u, v, size):
    with s.at(u, v, 0, size):
        cylinder(s, 0, 0, 9, 6, BRICK)
        s.left(1, 9).poly(arch(5, 5), ORANGE, 0.4)
        lathe(s, 0, 0, [(7, 0), (10, 5), (10, 9), (7, 14), (3, 17), (4.8, 21), (3.6, 25), (1.2, 29)], "#E08A4B", 6)
        hoop(s, 0, 0, 13, 10, GOLD, 0.9)
        s.card().curve([(0, 34), (2, 40), (15, 33), (16, 8)], "#E08A4B", 1.7, 0.5)
        barrel(s, 12, -4)


def distillery(s):
    paving(s, half=48)
    house(s, -22, -18, 42, 52, LEMON, "ADA/fbf", "www/www", "v", GREEN, accent=GREEN)
    lathe(s, -22, -24, [(4, 0), (4, 8)], WHITE, 57)
    cone_roof(s, -22, -24, 65, 7, 10, BRONZE)
    still(s, 20, -24, 1.35)
    still(s, 24, 12, 1.1)
    tree(s, -37, 33, 10, fruit=YELLOW)
    table(s, -6, 37, 26, 9)
    row_of(s, -6, 37, 6, 19, bottle, [YELLOW] * 5)
    crate(s, 20, 39, goods=YELLOW)
    crate(s, 32, 38, goods=YELLOW)
    return smoke(20, -24, 53, "#FFF6C4", 0.9)


def grand_trattoria(s):
    paving(s, CREAM, 58, "#D5C5A5")
    house(s, 0, -34, 104, 38, OCHRE, "..AADAA/..bfbfb", "ww/ff", accent=GREEN)
    for u in (0, 22):
        dormer(s, u, -22, 46)
    chimney(s, 38, -34, 52, 14)
    house(s, -36, -12, 36, 34, CREAM, "SD/bb/ff", "../ww/ww", accent=RED)
    flag(s, -36, -12, 75, GREEN)
    street_lamp(s, -48, 48)
    bunting(s, (-18, 5, 36), (50, 4, 26))
    for u, v, colour in ((6, 8, RED), (38, 6, GREEN), (-24, 34, GREEN), (10, 42, RED)):
        cafe_table(s, u, v, colour)
    person(s, 26, 26, NAVY, None, arm=60)
    cafe_table(s, 44, 38, parasol=False)
    pot(s, 52, 52)
    return smoke(38, -34, 66)


def gelateria(s):
    paving(s, WHITE, second=MINT)
    house(s, -25, -6, 22, 48, MINT, "D/f", "www/fff", "v", accent=PINK)
    lathe(s, 14, -12, [(17, 0), (17, 7, PINK), (18.5, 7, WHITE), (18.5, 8.5, WHITE), (16, 8.5, WHITE),
                     (16, 22, "#7A5560")], WHITE)
    for (x, y), colour in zip(ring(14, -12, 17, start=-25, end=115, steps=6), (PINK, LEMON, MINT, TIMBER) * 2):
        s.card(x, y, 10).ball(0, 0, 2.4, colour)
    lathe(s, 14, -12, [(20, 0), (20, 2.5), (9, 11), (0, 14)], PINK, 21, stripes=WHITE)
    cafe_table(s, 0, 27, SKY)
    cafe_table(s, 28, 27, parasol=False)
    return Machine(lambda s, t: emblems.gelato(s.card(14, -12, 33).moved(0, 0, 2.5, 9 * swing(t)).moved(0, 7)))


def patisserie(s):
    paving(s, WHITE, 48, "#F3C5CD")
    top = house(s, -10, -12, 62, 56, "#F5B9C4", "SDS/bggb", "SS/gbg", "flat", accent=TEAL)
    for radius, colour in ((21, CREAM), (15, PINK), (9, CREAM)):
        cylinder(s, -10, -12, radius, 11, colour, top, WHITE)
        top += 11
        for x, y in ring(-10, -12, radius, start=-45, end=135, steps=radius // 2 + 2):
            s.card(x, y, top - 1).oval(0, 0, 2.6, 2.6, WHITE, 0.25)
            s.card(x, y, top + 1.6).ball(0, 0, 1.4, RED, 0.3)
    for u, v in ((38, -30), (-38, 38)):
        pot(s, u, v, 1.3, PINK)
    cafe_table(s, 38, -4, TEAL)
    cafe_table(s, 2, 38, PINK)
    with s.at(34, 35, 0, 0.8):
        stall(s, 0, 0, PINK, (WHITE, RED, TIMBER))
    cylinder(s, -10, -12, 1.8, 9, SKY, top)

    def candle(s, t):
        flame = s.card(-10, -12, top + 10).moved(0, 0, 1 + 0.15 * swing(2 * t), 12 * swing(t))
        flame.blob([(-3, 0), (3, 0), (0, 9)], FLAME, 0.3)
        flame.oval(0, 2, 1, 1.6, WHITE, 0)
    return together(candle, sparkles((-18, -2, top + 6), (0, -20, top + 10)))


RECIPES = (wheat_farm, windmill, dairy, vineyard, poultry_yard, bakery, cheese_cellar, winery, pasta_workshop,
           sugar_refinery, apiary, olive_grove, lemon_garden, coffee_roastery, oil_press, biscuit_kitchen, chocolatier,
           distillery, grand_trattoria, gelateria, patisserie)


def pictures():
    for index, recipe in enumerate(RECIPES, 2001):
        yield from workshop_pictures(index, recipe)
