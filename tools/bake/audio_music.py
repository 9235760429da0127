"""Renders an arrangement: which instruments play which voices of a score, and how loudly."""

import random
import re
from pathlib import Path

import numpy as np

from audio_instruments import INSTRUMENTS, Note, perform
from audio_options import blamed_on, look_up, numbers, positive, split_options
from audio_score import read_score
from audio_signal import from_db, limited, loudness, mellowed, reverberated, samples, wrapped
from common import BakeError, source_lines

CODE = ["audio_music.py", "audio_score.py"]
HAIR = 1e-6


def bar_ranges(text):
    return [numbers(span.split("-"), 2) for span in text.split(",")]


def figure_steps(text):
    if not re.fullmatch(r"([1-9*]-*|\.)+", text):
        raise ValueError("a figure is made of 1 to 9, *, - and .")
    return text


PART_OPTIONS = {
    "pan": float,
    "octave": int,
    "hold": positive,
    "mellow": positive,
    "bars": bar_ranges,
    "figure": figure_steps,
}


def score_of(source: Path):
    for number, words in source_lines(source):
        if words[0] == "score":
            path = source.parent / "scores" / words[-1]
            if not path.is_file():
                raise BakeError(source, number, f"there is no score {path}")
            return path
    raise BakeError(source, 1, "no line names the score")


def inputs(source: Path):
    return [source, score_of(source)]


def figured(notes, figure, bars):
    """Breaks held notes up into a pattern that fills each bar."""
    played = []
    for bar in range(bars):
        for step in re.finditer(r"([1-9*])-*", figure):
            start, length = bar + step.start() / len(figure), len(step[0]) / len(figure)
            held = [note for note in notes if note.start <= start + HAIR < note.start + note.length]
            held.sort(key=lambda note: note.key)
            if held and step[1] != "*":
                octave, place = divmod(int(step[1]) - 1, len(held))
                held = [held[place]._replace(key=held[place].key + 12 * octave)]
            accent = 0 if step.start() == 0 else -14 if step.start() % 2 else -6
            played += [Note(start, length, note.key, note.velocity + accent) for note in held]
    return played


def part_notes(score, voice, options):
    """In seconds, each a touch harder or softer than written, as a hand would play it."""
    notes = look_up(score.voices, voice, "voice")
    if "figure" in options:
        notes = figured(notes, options["figure"], score.bars)
    spans = options.get("bars", [(1, score.bars)])
    notes = [note for note in notes if any(a - 1 <= note.start + HAIR < b for a, b in spans)]
    if not notes:
        raise ValueError(f"{voice} has no notes in these bars")

    hand, played, next_starts = random.Random(voice), [], {}
    for note in reversed(notes):
        # A held note gives way when its key is struck again.
        length = min(note.length * options.get("hold", 1), next_starts.get(note.key, np.inf) - note.start)
        next_starts[note.key] = note.start
        key = note.key + 12 * options.get("octave", 0)
        velocity = max(20, min(127, note.velocity + round(8 * hand.random() - 4)))
        played.append(Note(note.start * score.bar_seconds, length * score.bar_seconds, key, velocity))
    return played


def render_part(score, words, scratch):
    plain, options = split_options(words, PART_OPTIONS)
    if len(plain) != 3:
        raise ValueError("expected: play VOICE INSTRUMENT DECIBELS")
    voice, instrument, level = plain
    sound = perform(instrument, part_notes(score, voice, options), scratch)
    sound = wrapped(sound, samples(score.bars * score.bar_seconds))
    sound = np.roll(sound, -samples(INSTRUMENTS[instrument].lead), axis=0)
    if "mellow" in options:
        sound = mellowed(sound, options["mellow"])
    turn = (options.get("pan", 0) + 1) * np.pi / 4
    return sound * (from_db(float(level) - loudness(sound)) * np.array([np.cos(turn), np.sin(turn)]))


def render(source: Path, scratch: Path):
    score = read_score(score_of(source), scratch)
    settings = {"loudness": [-17], "hall": [2, 0.4]}
    mix = np.zeros((samples(score.bars * score.bar_seconds), 2))
    for number, (word, *rest) in source_lines(source):
        with blamed_on(source, number):
            if word == "play":
                mix += render_part(score, rest, scratch)
            elif word != "score":
                settings[word] = numbers(rest, len(look_up(settings, word, "setting")))
    if not mix.any():
        raise BakeError(source, 1, "nothing plays")
    mix = wrapped(reverberated(mix, *settings["hall"]), len(mix))
    return limited(mix * from_db(settings["loudness"][0] - loudness(mix)))
