"""Everyday things that many icons are put together from. Unless they take a place, they fill the 100 x 100 grid."""

from .flat import *


def leaf(x, y, length, turn, colour=GREEN, girth=1):
    w, low, high = length * 0.42 * girth, -length * 0.25, -length * 0.75
    blade = f"M0 0C{-w:g} {low:g} {-w * 0.7:g} {high:g} 0 {-length}C{w * 0.7:g} {high:g} {w:g} {low:g} 0 0Z"
    vein = line(f"M0 0V{-length * .7:g}", dim(colour, 0.35), 1.2)
    return at(x, y, solid(blade, colour, vein, depth=length / 14, edge=1.4), turn=turn)


def blossom(x, y, radius, colour, heart=GOLD, petals=6):
    flower = solid(scallop(x, y, radius * 0.7, petals, 0.5), colour, depth=radius / 7, edge=1.4)
    return flower + solid(oval(x, y, radius * 0.32), heart, depth=1, edge=1.1)


def anchor(colour, width=9):
    return line(
        oval(50, 17, 9) + "M50 26V88M33 40H67M17 62Q22 86 50 88Q78 86 83 62M12 72L17 60L29 66M88 72L83 60L71 66",
        colour,
        width,
    )


def coin(colour=GOLD, device=None):
    device = device or put(50, 50, 0.52, anchor(dim(colour, 0.38), 11))
    return solid(oval(50, 50, 43), colour, depth=5) + line(oval(50, 50, 33), dim(colour, 0.28), 3) + device


def clover(colour=GREEN):
    lobe = solid("M0 0C-32-18-16-48 0-33C16-48 32-18 0 0Z", colour, line("M0-6V-24", lit(colour), 2), depth=3)
    return around(50, 50, 4, lobe, start=45)


def lucky_coin():
    return coin("#DDE6EA", put(50, 50, 0.72, clover()))


def coin_stack(x, y, count, colour=GOLD):
    """Seen from the side; y is the middle of its foot."""
    side = solid("M-17-7v7a17 7 0 0 0 34 0v-7Z", dim(colour, 0.14), depth=1.5, edge=1.4)
    top = solid(
        oval(0, -7, 17, 7), lit(colour, 0.2), line(oval(0, -7, 10, 3.6), dim(colour, 0.25), 1.4), depth=1, edge=1.4
    )
    return "".join(at(x + i % 2 * 1.5, y - 7 * i, side, top) for i in range(count))


def gem(colour="#4FC8F0"):
    facets = (
        fill("M28 17L36 40H6Z", "#FFFFFF", 0.45)
        + fill("M50 17L64 40H36Z", "#FFFFFF", 0.65)
        + fill("M72 17L94 40H64Z", "#FFFFFF", 0.15)
        + fill("M36 40H64L50 90Z", "#FFFFFF", 0.25)
        + fill("M64 40H94L50 90Z", NAVY, 0.28)
    )
    return solid("M28 17H72L94 40L50 90L6 40Z", colour, facets, depth=2) + sparkle(31, 30, 10)


def sack(colour=SAND, device="", contents=None):
    """Tied at the neck, or rolled open on its contents."""
    mark = put(50, 68, 0.36, device)
    if contents is None:
        tuft = solid("M38 32L28 11Q39 16 44 8Q52 15 60 8Q64 15 73 11L62 32Z", colour, depth=3)
        body = solid("M38 30C16 44 6 72 16 85Q24 93 50 93T84 85C94 72 84 44 62 30Z", colour, mark, depth=6)
        return tuft + body + rod("M36 31Q50 36 64 31", TERRACOTTA, 4.5)
    body = solid("M20 42C12 60 8 78 17 87Q26 94 50 94T83 87C92 78 88 60 80 42Z", colour, mark, depth=6)
    return body + contents + solid("M14 36Q50 46 86 36Q92 43 85 49Q50 60 15 49Q8 43 14 36Z", lit(colour), depth=2.5)


