"""Lays rectangles out on as few and as small pages as it readily can."""

import math

WIDTH_STEP = 128


def pack(sizes, limit):
    """For sizes {key: (width, height)}, none above the limit, a list of pages {key: (x, y)}.

    Rectangles of one size keep the order of sizes, so that the layout does not hang on what the keys are."""
    waiting = sorted(sizes, key=lambda key: (-sizes[key][1], -sizes[key][0]))
    pages = []
    while waiting:
        side = math.sqrt(sum(math.prod(sizes[key]) for key in waiting))
        widest = max(sizes[key][0] for key in waiting)
        width = max(widest, math.ceil(side / WIDTH_STEP) * WIDTH_STEP)
        page = fill(waiting, sizes, min(width, limit), limit)
        if len(page) < len(waiting):
            page = fill(waiting, sizes, limit, limit)
        pages.append(page)
        waiting = [key for key in waiting if key not in page]
    return pages


def fill(keys, sizes, page_width, page_height):
    """Drops each rectangle on the lowest stretch of the skyline that takes it; leaves out those that do not fit."""
    skyline = [(0, 0)]  # Where each stretch starts, and its level.
    places = {}
    for key in keys:
        width, height = sizes[key]
        y, x = min(
            (level_under(skyline, index, start + width), start)
            for index, (start, _) in enumerate(skyline)
            if start + width <= page_width
        )
        if y + height > page_height:
            continue
        places[key] = x, y
        end = x + width
        level_after = [level for start, level in skyline if start <= end][-1]
        before, after = [s for s in skyline if s[0] < x], [s for s in skyline if s[0] > end]
        skyline = [*before, (x, y + height), (end, level_after), *after]
    return places


def level_under(skyline, index, end):
    highest = 0
    while index < len(skyline) and skyline[index][0] < end:
        highest = max(highest, skyline[index][1])
        index += 1
    return highest
