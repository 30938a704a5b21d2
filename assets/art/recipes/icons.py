"""The icons of goods, buttons and tabs."""

from kit.things import *

TICK = "M16 54L40 77L85 24"
SPEAKER = solid("M8 37H26L51 15V85L26 63H8Z", BRASS)
WRITING = line("M30 33H70M30 45H70M30 57H54", WOOD, 4)


def disc(colour, *markings):
    return solid(oval(50, 50, 44), colour, *markings, depth=5)


def cornered(drawing, mark):
    """A drawing with a small second one over its lower right."""
    return put(45, 45, 0.88, drawing) + put(73, 72, 0.52, mark)


def awning(colour):
    stripes = fill("M31 0H44L41 50H23ZM56 0H69L77 50H59Z", WHITE)
    return solid("M18 10H82L95 36" + "a9 9 0 0 1-18 0" * 5 + "Z", colour, stripes, depth=3)


def open_box(mark):
    flaps = paired(solid("M16 54L4 40H30L38 54Z", SAND, depth=2))
    return flaps + solid(box(16, 54, 68, 38, 4), "#D39A55", line("M40 72H60", BARK, 5)) + mark


def ticket(colour, device):
    stub = line("M72 28V72", WHITE, 2.5, dash="3 6")
    card = solid("M5 26H95V42a8 8 0 0 0 0 16V74H5V58a8 8 0 0 0 0-16Z", colour, stub)
    return put(50, 50, 0.98, card, put(41, 50, 0.42, device), turn=-18)


def island(*landmarks):
    return (
        solid(oval(50, 74, 46, 19), LAGOON, depth=3)
        + solid(oval(50, 70, 36, 13), SAND, fill(oval(50, 66, 29, 9), GRASS), depth=2)
        + "".join(landmarks)
    )


def wheel_of_fortune():
    colours = (CORAL, WHITE, LAGOON, WHITE, GOLD, WHITE, GREEN, WHITE)
    wedges = (
        fill(polygon([(50, 50), polar(50, 50, 60, 45 * i), polar(50, 50, 60, 45 * i + 45)]), c)
        for i, c in enumerate(colours)
    )
    return disc(WHITE, *wedges) + rod(oval(50, 50, 42), BRASS, 6) + balls(GOLD, 9, 50, 50)


STAR = solid(
    star(50, 53, 47, 24), "#5FD6E0", around(50, 53, 5, fill("M0 0V-47L14-19Z", NAVY, 0.16)), depth=3
) + sparkle(38, 43, 8)
PENCIL = put(
    50,
    50,
    1,
    solid("M39 74L50 100L61 74Z", CREAM, fill(box(40, 90, 20, 12), INK), depth=1),
    solid(box(39, 2, 22, 20, 6), PINK, depth=3),
    solid(box(39, 18, 22, 56), GOLD, line("M50 18V74", ORANGE, 2), depth=3),
    turn=42,
)
BUBBLE = "M28 14H72Q92 14 92 34V50Q92 70 72 70H48L24 90L28 70Q8 70 8 50V34Q8 14 28 14Z"
STALL = (
    rod("M17 40V70M83 40V70", WOOD, 5)
    + balls(ORANGE, 8, 31, 63, 44, 62)
    + balls(GRASS, 8, 58, 62, 70, 63)
    + solid(box(10, 66, 80, 25, 3), WOOD, line("M10 79H90", BARK, 1.5))
    + awning(CORAL)
)
BASKET = (
    rod("M20 52C18 0 82 0 80 52", WOOD, 5)
    + leaf(60, 44, 26, 25)
    + balls(RED, 13, 34, 46)
    + balls(ORANGE, 13, 66, 47)
    + balls(GOLD, 12, 50, 50)
    + solid("M12 54H88L78 90H22Z", "#D9A55C", line("M14 70H86M18 80H82M32 54L36 90M50 54V90M68 54L64 90", BARK, 1.6))
    + solid(box(8, 51, 84, 10, 5), WOOD, depth=2)
)

