"""The pictures of what the shop sells, by the index of its row, and the application's icon."""

from kit.picture import Picture
from kit.things import *

SIZE = 220
PILE = ((50, 38), (36, 51), (64, 51), (22, 64), (78, 64), (50, 64), (35, 76), (65, 76))
TOPPING = ((50, 28), (35, 36), (65, 36), (24, 46), (76, 46), (43, 46), (59, 47))
DIAMOND, GOLD_COIN, LUCKY_COIN = gem(), coin(), lucky_coin()
GLINTS = sparkle(13, 20, 8, GOLD) + sparkle(88, 14, 6, GOLD)


def scatter(thing, places, scale):
    return "".join(put(x, y, scale, thing, turn=(i * 23 % 50) - 20) for i, (x, y) in enumerate(places))


def few(thing):
    return scatter(thing, ((31, 46), (69, 46), (50, 62)), 0.5)


def pile(thing):
    return at(0, -6, scatter(thing, PILE, 0.37))


def bagful(thing, colour):
    bag = sack(colour, thing, at(0, -6, scatter(thing, TOPPING, 0.28)))
    return put(48, 48, 0.94, bag) + put(81, 82, 0.28, thing, turn=15)


def chestful(thing, colour):
    return chest(colour, scatter(thing, TOPPING, 0.28))


def hoard(thing, colour):
    spill = scatter(thing, ((15, 74), (85, 74), (25, 84), (75, 84), (42, 86), (59, 86)), 0.23)
    return put(50, 44, 0.86, chestful(thing, colour)) + spill + GLINTS


def monthly(thing, colour):
    page = solid(box(10, 14, 76, 74, 8), WHITE, fill(box(0, 0, 99, 34), colour)) + rod("M29 8V21M67 8V21", SILVER, 5)
    return page + letters(44, 72, 40, "30", dim(colour)) + put(75, 75, 0.44, thing, turn=12)


def bundle(main, left, right):
    return put(50, 45, 0.86, main) + put(22, 76, 0.4, left, turn=-8) + put(79, 77, 0.38, right, turn=8) + GLINTS


def land(colour, *landmarks):
    ground = solid(oval(50, 69, 47, 25), LAGOON, depth=2) + put(50, 57, 0.8, plot(colour))
    return (
        ground + "".join(landmarks) + put(84, 22, 0.26, arrow(GOLD), turn=50) + put(16, 22, 0.26, arrow(GOLD), turn=-50)
    )


WARES = {
    10001: put(44, 44, 0.84, television()) + put(73, 74, 0.48, DIAMOND, turn=12),
    10002: few(DIAMOND),
    10003: pile(DIAMOND),
    10004: bagful(DIAMOND, PURPLE),
    10005: chestful(DIAMOND, WOOD),
    10006: hoard(DIAMOND, PURPLE),
    20001: coin_stack(36, 68, 5) + coin_stack(62, 74, 3) + put(46, 72, 0.36, GOLD_COIN),
    20002: bagful(GOLD_COIN, SAND),
    20003: chestful(GOLD_COIN, WOOD),
    20004: hoard(GOLD_COIN, RED),
    30001: few(LUCKY_COIN),
    30002: bagful(LUCKY_COIN, GREEN),
    30003: chestful(LUCKY_COIN, WOOD),
    30004: hoard(LUCKY_COIN, GREEN),
    60001: bundle(present(CORAL), GOLD_COIN, LUCKY_COIN),
    60002: bundle(ship(), chestful(GOLD_COIN, WOOD), DIAMOND),
    60003: monthly(DIAMOND, BLUE),
    60004: monthly(LUCKY_COIN, GREEN),
    60005: put(50, 47, 0.66, television()) + rod(oval(50, 50, 41) + "M21 21L79 79", CORAL, 7),
    60006: bundle(ship(GOLD), crown(), pile(DIAMOND)),
    70001: put(66, 28, 0.56, hammer()) + bundle(put(46, 58, 0.9, chestful(GOLD_COIN, BLUE)), DIAMOND, LUCKY_COIN),
    70002: bundle(ship(ICE), present(PURPLE), LUCKY_COIN),
}
LANDS = {
    "expansion_image": land(
        GRASS, put(69, 47, 0.32, cypress()), put(47, 43, 0.46, house()), put(29, 53, 0.22, cypress())
    ),
    "expansion_image2": land(
        "#F0DCA6", put(42, 36, 0.56, palm()), put(62, 47, 0.38, palm(), mirror=True), put(52, 66, 0.14, shell(PINK))
    ),
}


def application_icon():
    tile = box(5, 5, 90, 90, 20)
    sky = graded(tile, "#8FDBF0", "#FDF0C8", "#FDF0C8") + glow(oval(26, 28, 30), WHITE) + dots("#FFE27A", 10, 25, 27)
    sea = graded("M0 76q8-7 17 0t17 0 17 0 17 0 17 0 17 0V99H0Z", LAGOON, "#1F7FA3")
    scene = within(tile, sky, fill(box(0, 64, 99, 35), "#7FD3D8"), put(51, 48, 0.8, ship()), sea)
    body = at(0, 0, scene, line(tile, NAVY, 6), line(tile, BRASS, 2.6), scale=2.56)
    return Picture("Icon", "Icon", 256, 256, body, density=1)


def pictures():
    for index, drawing in WARES.items():
        yield icon("ItemShop", f"ItemShop_{index}", drawing, SIZE, SIZE)
    for name, drawing in LANDS.items():
        yield icon("ItemShop", name, drawing, SIZE, 300)
    yield application_icon()
