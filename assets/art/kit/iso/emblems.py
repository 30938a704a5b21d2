"""Flat pictures of wares, about ten units across and centred, for signs, stalls and monuments."""

from .colours import *
from .sketch import ring


def fish(p, colour=STEEL):
    p.poly([(3, 0), (6, 2.4), (5.3, 0), (6, -2.4)], tone(colour, -0.8), 0.4)
    p.blob([(-6.5, 0), (-2, 3), (2, 2), (5, 0), (2, -2), (-2, -3)], colour, 0.4)
    p.curve([(-3, 1.4), (0, 2), (3, 0.6)], tone(colour, -1.3), 0.9)
    p.dot(-3.7, 0.3, 0.5, INK)


def anchor(p, colour=GOLD):
    for stroke in (ring(0, -1, 4.2, 4, 195, 345), [(-2.6, 2.2), (2.6, 2.2)], [(0, -5), (0, 3.4)], ring(0, 4.6, 1.1)):
        p.line(stroke, colour, 1, 0.4)
    for side in (-1, 1):
        p.poly([(side * 4.6, -0.2), (side * 5.2, -2.9), (side * 2.7, -2)], colour, 0.4)


def loaf(p):
    p.blob([(-6.5, -2.8), (6.5, -2.8), (5.5, 3), (0, 3.8), (-5.5, 3)], "#DD9A4A", 0.5)
    for x in (-2.8, 0, 2.8):
        p.line([(x - 0.8, 0), (x + 0.8, 2.2)], CREAM, 0.9)


def cheese(p):
    p.poly([(-5, -3.4), (5, -2), (5, 2), (-5, 0.6)], YELLOW, 0.45)
    p.poly([(-5, 0.6), (5, 2), (1.6, 4.6)], tone(YELLOW, 1.6), 0.45)
    for x, y in ((-2.6, -1.4), (0.6, -0.2), (3, -1)):
        p.dot(x, y, 0.8, BRONZE)


def cup(p):
    p.oval(0, -3.6, 5.4, 1.2, WHITE, 0.4)
    p.line(ring(3.8, 0, 1.8), WHITE, 0.8, 0.35)
    p.poly(ring(0, 2.4, 4, 6, 180, 360), WHITE, 0.45)
    p.oval(0, 2.4, 4, 1.2, TIMBER, 0.45)


def biscuit(p):
    p.puffs([(x, y, 1.8) for x, y in ring(0, 0, 3.6, steps=9)], OCHRE, 0.3)
    p.dot(0, 0, 3.7, OCHRE)
    p.ball(0, 0, 1.8, RED, 0.3)


def chocolate(p):
    p = p.moved(0, 0, turn=-18)
    p.rect(-3.4, -5, 6.8, 10, "#5E3624", 0.45)
    for x in (-2.9, 0.3):
        for y in (-0.4, 2.3):
            p.rect(x, y, 2.6, 2.2, "#8B5535", 0)
    p.rect(-3.7, -5.2, 7.4, 4.6, RED, 0.4)
    p.rect(-3.7, -1.4, 7.4, 1.1, GOLD, 0.3)


def gelato(p):
    p.poly([(-2.8, 0.6), (2.8, 0.6), (0, -7)], OCHRE, 0.5)
    p.line([(-2, -1), (1, -3.6), (-0.8, -4.4), (2, -1.2), (0, 0), (-1.4, -2.8)], BRONZE, 0.3)
    for x, y, colour in ((-1.7, 1.6, MINT), (1.7, 1.6, LEMON), (0, 4.2, PINK)):
        p.ball(x, y, 2.3, colour)
    p.ball(0.3, 6.8, 0.8, RED, 0.3)


def scissors(p):
    for flip in (False, True):
        half = p.moved(0, 0, flip=flip)
        half.poly([(-1.4, -1.6), (3.4, 5.6), (0.4, -0.8)], STEEL, 0.4)
        half.line(ring(-2.2, -3.2, 1.6), GOLD, 0.8, 0.3)


def spectacles(p):
    p.line(ring(0, 0.4, 1.3, 1.3, 0, 180), GOLD, 0.7, 0.35)
    for side in (-1, 1):
        p.dot(side * 3.5, 0, 2.9, GOLD, 0.5)
        p.dot(side * 3.5, 0, 2.2, "#CDEFF5", 0.3)
        p.line([(side * 3.5 - 1.2, 0), (side * 3.5, 1.2)], WHITE, 0.55)


