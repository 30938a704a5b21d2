"""The panels, buttons and other furniture that Theme.xml dresses the screens in. Lengths are canvas units."""

from kit.flat import *
from kit.picture import Picture

DEEP = "#12243D"
TAN = "#D8BC86"
BUTTON_COLOURS = {
    "primary": "#4FA83D",
    "secondary": "#2F78B5",
    "warning": "#E25B45",
    "gold": "#F0B032",
    "disabled": "#A39E96",
    "plain": "#F3E2BC",
}
GAUGE_COLOURS = {"fill": "#FFFFFF", "green": "#6CC447", "gold": GOLD, "blue": "#45BEE0", "coral": CORAL}


def sprite(name, width, height, *parts, border=0, density=1.5):
    """The border is one margin for all sides, a pair (across, up), or all four."""
    margins = (border,) * 4 if isinstance(border, int) else (border * 2)[:4]
    return Picture("UI_New", name, width, height, "".join(parts), border=margins, density=density)


def insets(x, y, width, height, radius):
    """A function that gives the rounded box shrunk by a margin."""
    return lambda by=0: box(x + by, y + by, width - 2 * by, height - 2 * by, max(radius - by, 2))


def shadow(path, drop=3, spread=1.6):
    return blurred(spread, at(0, drop, fill(path, DEEP, 0.35)))


def brass(path):
    return graded(path, "#F8DC8A", BRASS, "#B57E2A")


def sunk(path, colour, edge):
    return fill(path, colour) + within(path, blurred(2, rim(path, 0, 4, dim(edge, 0.4), 0.4))) + line(path, edge, 2)


def panels():
    shape = insets(6, 4, 180, 178, 36)
    corner = solid(
        "M-90-55V-56A34 34 0 0 1-56-90H-55Q-52-72-62-68Q-64-64-68-62Q-72-52-90-55Z", BRASS, depth=2, edge=1.4
    )
    corners = at(96, 93, around(0, 0, 4, corner, balls("#F8DC8A", 3.6, -73, -73)), scale=0.99)
    paper = fill(shape(15), PARCHMENT) + within(shape(15), blurred(4, line(shape(15), "#C9A060", 9, 0.5)))
    frame = shadow(shape(), 4, 2.4) + fill(shape(), DEEP) + graded(shape(2), "#2F5688", NAVY) + brass(shape(11))
    yield sprite("panel", 192, 192, frame, paper, corners, border=64)

    shape = insets(4, 3, 88, 86, 24)
    edge = shadow(shape()) + fill(shape(), "#6B4A1E") + brass(shape(1.5))
    yield sprite("panel_plain", 96, 96, edge, fill(shape(5.5), PARCHMENT), border=32)
    yield sprite("panel_navy", 96, 96, edge, fill(shape(4.5), DEEP), graded(shape(6), "#2A4E7C", NAVY), border=32)
    yield sprite("panel_glass", 64, 64, fill(box(0, 0, 64, 64, 22), DEEP, 0.72), border=24)
    yield sprite("toast", 96, 96, fill(shape(), DEEP, 0.92), line(shape(4), BRASS, 2), border=32)
    bar = fill(box(0, 88, 64, 5), DEEP, 0.3) + graded(box(0, 0, 64, 90), "#2A4E7C", DEEP) + brass(box(0, 83, 64, 5))
    yield sprite("bar", 64, 96, bar, border=(8, 16, 8, 8))

    tail = solid("M70 26H5L24 57L5 88H70Z", "#A63E2E", depth=3) + fill("M46 74L70 88V74Z", "#5E2018")
    band = box(46, 5, 228, 72, 8)
    yield sprite(
        "ribbon",
        320,
        96,
        tail,
        at(320, 0, tail, mirror=True),
        shadow(band),
        graded(band, "#E0704F", "#B9452F"),
        line("M48 12H272M48 70H272", "#F3CE78", 2.5),
        line(band, "#5E2018", 2),
        border=(96, 0),
    )

    rose = around(0, 0, 4, fill("M0-420L46-46L0 0Z", ICE, 0.07), fill("M0-420L-46-46L0 0Z", ICE, 0.035))
    chart = rose + at(0, 0, rose, scale=0.62, turn=45) + line(oval(0, 0, 300) + oval(0, 0, 330), ICE, 4, 0.06)
    sea = graded(box(0, 0, 1920, 1080), "#1F7FA3", NAVY) + glow(oval(600, 100, 1200, 800), LAGOON, 0.45)
    rhumbs = around(0, 0, 16, line("M0-330V-2000", ICE, 3, 0.05))
    yield sprite("backdrop", 1920, 1080, sea, at(1500, 720, chart, rhumbs), density=0.3)


