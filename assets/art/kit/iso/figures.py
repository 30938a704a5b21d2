"""Townsfolk and animals. Each is drawn on a card, standing on its origin and facing left."""

from .colours import *
from .sketch import ring


def _tool(hand, kind):
    if kind == "pipe":
        hand.line([(0, -1), (0, 8)], IRON, 0.6, 0.2)
        hand.dot(0, 9.5, 3.6, YELLOW, 0, 0.35)
        hand.ball(0, 9.5, 2, ORANGE, 0.3)
    elif kind == "can":
        hand.line([(0, 2), (2.6, 5.6)], TEAL, 0.7, 0.3)
        hand.rect(-2.6, 0, 3.6, 3.2, TEAL, 0.4)
    elif kind:
        reach = 5 if kind == "mallet" else 9
        hand.line([(0, -2), (0, reach)], PINE, 0.7, 0.3)
        if kind == "mallet":
            hand.rect(-2, reach - 1, 4, 2.6, TIMBER, 0.4)
        elif kind == "scythe":
            hand.poly([(0, reach), (-3, reach + 0.8), (-6, reach - 1), (0, reach - 1.4)], STEEL, 0.35)
        else:
            hand.oval(0, reach, 1.4, 2, WOOD, 0.35)


def person(s, u, v, shirt=BLUE, hat="cap", skirt=False, arm=160, tool=None, flip=False, z=0, size=1, stoop=0):
    """`arm` is the near arm's angle, anticlockwise from straight up; `stoop` is the body's."""
    p = s.card(u, v, z, size, flip)
    p.oval(0.6, 0, 3.6, 1.5, SHADOW, 0, 0.2)
    for x in (-1.1, 1.1):
        p.line([(x, 5), (x, 0.9)], TIMBER, 1.4, 0.35)
        p.oval(x - 0.4, 0.4, 1.2, 0.7, DARK, 0)
    p = p.moved(0, 3, turn=stoop).moved(0, -3)
    hem = (3.8, 0.8) if skirt else (3, 3.6)
    p.blob([(-hem[0] - 0.6, hem[1]), (hem[0] + 0.6, hem[1]), (2.6, 8), (1.8, 11), (-1.8, 11), (-2.6, 8)], shirt, 0.5)
    p.poly([(-2.2, 7), (0.6, 7), (0.8, hem[1] + 0.8), (-2.8, hem[1] + 0.8)], WHITE, 0)
    p.dot(0.4, 12.9, 2.9, TIMBER, 0.45)
    p.oval(-0.4, 12.4, 2.3, 2.3, SKIN, 0.25)
    for x in (-1.6, 0.1):
        p.dot(x, 12.6, 0.36, INK)
    p.dot(0.8, 11.6, 0.55, ROSE)
    if hat == "straw":
        p.oval(0, 14.6, 4.4, 1.2, THATCH, 0.4)
        p.poly(ring(0, 14.8, 2.2, 2.2, 0, 180), THATCH, 0.4)
        p.line([(-2, 15.1), (2, 15.1)], RED, 0.6)
    elif hat == "chef":
        p.puffs([(-1.6, 17, 1.6), (1.6, 17, 1.6), (0, 17.8, 1.7)], WHITE, 0.3)
        p.rect(-2.1, 14.4, 4.2, 2, WHITE, 0.35)
    elif hat:
        p.blob([(-3.2, 13.8), (3.6, 13.4), (4.4, 16), (0, 17), (-2.6, 16)], WHITE if skirt else RED, 0.4)
    shoulder = p.moved(0.2, 8.8, turn=arm)
    _tool(shoulder.moved(0, 4), tool)
    shoulder.line([(0, 0), (0, 3)], tone(shirt, 0.5), 1.5, 0.35)
    shoulder.dot(0, 4, 0.9, SKIN, 0.3)


def _beast(s, u, v, flip, legs, height, colour):
    s.round_shadow(u, v, 4, 2)
    p = s.card(u, v, 0, 1, flip)
    for x in legs:
        p.line([(x, height), (x, 0)], colour, 1.2, 0.35)
    return p


def sheep(s, u, v, flip=False, graze=0):
    p = _beast(s, u, v, flip, (-2.6, -1, 1.6, 3), 3, DARK)
    p.puffs([(-2.4, 4.4, 2.3), (2.8, 4.4, 2.4), (0, 4, 2.4), (-1.6, 6.4, 2.3), (1.8, 6.6, 2.3)], WHITE, 0.3)
    head = p.moved(-4.8, 6.4 - graze * 4, turn=25 + graze * 30)
    head.oval(-0.4, 0, 2.3, 1.6, "#5A4644", 0.3)
    head.dot(0.8, 1.2, 1.2, WHITE, 0.25)
    head.dot(-0.8, 0.2, 0.35, WHITE)


