"""Bakes every kind of asset into one folder, and removes from it what no source gives any more."""

import argparse
import os
import sys
from pathlib import Path

from . import ASSETS, ROOT, TABLES, BakeError, art, sounds, stories, texts
from .store import Cache, files_under, locked, publish, remove_others


def copies(folder, prefix="", pattern="*"):
    return {prefix + path.relative_to(folder).as_posix(): path.read_bytes() for path in files_under(folder, pattern)}


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("output", type=Path)
    output = parser.parse_args().output
    cache = Cache(Path(os.environ.get("TESSARA_BAKE_CACHE") or ROOT / "build" / "bake-cache"))
    kinds = (
        lambda: copies(ASSETS / "templates"),
        lambda: copies(TABLES, "Tables/", "*.tsv"),
        lambda: copies(ROOT / "server" / "pages", "Pages/"),
        lambda: texts.bake(ASSETS / "text"),
        lambda: stories.bake(),
        lambda: art.bake(cache),
        lambda: sounds.bake(cache),
    )

    baked, faults = set(), []
    with locked(output.with_suffix(".lock")):
        for kind in kinds:
            try:
                files = kind()
            except BakeError as fault:
                faults.append(str(fault))
                continue
            publish(output, files)
            baked.update(files)
        if faults:
            sys.exit("\n".join(faults))
        remove_others(output, baked)


main()
