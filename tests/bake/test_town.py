"""The town's pictures, against the design tables and the offsets at which the game draws them."""

import unittest

import numpy as np

from bake import art, town
from bake.raster import SOLID_ALPHA, render

OVERHANG = 8  # units by which a picture may pass its footprint's front edges


class TownArtTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sprites = {(picture.atlas, picture.name): picture for picture in art.pictures("town_*")}

    def test_everything_stands_on_its_footprint(self):
        for side, [(atlas, name, (dx, dy)), *_] in town.placeables(self.sprites):
            with self.subTest(atlas=atlas, name=name):
                picture = self.sprites[atlas, name]
                rows, columns = np.nonzero(render(picture)[..., 3] >= SOLID_ALPHA)
                x = columns / picture.density - picture.width * picture.pivot[0] + dx
                y = picture.height * (1 - picture.pivot[1]) - rows / picture.density + dy
                self.assertLessEqual((np.abs(x) / 2 - y).max(), side * 10 + OVERHANG, "it spills over the front")
                self.assertLess(y.min(), 0, "it floats above the centre")

    def test_every_workshop_moves(self):
        for index, _ in town.footprints("Builds"):
            with self.subTest(index=index):
                frames = {self.sprites["Build", f"{index}_work_{frame}"].body for frame in range(8)}
                self.assertGreater(len(frames), 2)