def holders():
    shape = insets(1, 1, 62, 62, 18)
    yield sprite("well", 64, 64, sunk(shape(), "#EEDDB6", TAN), border=24)
    yield sprite("well_dark", 64, 64, sunk(shape(), "#172E4D", DEEP), border=24)
    yield sprite("input", 64, 64, sunk(shape(), "#FFFFFF", "#B99A5E"), border=24)
    yield sprite("row", 64, 64, fill(shape(), "#FFFAEC"), line(shape(), "#E3CE9F", 2), border=24)
    yield sprite("row_on", 64, 64, fill(shape(), "#FFEDB5"), line(shape(1), BRASS, 3.5), border=24)

    shape = insets(4, 3, 88, 86, 22)
    for name, face, edge in (("", "#FFFBF0", TAN), ("_on", "#FFF3C8", "#E8A825"), ("_off", "#DDD5C4", "#B3A892")):
        base = shadow(shape(), 2) + graded(shape(), edge, dim(edge, 0.15))
        yield sprite(f"card{name}", 96, 96, base, fill(box(7, 6, 82, 77, 19), face), border=32)
    head = "M0 56V19A19 19 0 0 1 19 0H45A19 19 0 0 1 64 19V56Z"
    yield sprite("card_head", 64, 56, graded(head, "#33608F", NAVY), brass(box(0, 52, 64, 4)), border=(22, 8, 22, 22))

    shape = insets(2, 2, 92, 92, 20)
    yield sprite("slot", 96, 96, fill(shape(), TAN), graded(shape(3), "#FFFBF0", "#F0DDB0"), border=28)
    halo = blurred(1.6, line(shape(4), "#FFD24A", 8))
    yield sprite("selection", 96, 96, halo, line(shape(4), "#D98A12", 6), line(shape(4), "#FFE37A", 3), border=28)

    shape = insets(1.5, 1.5, 77, 53, 26.5)
    yield sprite("pill", 80, 56, fill(shape(), DEEP, 0.85), line(shape(), BRASS, 2.5), border=(30, 27))
    yield sprite("pill_light", 80, 56, sunk(shape(), "#EEDDB6", TAN), border=(30, 27))
    rule = line("M14 6H82", TAN, 2.5) + fill(star(7, 6, 6, 3, 4) + star(89, 6, 6, 3, 4), BRASS)
    yield sprite("divider", 96, 12, rule, border=(20, 0))

    outer, inner = box(2, 2, 124, 124, 26), box(10, 10, 108, 108, 18)
    yield sprite("frame_portrait", 128, 128, brass(outer + inner), line(outer + inner, "#6B4A1E", 2), border=32)


def raised(width, height, radius, colour):
    """A key that stands on a darker lip."""
    whole, face = box(3, 2, width - 6, height - 7, radius), box(5.5, 4.5, width - 11, height - 18, radius - 2.5)
    shine = within(face, rim(face, 0, 3, "#FFFFFF", 0.5))
    base = shadow(whole, 2, 1.2) + fill(whole, dim(colour, 0.32)) + line(whole, dim(colour, 0.66), 2.5)
    return base + graded(face, lit(colour, 0.26), colour, dim(colour, 0.06)) + shine


def medallion(colour):
    """A round button in a brass ring, on the 100 x 100 grid."""
    ring, face = oval(50, 48, 45), oval(50, 48, 38)
    base = shadow(ring, 2.5, 1.2) + brass(ring) + line(ring, "#5A3A14", 2)
    return base + solid(face, colour, depth=3.5, edge=1.6)


def emblem(path, colour, width=10):
    return at(0, 2, line(path, dim(colour, 0.5), width + 1)) + line(path, WHITE, width)


