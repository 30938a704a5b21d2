"""The voices that effects are built from. A sound is a mono array of samples."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(note):
    """Of a note written like "C5" or "F#4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] + ("#" in note) - 9) / 12 + int(note[-1]) - 4)


def struck(seconds, attack=0.002):
    """An envelope that rises at once and dies away."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-5 * t / seconds) * (1 - t / seconds)


def swell(seconds):
    return np.sin(np.pi * clock(seconds) / seconds) ** 2


def partials(frequency, seconds, overtones):
    """A struck body. Each overtone is (ratio, level); the higher ones die sooner."""
    lengths = [(ratio, level, seconds / ratio**0.5) for ratio, level in overtones if frequency * ratio < RATE / 2]
    return mix(
        *((0, level * np.sin(2 * np.pi * frequency * ratio * clock(s)) * struck(s)) for ratio, level, s in lengths)
    )


def chime(note, seconds=0.6):
    return partials(hertz(note), seconds, ((1, 1), (2, 0.3), (3, 0.12), (4.2, 0.06)))


def marimba(note, seconds=0.3):
    return partials(hertz(note), seconds, ((1, 1), (4, 0.3), (9.2, 0.06)))


def metal(frequency, seconds=0.3):
    return partials(frequency, seconds, ((1, 1), (1.51, 0.6), (2.76, 0.45), (4.1, 0.2)))


def knock(frequency, seconds=0.09):
    return mix((0, partials(frequency, seconds, ((1, 1), (2.3, 0.5), (3.9, 0.3)))), (0, 0.3 * burst(0.02, 900, 5000)))


def glide(start, end, seconds):
    """The phase of a pitch that slides between two frequencies."""
    return 2 * np.pi * np.cumsum(np.geomspace(start, end, len(clock(seconds)))) / RATE


def drop(start, end, seconds):
    """A sliding sine: a bubble when it rises, a thud when it falls."""
    return np.sin(glide(start, end, seconds)) * struck(seconds)


def horn(note, seconds=0.16):
    t = clock(seconds)
    phase = 2 * np.pi * hertz(note) * t + 0.35 * np.sin(2 * np.pi * 5.5 * t)
    breath = np.minimum(t / 0.025, 1) * np.minimum((seconds - t) / (0.4 * seconds), 1)
    return 0.6 * sum(np.sin(n * phase) * breath ** (1 + n / 3) / n**1.2 for n in range(1, 10))


def noise(seconds, low, high):
    """Noise in a band. It is filtered as a ring, so its end runs into its start."""
    white = np.random.default_rng(int(low + high)).standard_normal(len(clock(seconds)))
    frequencies = np.fft.rfftfreq(len(white), 1 / RATE) + 1
    band = np.fft.irfft(
        np.fft.rfft(white) / (1 + (low / frequencies) ** 4) / (1 + (frequencies / high) ** 4), len(white)
    )
    return 0.5 * band / band.std()


def burst(seconds, low, high):
    return noise(seconds, low, high) * struck(seconds)


def whoosh(seconds, low, high):
    return noise(seconds, low, high) * swell(seconds)


def mix(*cues):
    """Each cue is (when it starts in seconds, a sound)."""
    result = np.zeros(max(round(start * RATE) + len(sound) for start, sound in cues))
    for start, sound in cues:
        result[round(start * RATE) :][: len(sound)] += sound
    return result


def run(voice, notes, step, seconds):
    """The notes one after another; with a step of 0, a chord."""
    return mix(*((i * step, voice(note, seconds)) for i, note in enumerate(notes.split())))


def hall(sound, seconds=0.5):
    response = burst(seconds, 300, 5000)
    length = len(sound) + len(response)
    echo = np.fft.irfft(np.fft.rfft(sound, length) * np.fft.rfft(response, length), length)
    return mix((0, sound), (0.015, 0.25 * echo / np.linalg.norm(response)))
