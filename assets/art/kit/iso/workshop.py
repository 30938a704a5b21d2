"""Turns the recipe of a production building into its sprites."""

from dataclasses import dataclass
from typing import Callable

from . import offsets
from .sketch import CELL, Sketch

FRAMES = 8


@dataclass(frozen=True)
class Machine:
    """A moving part that stays in the picture, standing still, while the building is idle."""

    draw: Callable


def on_plot(seed, cells):
    """A sketch whose shadows stay on a footprint."""
    s = Sketch(seed)
    s.shadow_reach = cells * CELL / 2
    return s


def workshop_pictures(index, recipe, cells=4):
    """`recipe(s)` draws the building and returns its work: a function of a sketch and a phase, or a Machine."""
    s = on_plot(index, cells)
    work = recipe(s)
    offset, work_offset = offsets.building(index)
    if isinstance(work, Machine):
        work = work.draw
        yield s.picture("Build", f"{index}_busy", offset, pickable=True)
        work(s, 0)
    yield s.picture("Build", index, offset, pickable=True)
    for frame in range(FRAMES):
        s = Sketch(index)
        work(s, frame / FRAMES)
        yield s.picture("Build", f"{index}_work_{frame}", work_offset)
