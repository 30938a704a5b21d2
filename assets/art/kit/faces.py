"""People from the chest up, on the 100 x 110 grid: a body, a face and hair, to which a recipe adds hats and finery."""

from .flat import *

FAIR, WARM, TANNED, DARK = "#FBD9BC", "#F2BE92", "#D99C6A", "#9A6240"
HEAD = "M29 42C29 14 71 14 71 42C71 60 61 69 50 69S29 60 29 42Z"
SHOULDERS = "M12 116Q12 84 28 78L42 73H58L72 78Q88 84 88 116Z"


def part(path, colour, *markings, depth=2.2):
    return solid(path, colour, *markings, depth=depth, edge=0.9)


def torso(coat, skin, *markings):
    arms = paired(line("M27 96V112", dim(coat, 0.5), 0.9))
    neck = part("M43 60V74Q50 83 57 74V60Z", skin, fill(oval(50, 64, 12, 8), dim(skin, 0.5), 0.35), depth=0.8)
    return part(SHOULDERS, coat, *markings, arms, depth=4) + neck


def lapels(shirt, trim):
    """Markings of an open coat."""
    return fill("M38 72L44 112H56L62 72Z", shirt) + paired(part("M41 73L45 112H40L38 94L31 86L34 75Z", trim, depth=1))


def face(skin, brows, iris="#5A3A22", lashes=False, laughing=False):
    eye = fill(oval(41, 46, 3.9, 4.4), WHITE) + fill(oval(41.4, 46.2, 2.9, 3.7), iris) + dots(INK, 1.7, 41.4, 46.2)
    lid = line("M36.8 45.4Q40.5 39.6 45 44.6" + ("M37.2 44.6L35 43.2" if lashes else ""), INK, 1.3)
    side = (
        eye
        + lid
        + line("M36.5 38.8Q41 36.4 45 38.4", dim(brows), 1.1 if lashes else 2)
        + glow(oval(36.5, 55, 6.5, 4.5), CORAL, 0.5)
    )
    if laughing:
        mouth = part(
            "M44 58Q50 59.5 56 58Q55 65 50 65T44 58Z",
            "#9A3038",
            fill(box(40, 56, 20, 4.2), WHITE),
            dots(CORAL, 3.5, 50, 66),
            depth=0,
        )
    else:
        mouth = line("M44.5 59Q50 64 55.5 59", "#B03A44" if lashes else dim(skin, 0.65), 1.4)
    nose = line("M48 54Q50 56 52 54", dim(skin, 0.42), 1.1)
    ears = paired(part(oval(28.5, 48, 3.8, 5), skin, depth=1))
    return ears + part(HEAD, skin, depth=1.8) + paired(side) + dots(WHITE, 1.1, 40.2, 44.7, 57.5, 44.7) + nose + mouth


def short_hair(colour):
    strands = line("M56 18Q46 28 36 31M62 22Q66 28 68 34", dim(colour, 0.35), 0.8)
    return part(
        "M28 46C18 20 38 10 52 13C72 10 80 28 72 46Q69 36 62 29Q54 36 44 35L47 31Q40 37 33 36Q30 40 28 46Z",
        colour,
        strands,
    )


def parted_hair(colour):
    strands = paired(line("M48 18Q40 30 30 35", dim(colour, 0.35), 0.8))
    return part(
        "M27 50C18 22 36 13 50 15C64 13 82 22 73 50Q71 38 62 35Q54 32 50 25Q46 32 38 35Q29 38 27 50Z", colour, strands
    )


def long_hair(colour):
    """Goes behind the body."""
    return part("M50 15C18 14 24 48 18 62Q12 76 22 86H78Q88 76 82 62C76 48 82 14 50 15Z", dim(colour, 0.15))


def side_hair(colour):
    return paired(part("M33 26Q22 30 26 45L31 47Q30 36 36 32Z", colour, depth=1))


def moustache(colour):
    return paired(part("M50 55.5Q44 53 41 57Q38 59 36 56Q37 63 44 61.5Q48 60.5 50 58Z", colour, depth=0.8))


def beard(colour):
    chin = "M29 49Q33 58 41 57Q43 66 50 66T59 57Q67 58 71 49C74 68 62 80 50 84C38 80 26 68 29 49Z"
    return part(chin, colour, line("M42 70L44 76M50 71V79M58 70L56 76", dim(colour), 0.8)) + moustache(colour)


def tricorn(colour, trim, device=""):
    brim = "M12 31Q22 14 34 15Q50-4 66 15Q78 14 88 31Q70 27 50 35Q30 27 12 31Z"
    return part(brim, colour, line("M12 31Q22 14 34 15Q50-4 66 15Q78 14 88 31", trim, 5), put(50, 21, 0.17, device))


def beret(colour):
    return part("M28 31C8 22 34 4 60 9C84 12 86 26 72 31Z", colour) + part(
        "M28 28Q50 20 72 28V33Q50 26 28 33Z", dim(colour), depth=1
    )


def spectacles():
    return line(
        oval(41, 46.5, 6.5) + oval(59, 46.5, 6.5) + "M47.5 45Q50 43 52.5 45M34.5 45L29 43M65.5 45L71 43", GOLD, 1.3
    )


def neckerchief(colour):
    return part("M50 82L43 96L50 93L57 97Z", colour, depth=1) + part(
        "M41 71Q50 80 59 71L62 76Q50 90 38 76Z", colour, depth=1
    )


def pearls():
    return "".join(part(oval(*polar(50, 72, 12, angle), 2), WHITE, depth=0.5) for angle in range(108, 260, 18))