def mask(p, colour=WHITE, plumes=(RED, PURPLE, TEAL)):
    for turn, plume in zip((38, -38, 0), plumes):
        p.moved(0, 1, turn=turn).blob([(0, 0), (-2.2, 5), (0, 9), (2.2, 5)], plume, 0.4)
    p.blob([(-7.5, 4.4), (-2.5, 2.6), (0, 1.6), (2.5, 2.6), (7.5, 4.4), (5.5, -2.4), (2, -3), (0, -0.8), (-2, -3),
            (-5.5, -2.4)], colour, 0.5)
    for side in (-1, 1):
        eye = p.moved(side * 2.9, 0.2, turn=side * 16)
        eye.oval(0, 0, 2.1, 1.3, GOLD, 0)
        eye.oval(0, 0, 1.5, 0.8, DARK, 0)
    p.ball(0, 2, 0.9, GOLD, 0.3)


def doily(p):
    for x, y in ring(0, 0, 4.4, steps=12):
        p.dot(x, y, 1.4, WHITE, 0.25)
    p.dot(0, 0, 4.5, WHITE)
    p.line(ring(0, 0, 3.1), LEAD, 0.3)
    for x, y in ring(0, 0, 4, steps=12) + ring(0, 0, 2.2, steps=6):
        p.dot(x, y, 0.5, SKY)


def gown(p, colour):
    p.line([(0, 0), (0, 16)], TIMBER, 0.9, 0.3)
    p.blob([(-7, 0.5), (0, -1), (7, 0.5), (4.5, 7), (0, 12), (-4.5, 7)], colour, 0.5)
    p.poly([(-2, 0.2), (2, 0.2), (0, 9)], CREAM, 0.3)
    p.poly([(-1.4, 9.4), (1.4, 9.4), (2.6, 14), (0, 13), (-2.6, 14)], tone(colour, -0.6), 0.45)
    for x in (-3, 3):
        p.ball(x, 13.4, 1.5, colour)
    p.ball(0, 16.4, 1, PINE)


def chandelier(p):
    p.line([(0, 8), (0, -4)], GOLD, 0.8, 0.3)
    for reach, y in ((3.6, 3), (7, -1)):
        p.line(ring(0, y, reach, reach * 0.5, 180, 360), GOLD, 0.7, 0.3)
        for x in (-reach, -reach * 0.4, reach * 0.4, reach):
            foot = y - (reach * 0.4 if abs(x) < reach else 0)
            p.line([(x, foot), (x, foot + 2)], WHITE, 0.8, 0.25)
            p.oval(x, foot + 3.1, 0.6, 1, FLAME, 0)
            p.poly([(x, foot - 1), (x + 0.8, foot - 2.6), (x, foot - 3.8), (x - 0.8, foot - 2.6)], SHALLOW, 0.25)
    p.ball(0, -5.4, 1.3, PINK)


def mirror(p):
    p.line([(-3.4, -8), (0, 0), (3.4, -8)], TIMBER, 0.8, 0.3)
    p.puffs([(x, y, 1.1) for x, y in ring(0, 1, 4, 6, steps=14)] + [(0, 8, 1.6)], GOLD, 0.3)
    p.oval(0, 1, 3.4, 5.4, "#BFE8F2", 0.3)
    p.line([(-2, 1), (1, 4.6)], WHITE, 1)
    p.line([(-1.4, -1.6), (2, 2.4)], WHITE, 0.5)


def dolphin(p, colour=GOLD):
    p.poly([(-0.5, 4.4), (2.6, 6.6), (2.4, 3.4)], tone(colour, -0.7), 0.4)
    p.poly([(3.4, -4), (0.6, -6.4), (3.4, -5.8), (6, -6.6)], tone(colour, -0.7), 0.4)
    p.blob([(-8, 1), (-5.6, 2.6), (-4, 5.4), (2, 5.2), (5.8, 0.4), (3.4, -6), (2.8, -1.4), (0, 1), (-4, 1)],
           colour, 0.5)
    p.curve([(-3.6, 4), (0, 4.6), (3, 2.6)], tone(colour, 1.8), 0.7)
    p.poly([(-2.4, 1.6), (-1, -1.2), (-0.4, 1.6)], tone(colour, -0.7), 0.35)
    p.dot(-4, 2.9, 0.4, INK)


def star(p, radius, colour, points=4, waist=0.25, edge=0):
    tips = ring(0, 0, radius, start=90, end=450, steps=2 * points)[:-1]
    p.poly([(x * waist, y * waist) if i % 2 else (x, y) for i, (x, y) in enumerate(tips)], colour, edge)
