"""Runs the picture recipes and bakes what they yield into atlases."""

import importlib
import sys
import traceback
from dataclasses import replace
from pathlib import Path

from . import ASSETS, ROOT, TABLES, BakeError
from .store import digest, files_under

ART = ASSETS / "art"
LAYOUT = ROOT / "src" / "core" / "layout"  # The town's pictures take their pivots from these tables.


def bake(cache):
    def make():
        from . import atlas  # Slow to load, and an unchanged bake has no use for it.

        return atlas.bake(pictures(), cache)

    baker = [Path(__file__).with_name(name) for name in ("art.py", "atlas.py", "packing.py", "raster.py")]
    sources = [*files_under(ART, "*.py"), *files_under(TABLES), *files_under(LAYOUT)]
    return cache.get_files(digest(*baker, *sources), make)


def pictures(recipes="*"):
    """Every picture of the recipe modules whose names match."""
    sys.path.insert(0, str(ART))
    found = {}
    for path in sorted((ART / "recipes").glob(f"{recipes}.py")):
        if path.stem.startswith("_"):
            continue
        try:
            made = list(importlib.import_module(f"recipes.{path.stem}").pictures())
        except Exception as fault:
            raise BakeError(f"{path}: error: the recipe failed\n{traceback.format_exc()}") from fault
        for picture in made:
            if (picture.atlas, picture.name) in found:
                raise BakeError(f"{path}: error: {picture.atlas}/{picture.name} is drawn twice")
            found[picture.atlas, picture.name] = replace(picture, recipe=str(path))
    return list(found.values())
