"""Where the game puts the town's pictures, read from its own tables so that the two cannot drift apart."""

import ast
import re
from functools import lru_cache
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[4] / "src" / "core" / "layout"


@lru_cache(maxsize=None)
def table(name):
    """The initialiser of a C++ table of numbers, as nested lists."""
    source = "".join(path.read_text() for path in sorted(SOURCES.glob("*.cpp")))
    found = re.search(rf"\b{name} = (\{{.*?\n\}});", source, re.S)
    if not found:
        raise LookupError(f"{SOURCES}: there is no table {name}")
    numbers = re.sub(r"//.*|[A-Za-z]\w*", "", found.group(1))
    return ast.literal_eval(numbers.replace("{", "[").replace("}", "]"))


def entry(name, key):
    entries = dict(table(name))
    if key not in entries:
        raise LookupError(f"{SOURCES}: the table {name} has no entry {key}")
    return entries[key]


def shared_offset(name, first_level, last_level):
    """One picture serves several levels, whose offsets may differ a little: it is centred between them."""
    offsets = [entry(name, level) for level in range(first_level, last_level + 1)]
    return tuple(sum(axis) / len(offsets) for axis in zip(*offsets))
