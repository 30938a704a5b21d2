"""The crafts: cloth, glass and spices."""

from kit.iso.everything import *

JEWELS = (RED, TEAL, GOLD, PURPLE, BLUE)


def sheepfold(s):
    lawn(s)
    tree(s, 25, -26, 13)
    house(s, -14, -23, 42, 24, STONE, "AAw", "o", "u", THATCH, 17, finish=masonry)
    haystack(s, -28, 0, 0.75)
    for u, v, flip in ((22, -2, False), (-6, 3, True), (-22, 21, True), (25, 19, False)):
        with s.at(u, v, 0, 1.2):
            sheep(s, 0, 0, flip)
    for k in spread(-33, 34, 15):
        rock(s, k, 35, 3, STONE)
        rock(s, 35, k, 3, STONE)

    def grazing(s, t):
        with s.at(3, 22, 0, 1.2):
            sheep(s, 0, 0, graze=pulse(t))
    return grazing


def herb_garden(s):
    yard(s, SAND)
    house(s, -19, -22, 32, 26, "#BFE6E0", "gDg", "gg", "v", "#8FCFC9", accent=GREEN, finish=timbered)
    rail = rack(s, 19, -28, 26)
    for x, colour in zip(spread(-9, 9, 5), (LEAF, LILAC, OLIVE, GREEN, LILAC)):
        rail.poly([(x, 0), (x + 2, -8), (x, -9), (x - 2, -8)], colour, 0.4)
    bed(s, 19, -9, 28, 17, (PURPLE, LILAC), "spike", WOOD)
    bed(s, -19, 6, 28, 14, (LEAF, "#A6D86A"), "cup", WOOD)
    bed(s, -19, 27, 28, 16, (WHITE, YELLOW), border=WOOD)
    pot(s, 9, 8, flowers=None)
    bed(s, 19, 24, 28, 20, (GREEN, LEAF, PINK), "spike", WOOD)
    return swarm(6, 12, 20, (ORANGE, SKY, PINK), DARK, 3)


def glass_furnace(s):
    yard(s)
    house(s, -22, -10, 26, 46, OCHRE, "A", "www", "v", accent=TEAL)
    profile = [(21, 0), (21, 4, STONE), (20, 16), (16, 29), (9, 42), (6, 54), (7.4, 55, STONE), (7.4, 58, STONE)]
    lathe(s, 12, -12, profile, BRICK, top=ORANGE)
    brickwork(s, 12, -12, profile)
    for radius, z in ((20, 16), (16, 29), (9, 42)):
        hoop(s, 12, -12, z, radius, IRON, 0.7, 0.7)
    furnace(s.left(14, 9).moved(0, 0, 1.3))
    heap(s, -25, 27, 8, 9, CREAM)
    for v in (25, 28, 31):
        pane = s.left(-6 + v / 4, v)
        pane.rect(-5, 0, 13, 12, SHALLOW, 0.5, 0.8)
        pane.line([(-2, 5), (3, 10)], WHITE, 0.8)
    log_pile(s, 29, 25, 14, 2)
    return smoke(12, -12, 58, "#FFE2C2")


def yarn_ball(p, x, y, colour):
    p.ball(x, y + 3, 3.4, colour)
    for shift in (-1.4, 0, 1.4):
        p.curve([(x - 2.2, y + 2 + shift), (x, y + 3.8 + shift), (x + 2.2, y + 3.6 + shift)], tone(colour, -1.5), 0.35)


def spinning_mill(s):
    lawn(s)
    house(s, -4, -15, 56, 38, CREAM, "w..D/wwff", "ww/ww", "u", SLATE, finish=timbered, accent=BLUE)
    dormer(s, 8, -4, 46, SLATE)
    ripples(basin(s, -14, 13, 44, 16), 12)
    sack(s, 31, 2, goods=WHITE)
    table(s, 19, 28, 26, 10)
    row_of(s, 19, 28, 6, 17, yarn_ball, (RED, GOLD, BLUE))
    bush(s, -30, 30, flowers=WHITE)

    def water_wheel(s, t):
        wheel(s.left(-15, 9, 17), 15, -45 * t, TIMBER, 8)
        for x, y in ring(0, 0, 1, start=-45 * t, end=360 - 45 * t, steps=16)[:-1]:
            paddle = [(-15 + x * r, v, 17 + y * r) for r, v in ((13, 9), (17, 9), (17, 15), (13, 15))]
            s.face(paddle, PINE, y - 0.4, 0.4)
        wheel(s.left(-15, 15, 17), 15, -45 * t, WOOD, 8)
        s.card(-6, 17, 3).puffs([(x, pulse(2 * t + x / 5), 1.8) for x in (-6, -3, 0, 3)], FOAM, 0)
    return Machine(water_wheel)


