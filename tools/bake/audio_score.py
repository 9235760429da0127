"""Reads a score in ABC notation into the notes of its voices."""

import math
import re
from pathlib import Path
from typing import NamedTuple

from audio_instruments import Note
from audio_signal import run_tool
from common import BakeError

TICKS_A_QUARTER = 480
GRID = 10  # abc2midi starts each note a tick late.


class Score(NamedTuple):
    voices: dict  # Name to notes, timed in bars.
    bars: int
    bar_seconds: float


def midi_tracks(data):
    """For each track of a file from abc2midi, (start, end, key, velocity) of its notes, in ticks."""

    def read_quantity():
        nonlocal at
        value = 0
        while True:
            value, at = value << 7 | data[at] & 0x7F, at + 1
            if data[at - 1] < 0x80:
                return value

    at = 14
    while at < len(data):
        end = at + 8 + int.from_bytes(data[at + 4 : at + 8], "big")
        at, now, sounding, notes = at + 8, 0, {}, []
        while at < end:
            now += read_quantity()
            kind, tick = data[at] >> 4, round(now / GRID) * GRID
            if kind == 0xF:
                at += 2
                size = read_quantity()
                at += size
                continue
            if kind == 0x9:
                sounding[data[at + 1]] = tick, data[at + 2]
            elif kind == 0x8 and data[at + 1] in sounding:
                start, velocity = sounding.pop(data[at + 1])
                notes.append((start, tick, data[at + 1], velocity))
            at += 2 if kind in (0xC, 0xD) else 3
        yield sorted(notes)


def read_score(path: Path, scratch: Path):
    text = path.read_text(encoding="utf-8")
    metre = re.search(r"^M: *(\d+)/(\d+)", text, re.M)
    tempo = re.search(r"^Q: *(\d+)/(\d+)=(\d+)", text, re.M)
    if not metre or not tempo:
        raise BakeError(path, 1, "a score needs a metre (M:3/4) and a tempo (Q:1/4=90)")
    bar = int(metre[1]) / int(metre[2])
    bar_ticks = bar * 4 * TICKS_A_QUARTER
    bar_seconds = bar / (int(tempo[1]) / int(tempo[2])) * 60 / int(tempo[3])

    # Left to itself abc2midi rolls every chord. The remark changes no line's number.
    abc, midi = scratch / "score.abc", scratch / "score.mid"
    abc.write_text(re.sub(r"^V:.*\n", r"\g<0>[I:MIDI=chordattack 0]", text, flags=re.M))
    said = run_tool("abc2midi", abc, "-o", midi, check=False).stdout.decode()
    if fault := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (?!Track \d+ is )(.*)", said):
        raise BakeError(path, int(fault[1]), fault[2])

    lines = {m[1]: text.count("\n", 0, m.start()) + 1 for m in re.finditer(r"^V:(\w+)", text, re.M)}
    tracks = [track for track in midi_tracks(midi.read_bytes()) if track]
    if len(tracks) != len(lines):
        raise BakeError(path, 1, "every voice needs a V: line and at least one note")
    lengths = [math.ceil(max(end for _, end, *_ in track) / bar_ticks) for track in tracks]
    bars = lengths[0]

    voices = {}
    for (name, line), track, length in zip(lines.items(), tracks, lengths):
        if bars % length:
            raise BakeError(path, line, f"the {length} bars of {name} do not go into the tune's {bars}")
        voices[name] = [
            Note(again + start / bar_ticks, (end - start) / bar_ticks, key, velocity)
            for again in range(0, bars, length)
            for start, end, key, velocity in track
        ]
    return Score(voices, bars, bar_seconds)
