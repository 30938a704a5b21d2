"""The fleet: a picture for every type of ship, the auras of the lucky grades, and the wave about a moored hull.

A ship lies along u with its bow to the lower right. Its pivot is the middle of its picture; the pier is broad enough
that a hull at a berth on either side of it lies against it. It is drawn at 2.6 times the size at which
the harbour shows it, so that lists and popups can show it large. Its length, its
masts and its rig tell its size; its colours tell the rank: plain wood for the ships of gold, navy and gold leaf for
the ships of diamonds, ivory and violet for the rewards, tar and rags for the pirates.
"""

import math

from kit import tables
from kit.iso.everything import *

SCALE = 2.6
WAVE_FRAMES = 8
AURA_FRAMES = 6
AURAS = {1: "#6EE120", 2: "#0E7EFD", 3: "#CC62C2"}  # the grades' colours of the ship names

PIRATES = range(40, 45)


def rank_of(row):
    idx = int(row["Idx"])
    if idx in PIRATES:
        return "pirate"
    return {"1": "gold", "2": "diamond", "3": "reward"}[row["Rank"]]


# By rank: hull colours to go round, trim, the inside, sail cloth, the sail's band, the flag.
LOOKS = {
    "gold": dict(hulls=(WOOD, BLUE, GREEN, TERRACOTTA, TEAL, OCHRE), trim=WHITE, inside=PINE, sail=CREAM,
                 band=TERRACOTTA, flag=RED),
    "diamond": dict(hulls=(NAVY, WINE, "#1F4E5F", "#3B2F5F"), trim=GOLD, inside=WOOD, sail=WHITE, band=BLUE,
                    flag=GOLD),
    "reward": dict(hulls=(MARBLE, "#EFE3F5", CREAM), trim=GOLD, inside=WOOD, sail=LILAC, band=PURPLE, flag=PURPLE),
    "pirate": dict(hulls=(DARK, "#2F2A33", "#3A2E2A"), trim=RED, inside=TIMBER, sail="#8A8478", band=DARK,
                   flag=DARK),
}


def measures(row, steps):
    """Length and beam grow with the hold; the longest still lies clear of the next berth."""
    load = int(row["MaxLoad"])
    share = min(1, math.log(max(load, 19) / 19) / math.log(850 / 19))
    length = 62 + 34 * share
    return length, 17 + 15 * share, 1 + (share > 0.22) + (share > 0.6), 5 + 6 * share


def square_sail(s, u, v, z, width, height, cloth, band, billow=2.6, emblem=None):
    """A sail across the ship, bellied towards the bow, seen from the bow's side."""
    p = s.right(u, v, z)
    half = width / 2

    def edge(k, y):
        return (k * half, y + billow * 0.2 * (1 - k * k)), (k * half, y)

    top = [(k * half, height + billow * 0.15 * (1 - k * k)) for k in spread(-1, 1, 7)]
    foot = [(k * half * 1.08, -billow * 0.4 * (1 - k * k)) for k in spread(1, -1, 7)]
    p.blob(top + foot, cloth, 0.5)
    p.poly([(-half * 1.02, height * 0.42), (half * 1.02, height * 0.42), (half * 1.04, height * 0.28),
            (-half * 1.04, height * 0.28)], band, 0)
    for k in (-0.45, 0, 0.45):
        p.line([(k * half, height * 0.95), (k * half * 1.05, height * 0.1)], tone(cloth, -0.6), 0.35, 0, 0.5)
    if emblem:
        emblem(p.moved(0, height * 0.62, height / 22))
    p.line([(-half - 1.5, height + 0.6), (half + 1.5, height + 0.6)], TIMBER, 0.9, 0.3)


def jib(s, bow_u, mast_u, v, z, height, cloth):
    p = s.left(0, v, z)
    p.poly([(bow_u, 1), (mast_u, height), (mast_u - 2, 3)], cloth, 0.5)


def mast(s, u, v, z, height):
    s.line([(u, v, z), (u, v, z + height)], TIMBER, 1.6, 0.35)
    s.line([(u, v, z + height * 0.72), (u, v, z + height * 0.78)], DARK, 2.2, 0)


def stern_castle(s, u, v, beam, z, height, colour, trim):
    box(s, u, v, 12, beam * 0.7, height, colour, z, edge=0.5)
    s.line([(u - 6, v - beam * 0.35, z + height), (u + 6, v - beam * 0.35, z + height)], trim, 0.8, 0.3)
    s.line([(u + 6, v - beam * 0.35, z + height), (u + 6, v + beam * 0.35, z + height)], trim, 0.8, 0.3)
    for du in (-3, 2):
        s.left(u + du, v + beam * 0.35, z + height * 0.35).rect(-1.2, 0, 2.4, height * 0.35, GLASS, 0.3)


def jolly_roger(p):
    p.dot(0, 1, 3.2, WHITE, 0.3)
    p.dot(-1.1, 1.3, 0.8, DARK)
    p.dot(1.1, 1.3, 0.8, DARK)
    for sign in (-1, 1):
        p.line([(-4 * sign, -4), (4 * sign, -1.2)], WHITE, 0.9)


