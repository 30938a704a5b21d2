"""Turns one picture into pixels that are fit for filtered sampling."""

import io
import math
from dataclasses import dataclass

import cairo
import gi
import numpy as np

gi.require_version("Rsvg", "2.0")
from gi.repository import GLib, Rsvg  # noqa: E402

from . import BakeError  # noqa: E402

BLEED_PIXELS = 2
SOLID_ALPHA = 140  # Fainter pixels, such as ground shadows, do not take touches.
OUTLINE_TOLERANCE = 3  # pixels


@dataclass
class Raster:
    """Straight-alpha RGBA pixels, with the place they cover and their outline in units from the bottom left."""

    pixels: np.ndarray
    trim: np.ndarray
    outline: np.ndarray

    def to_bytes(self):
        buffer = io.BytesIO()
        np.savez_compressed(buffer, **vars(self))
        return buffer.getvalue()

    @staticmethod
    def from_bytes(data):
        return Raster(**np.load(io.BytesIO(data)))


def fault(picture, message):
    """An error about one picture, which names the recipe that drew it."""
    where = f"{picture.recipe}: " if picture.recipe else ""
    return BakeError(f"{where}error: {picture.atlas}/{picture.name} {message}")


def rasterise(picture, whole):
    """The picture's pixels: all of them if it is to stay whole, or else those about what it draws."""
    pixels = render(picture)
    if not pixels[..., 3].any():
        raise fault(picture, "draws nothing that can be seen")
    height, width = pixels.shape[:2]
    left, top, right, bottom = (0, 0, width, height) if whole else visible_bounds(pixels[..., 3])
    unit = np.array([picture.width / width, picture.height / height])
    points = trace(pixels[..., 3]) if picture.pickable else []
    return Raster(
        bleed(pixels[top:bottom, left:right]),
        np.array([left, height - bottom, right - left, bottom - top]) * np.tile(unit, 2),
        np.array([(x, height - y) for x, y in points]).reshape(-1, 2) * unit,
    )


def render(picture):
    width, height = (max(1, math.ceil(side * picture.density - 1e-6)) for side in (picture.width, picture.height))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    context.scale(width / picture.width, height / picture.height)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = picture.width, picture.height
    try:
        Rsvg.Handle.new_from_data(picture.svg().encode()).render_document(context, viewport)
    except GLib.Error as error:
        raise fault(picture, f"is not valid SVG: {error.message}") from None
    surface.flush()

    words = np.frombuffer(surface.get_data(), np.uint32).reshape(height, width)
    alpha = words >> 24
    colours = [((words >> shift & 255) * 255 + alpha // 2) // np.maximum(alpha, 1) for shift in (16, 8, 0)]
    return np.minimum(np.dstack([*colours, alpha]), 255).astype(np.uint8)


def visible_bounds(alpha):
    """Left, top, right and bottom of what is drawn, with one clear pixel around it for the edge to fade into."""
    rows, columns = np.flatnonzero(alpha.any(axis=1)), np.flatnonzero(alpha.any(axis=0))
    height, width = alpha.shape
    return max(columns[0] - 1, 0), max(rows[0] - 1, 0), min(columns[-1] + 2, width), min(rows[-1] + 2, height)


def bleed(pixels):
    """Spreads colour into the clear pixels nearby, so that filtering brings no dark fringe."""
    pixels = pixels.copy()
    weight = pixels[..., 3:].astype(np.float32)
    height, width = weight.shape[:2]
    for _ in range(BLEED_PIXELS):
        padded = np.pad(np.dstack([pixels[..., :3] * weight, weight]), ((1, 1), (1, 1), (0, 0)))
        across = padded[:, :width] + padded[:, 1:-1] + padded[:, 2:]
        around = across[:height] + across[1:-1] + across[2:]
        reached = (weight[..., 0] == 0) & (around[..., 3] > 0)
        pixels[reached, :3] = np.rint(around[reached, :3] / around[reached, 3:])
        weight[reached] = 1
    return pixels


def trace(alpha):
    """One anticlockwise polygon through the foot and the top of each column, which also joins detached pieces."""
    solid = alpha >= min(SOLID_ALPHA, alpha.max())
    columns = np.flatnonzero(solid.any(axis=0))
    tops = solid.argmax(axis=0)[columns]
    feet = len(solid) - solid[::-1].argmax(axis=0)[columns]
    middles = columns + 0.5
    return simplify(np.column_stack([middles, feet])) + simplify(np.column_stack([middles, tops]))[::-1]


def simplify(points):
    """Douglas-Peucker."""
    first, last = points[0], points[-1]
    if len(points) > 2:
        (dx, dy), offsets = last - first, points - first
        distances = np.abs(offsets[:, 0] * dy - offsets[:, 1] * dx) / math.hypot(dx, dy)
        farthest = distances.argmax()
        if distances[farthest] > OUTLINE_TOLERANCE:
            return simplify(points[: farthest + 1])[:-1] + simplify(points[farthest:])
    return [tuple(first), tuple(last)]
