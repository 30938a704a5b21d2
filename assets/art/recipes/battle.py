"""A sea battle: the two halves of the open sea, the HP bars, the numbers that fly off the ships, the words for a
critical hit and a miss, and the effects of cannon fire, hits, heals and buffs.

The sea is the lagoon's, further out: a square of turquoise with crests and glints that repeats without a seam, a
sandbar with palms on the player's side and the pirates' black rocks and a wreck on theirs. An effect is drawn facing
left, towards whatever its ship fires at; the ship turns it round.
"""

import math
import random

from kit.flat import BRASS, CORAL, CREAM, GOLD, GREEN, INK, NAVY, PARCHMENT, RED, WHITE, dim, lit
from kit.picture import Picture

WATER = "#3FB6C6"
DEEP = "#1F7FA3"
SHALLOW = "#7FD6D2"
FOAM = "#F2FBF8"
SAND = "#EBD9A6"
PALM = "#4E9A3C"
ROCK = "#2F2A33"
SMOKE = "#E9E4DA"
FLAME = "#FFB43C"
NIGHT = "#10213A"

SEA_TILE = 320
FRAMES = 10
DIGIT_FONT = 'font-family="Averia Serif GWF" font-weight="bold"'


def crest(x, y, length, alpha):
    """A short curl of foam on a swell."""
    return (f'<path d="M{x - length:.1f} {y:.1f} q{length * 0.5:.1f} {-length * 0.22:.1f} {length:.1f} 0 '
            f'q{length * 0.5:.1f} {length * 0.22:.1f} {length:.1f} 0" fill="none" stroke="{FOAM}" '
            f'stroke-width="3.2" stroke-linecap="round" stroke-opacity="{alpha:.2f}"/>')


def sea_tile():
    """A square of open sea that repeats without a seam: everything near an edge is drawn again across it."""
    size = SEA_TILE
    chance = random.Random(11)
    shapes = ""
    for i in range(5):
        x, y, reach = chance.uniform(0, size), chance.uniform(0, size), chance.uniform(50, 110)
        shapes += (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{reach:.0f}" ry="{reach * 0.45:.0f}" '
                   f'fill="url(#{("pool", "bank")[i % 2]})"/>')
    for row in range(4):
        y = 30 + row * size / 4 + chance.uniform(-8, 8)
        step = size / 4
        shapes += (f'<path d="M{-step:.0f} {y:.0f} ' + " ".join(
            f"Q{x + step / 2:.0f} {y - 9:.0f} {x + step:.0f} {y:.0f}" for x in spread_steps(-step, size + step, step))
                   + f'" fill="none" stroke="{lit(WATER, 0.35)}" stroke-width="6" stroke-opacity=".3"/>')
    for _ in range(14):
        shapes += crest(chance.uniform(0, size), chance.uniform(0, size), chance.uniform(10, 22), chance.uniform(0.35, 0.8))
    for _ in range(10):
        x, y, r = chance.uniform(0, size), chance.uniform(0, size), chance.uniform(1.5, 3)
        shapes += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="{WHITE}" fill-opacity=".65"/>'
    body = (f'<radialGradient id="pool"><stop offset=".1" stop-color="{DEEP}" stop-opacity=".3"/>'
            f'<stop offset="1" stop-color="{DEEP}" stop-opacity="0"/></radialGradient>'
            f'<radialGradient id="bank"><stop offset=".1" stop-color="{SHALLOW}" stop-opacity=".35"/>'
            f'<stop offset="1" stop-color="{SHALLOW}" stop-opacity="0"/></radialGradient>'
            f'<rect width="{size}" height="{size}" fill="{WATER}"/>'
            f'<g id="s">{shapes}</g>')
    for dx in (-size, 0, size):
        for dy in (-size, 0, size):
            if dx or dy:
                body += f'<use xlink:href="#s" x="{dx}" y="{dy}"/>'
    return Picture("Battle", "sea_tile", size, size, body, density=0.6)


def spread_steps(start, stop, step):
    x = start
    while x < stop:
        yield x
        x += step


def shore_picture():
    width, height = 420, 300
    chance = random.Random(5)
    return Picture("Battle", "shore", width, height, shore(width, height, chance), density=1)


def reef_picture():
    width, height = 420, 320
    chance = random.Random(9)
    return Picture("Battle", "reef", width, height, rocks(width, height, chance), density=1)