def buttons():
    for name, colour in BUTTON_COLOURS.items():
        yield sprite(f"btn_{name}", 96, 88, raised(96, 88, 24, colour), border=(32, 34, 32, 30))
    for name, colour in {**BUTTON_COLOURS, "navy": "#2A4E7C"}.items():
        yield sprite(f"btn_round_{name}", 100, 100, medallion(colour))
    for name, style, path in (
        ("close", "warning", "M36 34L64 62M64 34L36 62"),
        ("back", "secondary", "M47 32L31 48L47 64M33 48H69"),
        ("plus", "primary", "M50 31V65M33 48H67"),
        ("minus", "warning", "M33 48H67"),
        ("left", "secondary", "M56 31L39 48L56 65"),
        ("right", "secondary", "M44 31L61 48L44 65"),
        ("ok", "primary", "M32 49L45 62L68 36"),
        ("help", "secondary", "M39 38C39 24 62 24 62 38C62 46 50 45 50 54M50 69v.1"),
        ("info", "secondary", "M50 45V67M50 29v.1"),
    ):
        colour = BUTTON_COLOURS[style]
        yield sprite(f"btn_{name}", 88, 88, at(0, 0, medallion(colour), emblem(path, colour), scale=0.88))

    def tab(inset, top):
        r = 26 - inset
        return f"M{inset} 90V{top + 26}a{r} {r} 0 0 1 {r} {-r}H70a{r} {r} 0 0 1 {r} {r}V90Z"

    on = fill(tab(1, 0), "#6B4A1E") + brass(tab(2.5, 0)) + graded(tab(6, 0), "#FFFDF4", PARCHMENT)
    off = fill(tab(1, 8), DEEP) + graded(tab(3, 8), "#4777A8", "#28497A")
    yield sprite("tab_on", 96, 80, on, border=(30, 8, 30, 36))
    yield sprite("tab_off", 96, 80, off, border=(30, 8, 30, 36))
    shape = insets(2, 2, 92, 68, 24)
    yield sprite("chip_on", 96, 72, brass(shape()), graded(shape(3.5), "#33608F", NAVY), border=28)
    yield sprite("chip_off", 96, 72, fill(shape(), TAN), graded(shape(2.5), "#FBF1DA", "#EEDDB6"), border=28)


def controls():
    square, tick = sunk(box(5, 5, 54, 54, 14), "#FFFFFF", "#A8853F"), rod("M17 32L29 45L52 15", "#4FB83D", 9)
    yield sprite("check_off", 64, 64, square)
    yield sprite("check_on", 64, 64, square, tick)
    yield sprite("check_mark", 64, 64, tick)
    ring, bead = sunk(oval(32, 32, 27), "#FFFFFF", "#A8853F"), balls("#4FB83D", 16, 32, 32)
    yield sprite("radio_off", 64, 64, ring)
    yield sprite("radio_on", 64, 64, ring, bead)

    knob = shadow(oval(32, 31, 27), 2, 1.2) + solid(oval(32, 31, 27), BRASS, depth=2) + solid(oval(32, 31, 20), WHITE)
    track = box(3, 5, 114, 54, 27)
    yield sprite("switch_on", 120, 64, sunk(track, "#62BC48", "#2F6E28"), at(56, 0, knob))
    yield sprite("switch_off", 120, 64, sunk(track, "#BDB4A2", "#7D7362"), knob)
    yield sprite("slider_knob", 64, 64, knob)
    groove = box(1, 1, 46, 22, 11)
    yield sprite("slider_track", 48, 24, sunk(groove, "#DCC89B", "#A8853F"), border=(14, 11))
    yield sprite("slider_fill", 48, 24, solid(groove, LAGOON, depth=3), border=(14, 11))

    groove = box(1.5, 1.5, 61, 33, 16.5)
    yield sprite("gauge_track", 64, 36, fill(groove, DEEP), line(groove, BRASS, 2.5), border=(20, 17))
    for name, colour in GAUGE_COLOURS.items():
        bar = graded(box(0, 0, 240, 28, 13), lit(colour, 0.35), colour, dim(colour, 0.14))
        yield sprite(f"gauge_{name}", 240, 28, bar, line("M12 7H228", "#FFFFFF", 4, 0.4), border=(15, 13), density=1)
    yield sprite("gauge_ring", 128, 128, line(oval(64, 64, 52), "#FFFFFF", 16), density=1)
    yield sprite("scroll_track", 16, 32, fill(box(3, 0, 10, 32, 5), INK, 0.16), border=7)
    yield sprite("scroll_thumb", 16, 32, fill(box(1, 1, 14, 30, 7), BRASS), border=7)
    spokes = (at(48, 48, line("M0-24V-40", "#FFFFFF", 9, round((i + 1) / 12, 2)), turn=30 * i) for i in range(12))
    yield sprite("spinner", 96, 96, *spokes)


