"""Measuring and shaping sound. A signal is an array of samples by channels, full scale 1."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
CEILING = 0.79  # -2 dB: the encoder overshoots a little.


def samples(seconds):
    return round(seconds * RATE)


def from_db(decibels):
    return 10 ** (decibels / 20)


def run_tool(*command, **how):
    try:
        return subprocess.run(list(map(str, command)), capture_output=True, **{"check": True, **how})
    except FileNotFoundError:
        raise SystemExit(f"{command[0]} is not installed: see packages.txt") from None
    except subprocess.CalledProcessError as failure:
        raise SystemExit(f"{command[0]} failed: {failure.stderr.decode()}") from None


def encode(signal, scratch: Path):
    ogg = scratch / "encoded.ogg"
    pcm = np.round(signal * 32767).astype("<i2").tobytes()
    run_tool("oggenc", "-Q", "-r", "-C", signal.shape[1], "-R", RATE, "-q", 5, "-s", 1, "-o", ogg, "-", input=pcm)
    return ogg


def block_powers(signal, seconds):
    """The power of each stretch of that length as the ear weighs it: less bass, more treble."""
    size = samples(seconds)
    mono_blocks = np.pad(signal, ((0, -len(signal) % size), (0, 0))).T.reshape(-1, size)
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    weights = (hertz**2 / (hertz**2 + 55**2)) ** 2 * (1 + 1.5 * hertz**2 / (hertz**2 + 1700**2))
    powers = np.abs(np.fft.rfft(mono_blocks)) ** 2 @ weights * 2 / size**2
    return powers.reshape(signal.shape[1], -1).sum(axis=0) + 1e-20


def loudness(signal):
    """In decibels, close to LUFS. Rests do not count."""
    powers = block_powers(signal, 0.4)
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean())


def punch(signal):
    """The loudness of the loudest tenth of a second."""
    return 10 * np.log10(block_powers(signal, 0.1).max())


def wrapped(signal, length):
    """Mixes whatever rings on past the end onto the start, so that a loop has no seam."""
    padded = np.pad(signal, ((0, -len(signal) % length), (0, 0)))
    return padded.reshape(-1, length, signal.shape[1]).sum(axis=0)


def mellowed(loop, corner):
    """Takes the treble above that many hertz gently off a loop."""
    offsets = np.arange(-32, 33)
    kernel = np.exp(-2 * np.pi * corner / RATE * np.abs(offsets))
    return np.convolve(np.pad(loop[:, 0], 32, "wrap"), kernel / kernel.sum(), "valid")[:, None]


def reverberated(signal, seconds, share):
    """Adds a hall that dies away in that time, treble first. The result is longer by as much."""
    length = samples(seconds)
    time = np.arange(length)[:, None] / RATE
    hertz = np.fft.rfftfreq(length, 1 / RATE)[:, None]
    noise = np.fft.rfft(np.random.default_rng(1).standard_normal((length, signal.shape[1])), axis=0)
    noise *= hertz**2 / (hertz**2 + 160**2)
    echo = sum(
        np.fft.irfft(noise / (1 + (hertz / top) ** 2), length, axis=0) * from_db(-60 * time / lasts)
        for top, lasts in [(2000, seconds), (7000, seconds / 2.5)]
    )
    echo *= np.clip((time - 0.012) / 0.02, 0, 1)
    echo *= share / np.sqrt((echo**2).sum(axis=0))
    echo[0] = 1

    size = max(1 << 17, 1 << (2 * length).bit_length())
    response = np.fft.rfft(echo, size, axis=0)
    result = np.zeros((len(signal) + size, signal.shape[1]))
    for start in range(0, len(signal), size - length):
        piece = np.fft.rfft(signal[start : start + size - length], size, axis=0)
        result[start : start + size] += np.fft.irfft(piece * response, size, axis=0)
    return result[: len(signal) + length]


def limited(signal):
    """Eases the gain down round any peak above the ceiling. The two ends count as neighbours."""
    block, reach = 64, 6
    peaks = np.pad(np.abs(signal).max(axis=1), (0, -len(signal) % block)).reshape(-1, block).max(axis=1)
    gains = CEILING / np.maximum(peaks, CEILING)
    gains = np.min([np.roll(gains, shift) for shift in range(-reach - 1, reach + 2)], axis=0)
    gains = np.mean([np.roll(gains, shift) for shift in range(-reach, reach + 1)], axis=0)
    return signal * np.interp(np.arange(len(signal)) / block, np.arange(len(gains)), gains)[:, None]
