"""Renders tunes into seamless loops and effects into clips, each kind at one loudness."""

import importlib
import io
import re
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import mido
import numpy as np

from . import BakeError

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
PEAK = 0.89
# No chorus: this sound font sends its strings there so hard, and out of phase, that they drown the tune.
ROOM = ("--chorus=0", "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7")

# Decibels below full scale: of music and ambience as a whole, of an effect over its loudest moment.
MUSIC_LEVEL = -22
AMBIENCE_LEVEL = -28
EFFECT_LEVEL = -18
MOMENT_SECONDS = 0.1


def effects(folder):
    sys.path.insert(0, str(folder))
    recipes = importlib.import_module("effects")
    clips = {name: levelled(sound, EFFECT_LEVEL, MOMENT_SECONDS) for name, sound in recipes.effects().items()}
    clips.update({name: levelled(sound, AMBIENCE_LEVEL) for name, sound in recipes.ambiences().items()})
    return {f"{name}.wav": wav(sound) for name, sound in clips.items()}


def music(tune):
    with tempfile.TemporaryDirectory() as folder:
        score, take, song = (Path(folder, name) for name in ("score.mid", "take.raw", "song.ogg"))
        complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", tune, "-o", score), re.MULTILINE)
        if complaints:
            raise BakeError("\n".join(f"{tune}: error: {complaint}" for complaint in complaints))
        length = round(loop_seconds(score) * RATE)
        run("fluidsynth", "-ni", *ROOM, "-r", RATE, "-T", "raw", "-O", "float", "-F", take, SOUND_FONT, score)
        loop = levelled(folded(np.fromfile(take, np.float32).reshape(-1, 2), length), MUSIC_LEVEL)
        loop.astype(np.float32).tofile(take)
        run("sox", "-R", "-t", "f32", "-r", RATE, "-c", 2, take, "-C", 3, song)
        return song.read_bytes()


def run(*command):
    try:
        return subprocess.run(list(map(str, command)), capture_output=True, text=True, check=True).stdout
    except FileNotFoundError:
        raise BakeError(f"error: {command[0]} is not installed") from None
    except subprocess.CalledProcessError as fault:
        raise BakeError(f"error: {' '.join(fault.cmd)} failed\n{fault.stdout}{fault.stderr}") from None


def loop_seconds(score):
    """The length of the score's whole bars. A tune keeps one tempo and one metre."""
    midi = mido.MidiFile(score)
    marks = {message.type: message for message in midi.tracks[0]}
    metre = marks["time_signature"]
    bar = marks["set_tempo"].tempo / 1e6 * 4 * metre.numerator / metre.denominator
    return round(midi.length / bar) * bar


def folded(samples, length):
    """Lays what rings on after the last bar over the first, as it would sound in a repeat."""
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def loudness(sound, seconds=None):
    """Decibels over the loudest stretch of that length, or over the whole; weighted roughly as the ear hears."""
    mono = sound.reshape(len(sound), -1).mean(axis=1)
    size = 1 << len(mono).bit_length()
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weight = squared / (squared + 80**2) * (1 + 0.6 * squared / (squared + 1500**2))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(mono, size) * weight) ** 2)
    window = round(seconds * RATE) if seconds else len(mono)
    energy = np.pad(energy, (window, 0))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def levelled(sound, level, seconds=None):
    return sound * min(10 ** ((level - loudness(sound, seconds)) / 20), PEAK / np.abs(sound).max())


def wav(sound):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.trim_zeros(np.rint(sound * 32767), "b").astype("<i2").tobytes())
    return buffer.getvalue()
