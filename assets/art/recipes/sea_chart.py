"""The trade map: a sunlit portolan of the sea about Tessara, its ports and the marks that sail on it.

The chart is drawn in trade-map units, with the origin at its top left and y down, so that a point (x, y) of the game's
routes lies at (x, -y) here. Its coasts are grown from noise, but every route keeps a channel of open water and every
port a shore beside it, so that the ships' dotted ways always run over the sea. It is cut into a northern and a southern
half, each a sprite of its own, which the map lays edge to edge.
"""

import math
import random

import numpy as np

from kit import tables
from kit.flat import *
from kit.iso.layout import table
from kit.picture import Picture

WIDTH, HEIGHT = 1100, 1540
STEP = 4  # the grid on which the land is grown
CHANNEL = 17  # open water on either side of a route
SHORE = 24  # how far beyond its point a port's land begins
DENSITY = 2.5

SEA = "#CDE7DC"
SEA_DEEP = "#A9D6D2"
PAPER = "#F3E4BF"
BEACH = "#EAD5A0"
LAND = "#BFD08A"
LAND_DARK = "#9DB86A"
COAST = "#6B4A2A"
RHUMB = "#A5563F"


def routes():
    """Each port's way out, from the home port."""
    ports = {int(row["Idx"]): row for row in tables.rows("Ports")}
    home = (float(ports[1]["PosX"]), float(ports[1]["PosY"]))
    ways = {}
    for idx, points in table("TradeMapRootDataDic"):
        points = [(float(x), -float(y)) for x, y in points]
        ways[idx] = [home] + points[1:] + [points[0]]
    return home, ports, ways


def segments(ways):
    seen = set()
    for way in ways.values():
        for a, b in zip(way, way[1:]):
            if a != b and (a, b) not in seen and (b, a) not in seen:
                seen.add((a, b))
                yield a, b