ICONS = {
    # Goods
    "dia": gem(),
    "gold": coin() + sparkle(27, 26, 9),
    "exp": solid(star(50, 50, 47, 38, 8), GREEN)
    + solid(oval(50, 50, 31), "#3C8A3C", depth=-2)
    + letters(50, 63, 37, "XP", WHITE),
    "star": STAR,
    "luckycoin": lucky_coin(),
    "craft": cog(ORANGE) + balls(LAGOON, 15, 50, 50),
    "heart": solid(HEART, "#F0566A", depth=6) + gleam("M20 38Q20 26 31 25", 4),
    "adwatch": television(),
    # The menu
    "menu": around(50, 50, 8, rod("M0-8V-43", WOOD, 6))
    + rod(oval(50, 50, 29), WOOD, 9)
    + around(50, 50, 8, dots(GOLD, 2.4, 0, -29))
    + balls(GOLD, 11, 50, 50),
    "edit": put(50, 58, 1, plot()) + put(54, 38, 0.74, hammer()),
    "map": solid(
        "M6 32L35 24L65 32L94 24V84L65 92L35 84L6 92Z",
        CREAM,
        fill("M0 66Q24 50 44 72T99 66V99H0Z", LAGOON),
        fill(box(35, 0, 30, 99), INK, 0.12),
        depth=2,
    )
    + solid("M50 70C20 38 28 6 50 6S80 38 50 70Z" + oval(50, 28, 8), CORAL),
    "peerage": crown(),
    "ranking": paired(rod("M28 20H11Q10 46 34 50", GOLD, 5))
    + solid("M44 56H56L60 80H40Z", BRASS, depth=2)
    + solid("M24 9H76Q78 60 50 63Q22 60 24 9Z", GOLD, fill(star(50, 33, 14, 6), WHITE), depth=5)
    + solid(box(27, 77, 46, 16, 4), BARK, fill(box(39, 82, 22, 6, 1), GOLD), depth=2),
    "trade": ship(),
    "market": STALL,
    "friend": put(68, 44, 0.7, person(CORAL, GOLD)) + put(36, 58, 0.78, person(BLUE)),
    "guild": solid(SHIELD, BRASS)
    + put(50, 50, 0.8, solid(SHIELD, BLUE, fill(box(50, 0, 50, 99), NAVY, 0.4)))
    + put(50, 48, 0.5, anchor(WHITE)),
    # The HUD
    "quest": scroll(WRITING) + solid(scallop(70, 68, 12, 9), RED, line(oval(70, 68, 6), lit(RED), 2), depth=2),
    "package": chest(),
    "offer": cornered(present(PURPLE), solid(star(50, 50, 48, 38, 12), CORAL) + letters(50, 70, 60, "%", WHITE)),
    "gift": present(CORAL),
    "pirate": solid("M16 14Q36 4 54 14T94 14V68Q74 78 54 68T16 68Z", "#3C4050")
    + rod("M14 8V93", WOOD, 5)
    + line("M37 48L73 63M73 48L37 63", WHITE, 4.5)
    + fill("M47 49V44C34 36 42 21 55 21S76 36 63 44V49Z", WHITE)
    + dots(INK, 3.8, 49.5, 35, 60.5, 35),
    "tree": rod("M50 76V30M50 62Q20 62 20 40M50 62Q80 62 80 40", WOOD, 7)
    + balls(GREEN, 14, 19, 38, 81, 38)
    + balls(GOLD, 15, 50, 21)
    + put(50, 76, 0.42, cog(ORANGE)),
    "home": house(),
    "next_friend": cornered(person(BLUE), put(50, 50, 1, arrow(), turn=90)),
    "post": solid(box(6, 21, 88, 60, 7), PARCHMENT, line("M8 80L40 50M92 80L60 50", WOOD, 2))
    + solid("M9 22H91L50 60Z", WHITE, depth=2)
    + solid(scallop(50, 56, 9, 8), RED, depth=2),
    "chat": solid(BUBBLE, WHITE, dots(BLUE, 6.5, 30, 42, 50, 42, 70, 42)),
    "option": cog(SILVER),
    "community": solid(
        "M14 20H86V84Q86 90 80 90H20Q14 90 14 84Z",
        PARCHMENT,
        fill(box(14, 20, 72, 16), BLUE),
        fill(box(22, 44, 22, 20), LAGOON),
        line("M22 73H70M22 81H56", WOOD, 3),
    )
    + leaf(50, 70, 74, 33, CORAL, 0.55)
    + line("M47 75L60 55", INK, 2.5),
    "storage": put(68, 42, 0.66, barrel()) + put(38, 60, 0.74, crate()),
    "visit": "".join(
        put(
            x,
            y,
            0.72,
            solid("M50 6C78 6 74 46 66 62H36C26 46 24 6 50 6Z", SAND),
            solid("M36 70H66V80a15 15 0 0 1-30 0Z", SAND),
            turn=turn,
        )
        for x, y, turn in ((29, 60, -12), (70, 40, 12))
    ),
    "land_1": island(put(72, 46, 0.46, cypress()), put(43, 42, 0.64, house())),
    "land_2": island(put(50, 39, 0.76, palm())),
    "level": solid(SHIELD, GOLD) + put(50, 50, 0.82, solid(SHIELD, "#2F62A0")),
    "ship": ship(CREAM),
    # Market tabs
    "store": put(64, 42, 0.72, crate()) + put(37, 59, 0.74, sack(SAND, clover())),
    "building": cornered(house("#E9B872"), hammer()),
    "deco": leaf(48, 60, 34, -58)
    + leaf(52, 60, 34, 58)
    + rod("M50 60V30", GREEN, 3)
    + blossom(28, 30, 16, WHITE)
    + blossom(72, 30, 16, GOLD, ORANGE)
    + blossom(50, 23, 19, PINK)
    + solid("M29 66H71L65 93H35Z", TERRACOTTA)
    + solid(box(24, 57, 52, 12, 3), TERRACOTTA, depth=2),
    "expand": put(50, 60, 1, plot())
    + put(24, 30, 0.44, arrow(GOLD), turn=-52)
    + put(76, 30, 0.44, arrow(GOLD), turn=52),
    "goods": coin_stack(30, 76, 7) + coin_stack(52, 86, 3) + put(68, 48, 0.6, gem()),
    "basic": put(50, 50, 1, fish(SILVER), turn=25),
    "food": put(50, 50, 1, loaf(), turn=-20),
    "crafts": spool(PURPLE),
    "special": shell(PINK),
    # Edit mode
    "ok": rod(TICK, "#5CC244", 16),
    "cancel": rod("M21 21L79 79M79 21L21 79", CORAL, 16),
    "flip": solid("M41 16V84H6Z", LAGOON) + solid("M59 16V84H94Z", WHITE) + rod("M50 8V92", GOLD, 3),
    "move": solid(
        polygon(
            polar(50, 50, r, 90 * i + a)
            for i in range(4)
            for a, r in ((-45, 11), (-17, 28), (-35, 32), (0, 46), (35, 32), (17, 28))
        ),
        LAGOON,
        depth=3,
    ),
    "put_in": open_box(put(50, 31, 0.58, arrow(GOLD), turn=180)),
    "take_out": open_box(put(50, 30, 0.58, arrow())),
    "sell": cornered(sack(), coin()),
    "footprint": solid(
        "M50 20L96 50L50 80L4 50Z",
        LAGOON,
        fill("M50 20L73 35L50 50L27 35ZM50 50L73 65L50 80L27 65Z", ICE),
        line("M27 35L73 65M73 35L27 65", NAVY, 2),
        depth=2,
    ),
    # Buildings
    "time": disc(BRASS)
    + solid(oval(50, 50, 34), WHITE, around(50, 50, 12, line("M0-26V-29", WOOD, 2.5)), depth=-2)
    + line("M50 29V50L65 59", NAVY, 5.5)
    + dots(CORAL, 4.5, 50, 50),
    "hourglass": solid(
        "M26 14H74Q76 38 55 50Q76 62 74 86H26Q24 62 45 50Q24 38 26 14Z",
        ICE,
        fill("M24 30H76L52 52V68L78 86H22L48 68V52Z", GOLD),
        depth=3,
    )
    + "".join(solid(box(18, y, 64, 11, 5), WOOD, depth=2) for y in (6, 83)),
    "fast": solid("M44 5H74L58 38H82L34 95L44 55H20Z", GOLD),
    "double": solid(star(50, 50, 47, 39, 12), ORANGE)
    + letters(51, 68, 50, "×2", BARK)
    + letters(50, 66, 50, "×2", WHITE),
    "produce": put(42, 58, 0.8, cog(BRASS)) + put(56, 46, 0.86, hammer()),
    "idle": rod("M12 50H44L12 86H44", "#7DB8F0", 9) + rod("M58 16H86L58 46H86", "#7DB8F0", 7),
    "harvest": BASKET,
    "upgrade": arrow() + sparkle(82, 20, 12, GOLD) + sparkle(16, 74, 9, GOLD),
    "lock": rod("M31 46V32a19 19 0 0 1 38 0V46", SILVER, 9)
    + solid(box(16, 42, 68, 50, 10), GOLD, dots(INK, 7, 50, 62), line("M50 64V78", INK, 6), depth=5),
    "reset": rod("M82 54A32 32 0 1 1 66 26", LAGOON, 12) + solid("M78 6L90 42L52 38Z", LAGOON, depth=3),
    # Options
    "account": person(BLUE),
    "music": solid("M32 20L88 7V66H79V27L41 36V78H32Z", PURPLE, depth=3)
    + solid(oval(25, 78, 16, 13), PURPLE)
    + solid(oval(72, 67, 16, 13), PURPLE),
    "sound": SPEAKER + rod("M63 36Q72 50 63 64M76 23Q96 50 76 77", LAGOON, 6),
    "mute": SPEAKER + rod("M65 37L90 63M90 37L65 63", CORAL, 7),
    "bell": balls(BRASS, 10, 50, 82)
    + balls(BRASS, 7, 50, 13)
    + solid(
        "M50 15C82 15 70 56 88 70Q92 79 82 79H18Q8 79 12 70C30 56 18 15 50 15Z",
        GOLD,
        line("M16 66H84", ORANGE, 3),
        depth=5,
    ),
    "language": disc(
        BLUE, line(oval(50, 50, 20, 44) + "M50 6V94M6 50H94M14 25Q50 38 86 25M14 75Q50 62 86 75", ICE, 3.5)
    ),
    "pencil": PENCIL,
    "camera": solid("M32 30L38 15H62L68 30Z", IRON, depth=2)
    + solid(box(6, 27, 88, 58, 10), IRON, fill(box(0, 42, 99, 28), BARK))
    + solid(oval(50, 56, 22), SILVER, depth=2)
    + balls(BLUE, 14, 50, 56),
    "photo": solid(box(7, 15, 86, 70, 6), BRASS)
    + solid(
        box(16, 24, 68, 52, 2), ICE, dots(GOLD, 8, 68, 39), fill("M10 78L38 42L56 64L66 55L90 78Z", GREEN), depth=-2
    ),
    "coupon": ticket(CORAL, solid(star(50, 52, 48, 22), GOLD)),
    "logout": solid("M12 92V34a27 27 0 0 1 54 0V92Z", WOOD, line("M30 8V92M48 8V92", BARK, 1.6))
    + put(68, 56, 0.58, arrow(CORAL), turn=90),
    "link": put(50, 50, 1, rod(box(4, 36, 52, 28, 14), SILVER, 8), rod(box(44, 36, 52, 28, 14), GOLD, 8), turn=-42),
    "terms": solid("M18 7H64L84 27V93H18Z", WHITE, at(0, 12, WRITING)) + solid("M64 7V27H84Z", SAND, depth=1),
    "privacy": solid(SHIELD, GREEN, depth=5) + put(50, 48, 0.55, line(TICK, WHITE, 17)),
    "support": solid(
        oval(50, 50, 44) + oval(50, 50, 20), WHITE, around(50, 50, 4, fill("M0 0L-20-50H20Z", CORAL), start=45)
    ),
    "notice": rod("M28 62L34 84", BARK, 9)
    + solid("M10 38H32Q56 34 74 12V84Q56 64 32 62H10Q3 50 10 38Z", CORAL, fill(box(24, 0, 9, 99), WHITE))
    + solid(oval(77, 48, 11, 37), CREAM, depth=-3),
    # Others
    "warning": solid("M43 13Q50 3 57 13L93 78Q97 88 86 88H14Q3 88 7 78Z", GOLD) + line("M50 34V58M50 74v.1", INK, 10),
    "hand": solid(
        "M32 58V13a8 8 0 0 1 16 0V38Q60 32 62 43Q73 38 75 49Q88 46 88 58Q88 74 78 84H38L13 58Q10 44 24 49Z",
        WHITE,
        line("M48 38V52M62 43V54M75 49V57", IRON, 2),
    )
    + solid(box(34, 81, 48, 13, 4), BLUE, depth=2),
    "search": rod("M62 62L86 86", WOOD, 12)
    + solid(oval(40, 40, 29), ICE)
    + rod(oval(40, 40, 29), BRASS, 7)
    + gleam("M24 38Q25 26 36 24", 4),
    "trash": rod("M39 20V10H61V20", IRON, 4)
    + solid("M21 30H79L73 93H27Z", SILVER, line("M37 42L39 82M50 42V82M63 42L61 82", IRON, 4))
    + solid(box(13, 19, 74, 13, 5), SILVER, depth=3),
    "calendar": solid(box(10, 16, 80, 76, 9), WHITE, fill(box(0, 0, 99, 38), CORAL))
    + rod("M30 9V24M70 9V24", SILVER, 6)
    + put(50, 64, 0.52, line(TICK, GREEN, 16)),
}

