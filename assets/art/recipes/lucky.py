"""The lucky spin's wheel, the lucky draw's machine and ball, the attendance stamp and the level-reward chests."""

from kit.things import *

# The wheel has a field for each image, and a rate keeps as many fields as it is likely: the server's weights.
RATES = (1, 2, 5, 10, 20)
FIELDS = (13, 7, 2, 1, 1)
RATE_COLOURS = (LAGOON, GREEN, BLUE, PURPLE, RED)
WHEEL = 864
SEGMENTS = 24


def rate_of(field):
    total = 0
    for rate, count in enumerate(FIELDS):
        total += count
        if field < total:
            return rate
    return len(RATES) - 1


def multiplier(rate, size=100):
    """A round token that reads "x5" and the like; the higher the rate, the richer it looks."""
    colour = RATE_COLOURS[rate]
    rays = around(50, 50, 12, fill("M0 0L-7-48H7Z", GOLD, 0.8)) if rate >= 3 else ""
    ring = line(oval(50, 50, 36), WHITE, 3, 0.8)
    text = letters(50, 62, 34 if RATES[rate] < 10 else 30, f"x{RATES[rate]}", WHITE)
    return rays + solid(oval(50, 50, 42), colour, ring, depth=5) + text


def field_image(field):
    rate = rate_of(field)
    coins = balls(GOLD, 9, 50, 26) if rate == 0 else balls(GOLD, 8, 38, 24, 62, 24)
    return put(50, 56, 0.78, multiplier(rate)) + coins


def wheel():
    step = 360 / SEGMENTS
    wedges = "".join(
        fill(polygon([(50, 50), polar(50, 50, 48, step * i - step / 2), polar(50, 50, 48, step * i + step / 2)]),
             CREAM if i % 2 else SAND)
        for i in range(SEGMENTS)
    )
    studs = "".join(balls(GOLD, 1.6, *polar(50, 50, 47, step * i + step / 2)) for i in range(SEGMENTS))
    spokes = "".join(line(f"M50 50L{x} {y}", BARK, 0.4, 0.5) for x, y in (polar(50, 50, 45, step * i + step / 2) for i in range(SEGMENTS)))
    rim_ = rod(oval(50, 50, 47), WOOD, 3.2)
    return solid(oval(50, 50, 49), NAVY, depth=1.5) + wedges + spokes + rim_ + studs


def hub():
    return solid(oval(50, 50, 40), BRASS, line(oval(50, 50, 26), dim(BRASS), 3), depth=5) + balls(GOLD, 16, 50, 50)


def pointer():
    return solid("M50 96L22 30Q22 6 50 6Q78 6 78 30Z", CORAL, depth=4) + balls(WHITE, 9, 50, 30)


def machine():
    """A glass globe of coloured balls on a brass stand, with a crank."""
    globe_balls = balls(CORAL, 6, 38, 36) + balls(LAGOON, 6, 58, 34) + balls(GOLD, 6, 48, 46) + balls(GREEN, 6, 64, 48)
    globe_balls += balls(PURPLE, 6, 34, 50) + balls(PINK, 5, 50, 26)
    globe = fill(oval(50, 40, 30), ICE, 0.55) + globe_balls + line(oval(50, 40, 30), dim(ICE, 0.4), 2)
    globe += gleam("M30 28Q34 16 46 13", 3)
    stand = solid("M26 66H74L82 96H18Z", CORAL, line("M22 80H78", dim(CORAL), 1.4), fill(box(42, 78, 16, 10, 2), INK))
    neck = solid(box(34, 64, 32, 8, 3), BRASS, depth=2)
    crank = rod("M82 80H92V70", IRON, 3) + balls(RED, 4, 92, 68)
    return crank + stand + neck + globe + solid(box(44, 6, 12, 6, 2), BRASS, depth=1)


def ball():
    return balls(GOLD, 40, 50, 50) + sparkle(34, 32, 10) + line(oval(50, 50, 28), ORANGE, 2, 0.4)


def stamp():
    ring = line(oval(50, 50, 40) + oval(50, 50, 32), RED, 5, 0.9)
    return ring + line("M30 52L44 66L72 34", RED, 10, 0.9)


def pictures():
    yield Picture("UI_New", "wheel", WHEEL, WHEEL, at(0, 0, wheel(), scale=WHEEL / 100), density=1.2)
    for field in range(SEGMENTS):
        yield icon("UI_New", f"wheel_{field}", field_image(field), 144, 160)
    yield icon("UI_New", "wheel_hub", hub(), 216, 220)
    yield icon("UI_New", "wheel_pointer", pointer(), 120, 150)
    for rate in range(len(RATES)):
        yield icon("UI_New", f"rate_{rate}", multiplier(rate), 150, 180)
    yield icon("UI_New", "lucky_machine", machine(), 560, 520)
    yield icon("UI_New", "lucky_ball", ball(), 120, 150)
    yield Picture("UI_New", "stamp", 150, 150, at(0, 0, stamp(), scale=1.5), density=1.4)
    yield icon("UI_New", "chest_closed", chest(), 150, 180)
    yield icon("UI_New", "chest_open", chest(WOOD, balls(GOLD, 9, 36, 48, 52, 44, 66, 49) + sparkle(50, 30, 12, GOLD)),
               150, 180)
