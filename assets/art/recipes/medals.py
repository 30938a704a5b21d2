"""The badges of the ten ranks, which grow from a wooden token to a crown, and the plain token of no rank yet."""

from kit.things import *

BRONZE = "#CD8648"
WING = solid(
    "M34 40Q18 36 4 22Q2 40 12 46Q6 50 16 58Q14 66 32 70Z", WHITE, line("M12 46L30 52M16 58L30 61", IRON, 1.2), depth=2
)
SWORD = put(
    50,
    50,
    1.1,
    solid("M50 0L55 10V78H45V10Z", SILVER, depth=1.5),
    rod("M50 80V96", BARK, 5),
    rod("M39 79H61", GOLD, 4),
    turn=42,
)
LAUREL = "".join(
    leaf(*polar(50, 54, 28, angle), 20, angle + lean, GREEN, 0.9)
    for angle in (280, 255, 230, 205, 182)
    for lean in (55, 105)
)
STAR = solid(star(50, 52, 48, 21), WHITE, depth=5, edge=3)


def hung(ribbon, disc):
    tails = paired(solid("M16 6H40L60 46H38Z", ribbon, line("M28 4L50 48", WHITE, 4), depth=2))
    return tails + put(50, 62, 0.72, disc)


def arms(metal, field, device, y=52, scale=0.84):
    inner = put(50, 50, 0.78, solid(SHIELD, field, fill(box(50, 0, 50, 99), INK, 0.18)))
    return put(50, y, scale, solid(SHIELD, metal), inner, put(50, 48, 0.48, device))


def coronet(metal, scale):
    return put(50, 21, scale, crown(metal))


MEDALS = (
    hung(GREEN, coin(WOOD, leaf(50, 76, 52, 0, SAND))),
    hung(BLUE, coin(BRONZE)),
    hung(RED, coin(SILVER, put(50, 50, 0.56, STAR))),
    paired(SWORD) + arms(SILVER, BLUE, anchor(WHITE), scale=0.76),
    arms(SILVER, GREEN, STAR, 62, 0.72) + coronet(SILVER, 0.44),
    paired(LAUREL) + arms(GOLD, LAGOON, STAR, 58, 0.66) + coronet(SILVER, 0.44),
    paired(LAUREL) + arms(GOLD, RED, anchor(GOLD), 58, 0.66) + coronet(GOLD, 0.46),
    paired(WING) + arms(GOLD, BLUE, gem(), 62, 0.7) + coronet(GOLD, 0.46),
    solid(star(50, 56, 42, 31, 16), GOLD)
    + paired(WING)
    + arms(GOLD, PURPLE, gem(CORAL), 60, 0.66)
    + coronet(GOLD, 0.5),
    solid("M18 66C0 14 100 14 82 66Z", RED)
    + rod("M50 22V6M44 12H56", GOLD, 4)
    + put(50, 56, 0.98, crown())
    + solid(box(12, 80, 76, 13, 6), WHITE, dots(INK, 1.8, 24, 86, 41, 86, 59, 86, 76, 86), depth=2)
    + sparkle(84, 14, 9, GOLD)
    + sparkle(16, 16, 7, GOLD),
)


UNRANKED = put(50, 54, 0.8, coin(SAND, put(50, 50, 0.5, solid(star(50, 52, 48, 21), dim(SAND, 0.3)))))


def pictures():
    for rank, drawing in enumerate((UNRANKED,) + MEDALS):
        yield icon("Medal", f"medal_{rank}", drawing, pixels=160)
