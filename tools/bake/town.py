"""Lays the town's pictures out as the game does, for checking by eye: on their footprints, or as a whole land."""

import argparse
import random
import sys

from PIL import Image, ImageDraw

from .art import ART, pictures
from .raster import render

sys.path.insert(0, str(ART))
from kit.iso import layout  # noqa: E402
from kit.tables import rows  # noqa: E402

PIXELS_PER_UNIT = 2
DEEP_WATER, GRASS = "#1F7FA3", "#9CCB5E"
STAGES = {  # the footprint's side and the picture of each level
    "ImgStoragePos": [(4, "save1")] * 3 + [(4, "save2")] * 3 + [(5, "save3")] * 6,
    "ImgExchangePos": [(4, "6_2_1")] * 2 + [(8, "6_2_2")] * 2 + [(8, "6_2_3")],
}


class Canvas:
    """A rectangle of the world, y up."""

    def __init__(self, left, top, width, height, colour):
        self.left, self.top = left, top
        self.image = Image.new("RGBA", (width * PIXELS_PER_UNIT, height * PIXELS_PER_UNIT), colour)
        self.sprites = {(picture.atlas, picture.name): picture for picture in pictures("town_*")}
        self.rendered = {}

    def pixel(self, x, y):
        return round((x - self.left) * PIXELS_PER_UNIT), round((self.top - y) * PIXELS_PER_UNIT)

    def put(self, atlas, name, x, y, scale=1, mirrored=False):
        picture = self.sprites[atlas, name]
        if (atlas, name) not in self.rendered:
            self.rendered[atlas, name] = Image.fromarray(render(picture))
        width, height = picture.width * scale, picture.height * scale
        image = self.rendered[atlas, name].resize([round(side * PIXELS_PER_UNIT) for side in (width, height)])
        pivot_x, pivot_y = picture.pivot
        if mirrored:
            image, pivot_x = image.transpose(Image.FLIP_LEFT_RIGHT), 1 - pivot_x
        left, top = self.pixel(x - width * pivot_x, y + height * (1 - pivot_y))
        if left + image.width > 0 and top + image.height > 0:
            self.image.alpha_composite(image, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))

    def stand(self, layers, x, y):
        for atlas, name, (dx, dy) in layers:
            self.put(atlas, name, x + dx, y + dy)


def footprints(table):
    return [(int(row["Idx"]), int(row["Size"])) for row in rows(table)]


def placeables(names, frame=2):
    """The footprint's side and the (atlas, sprite, offset) layers of everything that can stand in a town."""
    for index, side in footprints("Builds"):
        offset, work_offset = layout.entry("ImgBuildPos", index)
        body = f"{index}_busy" if ("Build", f"{index}_busy") in names else str(index)
        yield side, [("Build", body, offset), ("Build", f"{index}_work_{frame}", work_offset)]
    for index, side in footprints("Decos"):
        name = str(index) if ("Deco", str(index)) in names else f"{index}_1"
        yield side, [("Deco", name, layout.entry("ImgDecoPos", index))]
    for table, stages in STAGES.items():
        for level, (side, name) in enumerate(stages, 1):
            yield side, [("Build", name, layout.entry(table, level))]


def footprint_sheet():
    width, row_height = 1900, 230
    canvas = Canvas(0, 0, width, 11 * row_height, GRASS)
    pen = ImageDraw.Draw(canvas.image)
    x, y = 10, 70 - row_height
    for side, layers in placeables(canvas.sprites):
        reach = side * 20
        if x + 2 * reach > width:
            x, y = 10, y - row_height
        x += reach
        canvas.stand(layers, x, y)
        diamond = ((-reach, 0), (0, reach / 2), (reach, 0), (0, -reach / 2))
        pen.polygon([canvas.pixel(x + dx, y + dy) for dx, dy in diamond], outline="magenta")
        pen.text(canvas.pixel(x - reach, y - reach / 2), layers[0][1], "black")
        x += reach + 14
    return canvas.image.crop((0, 0, *canvas.pixel(width, y - 100)))


def grid_point(x, y):
    return (x + y) * 20, (y - x) * 10


def draw_sea(canvas, size):
    canvas.put("MapTile", "sea", size * 20, 0, min(max(size * 14 / 320, 1), 2.5))
    chance = random.Random(0)
    for x in range(-400, size * 40 + 400, 150):
        for y in range(-size * 10 - 300, size * 10 + 300, 90):
            name = f"wave_{chance.randrange(3)}_{chance.randrange(8)}"
            canvas.put("MapTile", name, x + chance.uniform(-60, 60), y + chance.uniform(-35, 35))


