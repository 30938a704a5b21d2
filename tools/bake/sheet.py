"""Draws pictures side by side with their names, for looking through."""

import argparse
import re

from PIL import Image, ImageDraw

from .art import pictures
from .raster import render

SHEET_WIDTH = 1900
GAP = 14


def main():
    parser = argparse.ArgumentParser(prog="bake.sheet", description=__doc__)
    parser.add_argument("recipes", help="the recipe modules, as a glob")
    parser.add_argument("output", help="the PNG file to write")
    parser.add_argument("--names", default="", help="only the pictures whose name has this regular expression")
    parser.add_argument("--background", default="#e8dcc0")
    options = parser.parse_args()

    cells, x, y, bottom = [], GAP, GAP, 0
    for picture in pictures(options.recipes):
        if re.search(options.names, picture.name):
            image = Image.fromarray(render(picture))
            if x + image.width > SHEET_WIDTH:
                x, y = GAP, bottom
            cells.append((picture.name, image, x, y))
            x += max(image.width, 6 * len(picture.name)) + GAP
            bottom = max(bottom, y + image.height + 2 * GAP)

    sheet = Image.new("RGBA", (SHEET_WIDTH, bottom), options.background)
    for name, image, x, y in cells:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), name, "black")
    sheet.save(options.output)


main()
