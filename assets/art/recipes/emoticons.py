"""The sixteen emoticons of the chat, round sunny faces on the 100 x 100 grid, and the two speech bubbles of its lines."""

from kit.flat import *
from kit.picture import Picture
from kit.things import HEART

SUN = "#FFD457"
FACE = oval(50, 52, 42)
MOUTH_RED = "#9A3038"
CHEEK = "#F58A8A"
TEAR = "#7CC8F0"


def face(colour, *features):
    return solid(FACE, colour, *features, depth=5, edge=2.2)


def eyes(y=42, r=5.5):
    return dots(INK, r, 36, y, 64, y) + dots(WHITE, r / 3, 34.5, y - 2, 62.5, y - 2)


def closed_eyes(y=44, happy=True):
    arc = "M29 {0}Q36 {1} 43 {0}M57 {0}Q64 {1} 71 {0}".format(y, y - 8 if happy else y + 8)
    return line(arc, INK, 3.4)


def cheeks(opacity=0.55):
    return fill(oval(27, 60, 7, 4.5), CHEEK, opacity) + fill(oval(73, 60, 7, 4.5), CHEEK, opacity)


def smile(width=16, depth=12, y=62):
    return line(f"M{50 - width} {y}Q50 {y + depth} {50 + width} {y}", INK, 3.4)


def open_mouth(y=60, width=18, depth=18):
    path = f"M{50 - width} {y}Q50 {y + 3} {50 + width} {y}Q{50 + width * 0.7} {y + depth} 50 {y + depth}T{50 - width} {y}Z"
    return fill(path, MOUTH_RED) + fill(oval(50, y + depth * 0.75, width * 0.5, depth * 0.22), CORAL) + line(path, INK, 2.4)


def brows(left, right, y=31):
    return line(f"M28 {y + left}L44 {y - left}M56 {y - right}L72 {y + right}", INK, 3.2)


def heart_at(x, y, scale, colour=RED):
    return put(x, y, scale, solid(HEART, colour, depth=3))


EMOTICONS = (
    # 0 a smile
    face(SUN, eyes(), smile(), cheeks()),
    # 1 a laugh
    face(SUN, closed_eyes(), open_mouth(), cheeks()),
    # 2 a wink
    face(SUN, dots(INK, 5.5, 36, 42), line("M57 43Q64 36 71 43", INK, 3.4), smile(14, 10), cheeks(0.4)),
    # 3 in love
    face(SUN, heart_at(36, 42, 0.2), heart_at(64, 42, 0.2), smile(15, 11), cheeks()),
    # 4 tears
    face(
        SUN,
        closed_eyes(44, False),
        smile(12, -8, 70),
        fill("M30 50Q26 62 30 66Q35 66 33 58Z", TEAR),
        fill("M70 50Q74 62 70 66Q65 66 67 58Z", TEAR),
    ),
    # 5 angry
    face("#F3834F", brows(-4, -4), dots(INK, 5, 37, 45, 63, 45), smile(13, -8, 70)),
    # 6 surprised
    face(SUN, brows(2, 2, 27), eyes(43, 6.5), fill(oval(50, 68, 8, 10), MOUTH_RED), line(oval(50, 68, 8, 10), INK, 2.4)),
    # 7 cool, in shades
    face(
        SUN,
        solid("M22 36H78L76 41Q74 54 63 54Q53 54 52 43H48Q47 54 37 54Q26 54 24 41Z", "#2B3440", depth=2, edge=1.4),
        gleam("M30 41L36 39", 2),
        line("M40 66Q52 72 62 62", INK, 3.4),
    ),
    # 8 puzzled
    face(SUN, brows(3, -3), eyes(44), line("M38 68Q44 64 50 68T62 66", INK, 3.2), fill("M78 24Q70 36 74 40Q80 42 80 34Z", TEAR)),
    # 9 sleepy
    face(
        SUN,
        line("M29 46H43M57 46H71", INK, 3.4),
        fill(oval(50, 68, 5, 4), MOUTH_RED),
        fill(oval(64, 60, 8), ICE, 0.85),
        line(oval(64, 60, 8), "#7FB8C8", 1.6),
        fill(oval(61, 57, 2.4), WHITE),
    ),
    # 10 a heart
    put(50, 52, 0.92, solid(HEART, RED, gleam("M30 26Q22 32 24 42", 4), depth=5, edge=2.2)),
    # 11 a star
    solid(star(50, 54, 46, 21), GOLD, eyes(50, 4.5), smile(8, 7, 60), depth=5, edge=2.2),
    # 12 sad
    face(SUN, brows(3, 3, 33), eyes(45), smile(12, -7, 70)),
    # 13 shy
    face(SUN, closed_eyes(46), smile(8, 6, 64), cheeks(0.95), line("M20 58l6-3M20 64l6-3M74 55l6 3M74 61l6 3", CHEEK, 2)),
    # 14 starry-eyed
    face(
        SUN,
        put(36, 42, 0.26, solid(star(50, 50, 48, 22), GOLD, depth=2)),
        put(64, 42, 0.26, solid(star(50, 50, 48, 22), GOLD, depth=2)),
        open_mouth(60, 14, 14),
    ),
    # 15 cheeky, with the tongue out
    face(
        SUN,
        eyes(),
        line("M34 62Q50 70 66 62", INK, 3.4),
        solid("M44 64Q44 80 50 80Q56 80 56 64Z", CORAL, depth=1.5, edge=1.4),
    ),
)


def bubble(name, paper, edge):
    shape = box(4, 3, 88, 88, 30)
    body = blurred(1.4, at(0, 2.5, fill(shape, NAVY, 0.25))) + fill(shape, paper) + line(shape, edge, 3)
    return Picture("Chat", name, 96, 96, body, border=(34, 34, 34, 34), density=1.5)


def pictures():
    for index, drawing in enumerate(EMOTICONS):
        yield icon("Chat", f"Emote_{index}", drawing, size=128, pixels=192)
    yield bubble("Chat_BG_2", "#FFFDF6", "#B99A5E")
    # A whisper is written in pink, which wants a dark bubble to read.
    yield bubble("Chat_BG_3", "#4A2547", "#B86CB0")