def heap(colour, *markings):
    """What fills an open sack or a bowl."""
    return solid("M17 44Q30 24 44 13Q50 9 56 13Q70 24 83 44Q50 52 17 44Z", colour, *markings)


def grains(colour, radius=1.6):
    return dots(colour, radius, 50, 20, 41, 27, 57, 28, 33, 36, 48, 35, 65, 36, 56, 39)


def bowl(colour, contents):
    band = line("M6 58Q50 72 94 58", lit(colour, 0.7), 4)
    dish = solid("M7 46Q50 58 93 46Q92 76 66 84V90H34V84Q8 76 7 46Z", colour, band, depth=5)
    return solid(oval(50, 46, 43, 9), dim(colour)) + at(0, 6, contents) + dish


def bucket(contents):
    staves = line("M34 34L38 94M50 34V94M66 34L62 94", BARK, 1.4) + line(
        "M16 50Q50 64 84 50M20 74Q50 88 80 74", IRON, 6
    )
    body = solid("M17 36L26 86Q50 98 74 86L83 36Z", WOOD, staves) + solid(oval(50, 36, 33, 11), lit(WOOD), depth=2)
    return rod("M18 38C16-2 84-2 82 38", IRON, 3) + body + fill(oval(50, 36, 28, 7.5), BARK) + contents


def crate(colour="#D39A55"):
    boards = line("M12 38H88M12 53H88M12 68H88", dim(colour), 1.5)
    frame = solid(box(10, 16, 80, 74, 4) + box(21, 27, 58, 52), colour, depth=2)
    brace = solid("M21 69L68 27H79V37L32 79H21Z", colour, depth=2)
    return (
        solid(box(14, 20, 72, 66), dim(colour, 0.16), boards)
        + brace
        + frame
        + dots(IRON, 2, 16, 22, 84, 22, 16, 84, 84, 84)
    )


def barrel():
    staves = line("M38 18Q30 54 38 94M62 18Q70 54 62 94M50 18V94", BARK, 1.5)
    hoops = line("M14 32Q50 48 86 32M14 68Q50 84 86 68", IRON, 7) + line(
        "M14 30Q50 46 86 30M14 66Q50 82 86 66", SILVER, 1.6
    )
    lid = solid(oval(50, 17, 26, 9), SAND, line("M40 8V26M58 8V26", WOOD, 1.4), depth=1.5)
    return solid("M24 17Q8 52 24 85Q50 99 76 85Q92 52 76 17Z", WOOD, staves, hoops, depth=6) + lid


def chest(colour=WOOD, contents=None):
    straps = fill(box(20, 0, 10, 100) + box(70, 0, 10, 100), GOLD) + line("M20 0V99M30 0V99M70 0V99M80 0V99", BARK, 1.2)
    if contents is None:
        lid = solid("M9 52V38Q9 18 30 18H70Q91 18 91 38V52Z", colour, straps)
    else:
        lid = (
            solid(
                "M12 54L8 20Q8 8 24 8H76Q92 8 92 20L88 54Z", colour, fill("M19 54L16 18H84L81 54Z", dim(colour, 0.55))
            )
            + contents
        )
    body = solid("M10 54H90L86 90H14Z", colour, line("M10 72H90", dim(colour), 1.4), straps)
    clasp = solid(box(41, 48, 18, 22, 5), GOLD, fill(oval(50, 57, 3), INK), line("M50 58V64", INK, 2.5), depth=2)
    return lid + body + solid(box(7, 50, 86, 8, 3), GOLD, depth=2) + clasp


def present(colour, ribbon=GOLD):
    loop = solid("M50 32C40 4 16 8 22 24Q28 33 50 32Z", ribbon, depth=3)
    band = fill(box(42, 0, 16, 100), ribbon)
    lid = solid(box(10, 31, 80, 18, 4), lit(colour, 0.15), band, depth=3)
    return paired(loop) + solid(box(16, 45, 68, 46, 4), colour, band, fill(box(0, 45, 99, 9), INK, 0.2)) + lid


