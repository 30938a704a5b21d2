"""Turns the recipe of a production building into its sprites."""

from dataclasses import dataclass
from typing import Callable

from . import layout
from .sketch import Sketch

FRAMES = 8


@dataclass(frozen=True)
class Machine:
    """A moving part that stays in the picture, standing still, while the building is idle."""

    draw: Callable


def workshop_pictures(index, recipe):
    """`recipe(s)` draws the building and returns its work: a function of a sketch and a phase, or a Machine."""
    s = Sketch(index)
    work = recipe(s)
    offset, work_offset = layout.entry("ImgBuildPos", index)
    if isinstance(work, Machine):
        work = work.draw
        yield s.picture("Build", f"{index}_busy", offset, pickable=True)
        work(s, 0)
    yield s.picture("Build", index, offset, pickable=True)
    for frame in range(FRAMES):
        s = Sketch(index)
        work(s, frame / FRAMES)
        yield s.picture("Build", f"{index}_work_{frame}", work_offset)