def palm(x, y, height, lean):
    top_x, top_y = x + lean, y - height
    trunk = (f'<path d="M{x - 5} {y} Q{x + lean * 0.4:.0f} {y - height * 0.5:.0f} {top_x - 3:.0f} {top_y:.0f} '
             f'L{top_x + 3:.0f} {top_y:.0f} Q{x + lean * 0.4 + 8:.0f} {y - height * 0.5:.0f} {x + 5} {y}Z" '
             f'fill="#9A6A3A" stroke="{INK}" stroke-width="2"/>')
    leaves = ""
    for angle in (-160, -120, -70, -30, 10, 200):
        a = math.radians(angle)
        ex, ey = top_x + 46 * math.cos(a), top_y + 30 * math.sin(a) + 14
        mx, my = top_x + 26 * math.cos(a), top_y + 20 * math.sin(a) - 12
        leaves += (f'<path d="M{top_x:.0f} {top_y:.0f} Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f} Q{mx:.0f} {my + 12:.0f} '
                   f'{top_x:.0f} {top_y:.0f}Z" fill="{PALM}" stroke="{dim(PALM, 0.45)}" stroke-width="2"/>')
    return trunk + leaves


def shore(width, height, chance):
    """A sandbar with palms in the upper corner of the player's side, and a buoy."""
    sand = (f'<path d="M0 0 H330 Q300 70 220 110 Q120 160 40 230 Q10 250 0 260Z" fill="{FOAM}" fill-opacity=".8" '
            f'transform="translate(8 10)"/>'
            f'<path d="M0 0 H330 Q300 70 220 110 Q120 160 40 230 Q10 250 0 260Z" fill="{SAND}" '
            f'stroke="{dim(SAND, 0.35)}" stroke-width="3"/>')
    trees = palm(90, 120, 95, 18) + palm(170, 70, 80, -14) + palm(40, 190, 70, 22)
    buoy = (f'<ellipse cx="360" cy="{height - 30}" rx="26" ry="9" fill="{DEEP}" fill-opacity=".4"/>'
            f'<path d="M344 {height - 32} L352 {height - 80} H368 L376 {height - 32}Z" fill="{RED}" '
            f'stroke="{INK}" stroke-width="2.5"/><rect x="350" y="{height - 66}" width="20" height="9" fill="{WHITE}"/>')
    return sand + trees + buoy


def rocks(width, height, chance):
    """The pirates' reef: black stones with foam about them, and a wreck's mast."""
    body = ""
    for cx, cy, r in ((width - 120, 90, 70), (width - 230, 150, 44), (width - 60, 200, 52), (width - 300, 240, 36)):
        points = []
        for i in range(9):
            a = math.tau * i / 9
            reach = r * chance.uniform(0.75, 1.1)
            points.append(f"{cx + reach * math.cos(a):.0f},{cy + reach * 0.6 * math.sin(a):.0f}")
        body += (f'<ellipse cx="{cx}" cy="{cy + r * 0.35:.0f}" rx="{r * 1.25:.0f}" ry="{r * 0.5:.0f}" fill="{FOAM}" '
                 f'fill-opacity=".55"/>'
                 f'<polygon points="{" ".join(points)}" fill="{ROCK}" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M{cx - r * 0.5:.0f} {cy - r * 0.25:.0f} q{r * 0.3:.0f} {-r * 0.2:.0f} {r * 0.6:.0f} 0" '
                 f'fill="none" stroke="#5A5360" stroke-width="6" stroke-linecap="round"/>')
    mast_x = 90
    body += (f'<ellipse cx="{mast_x + 10}" cy="{height - 36}" rx="40" ry="10" fill="{FOAM}" fill-opacity=".6"/>'
             f'<path d="M{mast_x} {height - 40} L{mast_x + 30} {height - 190}" stroke="#6B4A2A" stroke-width="9" '
             f'stroke-linecap="round"/><path d="M{mast_x + 8} {height - 140} L{mast_x + 60} {height - 130}" '
             f'stroke="#6B4A2A" stroke-width="6"/>'
             f'<path d="M{mast_x + 30} {height - 188} l26 6 -4 12 -24 -4z" fill="{INK}"/>')
    return body