def bottle(colour, stopper=WOOD, device=""):
    label = solid(box(32, 55, 36, 27, 2), PARCHMENT, put(50, 68, 0.24, device), depth=2, edge=1.2)
    glass = solid("M44 14H56V30Q68 36 68 48V88Q68 94 62 94H38Q32 94 32 88V48Q32 36 44 30Z", colour)
    return glass + label + solid(box(42, 5, 16, 14, 3), stopper, depth=2) + gleam("M38 49Q38 42 43 39", 2.5)


def scroll(*markings):
    sheet = solid("M20 14H80V86H20Z", PARCHMENT, *markings)
    return sheet + "".join(solid(box(13, y, 74, 13, 6.5), SAND, depth=3) for y in (7, 80))


def book(colour):
    """Lying flat, about the middle of the grid."""
    pages = solid(box(18, 42, 68, 16), WHITE, line("M22 48H86M22 53H86", SAND, 1.2), depth=1, edge=1.2)
    return pages + solid("M90 38H20a12 12 0 0 0 0 24H90V57H24a7 7 0 0 1 0-14H90Z", colour, depth=1.5)


def house(wall=CREAM, roof=TERRACOTTA):
    door = solid("M41 90V70a9 9 0 0 1 18 0V90Z", BLUE, depth=2)
    walls = solid("M19 48L50 20L81 48V90H19Z", wall, depth=5) + solid(oval(50, 46, 7), ICE, depth=2)
    return (
        solid(box(66, 12, 12, 26, 1), SAND, depth=2)
        + walls
        + door
        + solid("M50 8L95 48L86 57L50 25L14 57L5 48Z", roof, depth=3)
    )


def ship(sail=WHITE):
    stripe = fill(box(43, 0, 14, 70), CORAL)
    canvas = solid("M26 19H72Q82 40 72 60Q50 54 26 60Q36 40 26 19Z", sail, stripe)
    hull = solid("M5 56H24L28 66H74L96 58Q90 84 72 89H26Q10 80 5 56Z", WOOD, line("M5 73H95", GOLD, 3))
    waves = solid("M6 86q7-8 14.6 0t14.6 0 14.6 0 14.6 0 14.6 0 14.6 0Q92 95 84 95H16Q8 95 6 86Z", LAGOON, depth=2)
    return rod("M49 6V68", BARK, 3) + solid("M51 4L70 9L51 15Z", CORAL, depth=1, edge=1.3) + canvas + hull + waves


def person(coat, hair=BARK):
    head = solid(oval(50, 34, 22), "#F6C9A0", fill("M20 36Q42 32 52 21Q62 32 80 36V0H20Z", hair), depth=3)
    smile = dots(INK, 2.3, 42, 38, 58, 38) + line("M45 46Q50 50 55 46", INK, 1.8)
    return solid("M14 91Q14 56 50 56T86 91Z", coat, fill("M38 55L50 74L62 55Z", WHITE)) + head + smile


def crown(colour=GOLD):
    body = solid("M18 76L9 30L32 50L50 20L68 50L91 30L82 76Z", colour)
    band = solid(box(15, 70, 70, 15, 5), colour, depth=3)
    return (
        body
        + band
        + balls(WHITE, 6, 10, 28, 50, 18, 90, 28)
        + balls(RED, 7, 50, 56)
        + balls(LAGOON, 3.5, 30, 77.5, 50, 77.5, 70, 77.5)
    )


def hammer():
    return put(50, 50, 1, solid(box(44, 24, 12, 76, 5), WOOD, depth=3), solid(box(24, 8, 52, 27, 6), SILVER), turn=38)