def star_mark(p):
    emblems.star(p, 4, GOLD, 5, 0.45, 0.3)


def anchor_mark(p):
    emblems.anchor(p.moved(0, -1, 0.5), NAVY)


def ship(s, row, number):
    rank = rank_of(row)
    look = LOOKS[rank]
    length, beam, masts, depth = measures(row, 0)
    colour = look["hulls"][number % len(look["hulls"])]
    wake(s, 0, 0, length * 0.92, beam * 0.9)
    hull(s, 0, 0, length, beam, colour, look["trim"], depth, 3 + depth * 0.5, 0, look["inside"])
    deck = depth * 0.8
    if masts >= 2:
        stern_castle(s, -length * 0.36, 0, beam, deck, 4 + masts * 1.6, colour, look["trim"])
    emblem = {"pirate": jolly_roger, "reward": star_mark, "diamond": anchor_mark}.get(rank)
    spots = spread(-length * 0.16, length * 0.2, masts) if masts > 1 else [length * 0.04]
    heights = [length * (0.62 if i == masts // 2 else 0.52) for i in range(masts)]
    # From the stern to the bow, so that the sails nearer the bow cover those behind them.
    for i, (u, height) in enumerate(zip(spots, heights)):
        mast(s, u, 0, deck, height)
        if masts == 1:
            lateen(s, u, 0, deck, height * 0.9, look["sail"], look["band"])
            continue
        width = beam * (1.5 if rank == "pirate" else 1.7)
        tiers = 2 if height < 40 else 3
        for tier in range(tiers):
            share = tier / tiers
            square_sail(s, u, 0, deck + height * (0.18 + 0.78 * share), width * (1 - 0.22 * share),
                        height * 0.78 / tiers - 1.5, look["sail"], look["band"],
                        emblem=emblem if tier == 0 and i == masts // 2 else None)
        flag(s, u, 0, deck + height, look["flag"], 6)
    if masts >= 2:
        bow = length * 0.5
        s.beam((bow - 2, 0, depth + 2), (bow + length * 0.1, 0, depth + 5), TIMBER, 1.2)
        jib(s, bow + length * 0.1, spots[-1] + 2, 0, depth + 4, heights[-1] * 0.7, look["sail"])
    if rank == "reward":
        emblems.star(s.card(length * 0.5, 0, depth + 6), 2.4, GOLD, 4, 0.3)
    if rank == "pirate":
        for du in spread(-length * 0.2, length * 0.25, 3):
            s.left(du, beam * 0.42, depth * 0.5).dot(0, 0, 1.1, DARK)


def wave(frame):
    """Rings of foam about a hull, which the ship's object fits to its picture."""
    s = Sketch(frame, SCALE)
    t = frame / WAVE_FRAMES
    with s.on_ground():
        floor = s.floor()
        floor.oval(0, 0, 48, 14, DEEP, 0, 0.28)
        for ring_share in (0, 0.5):
            age = (t + ring_share) % 1
            grow = 1 + 0.25 * age
            points = ring(0, 0, 44 * grow, 12 * grow, steps=40)
            floor.line(points, FOAM, 1.6 * (1 - age) + 0.4, 0, 0.75 * (1 - age))
        for i in range(6):
            angle = math.tau * (i / 6 + t / 3)
            x, y = 40 * math.cos(angle), 11 * math.sin(angle)
            floor.dot(x, y, 1.4 + math.sin(math.tau * (t + i / 6)), FOAM, 0, 0.6)
    return s.picture("Ship", f"wave_{frame}")


def aura(grade, frame):
    """A glow in the grade's colour, with sparks that rise and fade."""
    colour = AURAS[grade]
    t = frame / AURA_FRAMES
    width, height = 200, 140
    body = (f'<radialGradient id="a"><stop offset=".35" stop-color="{colour}" stop-opacity="{0.34 + 0.1 * pulse(t):.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="100" cy="80" rx="96" ry="56" fill="url(#a)"/>')
    chance = __import__("random").Random(grade)
    for i in range(9):
        x, start = chance.uniform(30, 170), chance.uniform(0, 1)
        age = (t + start) % 1
        y = 120 - 90 * age
        body += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{3 - 2 * age:.2f}" fill="#FFFFFF" '
                 f'fill-opacity="{0.9 * (1 - age):.2f}"/>'
                 f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{6 - 3 * age:.2f}" fill="{colour}" '
                 f'fill-opacity="{0.45 * (1 - age):.2f}"/>')
    return Picture("Ship", f"aura_{grade}_{frame}", width, height, body, density=1)


def pictures():
    for number, row in enumerate(tables.rows("Ships")):
        s = Sketch(int(row["Idx"]), SCALE)
        ship(s, row, number)
        yield s.picture("Ship", row["Idx"], offset=(0, s.height_middle()), pickable=True, density=1.5)
    for frame in range(WAVE_FRAMES):
        yield wave(frame)
    for grade in AURAS:
        for frame in range(AURA_FRAMES):
            yield aura(grade, frame)
