"""Plays notes on the instruments of a General MIDI sound bank."""

import os
import struct
from pathlib import Path
from typing import NamedTuple

import numpy as np

from audio_options import look_up
from audio_signal import RATE, run_tool

BANK = Path(os.environ.get("VANTLE_SOUND_BANK", "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"))
RING_SECONDS = 3


class Note(NamedTuple):
    start: float
    length: float
    key: int  # 60 is middle C.
    velocity: int


class Instrument(NamedTuple):
    program: int
    lowest: int
    highest: int
    lead: float = 0  # Seconds. One that is slow to speak comes in early, as its player would.
    channel: int = 0


INSTRUMENTS = {
    "harpsichord": Instrument(6, 29, 89),
    "celesta": Instrument(8, 55, 108),
    "glockenspiel": Instrument(9, 67, 108),
    "music_box": Instrument(10, 55, 100),
    "bells": Instrument(14, 48, 84),
    "organ": Instrument(19, 24, 96, lead=0.03),
    "violin": Instrument(40, 55, 96, lead=0.06),
    "cello": Instrument(42, 36, 76, lead=0.08),
    "tremolo": Instrument(44, 36, 96, lead=0.05),
    "pizzicato": Instrument(45, 28, 88, lead=0.025),
    "harp": Instrument(46, 24, 103),
    "timpani": Instrument(47, 36, 57),
    "strings": Instrument(48, 28, 96, lead=0.04),
    "choir": Instrument(52, 43, 81, lead=0.08),
    "trumpet": Instrument(56, 54, 84),
    "trombone": Instrument(57, 34, 72, lead=0.025),
    "horn": Instrument(60, 41, 77, lead=0.035),
    "brass": Instrument(61, 40, 84, lead=0.02),
    "oboe": Instrument(68, 58, 89, lead=0.03),
    "bassoon": Instrument(70, 34, 72),
    "clarinet": Instrument(71, 50, 89),
    "flute": Instrument(73, 60, 96, lead=0.025),
    "taiko": Instrument(116, 30, 72),
    "drums": Instrument(48, 27, 87, channel=9),  # The orchestra's kit.
}


def midi_file(instrument, notes):
    """One tick is a millisecond."""
    channel = instrument.channel
    events = [(0, bytes([0xC0 | channel, instrument.program]))]
    for note in notes:
        start = round(note.start * 1000)
        events.append((start + 1, bytes([0x90 | channel, note.key, note.velocity])))
        events.append((start + max(2, int(note.length * 1000) - 2), bytes([0x80 | channel, note.key, 0])))
    events.sort()
    events.append((events[-1][0] + RING_SECONDS * 1000, b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for tick, event in events:
        wait, now = tick - now, tick
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + event
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(name, notes, scratch: Path):
    """The dry sound of those notes, timed in seconds, as one channel."""
    instrument = look_up(INSTRUMENTS, name, "instrument")
    for note in notes:
        if not instrument.lowest <= note.key <= instrument.highest:
            raise ValueError(f"key {note.key}, {note.start:.1f} s in, is out of the range of the {name}")
    if not BANK.exists():
        raise SystemExit(f"there is no sound bank {BANK}: see packages.txt")
    midi, raw = scratch / "part.mid", scratch / "part.raw"
    midi.write_bytes(midi_file(instrument, notes))
    run_tool("fluidsynth", "-niq", "-C0", "-R0", "-g", 0.6, "-r", RATE, "-T", "raw", "-O", "float",
             "-o", "synth.dynamic-sample-loading=1", "-F", raw, BANK, midi)
    sound = np.fromfile(raw, np.float32)
    sound = (sound[0::2] + sound[1::2])[:, None]
    if np.abs(sound).max() < 1e-4:
        raise ValueError(f"the {name} makes no sound on these notes")
    return sound
