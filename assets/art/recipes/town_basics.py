"""The workshops of the basic trades."""

from kit.iso.everything import *


def net(p, width, drop):
    p.poly([(-width / 2, 0), (width / 2, 0), (width / 2 - 1, -drop), (0, 2 - drop), (1 - width / 2, -drop)],
           CREAM, 0.3, 0.55)
    for x in spread(-width / 2, width / 2 - 4, 7):
        p.line([(x, 0), (x + 4, 1 - drop)], TIMBER, 0.3)
        p.line([(x + 4, 0), (x, 1 - drop)], TIMBER, 0.3)
        p.ball(x + 2, 1 - drop, 1, RED, 0.3)


def hanging_fish(p, length, colour):
    for x in spread(3 - length / 2, length / 2 - 3, int(length / 4.5)):
        emblems.fish(p.moved(x, -5.4, 0.8, 90), colour)


def fishermans_hut(s):
    yard(s, SAND)
    pond(s, 14, 17, 21)
    house(s, -17, -17, 34, 32, SKY, "fD", "ww", "v", THATCH, 22, accent=RED, finish=planks)
    emblems.fish(s.card(-17, -6, 51, 2.1), CORAL)
    net(rack(s, 20, -24, 24, 20), 22, 15)
    barrel(s, 32, -12, top=STEEL)
    hull(s, 16, 16, 32, 12, RED)
    for side in box(s, -10, 20, 20, 10, 3, WOOD, top=PINE):
        planks(side, 10, 3, WOOD)
    crate(s, -30, 10, goods=STEEL)
    hanging_fish(rack(s, -25, 32, 17, 15), 17, SKY)
    reeds(s, 33, 31)

    def angler(s, t):
        person(s, -5, 21, YELLOW, "straw", arm=100, flip=True, z=3)
        tip = (12, 24, 27 + 4 * swing(t))
        s.line([(-1, 21, 12), tip], TIMBER, 0.7)
        s.line([tip, (12, 30, 2 + 10 * pulse(t))], WHITE, 0.35)
        emblems.fish(s.card(12, 30, 1 + 10 * pulse(t)).moved(0, 0, 0.6, -90 + 25 * swing(2 * t)))
    return angler


def sawmill(s):
    yard(s)
    pine(s, -28, -28, 50)
    house(s, 2, -20, 46, 28, WOOD, "wB.", "w", "u", SLATE, 17, accent=GREEN, finish=planks)
    dormer(s, -4, -12, 27, SLATE, PINE)
    log_pile(s, -26, 14, 26, 4, 2.8)
    for level in range(5):
        box(s, 31 + level % 2, 6, 9, 22, 1.7, PINE, level * 1.7, edge=0.45)
    heap(s, 14, 31, 6, 4, CREAM)
    table(s, 6, 20, 30, 10, TIMBER)
    log(s, 1, 19, 6, 22, 3.6, TIMBER, PINE)
    cylinder(s, -14, 33, 3.4, 4, TIMBER, top=PINE)

    def saw(s, t):
        blade = s.left(14, 23, 11).moved(0, 0, turn=-t * 60)
        emblems.star(blade, 9.5, STEEL, 12, 0.78, 0.55)
        for x, y in ring(0, 0, 4.4, steps=6):
            blade.dot(x, y, 0.9, SLATE)
        blade.dot(0, 0, 1.7, RED, 0.4)
    return Machine(saw)


def salt_works(s):
    yard(s, SAND)
    house(s, 17, -23, 32, 24, WHITE, "wD", "w", "u", accent=BLUE)
    for foot in corners(-22, -22, 14, 14):
        s.beam(foot, (-22, -22, 46), WOOD)
    for z, size in ((12, 10.5), (26, 6)):
        s.line(corners(-22, -22, size, size, z)[1:], WOOD, 1.1, 0.4)
    for u, v, brine in ((-23, 2, WATER), (-23, 25, "#F4B6C2"), (1, 25, SHALLOW)):
        ripples(basin(s, u, v, 22, 21, brine, PINE, 2.4), 10)
    heap(s, 2, 1, 11, 19, "#FDFDFF")
    heap(s, 25, 4, 9, 14, "#FDFDFF")
    heap(s, 2, 26, 5, 6, "#FDFDFF", 2.4)
    sack(s, 21, 22, goods=WHITE, colour=SKY)
    sack(s, 30, 22)
    sack(s, 24, 31)
    return Machine(lambda s, t: mill_sails(s.left(-22, -18, 46), 16, t, 6))


def cooperage(s):
    yard(s)
    house(s, -16, -17, 38, 34, CREAM, "BD/ff", "w./ww", "v", rise=18, finish=timbered, accent=TIMBER)
    chimney(s, -4, -24, 44)
    for across, up in pyramid(3, 9):
        cask(s, 20 + across, -16, up)
    barrel(s, -27, 16, size=2)
    for u, v in ((30, 6), (-27, 31), (-18, 32)):
        barrel(s, u, v)
    for x, y in ring(10, 22, 4, steps=10):
        s.beam((x, y, 0), (10 + (x - 10) * 1.4, 22 + (y - 22) * 1.4, 11), PINE, 1.7)
    hoop(s, 10, 22, 4, 4.9, IRON, 0.9)
    for u, v in ((29, 28), (26, 31)):
        s.floor(u, v, 0.5).line(ring(0, 0, 4), IRON, 0.8)
    return worker(21, 14, "mallet", 80, 0)


def smokehouse(s):
    yard(s)
    house(s, 10, -19, 42, 30, "#8C6A55", "wDw", "w", "u", CLAY, 19, accent=RED, finish=planks)
    emblems.fish(s.card(12, -19, 47, 1.6), GOLD)
    kiln = [(13, 0), (13, 14), (13.6, 14, STONE), (13.6, 16, STONE), (9, 30), (4, 42), (4, 50), (5, 50, STONE),
            (5, 53, STONE)]
    lathe(s, -22, -4, kiln, BRICK, top=DARK)
    brickwork(s, -22, -4, kiln)
    furnace(s.left(-21, 9).moved(0, 0, 0.9))
    log_pile(s, 30, 6, 12, 2)
    hanging_fish(rack(s, 10, 13, 22), 22, STEEL)
    hanging_fish(rack(s, -10, 31, 32), 32, GOLD)
    barrel(s, 28, 23, top=WHITE)
    cat(s.card(16, 33))
    return smoke(-22, -4, 53, "#DDD8D6")


def ship_chandler(s):
    paving(s)
    house(s, -8, -15, 50, 38, "#8DBEDC", "SDS/fwwf", "ww/ww", accent=RED, tiles=CLAY)
    dormer(s, -14, -3, 46, CLAY)
    emblems.anchor(s.card(-4, -15, 66, 2))
    barrel(s, 29, -10)
    crate(s, 29, 4)
    barrel(s, 29, 4, 8, 0.8)
    barrel(s, -31, 19)
    sack(s, -21, 21)
    crate(s, -29, 30, goods=ORANGE)
    rope_coil(s, -8, 29)
    tip = hoist(s, 22, 14, 30, 18)
    rope_coil(s, 31, 27)
    return lambda s, t: slung_crate(s, tip, 3 + 15 * pulse(t))


def pictures():
    for index, recipe in enumerate((fishermans_hut, sawmill, salt_works, cooperage, smokehouse, ship_chandler), 1001):
        yield from workshop_pictures(index, recipe)
