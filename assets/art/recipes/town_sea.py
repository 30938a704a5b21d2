"""The lagoon: its colour, its wavelets, and what drifts over it."""

import random
from dataclasses import replace

from kit.iso.everything import *
from kit.picture import Picture

SEA_SIZE = (2200, 1400)
WAVE_KINDS, WAVE_FRAMES = 3, 8


def sea():
    """Turquoise that fades out, over the deep blue that the camera clears to."""
    width, height = SEA_SIZE
    stops = "".join(f'<stop offset="{at}" stop-color="{WATER}" stop-opacity="{alpha}"/>'
                    for at, alpha in ((0.4, 1), (0.55, 0.82), (0.8, 0.28), (0.92, 0.07), (1, 0)))
    body = f'<radialGradient id="sea">{stops}</radialGradient>'
    body += f'<rect width="{width}" height="{height}" fill="url(#sea)"/>'
    for name, colour in (("bank", SHALLOW), ("pool", DEEP)):
        body += (f'<radialGradient id="{name}"><stop offset=".2" stop-color="{colour}" stop-opacity=".24"/>'
                 f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    chance = random.Random(4)
    for i in range(60):
        x, y, reach = chance.uniform(0.18, 0.82) * width, chance.uniform(0.18, 0.82) * height, chance.uniform(70, 170)
        body += (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{reach:.0f}" ry="{reach * 0.4:.0f}" '
                 f'fill="url(#{("bank", "pool")[i % 2]})"/>')
    return Picture("MapTile", "sea", width, height, body, density=0.125)


def wavelets(s, t):
    """A few crests that swell and sink in turn."""
    for i in range(4):
        age = (t + i / 4) % 1
        p = s.card().moved(s.random.uniform(-30, 30) + 5 * age, (i - 1.5) * 9 + s.random.uniform(-2, 2))
        length, strength = s.random.uniform(6, 12) * (0.6 + 0.4 * pulse(age)), pulse(age)
        crest = [(k * length, -1.4 * abs(math.sin(k * math.pi))) for k in spread(-1, 1, 11)]
        p.oval(1, -2.6, length * 1.2, 1.5, DEEP, 0, 0.03 + 0.16 * strength)
        p.line(crest, FOAM, 0.9, alpha=0.05 + 0.55 * strength)
        if i == 1:
            emblems.star(p.moved(length + 5, 3), 0.1 + 3 * strength ** 3, WHITE)


def gulls(s):
    for x in range(0, 42, 14):
        y, flap = s.random.uniform(-10, 10), s.random.uniform(0.3, 1)
        s.card().oval(x + 8, y - 30, 4, 1, NAVY, 0, 0.15)
        gull(s.card(scale=1.2).moved(x, y), flap)


def mirrored(picture):
    """The kit's boats head to the right, and the drift is to the left."""
    body = f'<g transform="matrix(-1 0 0 1 {picture.width} 0)">{picture.body}</g>'
    return replace(picture, body=body, pivot=(1 - picture.pivot[0], picture.pivot[1]))


def pictures():
    yield sea()
    for kind in range(WAVE_KINDS):
        for frame in range(WAVE_FRAMES):
            s = Sketch(kind)
            wavelets(s, frame / WAVE_FRAMES)
            yield s.picture("MapTile", f"wave_{kind}_{frame}")
    drifters = (gulls, gulls, lambda s: sailing_boat(s, 0, 0), lambda s: sailing_boat(s, 0, 0, RED, WHITE, BLUE))
    for number, draw in enumerate(drifters):
        s = Sketch(number)
        draw(s)
        yield mirrored(s.picture("MapTile", f"drift_{number}"))
