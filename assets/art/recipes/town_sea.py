"""The lagoon: its colour, its wavelets, and what drifts over it."""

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
    body = f'<radialGradient id="sea">{stops}</radialGradient><rect width="{width}" height="{height}" fill="url(#sea)"/>'
    return Picture("MapTile", "sea", width, height, body, density=0.125)


def wavelets(s, t):
    """A few crests that swell and sink in turn."""
    for i in range(3):
        age = (t + i / 3) % 1
        p = s.card().moved(s.random.uniform(-22, 22) + 5 * age, (i - 1) * 9 + s.random.uniform(-2, 2))
        length, strength = s.random.uniform(5, 9) * (0.6 + 0.4 * pulse(age)), pulse(age)
        crest = [(k * length, 1.1 * abs(math.sin(k * math.pi)) * -1) for k in spread(-1, 1, 11)]
        p.oval(1, -2.6, length * 1.2, 1.5, DEEP, 0, 0.03 + 0.16 * strength)
        p.line(crest, FOAM, 0.9, alpha=0.05 + 0.55 * strength)


def gulls(s):
    for x, y, flap in ((0, 0, 0.9), (16, 7, 0.4), (24, -6, 0.7)):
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