def draw_land(canvas, size, land):
    last = size // 4 - 1
    zones = {(x, y): grid_point(4 * x + 2, 4 * y + 2) for x in range(last + 1) for y in range(last + 1)}
    for (x, y), centre in zones.items():
        canvas.put("MapTile", f"zone_{land}_{(x * x + 3 * y + x * y) % 4}", *centre)
    for i in range(last + 1):
        for side, zone in (("nw", (0, i)), ("ne", (i, last)), ("sw", (i, 0)), ("se", (last, i))):
            canvas.put("MapTile", f"shore_{land}_{side}_{i % 2}", *zones[zone])
    for corner, zone in (("n", (0, last)), ("w", (0, 0)), ("e", (last, last)), ("s", (last, 0))):
        canvas.put("MapTile", f"shore_{land}_{corner}", *zones[zone])

    suffix = "" if land == 1 else f"_{land}"
    for number, place, _, _ in sorted(layout.entry("TileSizeDecoDataDic", size), key=lambda piece: -piece[3]):
        canvas.put("MapTile", f"{number}{suffix}", *place)
    anchors = {3: ((0, last), 0, 1.06), 4: ((last, 0), 0, 1.31), 6: ((last, last), 80, 1.08), 8: ((0, 0), -80, 1.13)}
    for number, (dx, dy), _, _ in layout.table("TileDecoDataList"):
        zone, shift, scale = anchors[number]
        canvas.put("MapTile", f"{number}{suffix}", zones[zone][0] + shift + dx, zones[zone][1] + dy, scale)


def draw_harbour(canvas, size, land):
    canvas.put("Build", "lucky_draw", -10, 125)
    canvas.put("Build", "shipyard", 160 + size * 20, -90 - size * 10)
    for dock, (x, y), facing, _ in layout.entry("TileSizePortDataDic", size) if land == 1 else ():
        kind, (dx, dy), pieces = (("B2", (78, -55), 9), ("B1", (71, -48), 3))[dock]
        canvas.put("Build", f"{kind}_1", x, y, mirrored=facing < 0)
        for piece in range(pieces):
            canvas.put("Build", f"{kind}_2", x + facing * (dx + 37 * piece), y + dy - 18 * piece, mirrored=facing < 0)


def draw_buildings(canvas, size, seed):
    """Fills the land with a random choice, on both sides of a crossroads."""
    chance, road = random.Random(seed), size // 8 * 4
    standing = [((road, road, 2), [("Deco", "106_7", (0, 0))])]
    for along in set(range(0, size, 2)) - {road}:
        standing.append(((road, along, 2), [("Deco", "106_3", (0, 0))]))
        canvas.put("Deco", "106_3", *grid_point(along + 1, road + 1), mirrored=True)
    free = {(x, y) for x in range(size) for y in range(size) if road not in (x // 2 * 2, y // 2 * 2)}
    choices = list({layers[0][1]: (side, layers) for side, layers in placeables(canvas.sprites)}.values())
    for side, layers in chance.sample(choices, len(choices)) + [choice for choice in choices if choice[0] < 3]:
        for x, y in sorted(free):
            cells = {(x + i, y + j) for i in range(side) for j in range(side)}
            if cells <= free:
                free -= cells
                standing.append(((x, y, side), layers))
                break
    for (x, y, side), layers in sorted(standing, key=lambda item: item[0][0] - item[0][1]):
        canvas.stand(layers, *grid_point(x + side / 2, y + side / 2))


def land_scene(size, land, seed):
    canvas = Canvas(-260, size * 10 + 240, size * 40 + 520, size * 20 + 440, DEEP_WATER)
    draw_sea(canvas, size)
    draw_land(canvas, size, land)
    if seed:
        draw_buildings(canvas, size, seed)
    draw_harbour(canvas, size, land)
    return canvas.image


def main():
    parser = argparse.ArgumentParser(prog="bake.town", description=__doc__)
    parser.add_argument("output", help="the PNG file to write")
    parser.add_argument("--size", type=int, help="draw a land of this many cells a side, not the footprint sheet")
    parser.add_argument("--land", type=int, choices=(1, 2), default=1)
    parser.add_argument("--seed", type=int, default=1, help="chooses the buildings; 0 leaves the land empty")
    options = parser.parse_args()
    image = land_scene(options.size, options.land, options.seed) if options.size else footprint_sheet()
    image.save(options.output, compress_level=2)


if __name__ == "__main__":
    main()
