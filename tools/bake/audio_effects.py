"""Renders an effect's recipe: layers of waves, noise, struck metal and instrument notes."""

import re
import zlib
from pathlib import Path

import numpy as np

from audio_instruments import INSTRUMENTS, Note, perform
from audio_options import blamed_on, look_up, numbers, positive, split_options
from audio_signal import CEILING, RATE, from_db, punch, reverberated, samples, wrapped
from common import BakeError, source_lines

CODE = ["audio_effects.py"]

# (multiple of the pitch, strength, how fast it fades)
HARMONIC = {
    "sine": [(1, 1, 0)],
    "triangle": [(n, (-1) ** (n // 2) / n**2, 0) for n in range(1, 12, 2)],
    "square": [(n, 1 / n, 0) for n in range(1, 32, 2)],
    "saw": [(n, 1 / n, 0) for n in range(1, 48)],
    "metal": [(1, 1, 0), (1.47, 0.7, 1), (2.09, 0.6, 2), (2.76, 0.6, 2), (3.91, 0.4, 4), (5.4, 0.3, 6)],
    "glass": [(1, 1, 0), (2.32, 0.4, 3), (4.25, 0.2, 6), (6.63, 0.1, 9)],
}


def hertz(word):
    """440, A4, Bb3 or Fs5: # would start a comment."""
    if not (name := re.fullmatch(r"([A-G])([sb]?)(\d)", word)):
        return positive(word)
    key = "C D EF G A B".index(name[1]) + {"s": 1, "b": -1, "": 0}[name[2]] + 12 * (int(name[3]) + 1)
    return 440 * 2 ** ((key - 69) / 12)


def glide(text):
    return [hertz(word) for word in text.split(">")]


def pair(text):
    return numbers(text.split(","), 2)


LAYER_OPTIONS = {
    "at": float, "for": positive, "every": positive, "gain": float, "attack": positive, "fall": float,
    "low": glide, "high": glide, "band": glide, "q": positive, "vibrato": pair, "flutter": pair, "drive": positive,
}


def inputs(source: Path):
    return [source]


def along(stops, count):
    return np.exp(np.interp(np.linspace(0, len(stops) - 1, count), range(len(stops)), np.log(stops)))


def filtered(wave, kind, stops, q):
    """A two-pole filter whose corner may move."""
    gains = np.tan(np.pi * np.minimum(along(stops, len(wave)), 0.45 * RATE) / RATE)
    first = second = 0.0
    outputs = []
    for sample, g in zip(wave.tolist(), gains.tolist()):
        high = (sample - (1 / q + g) * first - second) / (1 + g / q + g * g)
        band = g * high + first
        low = g * band + second
        first, second = g * high + band, g * band + low
        outputs.append(low if kind == "low" else band if kind == "band" else high)
    return np.array(outputs)


def source_wave(kind, pitch, time, options, chance, scratch):
    count = len(time)
    if kind == "noise":
        return chance.standard_normal(count)
    if kind == "crackle":
        return chance.standard_normal(count) * (chance.random(count) < along(glide(pitch), count) / RATE)
    if kind in INSTRUMENTS:
        keys = [round(69 + 12 * np.log2(hertz(name) / 440)) for name in pitch.split("+")]
        return perform(kind, [Note(0, count / RATE, key, 110) for key in keys], scratch)[:count, 0]
    speed, depth = options.get("vibrato", (0, 0))
    pitches = along(glide(pitch), count) * 2 ** (depth / 12 * np.sin(2 * np.pi * speed * time))
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return sum(
        strength * np.sin(multiple * phase) * np.exp(-fade * time / time[-1]) * (multiple * pitches < 17000)
        for multiple, strength, fade in look_up(HARMONIC, kind, "wave, instrument or setting")
    )


def envelope(time, attack, fall):
    """Rises through the attack, then falls by so many decibels and closes to nothing."""
    after = np.clip((time - attack) / max(time[-1] - attack, 1e-3), 0, 1)
    rise = np.sin(np.pi / 2 * np.minimum(time / attack, 1)) ** 2
    return rise * from_db(-fall * after) * (1 - after**4)


def shaped_wave(kind, pitch, seconds, options, chance, scratch):
    time = np.arange(max(samples(seconds), 2)) / RATE
    wave = source_wave(kind, pitch, time, options, chance, scratch)
    for side in ("low", "high", "band"):
        if side in options:
            wave = filtered(wave, side, options[side], options.get("q", 1.5 if side == "band" else 0.7))
    speed, depth = options.get("flutter", (0, 0))
    wave = wave * (1 - depth * np.sin(np.pi * speed * time) ** 2)
    wave *= envelope(time, options.get("attack", 0.001), options.get("fall", 6 if kind in INSTRUMENTS else 30))
    wave /= np.abs(wave).max() or 1
    if "drive" in options:
        wave = np.tanh(wave * options["drive"])
    return wave * from_db(options.get("gain", 0))


def layer_waves(words, length, chance, scratch):
    """(first sample, wave) for each pitch of the line."""
    (kind, *pitches), options = split_options(words, LAYER_OPTIONS)
    if not pitches and kind != "noise":
        raise ValueError(f"{kind} needs a value")
    for place, pitch in enumerate(pitches or [None]):
        start = options.get("at", 0) + place * options.get("every", 0)
        if not 0 <= start < length:
            raise ValueError("the layer starts outside the sound's length")
        yield samples(start), shaped_wave(kind, pitch, options.get("for", length - start), options, chance, scratch)


def render(source: Path, scratch: Path):
    chance = np.random.default_rng(zlib.crc32(source.stem.encode()))
    settings = {"length": [0], "level": [-18], "hall": [0, 0], "loop": []}
    waves, looped = [], False
    for number, words in source_lines(source):
        with blamed_on(source, number):
            if words[0] in settings:
                settings[words[0]] = numbers(words[1:], len(settings[words[0]]))
                looped |= words[0] == "loop"
            else:
                waves += layer_waves(words, settings["length"][0], chance, scratch)
    if not waves:
        raise BakeError(source, 1, "the recipe has no layer")

    length = samples(settings["length"][0])
    mix = np.zeros((max(length, *(start + len(wave) for start, wave in waves)), 1))
    for start, wave in waves:
        mix[start : start + len(wave), 0] += wave
    mix[:, 0] = filtered(mix[:, 0], "high", [30], 0.7)
    if settings["hall"][0] > 0:
        mix = reverberated(mix, *settings["hall"])
    mix = wrapped(mix, length) if looped else mix[:length] * (1 - np.linspace(0, 1, length)[:, None] ** 10)
    return mix * min(from_db(settings["level"][0] - punch(mix)), CEILING / np.abs(mix).max())
