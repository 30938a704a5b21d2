"""The drawing surface.

Space has three axes: u runs to the lower right of the screen, v to the lower left and z up. A town cell is 20 by 20.
Things are painted in the order they are drawn, so a recipe works from the back to the front.
"""

import math
import random
from contextlib import contextmanager

from ..picture import Picture
from .colours import FRONT, LIT, SHADED, SHADOW, outline, tone

CELL = 20
OUTLINE = 0.65
SHADOW_FALL = (0.42, -0.08)  # where a point's shadow lands, for each unit of its height


def ring(x, y, rx, ry=None, start=0, end=360, steps=None):
    """Points of an ellipse, or of its arc between two angles in degrees."""
    ry = rx if ry is None else ry
    steps = steps or max(8, min(36, int(6 + 2 * max(rx, ry))))
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + rx * math.cos(a), y + ry * math.sin(a)) for a in angles]


def lerp(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def spread(first, last, count):
    """Evenly spaced values, both ends included."""
    return [first + (last - first) * i / (count - 1) for i in range(count)] if count > 1 else [(first + last) / 2]


def rounded(points, closed=True):
    """Cuts the corners of a polygon or a line until it is a curve."""
    for _ in range(2):
        pairs = zip(points, points[1:] + points[:1] if closed else points[1:])
        cut = [lerp(a, b, share) for a, b in pairs for share in (0.25, 0.75)]
        points = cut if closed else [points[0], *cut, points[-1]]
    return points


def convex_hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def _path(points):
    return "M" + " ".join("%.2f %.2f" % point for point in points)


class Plane:
    """A flat surface to draw on, with x to the right and y up, lit as one."""

    def __init__(self, sketch, origin, x_axis, y_axis, light=FRONT):
        self.sketch, self.origin, self.x_axis, self.y_axis, self.light = sketch, origin, x_axis, y_axis, light

    def point(self, x, y):
        return tuple(o + a * x + b * y for o, a, b in zip(self.origin, self.x_axis, self.y_axis))

    def moved(self, x, y, scale=1, turn=0, flip=False):
        """The same surface with another origin, turned anticlockwise by degrees."""
        cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
        axes = list(zip(self.x_axis, self.y_axis))
        x_axis = tuple((a * cos + b * sin) * (-1 if flip else 1) for a, b in axes)
        return Plane(self.sketch, self.point(x, y), x_axis, tuple(b * cos - a * sin for a, b in axes), self.light)

    def _project(self, points):
        (ox, oy), (ax, ay) = self.sketch.project(self.origin), self.sketch.project(self.point(1, 0))
        bx, by = self.sketch.project(self.point(0, 1))
        return [(ox + (ax - ox) * x + (bx - ox) * y, oy + (ay - oy) * x + (by - oy) * y) for x, y in points]

    def poly(self, points, colour, edge=OUTLINE, alpha=1):
        self.sketch.fill(self._project(points), tone(colour, self.light), edge, alpha)

    def blob(self, points, colour, edge=OUTLINE, alpha=1):
        self.poly(rounded(points), colour, edge, alpha)

    def rect(self, x, y, width, height, colour, edge=OUTLINE, alpha=1):
        self.poly([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], colour, edge, alpha)

    def oval(self, x, y, rx, ry, colour, edge=OUTLINE, alpha=1):
        self.poly(ring(x, y, rx, ry), colour, edge, alpha)

    def dot(self, x, y, radius, colour, edge=0, alpha=1):
        self.oval(x, y, radius, radius, colour, edge, alpha)

    def line(self, points, colour, width=0.6, edge=0, alpha=1):
        """A stroke whose width follows the surface's scale."""
        scale = math.hypot(*self.y_axis)
        self.sketch.stroke(self._project(points), tone(colour, self.light), width * scale, edge, alpha)

    def curve(self, points, colour, width=0.6, edge=0, alpha=1):
        self.line(rounded(points, closed=False), colour, width, edge, alpha)

    def ball(self, x, y, radius, colour, edge=0.45):
        self.dot(x, y, radius, tone(colour, -0.8), edge)
        self.dot(x - radius * 0.14, y + radius * 0.14, radius * 0.76, colour)
        self.dot(x - radius * 0.35, y + radius * 0.38, radius * 0.26, tone(colour, 1.8))

    def puffs(self, discs, colour, edge=OUTLINE):
        """Discs (x, y, radius) under one outline, each lit from the upper left: foliage, wool, clouds."""
        for x, y, radius in discs if edge else ():
            self.dot(x, y, radius, colour, edge * 2)
        for x, y, radius in discs:
            self.dot(x, y, radius, tone(colour, -0.9))
        for x, y, radius in discs:
            self.dot(x - radius * 0.14, y + radius * 0.2, radius * 0.76, colour)
        for x, y, radius in discs[len(discs) // 3:]:
            self.oval(x - radius * 0.3, y + radius * 0.45, radius * 0.42, radius * 0.32, tone(colour, 1.0), 0)


class Sketch:
    """Collects the shapes of one picture in three layers: the ground, the shadows on it, and what stands on it."""

    def __init__(self, seed=0, scale=1):
        self.random = random.Random(seed)
        self._scale, self._origin = scale, (0, 0, 0)
        self._ground, self._shadows, self._standing = [], [], []
        self._layer = self._standing
        self._bounds = [math.inf, math.inf, -math.inf, -math.inf]

    @contextmanager
    def at(self, u, v, z=0, scale=1):
        """Draws with the origin moved and lengths scaled."""
        saved = self._origin, self._scale
        self._origin, self._scale = self._placed((u, v, z)), self._scale * scale
        yield
        self._origin, self._scale = saved

    @contextmanager
    def on_ground(self):
        """Draws under the shadows."""
        saved, self._layer = self._layer, self._ground
        yield
        self._layer = saved

    def _placed(self, point):
        return tuple(o + p * self._scale for o, p in zip(self._origin, point))

    def project(self, point):
        u, v, z = self._placed(point)
        return u - v, (u + v) / 2 - z

    def left(self, u, v, z=0):
        """An upright surface that faces the lower left."""
        return Plane(self, (u, v, z), (1, 0, 0), (0, 0, 1), FRONT)

    def right(self, u, v, z=0):
        """An upright surface that faces the lower right."""
        return Plane(self, (u, v, z), (0, -1, 0), (0, 0, 1), SHADED)

    def floor(self, u=0, v=0, z=0):
        """A level surface whose x and y are u and v."""
        return Plane(self, (u, v, z), (1, 0, 0), (0, 1, 0), FRONT)

    def card(self, u=0, v=0, z=0, scale=1, flip=False):
        """An upright surface that faces the viewer."""
        return Plane(self, (u, v, z), (0.5, -0.5, 0), (0, 0, 1)).moved(0, 0, scale, flip=flip)

    def _cover(self, points, margin):
        xs, ys = zip(*points)
        left, top, right, bottom = self._bounds
        self._bounds = [min(left, min(xs) - margin), min(top, min(ys) - margin),
                        max(right, max(xs) + margin), max(bottom, max(ys) + margin)]

    def fill(self, points, colour, edge=OUTLINE, alpha=1, edge_colour=None):
        """A polygon of screen points."""
        self._cover(points, edge)
        style = f' stroke="{edge_colour or outline(colour)}" stroke-width="{edge:.2f}"' if edge else ""
        if alpha < 1:
            style += f' {"opacity" if edge else "fill-opacity"}="{alpha:.2f}"'
        self._layer.append(f'<path d="{_path(points)}Z" fill="{colour}"{style}/>')

    def stroke(self, points, colour, width, edge=0, alpha=1):
        """A line through screen points."""
        width *= self._scale
        self._cover(points, width / 2 + edge)
        fade = f' stroke-opacity="{alpha:.2f}"' if alpha < 1 else ""
        for paint, size in [(outline(colour), width + 2 * edge)] * bool(edge) + [(colour, width)]:
            self._layer.append(
                f'<path d="{_path(points)}" fill="none" stroke="{paint}" stroke-width="{size:.2f}"{fade}/>')

    def face(self, points, colour, light=LIT, edge=OUTLINE, alpha=1):
        self.fill([self.project(p) for p in points], tone(colour, light), edge, alpha)

    def line(self, points, colour, width=0.6, edge=0, alpha=1):
        self.stroke([self.project(p) for p in points], colour, width, edge, alpha)

    def beam(self, start, end, colour, width=1.6):
        self.line([start, end], colour, width, 0.5)

    def shadow(self, points):
        """The shadow that a convex body with these corners throws on the ground."""
        fallen = [(u + z * SHADOW_FALL[0], v + z * SHADOW_FALL[1], 0) for u, v, z in points]
        hull = convex_hull([self.project(p) for p in fallen])
        self._cover(hull, 1)
        self._shadows.append(f'<path d="{_path(hull)}Z"/>')

    def round_shadow(self, u, v, radius, height=0):
        self.shadow([(x, y, z) for x, y in ring(u, v, radius, steps=12) for z in (0, height)])

    def svg(self):
        """The drawing as one SVG element, with the origin of space at (0, 0)."""
        shadows = "".join(self._shadows)
        if shadows:
            shadows = (f'<g fill="{SHADOW}" opacity=".07" stroke="{SHADOW}" stroke-width="2">{shadows}</g>'
                       f'<g fill="{SHADOW}" opacity=".17">{shadows}</g>')
        return ('<g stroke-linejoin="round" stroke-linecap="round">'
                f'{"".join(self._ground)}{shadows}{"".join(self._standing)}</g>')

    def height_middle(self):
        """How far above the origin the middle of the drawing lies, y up."""
        return -(self._bounds[1] + self._bounds[3]) / 2

    def picture(self, atlas, name, offset=(0, 0), **options):
        """The drawing as a sprite which, placed `offset` (y up) from a point, has its origin on that point."""
        left, top = (math.floor(edge) - 1 for edge in self._bounds[:2])
        right, bottom = (math.ceil(edge) + 1 for edge in self._bounds[2:])
        width, height = right - left, bottom - top
        pivot = ((offset[0] - left) / width, (bottom + offset[1]) / height)
        body = f'<g transform="translate({-left} {-top})">{self.svg()}</g>'
        return Picture(atlas, str(name), width, height, body, pivot, **options)