def bar(name, width, height, colour, frame):
    """An HP bar's track, or its fill, with a shine along the top."""
    radius = height / 2
    if frame:
        body = (f'<rect x="1.5" y="1.5" width="{width - 3}" height="{height - 3}" rx="{radius}" fill="{NIGHT}" '
                f'fill-opacity=".82" stroke="{colour}" stroke-width="3"/>')
    else:
        body = (f'<rect width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'
                f'<rect x="4" y="2" width="{width - 8}" height="{height * 0.38:.1f}" rx="{height * 0.19:.1f}" '
                f'fill="white" fill-opacity=".35"/>'
                f'<rect y="{height * 0.62:.1f}" width="{width}" height="{height * 0.38:.1f}" rx="{height * 0.19:.1f}" '
                f'fill="{dim(colour, 0.35)}" fill-opacity=".6"/>')
    return Picture("Battle", name, width, height, body, density=2)


def lettering(name, text, size, fill, stroke, width):
    """Bold words or digits with a thick outline and a drop, readable over any sea."""
    height = size * 1.25
    common = f'x="{width / 2}" y="{size * 0.98:.0f}" text-anchor="middle" font-size="{size}" {DIGIT_FONT}'
    body = (f'<text {common} fill="{INK}" fill-opacity=".55" transform="translate(3 5)">{text}</text>'
            f'<text {common} fill="none" stroke="{stroke}" stroke-width="{size * 0.16:.1f}" '
            f'stroke-linejoin="round">{text}</text>'
            f'<text {common} fill="{fill}">{text}</text>'
            f'<text {common} fill="{lit(fill, 0.5)}" clip-path="url(#top)">{text}</text>'
            f'<clipPath id="top"><rect width="{width}" height="{size * 0.55:.0f}"/></clipPath>')
    return Picture("Battle", name, width, height, body, density=2)


def digits():
    for digit in range(10):
        yield lettering(f"rrr_{digit}", digit, 64, "#FF5A3C", "#5A0F0A", 46)
        yield lettering(f"yyy_{digit}", digit, 56, "#7CE05A", "#1C4A14", 40)
    yield lettering("critical", "CRITICAL!", 46, GOLD, "#7A2A08", 300)
    yield lettering("miss", "MISS", 50, "#D8E6F0", NAVY, 160)


def puff(x, y, r, colour, alpha):
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colour}" fill-opacity="{alpha:.2f}" '
            f'stroke="{dim(colour, 0.4)}" stroke-width="2" stroke-opacity="{alpha * 0.6:.2f}"/>')


def cannon(frame):
    """A broadside towards the left: flashes at the gun ports, then smoke that rolls out and thins."""
    t = frame / FRAMES
    width, height = 360, 200
    body = ""
    ports = ((250, 120), (215, 132), (180, 122))
    for i, (x, y) in enumerate(ports):
        age = t - i * 0.08
        if age < 0:
            continue
        if age < 0.25:
            flash = 1 - age / 0.25
            body += (f'<path d="M{x} {y} l{-60 * flash - 20:.0f} {-14 * flash:.0f} l{10 * flash:.0f} {14 * flash:.0f} '
                     f'l{-40 * flash - 10:.0f} {4:.0f} l{40 * flash + 10:.0f} {8:.0f} l{-10 * flash:.0f} {12 * flash:.0f}Z" '
                     f'fill="{FLAME}" fill-opacity="{0.5 + 0.5 * flash:.2f}" stroke="{RED}" stroke-width="2"/>')
            body += puff(x - 10, y, 10 + 8 * flash, WHITE, 0.9 * flash)
        for k in range(4):
            drift = age * (140 + 30 * k)
            r = 12 + 26 * age + 5 * k
            body += puff(x - 30 - drift, y - 6 * k - 30 * age, r, SMOKE, max(0, 0.85 - 0.85 * age))
    return Picture("Battle", f"cannon_{frame}", width, height, body, pivot=(0.72, 0.4), density=1.5)


def explosion(frame):
    """A hit: a burst of fire, splinters of wood flung out, and smoke."""
    t = frame / FRAMES
    size = 260
    c = size / 2
    chance = random.Random(5)
    body = ""
    if t < 0.5:
        grow = t / 0.5
        points = []
        for i in range(16):
            a = math.tau * i / 16
            reach = (30 + 70 * grow) * (1 if i % 2 == 0 else 0.55)
            points.append(f"{c + reach * math.cos(a):.0f},{c + reach * math.sin(a):.0f}")
        body += (f'<polygon points="{" ".join(points)}" fill="{FLAME}" fill-opacity="{1 - grow * 0.7:.2f}" '
                 f'stroke="{RED}" stroke-width="4" stroke-opacity="{1 - grow:.2f}"/>'
                 f'<circle cx="{c}" cy="{c}" r="{24 + 30 * grow:.0f}" fill="{WHITE}" fill-opacity="{1 - grow:.2f}"/>')
    for i in range(10):
        a = chance.uniform(0, math.tau)
        speed = chance.uniform(60, 120)
        x, y = c + math.cos(a) * speed * t, c + math.sin(a) * speed * t + 60 * t * t
        body += (f'<rect x="{x - 6:.0f}" y="{y - 2:.0f}" width="12" height="5" fill="#8A5A2B" '
                 f'fill-opacity="{max(0, 1 - t):.2f}" transform="rotate({i * 37 + 200 * t:.0f} {x:.0f} {y:.0f})"/>')
    for k in range(5):
        a = math.tau * k / 5 + 0.4
        body += puff(c + math.cos(a) * 40 * t, c + math.sin(a) * 30 * t - 50 * t, 14 + 30 * t, "#6E6A66",
                     max(0, 0.75 * min(1, t * 3) - 0.7 * t))
    return Picture("Battle", f"fire_{frame}", size, size, body, density=1.5)


