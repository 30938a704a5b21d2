"""The picture notices that the server serves: one for each row of its table Notices, in each language."""

from xml.sax.saxutils import escape

from kit.flat import *
from kit.picture import Picture
from kit.tables import rows

from . import portraits, shop, title

WIDTH, HEIGHT, BAND = 1280, 720, 190
FALLBACK_FONTS = {"en": "JP", "ko": "KR", "ja": "JP", "zh_cn": "SC", "zh_tw": "TC"}
FOOT = HEIGHT - BAND
WHOLE = box(0, 0, WIDTH, HEIGHT)


def welcome():
    return at(0, -70, title.scene().body, scale=WIDTH / title.WIDTH)


def gifts():
    rays = around(WIDTH / 2, 330, 18, fill("M0 0L-70-900H70Z", WHITE, 0.1))
    moon = fill("M0-60A60 60 0 1 0 52 30A52 52 0 0 1 0-60Z", PARCHMENT)
    stars = "".join(sparkle(*place) for place in ((980, 70, 16), (1220, 220, 12), (1200, 60, 10), (890, 170, 9)))
    return (
        fill(WHOLE, "url(#day)")
        + '<linearGradient id="day"><stop stop-color="#6CCBE8"/><stop offset=".55" stop-color="#F3B27A"/>'
        '<stop offset="1" stop-color="#4A3F8F"/></linearGradient>'
        + rays + glow(oval(170, 130, 170), WHITE, 0.9) + fill(oval(170, 130, 62), GOLD) + at(1110, 130, moon) + stars
        + at(70, FOOT - 330, portraits.PEOPLE[1][1], scale=3)
        + at(910, FOOT - 330, portraits.PEOPLE[2][1], scale=3)
        + glow(oval(WIDTH / 2, 300, 300), WHITE, 0.7)
        + at(WIDTH / 2 - 220, 60, shop.WARES[30003], scale=4.4)
    )


def caption(row, language):
    fallback = f"Noto Sans CJK {FALLBACK_FONTS[language]}"
    return (
        fill(box(0, FOOT, WIDTH, BAND), NAVY)
        + line(f"M0 {FOOT}H{WIDTH}", BRASS, 8)
        + letters(WIDTH / 2, FOOT + 86, 64, escape(row[f"Title@{language}"]), GOLD, f"Averia Serif GWF, {fallback}")
        + letters(WIDTH / 2, FOOT + 150, 35, escape(row[f"Text@{language}"]), WHITE, f"Quicksand, {fallback}")
    )


def pictures():
    drawings = {"welcome": welcome(), "gifts": gifts()}
    for row in rows("Notices"):
        for language in FALLBACK_FONTS:
            body = drawings[row["Picture"]] + caption(row, language)
            yield Picture("Pages", f"notice_{row['Picture']}_{language}", WIDTH, HEIGHT, body, density=1)
