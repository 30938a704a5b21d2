"""Front-on drawing for icons and interface art: outlines as path data, and paints that shade them."""

import math
import zlib

from .picture import Picture

INK = "#3B2A1A"
PARCHMENT = "#FBF1DA"
NAVY = "#1E3A5F"
BRASS = "#D9A441"
GOLD = "#F7C33F"
WHITE = "#FFFDF6"
CREAM = "#F4E3C1"
SAND = "#E9C88A"
WOOD = "#B9793F"
BARK = "#7A4A28"
TERRACOTTA = "#C8553D"
CORAL = "#EE6A55"
RED = "#D8383A"
ORANGE = "#F39A35"
PINK = "#F49AB0"
PURPLE = "#8A56B0"
BLUE = "#3A82C8"
LAGOON = "#3FB6C6"
ICE = "#BDEAF0"
GREEN = "#5BAE46"
GRASS = "#9CCB5E"
SILVER = "#CBD5DE"
IRON = "#6D7B8A"


def mix(first, second, share):
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def lit(colour, share=0.3):
    return mix(colour, "#FFFBE8", share)


def dim(colour, share=0.3):
    return mix(colour, "#3A1C2A", share)


# Outlines. Each is SVG path data, so that several join with "+".


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 1 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 1 {-2 * rx:g} 0Z"


def box(x, y, width, height, radius=0):
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    arc = f"a{r:g} {r:g} 0 0 1"
    return (
        f"M{x + r:g} {y:g}h{across:g}{arc} {r:g} {r:g}v{down:g}{arc} {-r:g} {r:g}"
        f"h{-across:g}{arc} {-r:g} {-r:g}v{-down:g}{arc} {r:g} {-r:g}Z"
    )


def polar(x, y, radius, degrees):
    """The point at an angle clockwise from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 2), round(y - radius * math.cos(angle), 2)


def polygon(points):
    return "M" + "L".join(f"{x:g} {y:g}" for x, y in points) + "Z"


def star(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))


def scallop(x, y, radius, lobes, bulge=0.6):
    """A ring of round lobes: a cloud, a blossom, a seal."""
    corners = [polar(x, y, radius, (i + 0.5) * 360 / lobes) for i in range(lobes + 1)]
    arc = round(math.dist(corners[0], corners[1]) * bulge, 2)
    return "M{} {}".format(*corners[0]) + "".join(f"A{arc} {arc} 0 0 1 {a} {b}" for a, b in corners[1:]) + "Z"


# Paints. Each gives SVG elements.


def name_for(*values):
    return f"n{zlib.crc32(repr(values).encode()):x}"


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}" fill-rule="evenodd"/>'


def line(path, colour=INK, width=2, opacity=1, dash="none"):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        f'stroke-dasharray="{dash}" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def graded(path, *colours):
    """Filled with the colours from top to bottom."""
    name = name_for(colours)
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):g}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + fill(path, f"url(#{name})")


def glow(path, colour, opacity=1):
    """Filled with a colour that fades from the middle outwards."""
    name = name_for(colour)
    stops = "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{alpha}"/>'
        for offset, alpha in ((0, 1), (0.5, 0.5), (1, 0))
    )
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(path, f"url(#{name})", opacity)


def within(path, *parts):
    name = name_for(path)
    clip = f'<clipPath id="{name}"><path d="{path}" clip-rule="evenodd"/></clipPath>'
    return f'{clip}<g clip-path="url(#{name})">{"".join(parts)}</g>'


def at(x, y, *parts, scale=1, turn=0, mirror=False):
    across = -scale if mirror else scale
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({across:g} {scale:g})">{"".join(parts)}</g>'


def put(x, y, scale, *parts, turn=0, mirror=False):
    """Places a drawing made on the 100 x 100 icon grid by its middle."""
    return at(x, y, at(-50, -50, *parts), scale=scale, turn=turn, mirror=mirror)


def paired(*parts):
    """A drawing on the icon grid together with its mirror image."""
    return "".join(parts) + put(50, 50, 1, *parts, mirror=True)


def around(x, y, count, *parts, start=0):
    return "".join(at(x, y, *parts, turn=start + i * 360 / count) for i in range(count))


def blurred(amount, *parts):
    name = name_for("blur", amount)
    blur = f'<filter id="{name}" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{amount}"/></filter>'
    return f'{blur}<g filter="url(#{name})">{"".join(parts)}</g>'


def rim(path, dx, dy, colour, opacity):
    """What lies outside the shifted outline; clipped to the outline, a crescent along one side of it."""
    return at(dx, dy, fill("M-999-999H2999V2999H-999Z" + path, colour, opacity))


def solid(path, colour, *markings, depth=4, edge=1.8):
    """A body in three tones, lit from the upper left and outlined. The markings are painted on it."""
    shade = rim(path, -0.8 * depth, -depth, dim(colour, 0.75), 0.26)
    shine = rim(path, 0.5 * depth, 0.65 * depth, "#FFFFFF", 0.36)
    body = graded(path, lit(colour, 0.16), colour) + within(path, *markings, shade, shine)
    return body + line(path, dim(colour, 0.68), edge)


def rod(path, colour, width=5):
    """An outlined stroke: a handle, a rope, a stem."""
    shine = at(-width / 7, -width / 7, line(path, lit(colour, 0.5), width / 3, 0.7))
    return line(path, dim(colour, 0.68), width + 3.2) + line(path, colour, width) + shine


def gleam(path, width=3):
    return line(path, "#FFFFFF", width, 0.75)


def dots(colour, radius, *coordinates):
    return "".join(fill(oval(x, y, radius), colour) for x, y in zip(coordinates[::2], coordinates[1::2]))


def balls(colour, radius, *coordinates):
    return "".join(
        solid(oval(x, y, radius), colour, depth=radius / 3.5, edge=1.4)
        + fill(oval(x - radius / 3, y - radius / 3, radius / 4.5), "#FFFFFF", 0.7)
        for x, y in zip(coordinates[::2], coordinates[1::2])
    )


def sparkle(x, y, size, colour="#FFFFFF"):
    return at(x, y, fill("M0-1Q.14-.14 1 0Q.14.14 0 1Q-.14.14-1 0Q-.14-.14 0-1Z", colour), scale=size)


def letters(x, y, size, text, colour, family="Averia Serif GWF"):
    style = f'font-family="{family}" font-weight="bold" font-size="{size}" text-anchor="middle"'
    return f'<text x="{x}" y="{y}" {style} fill="{colour}">{text}</text>'


STICKER = (
    '<filter id="sticker" filterUnits="userSpaceOnUse" x="-10" y="-10" width="120" height="120">'
    '<feGaussianBlur in="SourceAlpha" stdDeviation="1.1"/>'
    '<feComponentTransfer result="grown"><feFuncA type="linear" slope="9" intercept="-0.5"/></feComponentTransfer>'
    f'<feFlood flood-color="{INK}"/><feComposite in2="grown" operator="in" result="edge"/>'
    '<feOffset dx="0.6" dy="1.6"/><feGaussianBlur stdDeviation="0.8"/>'
    '<feComponentTransfer result="shadow"><feFuncA type="linear" slope="0.35"/></feComponentTransfer>'
    '<feMerge><feMergeNode in="shadow"/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
)


def icon(atlas, name, drawing, size=96, pixels=128):
    """The sprite of a drawing on the 100 x 100 grid, with the dark edge that keeps it legible on any ground."""
    body = at(0, 0, put(50, 49.5, 0.96, STICKER, f'<g filter="url(#sticker)">{drawing}</g>'), scale=size / 100)
    return Picture(atlas, name, size, size, body, density=pixels / size)
