"""Every sound effect, by the name that the game plays it by. The baker evens out their loudness."""

import numpy as np
from synth import (
    RATE,
    burst,
    chime,
    clock,
    drop,
    glide,
    hall,
    horn,
    knock,
    marimba,
    metal,
    mix,
    noise,
    run,
    swell,
    whoosh,
)

AMBIENCE_SECONDS = 12


def coins(count, step):
    return mix(*((i * step + i * 7 % 3 * 0.008, metal(2100 + i * 370 % 900, 0.2) * 0.9**i) for i in range(count)))


def ticks(times):
    return mix(*((time, knock(1050 + i % 2 * 120, 0.04)) for i, time in enumerate(times)))


def fanfare(call, step, chord):
    held = len(call.split()) * step
    sparkle = 0.3 * run(chime, "C6 E6 G6 C7", 0.06, 0.7)
    return hall(mix((0, run(horn, call, step, step)), (held, 0.6 * run(horn, chord, 0, 0.8)), (held, sparkle)))


def creak(seconds, start, end):
    phase = glide(start, end, seconds)
    return sum(np.sin(n * phase + n * n) / (1 + abs(n - 9) / 2) for n in range(3, 22)) * swell(seconds) / 4


def gull(pitch):
    phase = glide(pitch, pitch * 0.72, 0.28)
    cry = (np.sin(phase) + 0.5 * np.sin(2 * phase) + 0.2 * np.sin(3 * phase)) * swell(0.28)
    return hall(mix((0, cry), (0.33, 0.7 * cry), (0.62, 0.5 * cry)))


def surf(waves):
    turn = 2 * np.pi * clock(AMBIENCE_SECONDS) / AMBIENCE_SECONDS
    rise = np.sin(waves * turn / 2) ** 2 * (0.8 + 0.2 * np.sin(turn))
    foam = np.roll(rise, RATE // 2) ** 3
    return noise(AMBIENCE_SECONDS, 80, 600) * (0.25 + rise) + 0.45 * noise(AMBIENCE_SECONDS, 900, 4500) * foam


def effects():
    return {
        # Controls
        "btn_tab": mix((0, drop(520, 900, 0.09)), (0, 0.3 * knock(700, 0.04))),
        "icon_tab": marimba("A5", 0.16),
        "icon_tab2": run(marimba, "E5 B5", 0.05, 0.16),
        "tab_switch": mix((0, 0.4 * whoosh(0.09, 1200, 4000)), (0.05, knock(620))),
        "choice": run(chime, "G5 D6", 0.07, 0.3),
        # Popups
        "common_pop": mix((0, drop(280, 760, 0.14)), (0.06, 0.5 * marimba("G5", 0.2))),
        "nice_pop": hall(run(chime, "C5 G5 C6 E6", 0.06, 0.5)),
        "error_pop": mix((0, horn("D#4", 0.11)), (0.13, horn("A3", 0.22))),
        # The town
        "build": mix(
            (0, knock(330, 0.14)), (0.14, knock(370, 0.14)), (0.3, knock(250, 0.25)), (0.3, drop(160, 60, 0.3))
        ),
        "Harvest": mix(
            (0, 0.3 * burst(0.14, 2000, 6000)), (0, drop(350, 950, 0.1)), (0.07, run(marimba, "E5 G5 C6", 0.05, 0.25))
        ),
        "getItem": hall(run(chime, "E6 G6 E7", 0.055, 0.35), 0.3),
        "upgrade": hall(mix((0, metal(820)), (0.16, metal(820)), (0.32, run(chime, "D5 F#5 A5 D6 F#6", 0.05, 0.5)))),
        "stamp": mix((0, drop(210, 70, 0.2)), (0, burst(0.08, 300, 2200))),
        "lv_up": fanfare("G4 C5 E5", 0.12, "C4 E5 G5"),
        # Money and luck
        "pay": mix((0, coins(3, 0.05)), (0.16, knock(280, 0.14))),
        "incoin": coins(8, 0.055),
        "roulette": ticks(np.cumsum(np.geomspace(0.05, 0.28, 22)) - 0.05),
        "roulette1": hall(mix((0, ticks([0])), (0.05, run(chime, "A5 E6 A5 E6 A6", 0.08, 0.4)))),
        # The sea
        "trade": hall(mix((0, metal(880, 0.9)), (0.22, metal(880, 1.2)))),
        "shiprudder": mix((0, creak(0.55, 62, 95)), (0.05, 0.4 * ticks(np.arange(5) * 0.1)), (0.55, knock(190, 0.16))),
        "fire": hall(mix((0, drop(170, 38, 0.6)), (0, 1.3 * burst(0.7, 60, 700)), (0, 0.6 * burst(0.12, 700, 4000)))),
        "dmg": mix(
            (0, burst(0.3, 250, 2600)),
            (0, drop(220, 80, 0.2)),
            *((0.05 * i, knock(520 - 70 * i) / i) for i in (1, 2, 4))
        ),
        "heal": hall(mix((0, run(chime, "F5 A5 C6 E6 G6", 0.09, 0.6)), (0, 0.1 * whoosh(0.7, 4000, 9000)))),
        "buf_atk": hall(
            mix((0, 0.5 * whoosh(0.2, 2500, 8000)), (0.12, metal(1500, 0.5)), (0.12, run(horn, "D4 A4", 0.09, 0.22)))
        ),
        "buf_hp": hall(
            mix((0, np.sin(glide(200, 400, 0.35)) * swell(0.35)), (0.25, 0.6 * run(chime, "G4 D5 G5", 0, 0.7)))
        ),
        "vs": hall(
            mix(
                (0, drop(150, 50, 0.4)),
                (0.2, drop(150, 50, 0.5)),
                (0.2, metal(1900, 0.6)),
                (0.2, run(horn, "D3 A3 F4", 0, 0.7)),
            )
        ),
        "win": fanfare("G4 G4 G4 C5 G4 C5 D5", 0.13, "C4 G4 C5 E5"),
    }


def ambiences():
    """Quieter than the effects, and made to loop."""
    rigging = 0.25 * creak(0.9, 48, 60)
    bell = 0.2 * hall(metal(660, 1.6))
    return {
        "amb_oceanwaves": surf(2),
        "amb_port": mix(
            (0, 0.3 * surf(5)), (1, 0.12 * gull(1700)), (3.6, rigging), (5.5, bell), (8.4, 0.08 * gull(1950))
        ),
    }
