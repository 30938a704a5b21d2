"""Moving things. Each takes the phase t of a loop, from 0 up to 1."""

import math

from .colours import *
from .emblems import star
from .figures import person
from .sketch import spread


def swing(t):
    return math.sin(2 * math.pi * t)


def pulse(t):
    """Rises from 0 to 1 and falls back."""
    return 0.5 - 0.5 * math.cos(2 * math.pi * t)


def _rising(t, count):
    return sorted(((i + t) / count for i in range(count)), reverse=True)


def smoke(u, v, z, colour=WHITE, size=1):
    def draw(s, t):
        for age in _rising(t, 3):
            p = s.card(u, v, z, size).moved(9 * age * age + 1.5 * swing(age), 2 + 27 * age)
            radius = (2.2 + 7 * age) * min(1, (1 - age) * 3.2)
            p.puffs([(-radius * 0.6, -radius * 0.2, radius * 0.65), (radius * 0.6, -radius * 0.25, radius * 0.6),
                     (0, radius * 0.2, radius * 0.8)], colour, 0.14)
    return draw


def drifting(u, v, z, draw_one, count=6, reach=9, height=24):
    """Small things that rise and spread: draw_one(surface, number) draws each."""
    def draw(s, t):
        for i in range(count):
            age = (t + i / count) % 1
            x = reach * math.sin(i * 2.4) * (0.3 + age * 0.7) + swing(age * 2)
            draw_one(s.card(u, v, z).moved(x, height * age, 0.2 + math.sin(math.pi * age) ** 0.5, i * 50), i)
    return draw


def bubble(p, number):
    p.dot(0, 0, 1.8 + number % 3 * 0.6, (SKY, PINK, WHITE)[number % 3], 0.3, 0.75)
    p.dot(-0.7, 0.8, 0.55, WHITE)


def petal(p, number):
    p.oval(0, 0, 1.7, 1, (PINK, RED, LILAC)[number % 3], 0.25)


def swarm(u, v, z, wings, body, count=4):
    """Bees or butterflies on figures of eight."""
    def draw(s, t):
        for i in range(count):
            k = t + i / count
            p = s.card(u, v, z).moved((8 + 2 * i) * swing(k), 4 * swing(2 * k + i * 0.3) + i * 2)
            for side in (-1, 1):
                p.oval(side * (0.7 + pulse(4 * k) * 0.7), 1, 1.2, 1.4, wings[i % len(wings)], 0.25)
            p.oval(0, 0, 1.4, 0.9, body, 0.3)
            p.line([(0, -0.7), (0, 0.7)], INK, 0.5)
    return draw


def sparkles(*places):
    def draw(s, t):
        for i, place in enumerate(places):
            glow = pulse(t + i * 0.37)
            s.card(*place).dot(0, 0, 3 * glow + 0.2, YELLOW, 0, 0.35)
            star(s.card(*place), 0.5 + 5.5 * glow, WHITE)
    return draw


def worker(u, v, tool, low=110, high=30, **looks):
    """Somebody whose tool swings between two angles."""
    return lambda s, t: person(s, u, v, arm=high + (low - high) * pulse(t), tool=tool, stoop=20 * pulse(t) - 4, **looks)


def together(*parts):
    def draw(s, t):
        for part in parts:
            part(s, t)
    return draw


def mill_sails(p, radius, t, count=4, colour=WHITE):
    for i in range(count):
        arm = p.moved(0, 0, radius / 30, 20 - 360 * (i + t) / count)
        arm.rect(0, 7, 8.5, 23, colour, 0.55)
        arm.rect(0, 25.5, 8.5, 4.5, RED, 0.3)
        for y in spread(7, 30, 6):
            arm.line([(0, y), (8.5, y)], WOOD, 0.45)
        arm.line([(4.2, 7), (4.2, 30)], WOOD, 0.4)
        arm.line([(0, 0), (0, 31)], TIMBER, 1.4, 0.35)
    p.ball(0, 0, radius * 0.09, GOLD)
