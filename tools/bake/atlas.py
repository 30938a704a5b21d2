"""Packs pictures onto pages, and describes where each sprite lies."""

import json
import os
import struct
import zlib
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

import numpy as np

from .packing import pack
from .raster import Raster, fault, rasterise
from .store import digest

# Atlases that are drawn together share their pages, so that they batch. Any other atlas has pages of its own. The
# ships have theirs apart from the battle's pictures: a town draws the ships at their berths alone, and a page is
# decoded whole, so sharing would keep the battle's pictures in memory in every town for a few batches in a battle.
# The characters' portraits are drawn by the interface alone: on the world's page, kept at four bytes a texel with its
# smaller copies, they had cost it a tenth of its size, and the HUD's portrait had that page read again larger in a
# town that came up at its widest zoom.
SHARED_PAGES = {
    "World": ("Build", "Deco", "MapTile"),
    "Interface": ("UI_New", "MarketIcon", "ItemShop", "Medal", "Chat", "Char"),
}
PAGE_LIMIT = 4096
EXTRUSION = 1
ICON = ("Icon", "Icon")  # The atlas and name of the picture that becomes the application's icon.
SERVED = "Pages"  # Pictures of this atlas become files beside the server's pages.
WORKERS = min(4, os.cpu_count() or 1)

RASTER_VERSION = digest(Path(__file__).with_name("raster.py"))
PAGE_VERSION = digest(Path(__file__), Path(__file__).with_name("packing.py"))


def bake(pictures, cache):
    draw_missing(pictures, cache)
    group_of = {atlas: group for group, atlases in SHARED_PAGES.items() for atlas in atlases}
    files = {f"SpriteAtlas/{atlas}.json": b"{}\n" for atlas in group_of}
    groups = {}
    for picture in sorted(pictures, key=lambda picture: (picture.atlas, picture.name)):
        if (picture.atlas, picture.name) == ICON:
            files["Icon.png"] = png(raster_of(picture, cache).pixels)
        elif picture.atlas == SERVED:
            files[f"{SERVED}/{picture.name}.png"] = png(raster_of(picture, cache).pixels)
        else:
            groups.setdefault(group_of.get(picture.atlas, picture.atlas), []).append(picture)
    for group, members in groups.items():
        key = digest(RASTER_VERSION, PAGE_VERSION, group, members)
        files.update(cache.get_files(key, partial(bake_group, group, members, cache)))
    return files


def is_whole(picture):
    """Nine-slice sprites, and the pictures that become files of their own, keep their margins."""
    return any(picture.border) or (picture.atlas, picture.name) == ICON or picture.atlas == SERVED


def raster_key(picture):
    return digest(RASTER_VERSION, picture.svg(), picture.density, is_whole(picture), picture.pickable)


def draw(picture, cache):
    return cache.get(raster_key(picture), lambda: rasterise(picture, is_whole(picture)).to_bytes())


def raster_of(picture, cache):
    return Raster.from_bytes(draw(picture, cache))


def draw_missing(pictures, cache):
    missing = [picture for picture in pictures if not cache.path(raster_key(picture)).exists()]
    if missing:
        with ProcessPoolExecutor(WORKERS) as pool:
            list(pool.map(partial(draw, cache=cache), missing, chunksize=4))


def bake_group(group, pictures, cache):
    """The pages of one group and its atlases' descriptions. Pictures that look the same share their pixels."""
    keys = [raster_key(picture) for picture in pictures]
    rasters, blocks = {}, {}
    for key, picture in dict(zip(keys, pictures)).items():
        rasters[key] = raster_of(picture, cache)
        blocks[key] = np.pad(rasters[key].pixels, ((EXTRUSION,) * 2, (EXTRUSION,) * 2, (0, 0)), mode="edge")
        if max(blocks[key].shape) > PAGE_LIMIT:
            raise fault(picture, "is larger than a page")

    files, places = {}, {}
    for number, page in enumerate(pack({key: block.shape[1::-1] for key, block in blocks.items()}, PAGE_LIMIT)):
        name = f"{group}{number}.png"
        files[f"SpriteAtlas/{name}"] = png(compose(page, blocks))
        places.update({key: (name, x + EXTRUSION, y + EXTRUSION) for key, (x, y) in page.items()})

    atlases = {}
    for key, picture in zip(keys, pictures):
        atlases.setdefault(picture.atlas, {})[picture.name] = describe(picture, rasters[key], *places[key])
    for atlas, sprites in atlases.items():
        files[f"SpriteAtlas/{atlas}.json"] = json.dumps(sprites, separators=(",", ":")).encode()
    return files


def compose(page, blocks):
    width = max(x + blocks[key].shape[1] for key, (x, _) in page.items())
    height = max(y + blocks[key].shape[0] for key, (_, y) in page.items())
    pixels = np.zeros((height, width, 4), np.uint8)
    for key, (x, y) in page.items():
        block = blocks[key]
        pixels[y : y + block.shape[0], x : x + block.shape[1]] = block
    return pixels


def describe(picture, raster, page, x, y):
    height, width = raster.pixels.shape[:2]
    sprite = {
        "page": page,
        "rect": [x, y, width, height],
        "size": [picture.width, picture.height],
        "trim": raster.trim.round(4).tolist(),
        "pivot": list(picture.pivot),
        "border": list(picture.border),
    }
    if picture.pickable:
        sprite["outline"] = raster.outline.round(2).tolist()
    # A picture of one colour looks the same at any size: the game draws it from its middle.
    if (raster.pixels == raster.pixels[0, 0]).all():
        sprite["flat"] = True
    return sprite


def png(pixels):
    """Red, green, blue and alpha, with the rows unfiltered. Pillow gives each row the filter that it guesses best,
    mostly Paeth: undoing those took the game half the time that it spent on loading a page, and on these pictures
    they make the file larger, not smaller."""
    height, width = pixels.shape[:2]
    rows = np.zeros((height, 1 + width * 4), np.uint8)  # Each row begins with its filter, 0 for none.
    rows[:, 1:] = pixels.reshape(height, width * 4)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits to a channel, with alpha

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(rows.tobytes(), 2))
        + chunk(b"IEND", b"")
    )
