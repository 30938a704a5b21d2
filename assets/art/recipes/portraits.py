"""The townsfolk: small portraits with a ground, and cut-out busts for when they speak."""

from kit.faces import *
from kit.picture import Picture
from kit.things import anchor, blossom, leaf

AUBURN, CHESTNUT, BLACK, BLOND, GREY = "#B5532C", "#6E4226", "#35303C", "#EBBE58", "#DDDAD6"
STRIPES = line("M0 84H99M0 93H99M0 102H99M0 111H99", BLUE, 4)
BODICE = fill("M34 72Q34 94 50 94T66 72Z", WHITE) + line("M44 98L56 104L44 110M56 98L44 104L56 110", GOLD, 1)
EPAULETTES = paired(
    part("M15 86Q18 76 32 75L34 81Q24 82 21 91Z", GOLD, line("M18 84L21 87M22 80L25 84", BARK, 0.7), depth=1)
)
SKULL = fill("M34 90V72C0 50 20 8 50 8S100 50 66 72V90Z", WHITE) + dots(INK, 10, 36, 46, 64, 46)

# Number: the portrait's ground, and the drawing.
PEOPLE = {
    # The steward
    1: (
        LAGOON,
        long_hair(AUBURN)
        + torso("#2F8C86", FAIR, BODICE)
        + face(FAIR, AUBURN, "#3F8A5C", lashes=True, laughing=True)
        + parted_hair(AUBURN)
        + put(68, 25, 0.5, leaf(50, 50, 30, 110), blossom(50, 50, 16, WHITE)),
    ),
    # The captain
    2: (
        SAND,
        torso("#2A4E7C", WARM, lapels(WHITE, GOLD))
        + EPAULETTES
        + neckerchief(WHITE)
        + face(WARM, CHESTNUT, BLUE)
        + short_hair(CHESTNUT)
        + tricorn(NAVY, GOLD, anchor(GOLD, 11)),
    ),
    # The pirate
    3: (
        IRON,
        long_hair(BLACK)
        + torso("#A82F35", TANNED, lapels(CREAM, BLACK))
        + face(TANNED, BLACK, laughing=True)
        + beard(BLACK)
        + line("M30 52L70 33", INK, 1.4)
        + part(oval(59, 46, 6, 5.5), BLACK, depth=1)
        + line(oval(27, 56, 3), GOLD, 1.5)
        + tricorn(BLACK, RED, SKULL),
    ),
    # The baker
    4: (
        PINK,
        paired(part(scallop(27, 54, 9, 6), BLACK))
        + torso(WHITE, DARK, dots(WOOD, 1.5, 42, 96, 58, 96, 42, 106, 58, 106))
        + neckerchief(CORAL)
        + face(DARK, BLACK, lashes=True, laughing=True)
        + parted_hair(BLACK)
        + part("M31 26C12 16 26 2 38 7Q50-3 62 7C74 2 88 16 69 26Z", WHITE)
        + part("M30 22Q50 17 70 22V31Q50 26 30 31Z", WHITE, depth=1),
    ),
    # The old harbour master
    5: (
        GRASS,
        torso("#3D5C8A", WARM, lapels(CREAM, NAVY), dots(GOLD, 1.8, 34, 100, 66, 100))
        + face(WARM, GREY, BLUE)
        + side_hair(GREY)
        + beard(GREY)
        + part("M29 28C14 10 86 10 71 28Z", WHITE)
        + part("M28 24H72V31Q50 40 28 31Z", NAVY, line("M28 28H72", GOLD, 1.2), depth=1)
        + put(50, 20, 0.11, anchor(BRASS, 14)),
    ),
    # The merchant
    6: (
        GOLD,
        torso(
            "#6E3C8C",
            FAIR,
            lapels(WHITE, CREAM),
            line("M34 78Q50 112 66 78", GOLD, 2.4, dash="1 2.6"),
            part(oval(50, 98, 4.5), GOLD, depth=1),
        )
        + face(FAIR, CHESTNUT)
        + side_hair(CHESTNUT)
        + moustache(CHESTNUT)
        + part("M46 66H54L50 75Z", CHESTNUT, depth=0.6)
        + put(66, 22, 0.5, leaf(50, 50, 50, 48, WHITE, 0.7))
        + beret("#A82F45"),
    ),
    # The navigator
    7: (
        ICE,
        part("M64 22C92 14 80 52 88 70Q68 66 68 44Z", BLACK)
        + torso("#C9553D", TANNED, lapels(WHITE, BARK))
        + face(TANNED, BLACK, lashes=True)
        + short_hair(BLACK)
        + part("M27 32C26 6 74 6 73 32Q50 21 27 32Z", LAGOON, dots(WHITE, 1.3, 38, 22, 47, 17, 57, 20, 65, 24))
        + paired(line(oval(28, 56, 3), GOLD, 1.4)),
    ),
    # The deckhand
    8: (
        CORAL,
        torso(WHITE, FAIR, STRIPES)
        + neckerchief(RED)
        + face(FAIR, BLOND, BLUE, laughing=True)
        + paired(dots(WOOD, 0.55, 37, 53, 40, 54.5, 36, 56))
        + short_hair(BLOND)
        + part(oval(50, 10, 4.5), RED, depth=1)
        + part("M29 24C22 6 78 6 71 24Q50 17 29 24Z", NAVY),
    ),
    # The countess
    9: (
        PURPLE,
        part(oval(50, 14, 13, 10), BLOND)
        + paired(part(scallop(26, 55, 5, 5), BLOND, depth=1), part(scallop(26, 65, 4.5, 5), BLOND, depth=1))
        + torso(
            "#E0709A",
            FAIR,
            part("M28 74Q32 94 50 94T72 74Z", FAIR, depth=0),
            line("M28 76Q32 95 50 95T72 76", WHITE, 4, dash="0.1 3.4"),
        )
        + pearls()
        + face(FAIR, BRASS, BLUE, lashes=True)
        + parted_hair(BLOND)
        + part("M37 21L36 12L44 16L50 8L56 16L64 12L63 21Q50 17 37 21Z", SILVER, dots(RED, 1.7, 50, 15), depth=1),
    ),
    # The scholar
    10: (
        BLUE,
        torso("#3F7A4C", DARK, lapels(CREAM, BRASS))
        + face(DARK, GREY)
        + side_hair(GREY)
        + moustache(GREY)
        + spectacles()
        + beret("#4A3A58"),
    ),
}
NOBODY = fill(SHOULDERS, "#8FA6B8") + fill(box(42, 60, 16, 20), "#8FA6B8") + fill(HEAD, "#8FA6B8")


def portrait(number, ground, drawing):
    tile = box(2, 2, 96, 96, 19)
    scene = graded(tile, lit(ground, 0.55), ground) + within(
        tile, glow(oval(50, 45, 50), WHITE, 0.6), put(50, 53, 1.08, drawing)
    )
    return Picture("Char", f"pcs_{number}", 128, 128, at(0, 0, scene, scale=1.28), density=1.5)


def pictures():
    yield portrait(0, "#C5D8E2", NOBODY)
    # The senders of mail that no player wrote: the game, and its harbour master.
    yield portrait("system", "#3C78A8", put(50, 42, 0.78, anchor(WHITE)))
    yield portrait("gm", "#D9A441", put(50, 42, 0.78, anchor("#22324A")))
    for number, (ground, drawing) in PEOPLE.items():
        yield portrait(number, ground, drawing)
        yield Picture("Char", f"pc_{number}", 400, 440, at(0, 0, drawing, scale=4), density=1)