def distance_to(xs, ys, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    t = np.clip(((xs - ax) * dx + (ys - ay) * dy) / (dx * dx + dy * dy), 0, 1)
    return np.hypot(xs - (ax + t * dx), ys - (ay + t * dy))


def value_noise(rng, shape, cell):
    """Smooth noise whose features are about `cell` grid steps wide."""
    rows, cols = shape
    grid = rng.random((rows // cell + 3, cols // cell + 3))
    y = np.arange(rows) / cell
    x = np.arange(cols) / cell
    y0, x0 = np.floor(y).astype(int), np.floor(x).astype(int)
    fy, fx = y - y0, x - x0
    fy, fx = fy * fy * (3 - 2 * fy), fx * fx * (3 - 2 * fx)
    a = grid[np.ix_(y0, x0)]
    b = grid[np.ix_(y0, x0 + 1)]
    c = grid[np.ix_(y0 + 1, x0)]
    d = grid[np.ix_(y0 + 1, x0 + 1)]
    top = a + (b - a) * fx[None, :]
    bottom = c + (d - c) * fx[None, :]
    return top + (bottom - top) * fy[:, None]


def blur(field, radius):
    kernel = np.exp(-0.5 * (np.arange(-3 * radius, 3 * radius + 1) / radius) ** 2)
    kernel /= kernel.sum()
    field = np.apply_along_axis(lambda row: np.convolve(row, kernel, mode="same"), 1, field)
    return np.apply_along_axis(lambda col: np.convolve(col, kernel, mode="same"), 0, field)


def land_field():
    """Above zero is land. The field has a margin of sea all round, so that every coast closes."""
    home, ports, ways = routes()
    rng = np.random.default_rng(29)
    cols, rows = WIDTH // STEP + 3, HEIGHT // STEP + 3
    xs, ys = np.meshgrid((np.arange(cols) - 1) * STEP, (np.arange(rows) - 1) * STEP)
    field = sum(weight * value_noise(rng, (rows, cols), cell) for cell, weight in ((48, 1), (22, 0.55), (10, 0.3), (5, 0.14)))
    field = (field - np.percentile(field, 52)) * 2.2
    # Land on the far side of each port, facing the way the ship comes in.
    for idx, way in ways.items():
        if idx == 1:
            continue
        (px, py), (qx, qy) = way[-1], way[-2] if len(way) > 1 else home
        length = math.hypot(px - qx, py - qy) or 1
        ux, uy = (px - qx) / length, (py - qy) / length
        cx, cy = px + ux * (SHORE + 14), py + uy * (SHORE + 14) - 8
        field = np.maximum(field, 0.9 * (1 - np.hypot(xs - cx, ys - cy) / 30))
    # Tessara itself, north-west of its harbour.
    field = np.maximum(field, 1.2 * (1 - np.hypot((xs - 505) / 1.3, ys - 300) / 60))
    field = blur(field, 1.6)
    near = np.full(field.shape, 1e9)
    for a, b in segments(ways):
        near = np.minimum(near, distance_to(xs, ys, a, b))
    field = np.minimum(field, (near - CHANNEL) * 0.06)
    field[[0, -1], :] = -1
    field[:, [0, -1]] = -1
    return xs, ys, field


def coasts(field):
    """The closed outlines where the field crosses zero, in chart units."""
    rows, cols = field.shape
    point = lambda r, c: ((c - 1) * STEP, (r - 1) * STEP)

    def cross(r0, c0, r1, c1):
        a, b = field[r0, c0], field[r1, c1]
        t = a / (a - b) if a != b else 0.5
        (x0, y0), (x1, y1) = point(r0, c0), point(r1, c1)
        return round(x0 + (x1 - x0) * t, 2), round(y0 + (y1 - y0) * t, 2)

    links = {}
    for r in range(rows - 1):
        for c in range(cols - 1):
            corners = [field[r, c] > 0, field[r, c + 1] > 0, field[r + 1, c + 1] > 0, field[r + 1, c] > 0]
            if all(corners) or not any(corners):
                continue
            edges = {
                0: cross(r, c, r, c + 1),
                1: cross(r, c + 1, r + 1, c + 1),
                2: cross(r + 1, c + 1, r + 1, c),
                3: cross(r + 1, c, r, c),
            }
            crossing = [i for i in range(4) if corners[i] != corners[(i + 1) % 4]]
            if len(crossing) == 2:
                pairs = [crossing]
            else:  # a saddle: keep the land joined
                pairs = [(0, 1), (2, 3)] if corners[0] else [(0, 3), (1, 2)]
            for i, j in pairs:
                a, b = edges[i], edges[j]
                links.setdefault(a, []).append(b)
                links.setdefault(b, []).append(a)
    loops = []
    while links:
        start = next(iter(links))
        loop, previous, here = [start], None, start
        while True:
            choices = [p for p in links.get(here, []) if p != previous] or links.get(here, [])
            if not choices:
                break
            following = choices[0]
            links[here].remove(following)
            if not links[here]:
                del links[here]
            if following in links:
                links[following].remove(here)
                if not links[following]:
                    del links[following]
            if following == start:
                break
            loop.append(following)
            previous, here = here, following
        if len(loop) > 4:
            loops.append(loop)
    return loops


def smoothed(loop, rounds=2):
    for _ in range(rounds):
        points = []
        for (ax, ay), (bx, by) in zip(loop, loop[1:] + loop[:1]):
            points += [(0.75 * ax + 0.25 * bx, 0.75 * ay + 0.25 * by), (0.25 * ax + 0.75 * bx, 0.25 * ay + 0.75 * by)]
        loop = points
    return loop


def area(loop):
    return 0.5 * sum(ax * by - bx * ay for (ax, ay), (bx, by) in zip(loop, loop[1:] + loop[:1]))


def path(loop):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in loop) + "Z"


def rose(x, y, size):
    """A compass rose: eight points in two tones, a ring, and north marked with a fleur."""
    points = ""
    for i in range(8):
        length = size if i % 2 == 0 else size * 0.62
        half = size * 0.13
        tip, left, right = polar(0, 0, length, i * 45), polar(0, 0, half, i * 45 - 45), polar(0, 0, half, i * 45 + 45)
        points += fill(polygon([(0, 0), left, tip]), "#F8EED2") + fill(polygon([(0, 0), tip, right]), RHUMB if i % 2 == 0 else "#4F6E8C")
        points += line(polygon([left, tip, right, (0, 0)]), COAST, 0.8)
    ring = line(oval(0, 0, size * 0.72), COAST, 1.2) + line(oval(0, 0, size * 0.78), COAST, 0.6)
    fleur = fill(star(0, -size - 6, 6, 2.5, 4), GOLD) + line(star(0, -size - 6, 6, 2.5, 4), COAST, 0.7)
    return at(x, y, ring, points, fleur, fill(oval(0, 0, size * 0.08), GOLD))


def rhumbs(x, y):
    return "".join(line(f"M{x} {y}L{x + 2400 * math.sin(math.radians(a)):.0f} {y - 2400 * math.cos(math.radians(a)):.0f}",
                        RHUMB, 0.7, 0.28) for a in range(0, 360, 22))


def flag():
    return rod("M50 90V10", BARK, 4) + solid("M52 12H92L84 30L92 48H52Z", TERRACOTTA, depth=2) + fill(star(70, 30, 9, 4), GOLD)


def chart():
    home, _, _ = routes()
    xs, ys, field = land_field()
    loops = [smoothed(loop) for loop in coasts(field)]
    lands = [loop for loop in loops if area(loop) > 0 and abs(area(loop)) > 40]
    lakes = [loop for loop in loops if area(loop) < 0 and abs(area(loop)) > 40]
    # Both windings fill as one outline, so that a lake is a hole in its land.
    outline = "".join(path(loop) for loop in lands + lakes)

    sea = graded(box(0, 0, WIDTH, HEIGHT), SEA, SEA_DEEP) + glow(oval(560, 360, 520, 420), "#E7F4EA", 0.55)
    grain = "".join(
        fill(oval(x, y, r), "#C9B27A", 0.05) for x, y, r in ((180, 200, 260), (900, 1100, 300), (420, 1350, 220), (880, 300, 200))
    )
    rng = random.Random(11)
    roses = [(960, 190, 62), (250, 1230, 70), (790, 900, 48)]
    lines = "".join(rhumbs(x, y) for x, y, _ in roses)
    shallows = "".join(line(outline, LAGOON, width, opacity) for width, opacity in ((30, 0.10), (18, 0.16), (9, 0.22)))
    ripples = "".join(line(outline, COAST, width, 0.08, dash="2 6") for width in (24,))
    land = line(outline, COAST, 8.5) + line(outline, BEACH, 6.5) + fill(outline, BEACH)
    land += within(outline, graded(box(0, 0, WIDTH, HEIGHT), LAND, LAND_DARK), *inland(rng, field))
    land += line(outline, dim(BEACH, 0.15), 1.2, 0.6)

    waves = ""
    for _ in range(160):
        x, y = rng.uniform(30, WIDTH - 30), rng.uniform(30, HEIGHT - 30)
        if sample(field, x, y) < -0.55:
            waves += line(f"M{x:.0f} {y:.0f}q4 -4 8 0t8 0", "#5F93A0", 1.1, 0.45)
    marks = "".join(rose(x, y, s) for x, y, s in roses)
    frame = (
        line(box(8, 8, WIDTH - 16, HEIGHT - 16), COAST, 3)
        + line(box(16, 16, WIDTH - 32, HEIGHT - 32), COAST, 1)
        + "".join(line(f"M{x} 8V16M{x} {HEIGHT - 16}V{HEIGHT - 8}", COAST, 1.2) for x in range(50, WIDTH, 50))
        + "".join(line(f"M8 {y}H16M{WIDTH - 16} {y}H{WIDTH - 8}", COAST, 1.2) for y in range(50, HEIGHT, 50))
    )
    # The player's own town, where every voyage starts.
    x, y = home
    town = put(x - 4, y - 14, 0.62, PORT_TOWNS["home_6"]) + put(x + 16, y - 30, 0.3, flag())
    return fill(box(0, 0, WIDTH, HEIGHT), PAPER) + sea + grain + lines + shallows + ripples + land + waves + marks + town + frame


def sample(field, x, y):
    c, r = int(round(x / STEP)) + 1, int(round(y / STEP)) + 1
    if 0 <= r < field.shape[0] and 0 <= c < field.shape[1]:
        return field[r, c]
    return -1


def inland(rng, field):
    """Hills and woods, well inside the land."""
    marks = []
    for _ in range(900):
        x, y = rng.uniform(20, WIDTH - 20), rng.uniform(20, HEIGHT - 20)
        height = sample(field, x, y)
        if height < 0.28:
            continue
        if height > 0.55 and rng.random() < 0.5:
            w = rng.uniform(7, 12)
            hill = f"M{x - w:.1f} {y:.1f}Q{x:.1f} {y - 1.7 * w:.1f} {x + w:.1f} {y:.1f}"
            marks.append(fill(hill + "Z", "#A48D5A", 0.55) + line(hill, COAST, 1.1, 0.7))
        else:
            r = rng.uniform(2.6, 4.2)
            marks.append(fill(oval(x, y, r), "#6F9A4A", 0.8) + fill(oval(x - r / 3, y - r / 3, r / 2.4), "#A9C979", 0.8))
    return marks


# The port pictures: a town that grows with the player's standing there, and the marks of ports not yet open.

def cottage(x, y, scale, roof=TERRACOTTA, wall=CREAM):
    body = solid(box(-10, -8, 20, 16, 2), wall, depth=2) + solid("M-13-7L0-19L13-7Z", roof, depth=2)
    body += fill(box(-3, 0, 6, 8), BARK)
    return at(x, y, body, scale=scale)


def tower(x, y, scale, roof=BLUE):
    body = solid(box(-7, -26, 14, 34, 2), "#E9DDC4", depth=2) + solid("M-10-25L0-40L10-25Z", roof, depth=2)
    body += fill(box(-2.5, -18, 5, 7, 2), NAVY)
    return at(x, y, body, scale=scale)


def lighthouse(x, y, scale):
    body = solid("M-6 8L-4-26H4L6 8Z", WHITE, fill(box(-6, -12, 12, 5), RED), fill(box(-6, -2, 12, 5), RED), depth=2)
    body += solid(box(-6, -33, 12, 8, 2), GOLD, depth=2) + fill(oval(0, -29, 9), "#FFF4B0", 0.45)
    return at(x, y, body, scale=scale)


def isle(*buildings, width=42):
    ground = solid(oval(50, 72, width + 4, 18), LAGOON, depth=3)
    ground += solid(oval(50, 68, width - 4, 14), SAND, fill(oval(50, 64, width - 12, 10), GRASS), depth=2)
    return ground + "".join(buildings)


def palm(x, y, scale=1):
    leaves = around(0, 0, 5, fill("M0 0Q6-4 14-2Q6-1 0 0Z", GREEN), start=200)
    return at(x, y, rod("M0 0Q2-10 0-20", BARK, 2.5), at(0, -20, leaves), scale=scale)


PORT_TOWNS = {
    # below 20 points
    "home_1": isle(cottage(50, 58, 1.0), palm(72, 62, 0.8), width=34),
    # 20 to 39
    "home_2": isle(cottage(40, 60, 0.95), cottage(60, 56, 1.05, roof=WOOD), palm(78, 64, 0.8), width=40),
    # 40 to 69
    "home_5": isle(cottage(30, 62, 0.9, roof=WOOD), tower(52, 58, 0.9), cottage(70, 60, 1.0), palm(84, 66, 0.7)),
    # 70 to 99
    "home_4": isle(cottage(26, 64, 0.9), tower(44, 58, 1.0, roof=TERRACOTTA), cottage(62, 58, 1.1, roof=BLUE),
                   cottage(78, 64, 0.85, roof=WOOD), width=46),
    # 100 and more
    "home_6": isle(lighthouse(18, 62, 0.85), cottage(34, 62, 0.9), tower(52, 56, 1.15, roof=GOLD),
                   cottage(70, 58, 1.1, roof=BLUE), cottage(84, 64, 0.85), width=48),
}


def locked_isle():
    mist = fill(oval(50, 60, 40, 26), WHITE, 0.55)
    lock = put(50, 52, 0.42, solid(box(22, 44, 56, 44, 8), GOLD) + rod("M34 44V30A16 16 0 0 1 66 30V44", SILVER, 8))
    return isle(cottage(46, 60, 1.0, roof=IRON, wall="#D8D2C6"), width=34) + mist + lock


def pirate_isle():
    flag = rod("M50 60V16", BARK, 3) + solid("M51 17H82L76 28L82 39H51Z", "#2B2630", depth=2)
    skull = fill(oval(64, 26, 5), WHITE) + fill("M60 31H68V34H60Z", WHITE)
    swords = line("M58 36L72 22M72 36L58 22", SILVER, 2.4)
    return isle(cottage(36, 62, 0.9, roof="#5A4A48", wall="#BFB3A3"), flag, skull, width=36) + at(0, 2, swords, scale=1)


# The marks that sail on the chart: a boat from above, turned to one of eight headings, and a boat under attack.

def boat(turn):
    wake = line("M-7 20L-16 40M7 20L16 40", WHITE, 3, 0.8) + line("M0 22V44", WHITE, 2, 0.5)
    hull_path = "M0-26C12-14 12 10 8 22H-8C-12 10-12-14 0-26Z"
    hull = solid(hull_path, WOOD, fill("M0-18C7-10 7 8 5 16H-5C-7 8-7-10 0-18Z", "#E1B27A"), depth=3)
    sail = solid("M-17-4Q0-14 17-4L15 2Q0-6-15 2Z", CREAM, fill("M-16 -2Q0-10 16-2L16 0Q0-8-16 0Z", TERRACOTTA, 0.8),
                 depth=2)
    mast = fill(oval(0, -2, 2.6), BARK)
    pennant = fill("M0-26L6-32L1-30Z", RED)
    return at(60, 60, wake, hull, sail, mast, pennant, turn=turn, scale=1.7)


def boat_in_battle():
    smoke = "".join(fill(oval(x, y, r), "#E8E2D8", 0.85) for x, y, r in ((34, 40, 16), (50, 30, 18), (70, 42, 15)))
    flash = fill(star(86, 58, 16, 6, 8), ORANGE) + fill(star(86, 58, 8, 3, 8), GOLD)
    swords = put(60, 62, 0.5, line("M20 80L80 20M80 80L20 20", SILVER, 10) + line("M20 80L80 20M80 80L20 20", IRON, 3))
    return boat(0) + smoke + flash + swords


def dot():
    return fill(oval(4, 4, 3.4), "#7A2E22") + fill(oval(4, 4, 2), "#C65A3E")


def stamp():
    """The seal that lands on a finished report."""
    ring = line(oval(0, 0, 92), "#B8322A", 9) + line(oval(0, 0, 76), "#B8322A", 3)
    anchor = rod("M0-44V40M-26-22H26", "#B8322A", 8) + line("M-40 18Q0 62 40 18", "#B8322A", 9)
    anchor += line(oval(0, -52, 9), "#B8322A", 6)
    stars = "".join(fill(star(*polar(0, 0, 84, a), 7, 3), "#B8322A") for a in range(0, 360, 30))
    return at(100, 100, ring, anchor, stars, scale=1)


def balance_bar():
    return solid(box(6, 8, 588, 20, 9), BRASS, depth=3) + balls(GOLD, 10, 12, 18, 588, 18, 300, 18)


def balance_pan():
    chains = line("M110 6L40 150M110 6L180 150", IRON, 2.5)
    dish = solid("M20 148H200Q192 200 110 204Q28 200 20 148Z", BRASS, depth=4)
    return chains + fill(oval(110, 6, 6), IRON) + dish


def balance_stand():
    base = solid("M10 340H110L94 310H26Z", WOOD, depth=4)
    pole = solid(box(50, 20, 20, 294, 6), BARK, depth=3)
    top = balls(GOLD, 16, 60, 22)
    return base + pole + top


def arrow(up):
    shape = "M24 6L42 28H31V44H17V28H6Z" if up else "M24 44L42 22H31V6H17V22H6Z"
    return solid(shape, "#C0472F" if up else "#3A74B8", depth=2)


def pictures():
    body = chart()
    half = HEIGHT // 2
    yield Picture("Chart", "chart_north", WIDTH, half, body, density=DENSITY)
    yield Picture("Chart", "chart_south", WIDTH, half, at(0, -half, body), density=DENSITY)
    for name, drawing in PORT_TOWNS.items():
        yield icon("UI_New", name, drawing)
    yield icon("UI_New", "home_3", locked_isle())
    yield icon("UI_New", "battle_29", pirate_isle())
    headings = {5: 0, 6: 45, 7: 90, 8: 135, 1: 180, 2: 225, 3: 270, 4: 315}
    for state, turn in headings.items():
        yield Picture("Chart", f"sail_{state}", 120, 120, boat(turn), density=1.5)
    yield Picture("Chart", "sail_battle", 120, 120, boat_in_battle(), density=1.5)
    yield Picture("UI_New", "Trade_Icon_2", 8, 8, dot(), density=4)
    yield Picture("UI_New", "trade_stamp", 200, 200, stamp(), density=1.5)
    yield Picture("UI_New", "balance_bar", 600, 36, balance_bar(), density=1.5)
    yield Picture("UI_New", "balance_pan", 220, 210, balance_pan(), density=1.5)
    yield Picture("UI_New", "balance_stand", 120, 350, balance_stand(), density=1.5)
    yield Picture("UI_New", "price_21", 48, 48, arrow(True), density=2)
    yield Picture("UI_New", "price_20", 48, 48, arrow(False), density=2)