def cow(s, u, v, flip=False, graze=0):
    p = _beast(s, u, v, flip, (-4, -2.2, 3, 4.8), 5, WHITE)
    p.curve([(6, 9), (8, 8), (7.6 + graze * 2, 4)], TIMBER, 0.6)
    p.blob([(-7, 2.6), (7, 2.6), (7.4, 11), (-7, 11)], WHITE, 0.5)
    p.oval(2.6, 8, 2.8, 2.2, WOOD, 0)
    p.oval(-2.2, 5.6, 1.9, 1.6, WOOD, 0)
    head = p.moved(-7, 9.6 - graze * 5)
    head.line([(-2.4, 3.8), (-1.6, 2.4), (1.6, 2.4), (2.4, 3.8)], CREAM, 0.7, 0.3)
    head.oval(0, 1.2, 3.8, 0.9, WOOD, 0.35)
    head.oval(0, 0.4, 2.4, 2.7, WHITE, 0.45)
    head.oval(-0.3, -1.4, 2.2, 1.4, PINK, 0.35)
    for x in (-1.1, 0.9):
        head.dot(x, 0.9, 0.38, INK)


def hen(s, u, v, colour=WHITE, peck=0, flip=False, z=0):
    p = s.card(u, v, z, 1, flip)
    p.line([(-0.6, 0), (0, 2), (0.8, 0)], ORANGE, 0.5)
    p = p.moved(0, 3, turn=peck * 55)
    p.dot(-2.2, 4.3, 0.9, RED)
    p.poly([(-3, 3.3), (-4.6, 2.6), (-3, 2.1)], GOLD, 0.25)
    p.blob([(-3.4, -1), (0, -2.2), (3.4, -1), (4.4, 4), (1, 1.2), (-0.8, 1.6), (-1.2, 4.4), (-3.6, 4.2)], colour, 0.45)
    p.curve([(-1, 0.4), (0.6, -1), (2.2, 0.6)], tone(colour, -1.2), 0.5)
    p.dot(-2.4, 3, 0.3, INK)


def swan(p):
    p.oval(0, 0, 6.5, 1.8, FOAM, 0, 0.5)
    p.blob([(-5, -0.8), (4, -0.8), (7, 5), (2, 3.6), (-4, 3.6)], WHITE, 0.45)
    p.curve([(-3, 2), (-4.6, 4), (-2, 7.4), (-3, 9.6), (-4.6, 8.8)], WHITE, 1.5, 0.35)
    p.poly([(-5, 9.3), (-7, 7.8), (-4.6, 8)], ORANGE, 0.25)
    p.curve([(-1.4, 2.4), (1, 0.4), (4, 2.6)], LEAD, 0.5)
    p.dot(-4, 9.1, 0.3, INK)


def cat(p, colour=ORANGE):
    p.curve([(1.6, 0.6), (4.6, 0.6), (3.8, 4)], colour, 0.9, 0.3)
    p.blob([(-2.6, -0.4), (2.8, -0.4), (1.4, 4.6), (-1.6, 4.6)], colour, 0.4)
    p.poly([(-2.3, 7.4), (-1.1, 6.4), (0.1, 6.4), (1.3, 7.4), *ring(-0.5, 5.2, 1.9, 1.7, 10, -190)], colour, 0.4)
    for x in (-1.2, 0.2):
        p.dot(x, 5.2, 0.28, INK)


def gull(p, flap=0.5):
    for side in (-1, 1):
        p.curve([(0, 0), (side * 2.2, 0.8 + 2.2 * flap), (side * 5.4, 3.4 * flap - 0.8)], WHITE, 1.1, 0.25)
    p.oval(0, -0.2, 1.3, 0.9, WHITE, 0.25)


def horse(p, colour=WHITE, saddle=RED):
    for leg in ([(-3, 0), (-5.4, -1.4), (-4.6, -3.6)], [(3, 0), (5, -4)], [(4.4, 1.6), (6.4, 1), (6.8, -1.6)]):
        p.line(leg, colour, 1.1, 0.35)
    p.blob([(-4.6, -1.6), (5, -1.8), (5, 3), (-1.6, 2.4), (-2.6, 7.4), (-5, 7), (-8, 4), (-4.6, 3.8)], colour, 0.45)
    p.curve([(-3.4, 7), (-2, 6), (-1.4, 3)], GOLD, 1.1)
    p.oval(1, 1.4, 1.8, 1.6, saddle, 0.3)
    p.dot(-4.6, 5.4, 0.3, INK)


