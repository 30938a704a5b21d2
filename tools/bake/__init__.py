"""Bakes the sources under assets/ into the files that the game loads. See docs/art.md."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
TABLES = ROOT / "server" / "tables"


class BakeError(Exception):
    """A fault in the sources, worded for whoever wrote them."""
