"""An icon for every product, material and port specialty."""

from kit.things import *

LEMON = "#F9DD3C"
WINE = "#8E2444"
COCOA = "#6B3A22"
STRAW = "#E8BC52"
OLIVE = "#8FA33A"
INDIGO = "#4550B0"


def ear(x, y, turn):
    """A stalk of wheat standing on the point."""
    kernels = "".join(leaf(0, -level, 16, side, STRAW, 1.1) for level in (66, 56, 46) for side in (-36, 36))
    return at(x, y, rod("M0 12V-60", STRAW, 2), leaf(0, -70, 15, 0, STRAW), kernels, turn=turn, scale=0.92)


def plank(y):
    grain = line(f"M14 {y + 6}H52M40 {y + 12}H84", WOOD, 1.4)
    return solid(box(6, y, 88, 18, 2), "#E3B06A", grain, depth=3)


def log(x, y):
    trunk = solid(
        "M-11-13L21-33A17 17 0 0 1 41-6L10 14Z", BARK, line("M14-12L30-22M18 0L36-12", dim(BARK), 1.6), depth=3
    )
    return at(x, y, trunk, solid(oval(0, 0, 17), SAND, line(oval(0, 0, 10) + oval(0, 0, 4), WOOD, 1.5), depth=2))


def egg(x, y, colour, turn=0):
    return at(x, y, solid("M0-24C14-24 26 20 0 20S-14-24 0-24Z", colour), turn=turn)


def lemon():
    peel = dots(dim(LEMON, 0.2), 1.2, 58, 64, 66, 56, 68, 66)
    return solid(
        "M6 52Q10 46 15 44C26 14 74 14 85 44Q90 46 94 52Q90 58 85 60C74 90 26 90 15 60Q10 58 6 52Z",
        LEMON,
        peel,
        depth=6,
    )


def grapes():
    berries = balls(PURPLE, 11.5, 50, 83, 40, 67, 60, 67, 30, 50, 70, 50, 50, 52, 38, 35, 60, 35)
    return rod("M49 30Q48 14 56 8", BARK, 4) + leaf(50, 24, 36, -74, GREEN, 1.2) + berries


def olives():
    fruit = "".join(
        at(x, y, solid(oval(0, 0, 14, 19), colour), gleam("M-7-4Q-7-10-3-12", 2.5), turn=turn)
        for x, y, turn, colour in ((32, 66, 14, OLIVE), (64, 64, -14, "#5B3F66"))
    )
    leaves = "".join(
        leaf(x, y, 34, turn, "#7FA86A", 0.55) for x, y, turn in ((30, 36, -20), (52, 28, 15), (66, 26, 115))
    )
    return leaves + rod("M8 42Q44 34 84 16M38 35L36 48M58 28L60 46", BARK, 3) + fruit


def bean(x, y, turn):
    return at(
        x, y, solid(oval(0, 0, 8, 11), COCOA, line("M0-10Q-3-3 0 0T0 10", SAND, 1.5), depth=2, edge=1.3), turn=turn
    )


def cube(x, y, colour=WHITE, scale=1):
    faces = fill("M0 0L22-11V14L0 25Z", NAVY, 0.22) + fill("M0 0L-22-11V14L0 25Z", NAVY, 0.08)
    return at(x, y, solid("M0-22L22-11V14L0 25L-22 14V-11Z", colour, faces, depth=1.5, edge=1.8 / scale), scale=scale)


def ingot(x, y):
    top = fill("M-30-20H30V-4H-30Z", "#FFFFFF", 0.6)
    return at(x, y, solid("M-14-14H14L19-4L23 13H-23L-19-4Z", SILVER, top, depth=2.5))


def biscuit(x, y):
    holes = dots(WOOD, 2, 0, 0) + around(0, 0, 6, dots(WOOD, 2, 0, -13))
    return at(x, y, solid(scallop(0, 0, 27, 14), "#EDB866", holes))


def bolt(colour, stripe):
    """A roll of cloth with its end hanging."""
    stripes = line("M32 0V99M68 0V99", stripe, 6) + line("M41 0V99M59 0V99", stripe, 2)
    drape = solid(
        "M16 40H84Q80 66 90 84Q72 94 54 86T20 90Q12 66 16 40Z", colour, stripes, fill(box(0, 40, 99, 14), INK, 0.15)
    )
    roll = solid(box(8, 14, 80, 33, 13), colour, stripes) + solid(oval(82, 30.5, 11, 16.5), lit(colour), depth=1.5)
    return drape + roll + line("M82 31q4-4 0-8q-7 6-2 15q8 2 9-9", dim(colour, 0.45), 1.6)