def sparkle(x, y, r, colour, alpha):
    return (f'<path d="M{x} {y - r} Q{x + r * 0.2:.1f} {y - r * 0.2:.1f} {x + r} {y} Q{x + r * 0.2:.1f} '
            f'{y + r * 0.2:.1f} {x} {y + r} Q{x - r * 0.2:.1f} {y + r * 0.2:.1f} {x - r} {y} Q{x - r * 0.2:.1f} '
            f'{y - r * 0.2:.1f} {x} {y - r}Z" fill="{colour}" fill-opacity="{alpha:.2f}"/>')


def rising(name, frame, colour, mark):
    """A glow about the ship and marks that rise from it: crosses for a heal, arrows or shields for the buffs."""
    t = frame / FRAMES
    width, height = 300, 300
    pulse = 0.5 + 0.5 * math.sin(math.tau * t)
    body = (f'<radialGradient id="glow"><stop offset=".2" stop-color="{colour}" stop-opacity="{0.25 + 0.2 * pulse:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="150" cy="175" rx="140" ry="95" fill="url(#glow)"/>'
            f'<ellipse cx="150" cy="215" rx="{110 + 20 * t:.0f}" ry="{30 + 6 * t:.0f}" fill="none" stroke="{colour}" '
            f'stroke-width="5" stroke-opacity="{1 - t:.2f}"/>')
    chance = random.Random(name)
    for i in range(7):
        start = chance.uniform(0, 1)
        age = (t + start) % 1
        x, y = chance.uniform(50, 250), 230 - 190 * age
        alpha = math.sin(math.pi * age)
        body += mark(x, y, 10 + 6 * (1 - age), alpha)
        body += sparkle(chance.uniform(40, 260), 240 - 200 * ((t + start + 0.5) % 1), 7, WHITE, alpha)
    return Picture("Battle", f"{name}_{frame}", width, height, body, density=1.5)


def cross(x, y, r, alpha):
    w = r * 0.42
    return (f'<path d="M{x - w:.1f} {y - r:.1f}h{2 * w:.1f}v{r - w:.1f}h{r - w:.1f}v{2 * w:.1f}h{-(r - w):.1f}'
            f'v{r - w:.1f}h{-2 * w:.1f}v{-(r - w):.1f}h{-(r - w):.1f}v{-2 * w:.1f}h{r - w:.1f}Z" fill="{GREEN}" '
            f'fill-opacity="{alpha:.2f}" stroke="{WHITE}" stroke-width="2.5" stroke-opacity="{alpha:.2f}"/>')


def arrow(x, y, r, alpha):
    return (f'<path d="M{x:.1f} {y - r:.1f} l{r:.1f} {r:.1f} h{-r * 0.5:.1f} v{r:.1f} h{-r:.1f} v{-r:.1f} '
            f'h{-r * 0.5:.1f}Z" fill="{CORAL}" fill-opacity="{alpha:.2f}" stroke="{WHITE}" stroke-width="2.5" '
            f'stroke-opacity="{alpha:.2f}"/>')


def shield(x, y, r, alpha):
    return (f'<path d="M{x:.1f} {y - r:.1f} L{x + r:.1f} {y - r * 0.6:.1f} Q{x + r:.1f} {y + r * 0.5:.1f} {x:.1f} '
            f'{y + r:.1f} Q{x - r:.1f} {y + r * 0.5:.1f} {x - r:.1f} {y - r * 0.6:.1f}Z" fill="#4FB0E8" '
            f'fill-opacity="{alpha:.2f}" stroke="{WHITE}" stroke-width="2.5" stroke-opacity="{alpha:.2f}"/>')


