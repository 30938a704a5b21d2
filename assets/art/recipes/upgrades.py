"""The marks of a ship's upgrades: speed, hold, and the five figureheads that luck climbs through."""

from kit.things import *

BRONZE = "#CD8648"
FEATHERS = line("M20 40L36 46M14 50L34 54M16 60L36 62", BARK, 1.4)


def medallion(metal, field, figure):
    """A round plaque in a metal rim, with its figure standing out of it."""
    plate = solid(oval(50, 50, 45), metal, depth=5) + solid(oval(50, 50, 36), field, depth=-3)
    return plate + figure


def eagle():
    wing = solid("M46 46Q30 22 6 26Q12 40 22 44Q10 48 16 56Q24 58 30 56Q28 64 40 64Z", WOOD, FEATHERS, depth=2)
    body = solid("M40 40Q50 30 60 40L58 70Q50 80 42 70Z", BARK, depth=2)
    head = solid(oval(50, 34, 10, 11), WHITE, depth=2) + solid("M46 38L54 38L50 48Z", GOLD, depth=1, edge=1.2)
    tail = solid("M42 70L50 86L58 70Z", WHITE, depth=1.5)
    return paired(wing) + tail + body + head + dots(INK, 1.8, 46, 32, 54, 32)


def lion():
    mane = solid(scallop(50, 50, 30, 14, 0.4), ORANGE, depth=3)
    face = solid(oval(50, 53, 19, 20), GOLD, fill(oval(50, 64, 10, 7), CREAM), depth=3)
    ears = paired(solid(oval(35, 35, 6), GOLD, depth=1.5, edge=1.4))
    features = dots(INK, 2.4, 43, 49, 57, 49) + solid("M45 58H55L50 64Z", BARK, depth=1, edge=1) + line(
        "M50 64V68M44 70Q50 74 56 70", BARK, 1.6
    )
    return mane + ears + face + features


def dolphin():
    body = solid(
        "M14 66Q26 28 62 26Q78 26 86 38L76 40Q82 48 74 50Q60 40 44 50Q30 60 24 76Q14 78 14 66Z",
        BLUE,
        fill("M24 70Q36 52 60 46Q70 46 74 50Q60 42 44 52Q32 60 26 74Z", ICE),
        depth=3,
    )
    fin = solid("M48 30Q46 14 58 12Q54 22 60 28Z", BLUE, depth=1.5)
    tail = solid("M20 70L6 62L10 76L18 86Z", BLUE, depth=1.5)
    wave = rod("M16 86Q26 80 36 86T56 86T76 86", WHITE, 4)
    return fin + tail + body + dots(INK, 2.2, 70, 34) + wave


def angel():
    wing = solid("M42 44Q22 24 8 34Q12 48 24 52Q16 58 24 64Q34 64 42 58Z", WHITE, FEATHERS, depth=2)
    robe = solid("M36 86L42 46H58L64 86Z", ICE, line("M50 50V84", SILVER, 1.4), depth=2)
    head = solid(oval(50, 36, 10), "#F6C9A0", fill("M40 34Q44 24 50 24Q58 24 60 34Q52 28 40 34Z", GOLD), depth=2)
    halo = rod(oval(50, 20, 12, 4), GOLD, 3)
    return paired(wing) + robe + head + halo + dots(INK, 1.6, 46, 37, 54, 37)


def trident(metal=GOLD):
    prongs = rod("M50 12V84M30 22V40Q30 50 50 50Q70 50 70 40V22", metal, 6)
    tips = solid("M50 4L56 16H44Z", metal, depth=1) + paired(solid("M30 14L35 24H25Z", metal, depth=1))
    return prongs + tips + solid(box(42, 56, 16, 8, 3), dim(metal, 0.2), depth=1.5)


def poseidon():
    beard = solid("M36 52Q50 92 64 52Z", WHITE, line("M44 60Q46 74 50 82M56 60Q54 74 50 82", SILVER, 1.4))
    head = solid(oval(50, 46, 13), "#F6C9A0", depth=2) + dots(INK, 1.8, 45, 44, 55, 44)
    crown_ = put(50, 30, 0.4, crown())
    return put(74, 50, 0.8, trident()) + beard + head + crown_


def speed():
    wind = line("M6 30H30M4 46H24M8 62H28", LAGOON, 4)
    sail = solid("M40 12Q84 30 80 60Q62 56 40 64Z", WHITE, fill("M40 34Q72 40 80 46V52Q62 50 40 54Z", CORAL), depth=3)
    hull = solid("M22 68H90Q82 88 64 90H38Q26 84 22 68Z", WOOD, line("M24 76H88", GOLD, 2.5))
    return wind + rod("M40 8V70", BARK, 3) + sail + hull


def warehouse():
    hold = solid("M8 46H92L84 88H16Z", WOOD, line("M12 62H88M14 76H86", BARK, 1.6), depth=3)
    cargo = put(32, 36, 0.46, crate()) + put(66, 34, 0.44, barrel()) + put(50, 22, 0.34, sack())
    return cargo + hold + put(50, 58, 0.3, arrow(GOLD))


def treasure():
    """A chest spilling gold under the trident of the sea: luck beyond the figureheads."""
    return (
        glow(oval(50, 50, 46), GOLD, 0.45)
        + put(50, 44, 0.9, trident(GOLD))
        + put(50, 66, 0.7, chest(WOOD, coin_stack(50, 50, 3)))
        + sparkle(20, 24, 10)
        + sparkle(82, 30, 8)
    )


FIGUREHEADS = {
    "storeup_eagle": medallion(BRONZE, SAND, put(50, 50, 0.82, eagle())),
    "storeup_lion": medallion(SILVER, "#F6E2B0", put(50, 50, 0.8, lion())),
    "storeup_dolphin": medallion(GOLD, ICE, put(50, 50, 0.82, dolphin())),
    "storeup_angel": medallion(GOLD, "#CFE6FF", put(50, 50, 0.82, angel())),
    "storeup_poseidon": medallion("#B88AE0", LAGOON, put(50, 52, 0.84, poseidon())),
}


def pictures():
    for name, drawing in FIGUREHEADS.items():
        yield icon("UI_New", name, drawing)
    yield icon("UI_New", "storeup_speed", speed())
    yield icon("UI_New", "storeup_warehouse", warehouse())
    # Shown at half its size, beside the figureheads.
    yield icon("UI_New", "cashitem_6", treasure(), size=192, pixels=256)