def goblet(colour):
    stem = solid("M46 52H54V80Q70 84 70 92H30Q30 84 46 80Z", ICE, depth=2) + balls(GOLD, 6, 50, 66)
    return (
        stem
        + solid("M25 10H75Q78 54 50 57Q22 54 25 10Z", colour, fill(box(0, 10, 99, 7), GOLD))
        + gleam("M34 24Q34 38 41 44")
    )


def candle(x, y, height, width=8):
    flame = solid("M0-2C-8-5-3-12 0-17C3-12 8-5 0-2Z", ORANGE, dots(LEMON, 2.5, 0, -6), depth=1, edge=1.1)
    return solid(box(x - width / 2, y - height, width, height, 2), CREAM, depth=width / 5, edge=1.3) + at(
        x, y - height, flame, scale=0.6 + width / 30
    )


def rose(x, y, scale):
    petals = line("M0 0q5-3 2-7q-10-2-10 7q3 10 14 5q8-7 2-15M-14-4q-2 16 12 17M6 13q9-3 10-11", dim(RED, 0.45), 1.6)
    return at(x, y, solid(scallop(0, 0, 17, 5, 0.6), "#E6455A", petals, depth=3), scale=scale)


def sprig(turn, colour):
    leaves = "".join(leaf(0, -level, 21, side, colour) for level in (56, 42, 28) for side in (-55, 55))
    return at(50, 82, rod("M0 10V-58", dim(colour, 0.15), 2), leaf(0, -56, 20, 0, colour), leaves, turn=turn)


def cone(x, y, colour):
    return put(x, y, 0.56, bowl(WOOD, heap(colour, grains(lit(colour), 2.4))))


TIE = rod("M41 74Q50 78 59 74", CORAL, 5)
WHEAT = ear(50, 80, -24) + ear(50, 80, 24) + ear(50, 81, 0) + TIE
BEAD_COLOURS = (CORAL, LAGOON, GOLD, PURPLE, GREEN, BLUE)