def versus():
    """Two crossed sabres behind a shield, with the letters over it."""
    width, height = 560, 420
    blade = (f'<path d="M-12 -190 L12 -190 L14 120 L0 150 L-14 120Z" fill="{lit(WHITE, 0)}" stroke="{INK}" '
             f'stroke-width="5"/><rect x="-52" y="118" width="104" height="20" rx="8" fill="{BRASS}" stroke="{INK}" '
             f'stroke-width="5"/><rect x="-12" y="138" width="24" height="60" rx="6" fill="#6B3A1E" stroke="{INK}" '
             f'stroke-width="5"/>')
    body = (f'<g transform="translate(280 215) rotate(-38)">{blade}</g>'
            f'<g transform="translate(280 215) rotate(38)">{blade}</g>'
            f'<path d="M280 60 L420 110 Q420 300 280 380 Q140 300 140 110Z" fill="{NAVY}" stroke="{BRASS}" '
            f'stroke-width="12"/><path d="M280 84 L398 126 Q396 290 280 352 Q164 290 162 126Z" fill="none" '
            f'stroke="{GOLD}" stroke-width="3" stroke-opacity=".7"/>')
    common = f'x="280" y="262" text-anchor="middle" font-size="150" {DIGIT_FONT}'
    body += (f'<text {common} fill="none" stroke="#5A0F0A" stroke-width="22" stroke-linejoin="round">VS</text>'
             f'<text {common} fill="{RED}">VS</text>')
    return Picture("Battle", "vs", width, height, body, density=2)


def banner(name, colour, emblem):
    """The ribbon of the result popups, with the emblem of a victory or a defeat."""
    width, height = 520, 150
    body = (f'<path d="M20 60 H110 V120 H20 L50 90Z" fill="{dim(colour, 0.3)}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M500 60 H410 V120 H500 L470 90Z" fill="{dim(colour, 0.3)}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="80" y="40" width="360" height="70" rx="10" fill="{colour}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="92" y="50" width="336" height="12" rx="6" fill="white" fill-opacity=".3"/>'
            + emblem)
    return Picture("Battle", name, width, height, body, density=2)


def icon_cannon():
    body = (f'<ellipse cx="60" cy="96" rx="50" ry="10" fill="{INK}" fill-opacity=".3"/>'
            f'<path d="M18 58 L86 36 Q104 32 106 48 Q108 62 92 66 L26 84Z" fill="#3C3F46" stroke="{INK}" '
            f'stroke-width="5"/><circle cx="40" cy="78" r="16" fill="#8A5A2B" stroke="{INK}" stroke-width="5"/>'
            f'<circle cx="40" cy="78" r="5" fill="{INK}"/>'
            f'<circle cx="104" cy="28" r="12" fill="{SMOKE}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="114" cy="16" r="8" fill="{SMOKE}" stroke="{INK}" stroke-width="3"/>')
    return Picture("Battle", "icon_cannon", 128, 110, body, density=2)


def pictures():
    yield sea_tile()
    yield shore_picture()
    yield reef_picture()
    yield bar("battle_5", 260, 34, RED, True)
    yield bar("battle_6", 260, 34, GREEN, True)
    yield bar("battle_7", 248, 24, "#E04A3A", False)
    yield bar("battle_8", 248, 24, "#6CCB4A", False)
    yield from digits()
    yield versus()
    yield icon_cannon()
    laurel = "".join(sparkle(260 + dx, 75 + dy, 14, GOLD, 1) for dx, dy in ((-150, -40), (150, -40), (0, -58)))
    yield banner("win", GREEN, laurel + f'<circle cx="260" cy="75" r="44" fill="{GOLD}" stroke="{INK}" stroke-width="5"/>'
                 + sparkle(260, 75, 26, WHITE, 1))
    skull = (f'<circle cx="260" cy="72" r="42" fill="{PARCHMENT}" stroke="{INK}" stroke-width="5"/>'
             f'<circle cx="246" cy="68" r="9" fill="{INK}"/><circle cx="274" cy="68" r="9" fill="{INK}"/>'
             f'<path d="M248 94 h24" stroke="{INK}" stroke-width="5"/>')
    yield banner("lose", "#8A5A5A", skull)
    for frame in range(FRAMES):
        yield cannon(frame)
        yield explosion(frame)
        yield rising("heal", frame, "#7CE05A", cross)
        yield rising("buf_atk", frame, CORAL, arrow)
        yield rising("buf_hp", frame, "#4FB0E8", shield)