def weavers_house(s):
    paving(s)
    house(s, -17, -14, 36, 42, SKY, "fD/fbf", "w./ww", "v", rise=20, accent=BLUE)
    chimney(s, -7, -20, 46)
    for across, up in pyramid(3, 5.4):
        log(s, 20 + across, -20, up, 16, 2.7, JEWELS[int(across + up) % 5], CREAM, "v")
    loom = rack(s, 19, 10, 24, 24)
    for x in spread(-9, 9, 12):
        loom.line([(x, 0), (x, -11)], WHITE, 0.5)
    for row in range(6):
        loom.rect(-10, -12 - row * 2, 20, 2, (RED, CREAM, BLUE)[row % 3], 0.2)
    rack(s, -18, 30, 26)
    basket(s, 28, 29, RED)
    cat(s.card(18, 30), LEAD)

    def airing(s, t):
        for x, colour in ((-6, CREAM), (6, ROSE)):
            cloth(s.left(-18, 30, 18), x, 10, 14, colour, t, BLUE)
    return Machine(airing)


def bead_string(p, reach, sag, first=0):
    for i, (x, y) in enumerate(ring(0, 0, reach, sag, 180, 360, int(reach + sag) // 2 + 1)):
        p.ball(x, y, 1.5, JEWELS[(i + first) % 5], 0.3)


def bead_workshop(s):
    paving(s, second=SKY)
    house(s, -18, -18, 32, 34, "#63BDB5", "SD/bb", "../gg", accent=PURPLE, rise=20)
    for z, radius, colour in ((65, 5, RED), (72.5, 3.6, GOLD), (78, 2.6, BLUE)):
        s.card(-18, -18, z).ball(0, 0, radius, colour)
    house(s, 14, -20, 32, 26, LILAC, "ff", "o", "u", TEAL)
    rail = rack(s, -17, 29, 30, 20)
    for reach, sag in ((12, 15), (7, 8)):
        bead_string(rail, reach, sag, sag)
    for v, colour in ((2, RED), (12, BLUE)):
        basket(s, 31, v, colour)
    table(s, 15, 26, 14, 9)
    bottle(s.card(15, 26, 6), 0, 0, BRONZE, 0.8)
    return together(worker(27, 24, "pipe", 85, 60, skirt=True, shirt=PURPLE), sparkles((15, 26, 14)))


def glassblower(s):
    paving(s)
    house(s, -4, -21, 60, 28, BRICK, "AFFA", "g", "u", CLAY, 16, finish=masonry)
    stack(s, -22, -22, 22, 33)
    goblet(s.card(10, -21, 37), 0, 0, "#E5484F", 3.6)
    jar(s, -29, 6, size=1.5, colour=TEAL)
    table(s, -15, 29, 34, 9)
    row_of(s, -15, 29, 6, 26, lambda p, x, y, colour: goblet(p, x, y, colour, 1.25), JEWELS)
    jar(s, 31, 2, size=1.2, colour=BLUE)
    tub(s, 29, 29, 5, WATER)
    return worker(16, 14, "pipe", 100, 50)


def soap_works(s):
    paving(s, WHITE, second=SKY)
    house(s, 8, -21, 50, 28, "#D8ECF0", "wDS/fff", "w/w", "u", accent=PURPLE)
    altana(s, 16, -21, 51)
    cauldron(s, -21, 8, 12, PINK, STEEL)
    s.card(-21, 8, 16).puffs([(-8, 0, 4), (8, 0, 4), (-3, 4, 5), (4, 4, 4.4), (0, -2, 4.4)], WHITE, 0.3)
    bed(s, 28, 4, 14, 14, (PURPLE, LILAC), "spike")
    table(s, 14, 27, 32, 12)
    for u, colour in ((4, PINK), (14, MINT), (24, LEMON)):
        for level in range(2):
            box(s, u + level, 27, 7 - level, 7 - level, 3, colour, 6 + 3 * level, edge=0.4)
    return drifting(-21, 8, 24, bubble, 7, 11, 30)


def dye_works(s):
    paving(s)
    house(s, -20, -21, 30, 28, ROSE, "AA/ww", "./w", "flat", accent=BLUE)
    rack(s, 14, -14, 36, 42)
    for u, v, colour in ((-26, 7, YELLOW), (-6, 9, RED), (26, 10, TEAL), (-20, 27, PURPLE), (4, 27, BLUE)):
        s.floor(u + 5, v + 6).oval(0, 0, 4, 3, colour, 0, 0.5)
        tub(s, u, v, 8, colour, 7)
    sack(s, 28, 29, goods=NAVY)

    def drying(s, t):
        for x, colour in zip(spread(-12.6, 12.6, 4), (RED, GOLD, BLUE, PURPLE)):
            cloth(s.left(14, -14, 42), x, 7.6, 26, colour, t)
    return Machine(drying)


def silk_farm(s):
    lawn(s)
    tree(s, -25, -25, 15, GREEN, WINE)
    top = house(s, 10, -19, 42, 28, CREAM, "oDo", "oo", tiles=TEAL, rise=9, accent=RED, finish=timbered)
    house(s, 10, -19, 24, 14, RED, "oo", "o", tiles=TEAL, finish=planks, z=top + 6)
    tree(s, -28, 10, 11, GREEN, WINE)
    table(s, -12, 28, 26, 12, THATCH)
    for u, v in grid(-12, 28, 20, 6, 4):
        s.card(u, v, 7).oval(0, 0, 1.8, 1.2, WHITE, 0.3)
    basket(s, 31, 6, WHITE)
    for u in (14, 26):
        s.beam((u, 24, 0), (20, 24, 13), TIMBER)

    def reel(s, t):
        wheel(s.left(20, 25, 13), 9, -60 * t, WOOD)
        s.left(20, 26, 13).line(ring(0, 0, 9, start=-60 * t, end=360 - 60 * t, steps=6), "#FFE6F0", 2, 0.3)
    return Machine(reel)


def mirror_hall(s):
    paving(s, WHITE, 48, LEAD)
    top = house(s, -4, -22, 78, 42, "#C6DCEB", "ggDgg/gbbbg", "ggg/ggg", "flat", accent=GOLD)
    for u, radius in ((-31, 7), (-4, 15), (23, 7)):
        dome(s, u, -22, top, radius, STEEL, 9)
    ripples(basin(s, 0, 28, 34, 22, "#9ADCE8", MARBLE), 12)
    for u, v in ((-34, 24), (38, 12), (34, 36)):
        s.round_shadow(u, v, 4, 10)
        emblems.mirror(s.card(u, v, 12, 1.5))
    return sparkles((38, 12, 18), (34, 36, 17), (8, 26, 4))


def pepper_mill(s):
    yard(s)
    house(s, 12, -22, 42, 26, CREAM, ".wD", "w", "u", CLAY)
    lathe(s, -18, -8, [(15, 0), (15, 4, STEEL), (14, 16), (10, 27), (9, 36), (12, 44), (12.4, 46, STEEL), (8, 48),
                       (12, 53), (12.4, 58), (8, 64), (2, 66)], "#9A5B38")
    door(s.left(-16, 7), RED)
    for u, v, colour in ((30, 3, DARK), (20, 8, RED), (31, 15, GREEN)):
        sack(s, u, v, goods=colour)
    rail = rack(s, -18, 31, 24, 16)
    for x in spread(-8, 8, 4):
        for y in (-3, -6, -9):
            rail.moved(x, y, turn=y * 25).oval(0, 0, 1, 2.4, RED, 0.3)
    lathe(s, 14, 27, [(4, 0), (3, 2), (6.5, 8)], STONE, top=DARK)
    s.beam((14, 27, 8), (18, 23, 17), PINE, 2)

    def crank(s, t):
        u, v = -18 + 12 * math.cos(2 * math.pi * t), -8 + 12 * swing(t)
        s.line([(-18, -8, 66), (-18, -8, 70), (u, v, 70), (u, v, 73)], STEEL, 1.7, 0.5)
        s.card(u, v, 75).ball(0, 0, 2.8, RED)
    return Machine(crank)


def tailor(s):
    paving(s)
    house(s, -17, -17, 36, 36, LILAC, "SD/bb/ff", "../gg/ww", tiles=SLATE, accent=WINE, rise=14)
    house(s, 16, -18, 30, 28, CREAM, "S", "f", "flat", accent=TEAL)
    signboard(s, 18, -18, 23, emblems.scissors, WINE)
    s.floor(2, 24).rect(-32, -8, 60, 16, WINE, 0.4)
    for u, colour in ((-20, GOLD), (0, TEAL), (20, RED)):
        emblems.gown(s.card(u, 25, 0, 1.15), colour)
    pot(s, 31, 8, flowers=WHITE)
    return worker(31, 22, None, 110, 50, hat=None, shirt=NAVY)


def lace_atelier(s):
    paving(s)
    house(s, -22, -18, 26, 34, PINK, "Df/ff", "../ww", "v", accent=WHITE, rise=16)
    house(s, 6, -18, 28, 34, "#7DB9E3", "ff/b.", "ww/ww", "v", accent=WHITE, rise=16)
    for u in (-22, 6):
        emblems.doily(s.left(u, 0, 45))
    chimney(s, 14, -26, 45)
    rail = rack(s, -14, 28, 36, 19)
    for x in (-11, 0, 11):
        emblems.doily(rail.moved(x, -6.5, 1.05))
    pot(s, 30, -6, flowers=PINK)
    table(s, 18, 25, 8, 8)
    emblems.doily(log(s, 18, 25, 6, 8, 3.6, BLUE, BLUE).moved(0, 0, 0.55))
    return worker(29, 20, None, 105, 70, skirt=True, shirt=CORAL)


def optician(s):
    paving(s)
    house(s, -14, -12, 40, 42, MINT, "SD/www", "../ww", "v", SLATE, accent=NAVY)
    emblems.spectacles(s.left(-14, 12, 46).moved(0, 0, 2.3))
    lathe(s, 21, -16, [(11, 0), (11, 3, STONE), (11, 38), (13, 41, MARBLE), (13, 45, MARBLE)], CREAM, top=CLAY)
    for z in (3, 21):
        OPENINGS["g"](s.left(23, -5, z), None)
    table(s, 14, 27, 26, 9, NAVY)
    row_of(s, 14, 27, 8.5, 13, lambda p, x, y, size: emblems.spectacles(p.moved(x, y, size)), [0.75] * 2)
    pot(s, -29, 28)

    def telescope(s, t):
        p = s.card(21, -16, 45)
        p.line([(-4, 0), (0, 9), (4, 0)], TIMBER, 1, 0.35)
        tube = p.moved(0, 10, turn=25 + 14 * swing(t))
        for x, length, radius in ((-9, 6, 1.1), (-4, 9, 1.8), (4, 8, 2.6)):
            tube.rect(x, -radius, length, 2 * radius, GOLD, 0.5)
        tube.oval(12, 0, 1, 2.6, SKY, 0.5)
    return Machine(telescope)


def spice_house(s):
    paving(s, OCHRE, second=CLAY)
    top = house(s, -12, -16, 46, 38, "#EDA24E", "AAA/ggg", "AA/gg", "flat")
    cylinder(s, -12, -16, 9, 5, MARBLE, top)
    lathe(s, -12, -16, [(9, 0), (13, 5), (13.4, 10), (10, 16), (3.6, 21), (0.8, 26), (0, 31)], TEAL, top + 5,
          stripes=COPPER)
    palm(s, 29, -26, 36, 4)
    stall(s, -18, 24, RED, (ORANGE, YELLOW, GREEN), 26)
    for u, v, colour in ((31, -6, RED), (32, 19, YELLOW), (8, 31, ORANGE), (19, 31, OLIVE), (31, 30, WINE)):
        sack(s, u, v, goods=colour)

    def scales(s, t):
        p = s.card(17, 14)
        p.line([(0, 0), (0, 20)], BRONZE, 1.2, 0.4)
        tilt = 2 * swing(t)
        p.line([(-7, 19 - tilt), (7, 19 + tilt)], GOLD, 1, 0.4)
        for side in (-1, 1):
            pan = p.moved(side * 7, 12 + side * tilt)
            pan.line([(-3, 0), (0, 7), (3, 0)], INK, 0.3)
            pan.poly(ring(0, 0, 3.4, 2, 180, 360), GOLD, 0.4)
    return together(scales, worker(25, 6, None, 110, 80, shirt=TEAL))


def mask_maker(s):
    paving(s, WHITE, second="#7E6A9A")
    house(s, -10, -16, 48, 36, "#B68AD0", "SDS/b..b", "gg/gg", tiles="#4A5E9A", accent=GOLD)
    for u in (-28, 8):
        flag(s, u, -16, 47, GOLD if u < 0 else RED)
    street_lamp(s, 30, -6, 26)
    for u, v, colour in ((-27, 27, GOLD), (-6, 30, RED), (26, 26, SKY)):
        lathe(s, u, v, [(2.6, 0), (0.6, 2), (0.6, 11)], TIMBER, edge=0.35)
        emblems.mask(s.card(u, v, 12, 0.95), colour, (WHITE, WHITE, PINK))
    emblems.mask(s.left(-10, 7, 36).moved(0, 0, 2.3))
    return together(drifting(10, 24, 12, petal, 7, 10, 16), worker(10, 24, None, 70, 10, shirt=TEAL))


def perfumery(s):
    lawn(s)
    patch(s, -8, -8, 58, 58, PAVING)
    top = house(s, -12, -14, 42, 40, "#F7D3DA", "gDg/bgb", "gig/ggg", "flat", accent=PURPLE)
    lathe(s, -12, -14, [(7, 0), (13, 6), (14, 12), (10, 19), (3.6, 23), (3.6, 26, GOLD), (5, 27, GOLD)], "#E77FB0",
          top, stripes="#F2A5C8")
    s.card(-12, -14, top + 32).ball(0, 0, 4.6, LILAC)
    bed(s, 27, -14, 16, 36, (PURPLE, LILAC), "spike", MARBLE)
    for u in (-29, -16):
        bush(s, u, 28, 6, GREEN, RED)
    table(s, 18, 26, 24, 9, WHITE)
    row_of(s, 18, 26, 6, 17, bottle, (PINK, SHALLOW, LILAC, GOLD))
    return drifting(-12, -14, top + 34, petal, 7, 13, 18)


def chandelier_works(s):
    paving(s, half=48)
    house(s, -6, -22, 56, 44, "#F0D9A8", "gAAg/gggg", "ggg/ggg", "v", COPPER, 22)
    signboard(s, -6, -4, 61, lambda p: emblems.chandelier(p.moved(0, -1, 0.75)))
    stack(s, 34, -41, 58)
    house(s, 34, -20, 22, 34, BRICK, "F", "gg", tiles=COPPER, finish=masonry)
    table(s, -28, 36, 26, 9)
    row_of(s, -28, 36, 6, 19, goblet, JEWELS[:4])
    s.floor(22, 30).dot(0, 0, 13, WINE, 0.4)
    frame = s.card(22, 30)
    frame.line([(-20, 0), *ring(0, 22, 20, 17, 180, 0), (20, 0)], NAVY, 1.6, 0.4)
    frame.dot(0, 22, 16, NAVY, 0, 0.55)
    emblems.chandelier(s.card(22, 30, 21, 2.1))
    return sparkles((12, 32, 22), (30, 26, 28), (22, 30, 12))


def tapestry(p, x, width, drop, colour, t=0):
    cloth(p, x, width, drop, colour, t, GOLD)
    middle = p.moved(x, -drop * 0.42)
    emblems.star(middle, width * 0.4, GOLD, 4, 0.62)
    emblems.star(middle, width * 0.25, WHITE, 8, 0.5)


def tapestry_hall(s):
    paving(s, half=48, second=ROSE)
    house(s, -33, -28, 24, 30, STONE, "./g/g", "././g", tiles="#B4485A", rise=26, finish=masonry)
    house(s, 10, -22, 62, 40, "#E3C9A0", ".D./...", "gg/gg", "u", "#B4485A", finish=masonry, accent=WINE)
    for u in (-4, 22):
        dormer(s, u, -10, 46, "#B4485A")
    for x, colour in ((-20, BLUE), (20, RED)):
        tapestry(s.left(10, 0, 35), x, 13, 28, colour)
    for across, up in pyramid(3, 5.4):
        log(s, 34 + across, 20, up, 20, 2.7, JEWELS[int(across + up) % 5], GOLD, "v")
    rack(s, -18, 36, 42, 26)

    def airing(s, t):
        for x, colour in ((-10, GREEN), (10, PURPLE)):
            tapestry(s.left(-18, 36, 26), x, 17, 21, colour, t)
    return Machine(airing)


RECIPES = (sheepfold, herb_garden, glass_furnace, spinning_mill, weavers_house, bead_workshop, glassblower, soap_works,
           dye_works, silk_farm, mirror_hall, pepper_mill, tailor, lace_atelier, optician, spice_house, mask_maker,
           perfumery, chandelier_works, tapestry_hall)


def pictures():
    for index, recipe in enumerate(RECIPES, 3001):
        yield from workshop_pictures(index, recipe)