def _eye(p, x, y):
    p.oval(x, y, 1.05, 1.3, DARK, 0)
    p.dot(x - 0.35, y + 0.45, 0.42, WHITE)


def pelican(p):
    """Gorvalump, the foreman whose bell starts every workshop."""
    for x in (-3.5, 3.5):
        p.poly([(x + 1, 4), (x + 2.4, -0.6), (x - 1, -1.4), (x - 4, -0.4), (x - 0.6, 4)], ORANGE)
    p.poly([(8, 12), (16, 10), (13, 8), (15, 6), (7, 5)], LEAD)
    p.oval(0, 13, 11, 11, WHITE, 0.8)
    p.poly(ring(0, 13, 11, 11, -110, 65) + [(-1, 17)], NAVY)
    p.poly(ring(0, 13, 11, 11, 125, 225) + [(-6, 15)], NAVY)
    for y in (7, 10.5, 14):
        p.ball(0, y, 0.9, GOLD, 0.3)
    p.blob([(4, 20), (11, 19), (13, 9), (10, 5), (5, 11)], WHITE)
    p.oval(0, 28, 6.6, 7.4, WHITE, 0.8)
    p.poly([(-5, 22), (5, 22.6), (4, 20), (-1, 17)], RED, 0.5)
    p.blob([(-2, 29), (-22, 28), (-15, 21), (-7, 19), (-1, 23)], OCHRE)
    p.poly([(-2.6, 30), (-19, 28.6), (-20.4, 26), (-18, 26.8), (-2, 26.8)], ORANGE)
    _eye(p, 0.6, 30)
    p.blob([(-7, 33), (7, 33), (9, 40), (-8, 40)], NAVY)
    p.poly([(-10, 33), (6, 33), (6, 34.8), (-6, 35)], GOLD, 0.5)
    bell = p.moved(14, 27, turn=-22)
    p.line([(9, 17), (13, 22)], WHITE, 3.4, 0.55)
    bell.line([(0, -6), (0, 0)], TIMBER, 1.4, 0.4)
    bell.ball(0.8, 7.4, 1.1, BRONZE)
    bell.poly([(-4.6, 6.6), (-3, 4.6), *ring(0, 2, 2.8, 3, 180, 360), (3, 4.6), (4.6, 6.6)], GOLD)


def otter(p):
    """Gorvaling, the porter who carries in every harvest."""
    fur = "#9A6540"
    p.blob([(3, 7), (11, 5), (19, 12), (14, 1), (3, 1)], tone(fur, -0.6))
    for x, y, colour in ((7, 29, RED), (13, 29, PURPLE), (10, 32, YELLOW), (14.5, 32.5, LEAF)):
        p.ball(x, y, 2.8, colour)
    p.poly([(4, 14), (13, 14), (17, 28), (3, 28)], THATCH)
    for y in (17.5, 21, 24.5):
        p.line([(5, y), (9 + y * 0.27, y)], WOOD, 0.6)
    for x in (-4, 3.5):
        p.oval(x, 0.6, 3.4, 1.7, tone(fur, -0.8))
    p.blob([(-9, 0), (9, 0), (7, 15), (5, 25), (-5, 25), (-7, 15)], fur, 0.8)
    p.oval(-1.4, 10.5, 4.4, 8, CREAM, 0)
    p.line([(5, 21), (3, 15), (5.6, 12)], THATCH, 1.3, 0.3)
    p.curve([(-5, 18), (-10, 19), (-12, 25)], fur, 3, 0.55)
    p.poly([(-6, 23), (5, 23), (4, 20.4), (-2, 17)], TEAL, 0.5)
    for x in (-7, 5.4):
        p.dot(x, 32.6, 1.9, fur, 0.6)
    p.oval(-1, 28.6, 7.8, 6.4, fur, 0.8)
    p.oval(-2, 26, 5.2, 3.2, CREAM, 0)
    _eye(p, -5, 30)
    _eye(p, 1.2, 30)
    p.oval(-2.2, 27.8, 1.5, 1, DARK, 0)
    p.curve([(-4.6, 25.8), (-3.2, 24.6), (-2.2, 26.4), (-1.2, 24.6), (0.4, 25.8)], DARK, 0.45)
    p.blob([(-6, 33), (4, 33), (7, 37), (-2, 38.6)], RED)
