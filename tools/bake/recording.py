"""Renders tunes into seamless loops and effects into clips, each kind at one loudness."""

import importlib
import io
import re
import subprocess
import sys
import tempfile
import traceback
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
    recipe = folder / "effects.py"
    sys.path.insert(0, str(folder))
    try:
        recipes = importlib.import_module("effects")
        effects, ambiences = recipes.effects(), recipes.ambiences()
    except Exception as fault:
        raise BakeError(f"{recipe}: error: the recipe failed\n{traceback.format_exc()}") from fault
    if recipes.RATE != RATE:
        raise BakeError(f"{recipe}: error: its sounds have {recipes.RATE} samples a second, not {RATE}")
    doubled = sorted(effects.keys() & ambiences.keys())
    if doubled:
        raise BakeError(f"{recipe}: error: {', '.join(doubled)}: both an effect and an ambience")
    for name, sound in {**effects, **ambiences}.items():
        check(recipe, name, sound)

    clips = {name: levelled(sound, EFFECT_LEVEL, MOMENT_SECONDS) for name, sound in effects.items()}
    clips.update({name: levelled(sound, AMBIENCE_LEVEL) for name, sound in ambiences.items()})
    return {f"{name}.wav": wav(sound) for name, sound in clips.items()}


def check(recipe, name, sound):
    """Refuses what is not one channel of samples that can be heard."""
    if not isinstance(sound, np.ndarray) or sound.ndim != 1:
        raise BakeError(f"{recipe}: error: {name} is not one channel of samples")
    if not np.isfinite(sound).all():
        raise BakeError(f"{recipe}: error: {name} has samples that are not numbers")
    if not sound.any():
        raise BakeError(f"{recipe}: error: {name} is silent")


def music(tune):
    with tempfile.TemporaryDirectory() as folder:
        score, take, song = (Path(folder, name) for name in ("score.mid", "take.raw", "song.ogg"))
        complaints = re.findall(r"^(?:Error|Warning).*", run(tune, "abc2midi", tune, "-o", score), re.MULTILINE)
        if complaints:
            raise BakeError("\n".join(f"{tune}: error: {complaint}" for complaint in complaints))
        length = round(loop_seconds(tune, score) * RATE)
        run(tune, "fluidsynth", "-ni", *ROOM, "-r", RATE, "-T", "raw", "-O", "float", "-F", take, SOUND_FONT, score)
        loop = levelled(folded(np.fromfile(take, np.float32).reshape(-1, 2), length), MUSIC_LEVEL)
        loop.astype(np.float32).tofile(take)
        run(tune, "sox", "-R", "-t", "f32", "-r", RATE, "-c", 2, take, "-C", 3, song)
        return song.read_bytes()


def run(source, *command):
    """The output of a program that works on a source. An error names the source."""
    try:
        return subprocess.run(list(map(str, command)), capture_output=True, text=True, check=True).stdout
    except FileNotFoundError:
        raise BakeError(f"{source}: error: {command[0]} is not installed") from None
    except subprocess.CalledProcessError as fault:
        raise BakeError(f"{source}: error: {' '.join(fault.cmd)} failed\n{fault.stdout}{fault.stderr}") from None


def loop_seconds(tune, score):
    """The length of the score's whole bars. A tune keeps one tempo and one metre."""
    midi = mido.MidiFile(score)
    messages = [message for track in midi.tracks for message in track]
    tempos = [message for message in messages if message.type == "set_tempo"]
    metres = [message for message in messages if message.type == "time_signature"]
    if len(tempos) != 1 or len(metres) != 1:
        raise BakeError(f"{tune}: error: a tune keeps one tempo and one metre")
    bar = tempos[0].tempo / 1e6 * 4 * metres[0].numerator / metres[0].denominator
    bars = round(midi.length / bar)
    if not bars:
        raise BakeError(f"{tune}: error: a tune lasts a bar at least")
    return bars * bar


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