OTHERS = {
    "lucky_icon": ticket(PURPLE, wheel_of_fortune()) + sparkle(20, 18, 11, GOLD) + sparkle(82, 82, 9, GOLD),
    "gflbox_5": disc(
        ICE, at(0, 8, fill(oval(50, 33, 19) + "M14 91Q14 56 50 56T86 91Z", IRON)), letters(50, 51, 28, "?", WHITE)
    ),
    # The gift of a friend row: to give, given today, and the game's own, which gives to the player.
    "kakaf_11": present(CORAL) + put(72, 72, 0.5, solid(HEART, "#F0566A", depth=4)),
    "kakaf_12": present(SILVER) + put(72, 72, 0.5, disc(GREEN, put(50, 50, 0.62, line(TICK, WHITE, 14)))),
    "kakaf_13": present(GOLD, CORAL) + put(50, 50, 0.5, solid(star(50, 50, 46, 20), WHITE, depth=2)) + sparkle(18, 18, 10, GOLD),
    # The first-achievement reward box of a peerage rank: waiting, and taken.
    "Peerage_6": chest(PURPLE) + sparkle(80, 20, 11, GOLD) + sparkle(18, 30, 8, GOLD),
    "Peerage_7": chest(SILVER, contents=""),
    "Login_Icon_Guest": disc(SAND, put(50, 56, 0.86, person(GREEN))),
    "Login_Icon_Google": disc(WHITE, letters(50, 71, 60, "G", TERRACOTTA)),
    "Login_Icon_Facebook": disc(WHITE, letters(50, 71, 60, "F", BLUE)),
    "Login_Icon_Apple": disc(WHITE, letters(50, 69, 60, "A", INK)),
    "Login_Icon_Dev": disc(NAVY, put(50, 50, 0.68, cog(SILVER))),
}
# The pictures of the kinds of quest condition.
QUEST_ICONS = {
    "b_production_15": cornered(ICONS["deco"], STAR),
    "sailing_ship": put(50, 50, 1, ship(CREAM), turn=-6) + sparkle(80, 20, 9, GOLD),
    "mmm06": cornered(ICONS["tree"], ICONS["basic"]),
    "mmm07": cornered(ICONS["tree"], ICONS["food"]),
    "mmm08": cornered(ICONS["tree"], ICONS["crafts"]),
    "nshop_03": cornered(put(50, 56, 0.9, person(GREEN, BARK)), ICONS["tree"]),
    "cashitem_12": cornered(ICONS["gold"], put(50, 50, 1, arrow(GREEN), turn=-45)),
    "mi_2": cornered(ICONS["friend"], ICONS["heart"]),
    "fui_1": cornered(ICONS["hand"], ICONS["heart"]),
    "help_icon": cornered(ICONS["heart"], ICONS["hand"]),
}
GOODS = {1: "dia", 2: "gold", 5: "exp", 7: "star", 12: "luckycoin"}


def pictures():
    for name, drawing in ICONS.items():
        yield icon("UI_New", f"icon_{name}", drawing)
    for name, drawing in OTHERS.items():
        yield icon("UI_New", name, drawing, pixels=224 if name == "lucky_icon" else 128)
    for name, drawing in QUEST_ICONS.items():
        yield icon("UI_New", name, drawing)
    for index, name in GOODS.items():
        yield icon("MarketIcon", f"item_{index}", ICONS[name], 128)