def marks():
    shape = insets(4, 3, 88, 86, 28)
    yield sprite("bubble", 96, 96, shadow(shape()), fill(shape(), WHITE), line(shape(), "#6B4A1E", 3), border=34)
    point = "M3 3L20 25L37 3"
    yield sprite("bubble_tail", 40, 28, fill(point + "V0H3Z", WHITE), line(point, "#6B4A1E", 3))
    balloon = "M60 131L46 111A54 54 0 1 1 74 111Z"
    for name, colour in (("notice", WHITE), ("notice_gold", "#FFE9A0")):
        yield sprite(name, 120, 140, shadow(balloon), solid(balloon, colour), line(balloon, "#6B4A1E", 3))

    shape = insets(2, 2, 44, 40, 20)
    yield sprite("badge", 48, 44, fill(shape(), WHITE), graded(shape(2.5), CORAL, RED), border=(23, 21))
    dot = fill(oval(22, 22, 21), WHITE) + graded(oval(22, 22, 18), CORAL, RED)
    yield sprite("new_mark", 44, 44, dot, line("M22 12V23M22 32v.1", WHITE, 6))
    # A product category's label; then a ship's luck grade, plain, fine, rare and unique, in the hue of its name.
    labels = [(f"itemrabel_{n}", c) for n, c in enumerate(("#3F8FB0", "#D0703A", "#7D5BB0", "#C99A22"), 1)]
    labels += [(f"grade_{n}", c) for n, c in enumerate(("#8A8378", "#4C9A2A", "#2F6FD0", "#A24FB4"))]
    for name, colour in labels:
        label = solid("M2 2H126L114 22L126 42H2Z", colour, depth=2.5)
        yield sprite(name, 128, 44, label, border=(10, 0, 24, 0))
    yield sprite("burst", 128, 128, solid(star(64, 64, 61, 50, 14), CORAL, line(oval(64, 64, 43), WHITE, 2, 0.6)))

    arrow = "M50 8L88 50H66V90H34V50H12Z"
    for name, turn in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
        yield icon("UI_New", f"arrow_{name}", put(50, 50, 1, solid(arrow, GOLD), turn=turn), 64, 96)


def branches():
    """The build tree's arrows to a node from its prerequisites: gold when they are met, grey when not."""
    for met, unmet, height, path, tip in (
        (33, 26, 40, "M6 20H56", 20),
        (34, 28, 133, "M6 20H56M6 113H16Q30 113 30 99V34Q30 20 44 20", 20),
        (35, 29, 133, "M6 113H16Q30 113 30 99V34Q30 20 44 20H56", 20),
        (36, 27, 133, "M6 20H16Q30 20 30 34V99Q30 113 44 113H56", 113),
    ):
        for number, colour in ((met, GOLD), (unmet, "#BDB4A2")):
            head = solid(f"M55 {tip - 16}L77 {tip}L55 {tip + 16}Z", colour, depth=2)
            yield sprite(f"devel_{number}", 80, height, rod(path, colour, 8), head)


def basics():
    """White shapes, to be tinted."""
    yield sprite("white", 4, 4, fill(box(0, 0, 4, 4), "#FFFFFF"), density=1)
    yield sprite("round", 48, 48, fill(box(0, 0, 48, 48, 20), "#FFFFFF"), border=22)
    yield sprite("circle", 128, 128, fill(oval(64, 64, 63), "#FFFFFF"), density=1)
    yield sprite("glow", 256, 256, glow(oval(128, 128, 128), "#FFFFFF"), density=0.5)
    yield sprite("sparkle", 48, 48, sparkle(24, 24, 23))
    beams = "".join(
        polygon([(256, 256), polar(256, 256, 270, a), polar(256, 256, 270, a + 14)]) for a in range(0, 360, 30)
    )
    yield sprite("rays", 512, 512, within(beams, glow(oval(256, 256, 256), "#FFFFFF")), density=0.5)
    yield sprite("dummy", 64, 64, sunk(box(2, 2, 60, 60, 14), "#EEDDB6", TAN), letters(32, 47, 44, "?", "#A8853F"))


def pictures():
    for group in (panels, holders, buttons, controls, marks, branches, basics):
        yield from group()