def arrow(colour=GREEN):
    """Pointing up."""
    return solid("M50 7L89 50H67V91H33V50H11Z", colour, depth=5, edge=2.5)


def television():
    screen = solid(box(16, 31, 68, 48, 8), BLUE, fill("M42 41L64 55L42 69Z", WHITE), depth=-2)
    return rod("M34 8L50 24L66 8", IRON, 3) + solid(box(7, 22, 86, 66, 12), WOOD) + screen


def cog(colour):
    teeth = (polar(50, 50, r, 45 * i + a) for i in range(8) for a, r in ((-14, 34), (-9, 46), (9, 46), (14, 34)))
    return solid(polygon(teeth) + oval(50, 50, 13), colour, line(oval(50, 50, 23), dim(colour, 0.25), 2.5))


def plot(colour=GRASS):
    """A square of land in the town's perspective."""
    sides = solid("M5 54V65L50 89L95 65V54Z", SAND, fill(box(50, 50, 50, 50), BARK, 0.3), depth=2)
    return sides + solid(
        "M50 30L95 54L50 78L5 54Z", colour, line("M27 42L73 66M73 42L27 66", dim(colour), 1.5), depth=2
    )


def cypress():
    return rod("M50 80V92", BARK, 6) + solid("M50 4C68 30 74 82 50 84C26 82 32 30 50 4Z", "#3F8A4C", depth=6)


def palm():
    fronds = "".join(leaf(54, 36, 38, turn, GREEN, 0.7) for turn in (-115, 115, -65, 65, -20, 25))
    return rod("M44 92Q44 60 54 38", WOOD, 8) + fronds + balls(BARK, 4.5, 50, 41, 58, 42)


def fish(colour):
    back = fill("M0 20H99V46Q50 36 0 50Z", dim(mix(colour, BLUE, 0.3), 0.25)) + line(
        "M28 38Q35 50 28 62", dim(colour), 1.8
    )
    fins = solid("M72 50L95 32Q89 50 95 68Z", dim(colour, 0.2), depth=2) + solid(
        "M40 36L54 25L62 40Z", dim(colour, 0.2), depth=2
    )
    return (
        fins
        + solid("M5 51C22 27 58 30 80 50C58 70 22 73 5 51Z", colour, back, depth=3)
        + dots(WHITE, 4, 19, 48)
        + dots(INK, 2.2, 19, 48)
    )


def loaf():
    cuts = line("M27 42Q34 46 35 56M45 35Q53 41 54 53M64 36Q71 41 72 52", "#FBE3A8", 5)
    return solid("M6 62C6 22 94 18 94 58Q94 76 50 78T6 62Z", "#DB9442", cuts, depth=6)


def shell(colour):
    ribs = line("M50 84L20 36M50 84L37 20M50 84L63 20M50 84L80 36", dim(colour, 0.3), 2)
    fan = "M42 82L10 52Q4 36 20 33Q22 16 38 19Q50 7 62 19Q78 16 80 33Q96 36 90 52L58 82Z"
    return solid("M32 74H68L64 90H36Z", dim(colour, 0.1), depth=2) + solid(fan, colour, ribs)


def spool(colour):
    turns = line("".join(f"M26 {y}Q50 {y + 9} 74 {y + 2}" for y in range(28, 76, 8)), lit(colour, 0.5), 1.6)
    thread = solid("M28 20V76Q50 88 72 76V20Z", colour, turns, depth=6)
    return (
        solid(oval(50, 81, 31, 11), WOOD, depth=3)
        + thread
        + solid(oval(50, 19, 31, 11), SAND, fill(oval(50, 19, 7, 3), BARK), depth=3)
    )


HEART = "M50 89C-8 50 8 4 38 15Q46 19 50 28Q54 19 62 15C92 4 108 50 50 89Z"
SHIELD = "M50 6Q68 17 88 16Q92 72 50 94Q8 72 12 16Q32 17 50 6Z"