PRODUCTS = {
    # Basics
    1101: put(50, 34, 0.88, fish("#A9CFE3"), turn=14) + put(50, 66, 0.92, fish("#C4DDE8"), turn=14),
    1102: put(50, 50, 0.88, at(5, 0, plank(21)), at(-4, 0, plank(41)), at(3, 0, plank(61)), turn=-20),
    1103: bowl(BLUE, heap(WHITE, grains(SILVER))) + sparkle(72, 20, 9),
    1104: barrel(),
    1105: rod("M8 12H92", BARK, 5)
    + put(30, 55, 0.84, fish("#E3A040"), turn=-90)
    + put(70, 55, 0.84, fish("#D48630"), turn=-90),
    1106: put(34, 32, 0.6, loaf(), turn=-50)
    + put(70, 32, 0.58, bottle(GREEN), turn=14)
    + put(52, 32, 0.55, fish("#E3A040"), turn=95)
    + solid(box(10, 46, 80, 45, 3), "#D39A55", line("M10 61H90M10 76H90", BARK, 1.5), put(50, 68, 0.38, anchor(NAVY))),
    # Food
    2101: WHEAT,
    2102: sack(CREAM, WHEAT, heap(WHITE)),
    2103: rod("M68 32Q96 34 74 68", BLUE, 6)
    + solid(
        "M16 12H70Q62 30 72 48Q86 92 60 92H36Q10 92 24 48Q32 30 16 12Z",
        WHITE,
        fill(box(0, 56, 99, 14), BLUE),
        dots(WHITE, 3, 32, 63, 48, 63, 64, 63),
        depth=6,
    )
    + solid(oval(44, 13, 27, 5), WHITE, depth=-1.5),
    2104: grapes(),
    2105: egg(33, 42, WHITE, -14)
    + egg(67, 42, "#EBC193", 14)
    + egg(50, 52, WHITE)
    + solid(
        "M7 54Q50 76 93 54Q90 90 50 90T7 54Z",
        STRAW,
        line("M14 66Q40 82 66 74M36 82Q64 86 86 66M28 68L50 70", WOOD, 1.8),
    ),
    2106: put(50, 52, 1, loaf(), turn=-16),
    2107: solid(
        "M7 50L62 17Q86 24 93 42V76L7 86Z",
        "#F8CB45",
        fill("M0 51L99 41V0H0Z", "#FFFFFF", 0.35),
        dots("#D9962A", 7, 30, 66, 76, 58),
        dots("#D9962A", 4.5, 54, 72, 52, 55),
        fill(oval(60, 32, 8, 3.5), "#E8B23A"),
    ),
    2108: put(35, 50, 1, bottle(WINE, GOLD, grapes())) + put(72, 66, 0.62, goblet("#B8355A")),
    2109: bowl(
        LAGOON,
        solid(
            "M12 46Q14 12 50 12T88 46Q50 56 12 46Z",
            "#F8D878",
            line("M20 46Q24 20 50 20T80 46M30 48Q32 29 50 29T70 48M41 48Q50 30 59 48", BRASS, 2.2),
        )
        + solid(scallop(50, 17, 10, 6), RED, depth=2)
        + leaf(52, 14, 18, 70),
    ),
    2110: cube(28, 65) + cube(72, 65) + cube(50, 32),
    2111: solid(
        "M30 26H70Q88 40 86 66Q84 92 66 92H34Q16 92 14 66Q12 40 30 26Z",
        "#F5A820",
        solid(star(50, 64, 17, 17, 3), PARCHMENT, fill("M50 53Q62 71 50 73Q38 71 50 53Z", ORANGE), depth=1),
        depth=6,
    )
    + solid(
        "M28 10H72L80 34Q70 40 64 33Q50 42 36 33Q30 40 20 34Z", CORAL, dots(WHITE, 2.4, 36, 17, 50, 16, 64, 17), depth=3
    )
    + rod("M25 25H75", CREAM, 2.5)
    + gleam("M23 62Q22 52 27 46"),
    2112: at(0, 9, olives()),
    2113: leaf(56, 34, 34, 42) + put(48, 58, 0.92, lemon(), turn=-22),
    2114: solid(oval(48, 82, 42, 11), WHITE, depth=3)
    + rod("M74 48C98 42 94 70 68 70", WHITE, 5)
    + solid("M16 40H78Q78 82 47 82T16 40Z", WHITE, line("M14 54Q47 66 80 54", BLUE, 5))
    + solid(oval(47, 40, 31, 8), COCOA, depth=-1.5)
    + rod("M38 26q-6-5 0-9t0-9M56 26q-6-5 0-9t0-9", CREAM, 2.5),
    2115: rod("M56 24Q92 22 72 58", ICE, 5)
    + solid(box(40, 5, 14, 14, 3), WOOD, depth=2)
    + solid("M36 15H58L55 38C88 54 80 93 60 93H34C14 93 6 54 39 38Z", ICE, fill(box(0, 50, 99, 50), "#C9C238"), depth=5)
    + put(47, 71, 0.36, olives())
    + gleam("M25 68Q25 57 32 51"),
    2116: biscuit(63, 38) + biscuit(38, 61),
    2117: put(
        50,
        50,
        0.94,
        solid(box(24, 5, 52, 60, 3), COCOA),
        *(solid(box(x, y, 19, 16, 2), lit(COCOA, 0.12), depth=2.5, edge=1) for x in (29, 52) for y in (10, 30)),
        solid(box(22, 52, 56, 44, 3), RED, dots(GOLD, 10, 50, 78)),
        solid("M20 44L40 52L58 46L80 52V61H20Z", GOLD, depth=2),
        turn=22,
    ),
    2118: put(42, 50, 1, bottle(LEMON, BLUE, lemon()))
    + solid(
        oval(72, 74, 19), LEMON, dots(WHITE, 15.5, 72, 74), around(72, 74, 6, fill("M0-2L-5.5-13H5.5Z", LEMON)), depth=1
    ),
    2119: solid(oval(50, 74, 46, 17), SILVER, depth=3)
    + rod("M66 46L84 28", WHITE, 5)
    + balls(WHITE, 4.5, 83, 24, 88, 29)
    + solid("M15 68C10 22 76 18 82 68Q50 82 15 68Z", "#CF7A30", depth=6)
    + solid("M38 58C38 38 62 38 72 40C70 58 50 76 38 58Z", "#DE9040", depth=3)
    + "".join(leaf(x, 78, 18, turn) for x, turn in ((28, -72), (72, 72), (42, 80)))
    + balls(RED, 6.5, 30, 77, 68, 78),
    2120: solid(
        "M29 50H71L50 96Z", "#E3AC5C", line("M30 56L58 80M44 52L64 68M70 56L42 80M56 52L36 68", WOOD, 1.5), depth=3
    )
    + balls("#B5DC8C", 17, 35, 42)
    + balls(LEMON, 17, 65, 42)
    + balls(PINK, 17, 50, 25)
    + balls(RED, 5, 53, 9),
    2121: solid(oval(50, 84, 45, 10), SILVER, depth=2)
    + solid(
        "M14 54V80Q50 94 86 80V54Q50 42 14 54Z",
        COCOA,
        fill("M8 40H92V62" + "a7 7 0 0 1-14 0" * 6 + "Z", PINK),
        dots(GOLD, 2.4, 26, 77, 42, 80, 58, 80, 74, 77),
    )
    + solid(
        "M28 28V52Q50 60 72 52V28Q50 19 28 28Z",
        LAGOON,
        fill("M26 10H74V35" + "a6 6 0 0 1-12 0" * 4 + "Z", WHITE),
        depth=3,
    )
    + balls(RED, 6, 37, 23, 63, 23, 50, 20),
    # Crafts
    3101: solid(
        scallop(50, 52, 37, 10),
        WHITE,
        line("M30 44q2-10 11-6t-2 10M56 36q10-4 12 5t-9 5M42 66q4 10 12 3t-4-10M66 62q8 0 6 8", "#CDBFA6", 2.4),
        depth=7,
    ),
    3102: sprig(-28, "#7FB069") + sprig(28, "#4E9A58") + sprig(0, GRASS) + TIE,
    3103: "".join(
        at(x, y, solid("M0 10L46 0V62L0 72Z", colour, gleam("M10 36L28 14M12 50L36 22"), depth=3))
        for x, y, colour in ((12, 6, "#74CFC4"), (40, 22, "#A5E2F2"))
    ),
    3104: rod("M60 82Q80 94 92 78", CORAL, 3)
    + solid(
        oval(47, 49, 40),
        CORAL,
        line(
            "M14 28Q50 30 80 74M8 42Q42 44 68 84M8 57Q34 58 52 88M40 10Q44 22 42 33M56 10Q60 26 55 42"
            "M72 18Q74 36 66 53M84 34Q84 50 75 64",
            dim(CORAL, 0.4),
            2,
        ),
        depth=6,
    ),
    3105: bolt(CREAM, "#C9AE7C"),
    3106: line(oval(50, 46, 33), BARK, 2)
    + "".join(balls(BEAD_COLOURS[i % 6], 8.5, *polar(50, 44, 32, 30 * i)) for i in range(12))
    + balls(BLUE, 13, 50, 80),
    3107: put(68, 45, 0.82, goblet(CORAL), turn=8) + put(35, 54, 0.9, goblet(LAGOON), turn=-6),
    3108: put(
        48, 64, 1, solid(box(10, 30, 80, 44, 16), "#C9A2E0", line(oval(50, 50, 24, 11), PURPLE, 2.2), depth=7), turn=-12
    )
    + balls(ICE, 13, 66, 27)
    + balls(ICE, 9, 40, 26)
    + balls(ICE, 6, 84, 12, 22, 18),
    3109: bolt(INDIGO, GOLD),
    3110: spool("#F27FA8") + rod("M71 52Q94 56 88 78", "#F27FA8", 2.5) + sparkle(38, 46, 9),
    3111: put(
        50,
        50,
        0.98,
        rod("M50 68V96", GOLD, 9),
        solid(scallop(50, 37, 31, 14), GOLD, depth=3),
        solid(oval(50, 37, 24), ICE, gleam("M36 40L52 22M44 50L62 30", 4), depth=-2),
        turn=24,
    ),
    3112: solid("M36 32H60Q52 54 66 82V92H30V82Q44 54 36 32Z", WOOD, line("M28 81H68", BARK, 2))
    + balls(SILVER, 5, 48, 9)
    + solid(oval(48, 24, 17, 12), WOOD, depth=3)
    + solid(box(33, 33, 30, 6, 3), SILVER, depth=1)
    + balls("#4A3A38", 5, 76, 88, 86, 86, 81, 78, 18, 88),
    3113: paired(solid(oval(30, 19, 11, 10), WHITE, depth=2))
    + solid(
        "M40 42C18 52 10 72 8 86Q50 100 92 86C90 72 82 52 60 42Z",
        "#C93C5C",
        fill("M50 42L32 96H68Z", CREAM),
        line("M8 80Q50 94 92 80", GOLD, 3),
        depth=5,
    )
    + solid("M33 10Q50 26 67 10L61 44H39Z", "#C93C5C", depth=3)
    + solid(box(37, 40, 26, 7, 3), GOLD, depth=1),
    3114: solid(
        scallop(50, 50, 40, 14),
        WHITE,
        around(50, 50, 14, dots("#7F9BBF", 3, 0, -37)),
        around(50, 50, 8, fill(oval(0, -18, 4, 8), "#7F9BBF")),
        line(oval(50, 50, 30) + oval(50, 50, 5), "#7F9BBF", 1.8),
        depth=2,
    ),
    3115: put(
        50,
        52,
        1,
        paired(
            rod("M9 54L22 24Q28 18 33 26", BRASS, 3),
            solid(oval(26, 58, 18), ICE, gleam("M18 58L27 48")),
            rod(oval(26, 58, 18), GOLD, 4),
        ),
        rod("M44 54Q50 47 56 54", GOLD, 4),
        turn=-10,
    ),
    3116: cone(50, 32, "#7FA23A") + cone(29, 68, "#D9482E") + cone(71, 68, "#F2B420"),
    3117: leaf(72, 46, 44, 14, LAGOON, 0.7)
    + leaf(70, 46, 42, -18, CORAL, 0.7)
    + rod("M14 60L18 93", GOLD, 3)
    + solid(
        "M5 38Q28 34 50 46Q72 34 95 38Q94 78 68 78Q58 78 50 68Q42 78 32 78Q6 78 5 38Z"
        "M19 54Q32 47 41 60Q26 68 19 54ZM81 54Q68 47 59 60Q74 68 81 54Z",
        PURPLE,
        paired(line("M5 41Q28 37 50 49M19 54Q32 47 41 60Q26 68 19 54", GOLD, 5)),
        depth=3,
    )
    + balls(LAGOON, 5, 50, 48),
    3118: solid(box(41, 26, 18, 14, 2), GOLD, depth=2)
    + put(50, 17, 0.32, gem(PINK))
    + solid(
        "M36 38H64L86 58L72 92H28L14 58Z",
        "#FBD5E0",
        fill(box(0, 56, 99, 50), "#EE6E9C"),
        line("M36 38L32 58L40 92M64 38L68 58L60 92", WHITE, 1.5, 0.6),
    )
    + rose(50, 70, 0.55)
    + sparkle(80, 26, 9, GOLD),
    3119: rod("M50 6V72", GOLD, 4)
    + paired(
        rod("M50 60Q34 84 14 54M50 52Q38 62 32 44", GOLD, 3.5),
        candle(14, 52, 16),
        candle(32, 42, 16),
        solid(box(6, 51, 16, 5, 2), GOLD, depth=1),
        leaf(14, 58, 18, 180, ICE),
        leaf(32, 72, 18, 180, ICE),
    )
    + balls(GOLD, 8, 50, 64)
    + leaf(50, 72, 24, 180, ICE),
    3120: solid(
        "M17 14H83V74L50 93L17 74Z", "#A82F45", line("M24 22H76V70L50 85L24 70Z", GOLD, 2.5), put(50, 48, 0.46, ship())
    )
    + rod("M9 13H91", BARK, 5)
    + balls(GOLD, 5.5, 9, 13, 91, 13),
    # Materials
    1201: bucket(
        rod("M36 38Q28 20 40 18T48 38", "#F08C96", 6)
        + rod("M60 38Q58 22 68 24T74 50", "#F08C96", 6)
        + dots(INK, 1.3, 74, 48)
    ),
    1202: log(22, 74) + log(55, 76) + log(37, 46),
    1203: bucket(solid(oval(50, 36, 28, 7.5), LAGOON, depth=1))
    + solid("M76 52Q98 86 76 90Q54 86 76 52Z", LAGOON, gleam("M70 80Q69 75 72 71", 2), depth=3),
    1204: "".join(
        solid(
            oval(50, y, 42, 20) + oval(50, y - 2, 34, 12), "#8C9AA8", dots(SILVER, 1.8, 36, y + 14, 64, y + 14), depth=2
        )
        for y in (68, 50, 32)
    ),
    2201: sack("#C99F62", leaf(50, 96, 80, -35) + leaf(50, 96, 80, 35), heap(STRAW, grains(WOOD, 2))),
    2202: rod("M50 22V7", BARK, 3)
    + solid(
        "M50 16C78 18 88 56 93 86L80 82L74 92L62 85L50 93L38 85L26 92L20 82L7 86C12 56 22 18 50 16Z",
        STRAW,
        line("M30 60L26 76M44 64L43 80M58 62L60 78M72 60L76 74", WOOD, 1.8),
        depth=6,
    )
    + solid(
        "M50 16C68 18 78 34 84 54L70 49L62 58L50 50L38 58L30 49L16 54C22 34 32 18 50 16Z",
        lit(STRAW),
        line("M42 26L35 44M50 26V42M58 26L65 44", WOOD, 1.6),
        depth=3,
    ),
    2203: sack("#8FA070", put(50, 50, 1, clover(CREAM)), heap("#5C3D28", grains(WOOD, 2.2)))
    + leaf(56, 20, 22, 60, ORANGE),
    2204: rod("M60 34L80 9", WOOD, 6)
    + solid(scallop(50, 38, 22, 7), CREAM, dots(SAND, 2.6, 42, 26, 56, 30))
    + solid(
        "M24 44H76Q92 66 72 92H28Q8 66 24 44Z",
        "#7FA5C4",
        dots(WHITE, 5, 40, 68),
        dots(WHITE, 3, 56, 76, 58, 62),
        depth=5,
    )
    + solid(box(18, 38, 64, 11, 5), "#A5C4DC", depth=2)
    + solid("M30 37H50Q48 44 44 46Q44 58 39 58T34 46Q30 44 30 37Z", CREAM, depth=1.5),
    2205: "".join(
        put(
            50,
            54,
            1,
            leaf(50, 26, 26, turn * 2, GREEN, 0.6),
            solid(box(43, 16, 14, 74, 4), "#B4C850", line("M40 34H60M40 52H60M40 72H60", OLIVE, 3), depth=3),
            turn=turn,
        )
        for turn in (-24, 24, 2)
    )
    + rod("M40 56H60", TERRACOTTA, 5),
    2206: rod("M46 92L72 38M54 92L28 42M50 92V26", GREEN, 3)
    + leaf(50, 74, 28, -62)
    + leaf(50, 74, 28, 62)
    + blossom(25, 40, 18, "#7DA5F0")
    + blossom(75, 38, 18, CORAL, INK, 5)
    + blossom(50, 24, 19, WHITE, GOLD, 8)
    + TIE,
    2207: sack(
        "#C99F62",
        put(50, 50, 3.6, bean(50, 50, 25)),
        heap(COCOA) + bean(32, 34, -50) + bean(68, 34, 50) + bean(50, 20, 70) + bean(50, 36, 20),
    ),
    2208: leaf(70, 24, 34, -80)
    + put(
        48,
        52,
        1,
        solid(
            "M50 4C84 22 80 74 50 96C20 74 16 22 50 4Z",
            "#D2702C",
            line("M50 4V96M50 4Q24 50 50 96M50 4Q76 50 50 96", COCOA, 1.8),
            depth=5,
        ),
        turn=38,
    )
    + bean(76, 80, 40),
    3201: rod("M50 50Q50 80 66 92", GREEN, 4) + put(50, 46, 1.08, clover()),
    3202: rod("M50 62V36", GRASS, 4)
    + leaf(50, 42, 40, -58, GRASS, 1.15)
    + leaf(50, 38, 42, 50, GREEN, 1.15)
    + solid("M27 66H73L66 93H34Z", TERRACOTTA)
    + solid(box(22, 58, 56, 12, 3), TERRACOTTA, depth=2),
    3203: "".join(
        at(
            x,
            62,
            solid("M-9 0V-36L0-48L9-36V0Z", "#E6DDF5", fill(box(0, -50, 10, 50), PURPLE, 0.2), depth=1.5),
            turn=turn,
            scale=size,
        )
        for x, turn, size in ((42, -28, 0.85), (58, 28, 0.9), (50, 0, 1.15))
    )
    + solid("M5 82Q30 50 50 50T95 82Q50 98 5 82Z", "#F0DCA6", at(0, 42, grains(WOOD, 1.3))),
    3204: solid(oval(50, 78, 44, 14), WOOD, depth=3) + candle(68, 76, 42, 20) + cube(36, 60, "#F7E8B8", 1.05),
    3205: leaf(56, 36, 36, 48) + leaf(44, 36, 34, -48) + bowl(CREAM, heap(INDIGO, grains("#8E9AF0"))),
    3206: leaf(48, 80, 62, -36, "#4E9A58", 1.15)
    + leaf(48, 82, 72, 24, GRASS, 1.15)
    + balls("#6A2A5C", 5.5, 68, 86, 76, 84, 64, 78, 80, 76, 72, 77, 68, 69, 76, 68),
    3207: ingot(27, 70) + ingot(73, 70) + ingot(50, 43) + sparkle(72, 26, 12),
    3208: bowl(
        TERRACOTTA,
        "".join(
            balls(("#4A3A38", "#4A3A38", RED, OLIVE)[i * 7 % 4], 7.5, x, y)
            for i, (x, y) in enumerate(
                ((50, 16), (37, 25), (63, 25), (50, 29), (24, 38), (76, 38), (37, 40), (63, 40), (50, 43))
            )
        ),
    ),
    3209: rod("M44 93L68 44M56 93L34 36", GREEN, 3)
    + leaf(48, 72, 30, -72)
    + leaf(54, 74, 30, 76)
    + rose(68, 42, 1.05)
    + rose(34, 31, 1.2),
    # Specialties
    4001: put(62, 40, 0.72, shell(CREAM), turn=22) + put(38, 60, 0.76, shell("#F6A890"), turn=-16),
    4002: rod(
        "M50 84V52Q50 40 40 32V12M50 56Q66 48 64 30L72 14M50 72Q24 66 22 44L12 32M22 48L30 40"
        "M50 74Q80 70 82 42M64 32L55 20M81 54L91 52",
        "#F2685C",
        8,
    )
    + solid("M24 92Q28 78 50 78T76 92Z", SAND, depth=3),
    4003: paired(rod("M40 18Q14 14 26 44", TERRACOTTA, 4.5))
    + solid(
        "M35 7H65L59 16V26C92 40 72 72 57 86L63 94H37L43 86C28 72 8 40 41 26V16Z",
        "#DB7F48",
        fill(box(0, 44, 99, 16), INK, 0.8),
        line("M22 55h7v-6h7v6h7v-6h7v6h7v-6h7v6h7v-6h7", SAND, 1.8),
        depth=5,
    ),
    4004: "".join(leaf(50, 34, 42, turn, GREEN, 0.5) for turn in (-72, 72, -40, 40))
    + "".join(
        at(x, y, solid(oval(0, 0, 11, 19), "#9A4E28", line("M-3-10V8M4-6V12", COCOA, 1.3), depth=3), turn=turn)
        for x, y, turn in ((28, 56, 32), (72, 56, -32), (39, 73, 10), (61, 73, -10), (50, 46, 0))
    ),
    4005: cube(50, 47, "#F4F1EE", 1.85)
    + line("M14 42L26 50L24 62L40 76M58 60L70 58L74 46L88 42M36 20L48 26L62 22L70 30", IRON, 1.5, 0.6),
    4006: rod("M72 44C100 36 98 74 72 74", "#5FAE8C", 5)
    + solid("M26 76Q10 68 5 36H15Q18 52 30 52Z", "#5FAE8C", depth=2)
    + balls(GOLD, 6, 52, 20)
    + solid(oval(52, 34, 19, 10), "#5FAE8C", depth=2)
    + solid("M34 36H70C92 52 84 86 66 88H38C20 86 12 52 34 36Z", "#5FAE8C", leaf(42, 74, 30, 42, CREAM), depth=5),
    4007: rod("M44 44q-12-10-2-18t-2-18M60 44q10-8 2-15t4-15", "#D9CDEB", 4)
    + paired(rod("M32 80L26 91", BRASS, 5))
    + solid("M24 60Q28 40 50 40T76 60Z", BRASS, dots(INK, 2.4, 38, 53, 50, 49, 62, 53), depth=3)
    + solid("M14 58H86Q82 86 50 86T14 58Z", GOLD, line("M14 67H86", TERRACOTTA, 3)),
    4008: solid(
        "M33 7H67Q56 20 62 28C94 40 78 74 66 86V93H34V86C22 74 6 40 38 28Q44 20 33 7Z",
        WHITE,
        line("M30 12H70M24 33H76M28 85H72", "#2F5CB8", 4),
        blossom(50, 57, 16, "#3F70CC", WHITE),
        paired(line("M34 62Q22 58 28 46M34 68Q36 76 44 77", "#2F5CB8", 2.5)),
        depth=5,
    ),
    4009: put(50, 42, 0.9, shell("#B9A6DC"))
    + solid("M8 66Q50 52 92 66Q84 92 50 92T8 66Z", "#B9A6DC", fill(oval(50, 68, 34, 10), "#FBD5E0"))
    + balls(WHITE, 17, 50, 58),
    4010: put(50, 78, 1, book(BLUE))
    + put(52, 54, 0.92, book(RED), mirror=True)
    + put(48, 30, 0.86, book(GREEN), turn=-6),
    4011: solid(
        "M46 7C70 8 92 48 86 70C78 98 22 98 14 70C10 50 26 8 46 7Z",
        "#F29A1E",
        glow(oval(52, 62, 34), LEMON),
        fill(oval(52, 60, 5, 10) + oval(52, 46, 3.5), COCOA, 0.8),
        line("M40 52L64 68M64 52L40 68M39 60H65", COCOA, 1.6, 0.8),
        depth=6,
    )
    + gleam("M26 48Q30 28 42 19", 4),
    4012: put(
        50,
        50,
        1.04,
        solid(
            "M50 36C72 36 72 52 64 57Q60 64 68 68C80 82 68 98 50 98S20 82 32 68Q40 64 36 57C28 52 28 36 50 36Z",
            "#C4682A",
            paired(line("M41 64q-4 6 0 9t-2 7", INK, 1.8)),
        ),
        solid(box(46, 8, 8, 54, 2), INK, depth=1),
        rod("M42 11H58M42 18H58", BARK, 2),
        balls("#C4682A", 5.5, 50, 5),
        fill("M45 80H55L52 95H48Z", INK),
        line("M48.5 16V82M51.5 16V82", CREAM, 0.8),
        turn=36,
    ),
    4013: "".join(
        at(
            74,
            16,
            solid(
                "M-3 0H4C14 40-16 72-52 62L-53 56C-22 50-2 34-3 0Z",
                LEMON,
                line("M1 8C4 40-22 60-52 59", BRASS, 1.4),
                depth=3,
            ),
            turn=turn,
        )
        for turn in (26, 4, -18)
    )
    + solid(box(67, 7, 14, 13, 3), OLIVE, depth=2),
    4014: "".join(
        leaf(50, 42, length, turn, GREEN, 0.6) for length, turn in ((30, -58), (30, 58), (36, -26), (36, 26), (38, 0))
    )
    + solid(
        oval(50, 65, 26, 29),
        "#F2B430",
        line("".join(f"M{x} 34l60 60M{100 - x} 34l-60 60" for x in range(-18, 70, 16)), WOOD, 1.8),
        depth=5,
    ),
    4015: leaf(44, 62, 40, 205, BLUE, 0.5)
    + rod("M26 78H84", BARK, 5)
    + solid("M56 7C76 7 76 28 72 38C78 60 62 78 42 76C30 54 34 7 56 7Z", "#E6453C")
    + solid("M46 34C66 40 54 68 28 80Q28 46 46 34Z", GOLD, fill("M0 46L70 62V99H0Z", BLUE), depth=2)
    + solid("M69 17Q90 18 83 40Q78 31 68 32Z", CREAM, depth=2)
    + dots(WHITE, 7, 61, 22)
    + dots(INK, 3, 62, 22),
    4016: solid(
        "M32 8H68L84 24V76L68 92H32L16 76V24Z",
        "#27B070",
        fill("M32 8H68L62 24H38L31 31L16 24Z", WHITE, 0.5),
        fill("M84 24V76L68 92H32L38 76H62L69 69V31Z", NAVY, 0.3),
        line("M38 24H62L69 31V69L62 76H38L31 69V31Z", "#B5F2D2", 1.6),
        depth=2,
    )
    + sparkle(38, 34, 12),
}


def pictures():
    for index, drawing in PRODUCTS.items():
        yield icon("MarketIcon", f"item_{index}", drawing, 128)
