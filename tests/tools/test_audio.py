"""test_audio.py ASSETS: measures the baked sounds, and checks the scores and the baker."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

import audio
from audio_score import read_score
from audio_signal import RATE, block_powers, loudness, punch
from common import BakeError

WORLDS = [
    ("msc_main_no_enemies", "msc_main", "msc_miniboss"),
    ("msc_main_no_enemies_2", "msc_main_2", "msc_main_2_miniboss"),
    ("msc_main_no_enemies_3", "msc_main_3", "msc_main_3_miniboss"),
    ("msc_main_4_no_enemies", "msc_main_4", "msc_main_4_miniboss"),
]
LOOPED_EFFECTS = ["snd_portal_idle", "snd_castle_sink"]


def decoded(ogg: Path):
    pcm = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", ogg], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2 if ogg.stem.startswith("msc_") else 1) / np.float32(32768)


def seam_faults(signal):
    """A click is a kink sharper than those round it; a gap is a hole in the level."""
    reach = RATE // 20
    joint = np.concatenate([signal[-reach:], signal[:reach]])
    kinks = np.abs(np.diff(joint, 2, axis=0)).max(axis=1)
    at_seam = slice(reach - 2, reach)
    click = kinks[at_seam].max() > max(1.5 * np.delete(kinks, at_seam).max(), 0.01)
    gap = block_powers(joint, 0.02).min() < np.median(block_powers(signal, 0.02)) / 100
    return ["click"] * bool(click) + ["gap"] * bool(gap)


class BakedSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        index = [line.split() for line in (ASSETS / "sounds.txt").read_text().splitlines()[:-1]]
        cls.seconds = {Path(file).stem: float(seconds) for file, seconds in index}
        cls.sounds = {Path(file).stem: decoded(ASSETS / file) for file, _ in index}
        cls.music = [name for name in cls.sounds if name.startswith("msc_")]

    def test_nothing_is_silent_clipped_or_of_another_length_than_listed(self):
        for name, signal in self.sounds.items():
            with self.subTest(name):
                self.assertGreater(punch(signal), -36)
                self.assertLess(np.abs(signal).max(), 0.98)
                self.assertEqual(len(signal), round(self.seconds[name] * RATE))

    def test_loops_have_no_seam(self):
        for name in self.music + LOOPED_EFFECTS:
            with self.subTest(name):
                self.assertEqual(seam_faults(self.sounds[name]), [])

    def test_other_effects_die_away_before_they_end(self):
        for name in set(self.sounds) - set(self.music + LOOPED_EFFECTS):
            with self.subTest(name):
                self.assertLess(np.abs(self.sounds[name][-8:]).max(), 0.01)

    def test_layers_of_a_world_are_equally_long(self):
        for layers in WORLDS:
            self.assertEqual(len({len(self.sounds[name]) for name in layers}), 1, layers)

    def test_tracks_are_whole_pieces_and_about_equally_loud(self):
        for name in self.music:
            self.assertTrue(40 <= self.seconds[name] <= 90, name)
        levels = {name: loudness(self.sounds[name]) for name in self.music}
        quiet = [levels.pop(layers[0]) for layers in WORLDS]
        self.assertLess(max(levels.values()) - min(levels.values()), 3, levels)
        self.assertLess(max(quiet), min(levels.values()))


class Scores(unittest.TestCase):
    def test_tune_and_counter_line_agree_with_each_new_chord(self):
        for path in (ROOT / "data" / "music" / "scores").glob("*.abc"):
            with tempfile.TemporaryDirectory() as scratch:
                voices = read_score(path, Path(scratch)).voices
            for time in {note.start for note in voices["harmony"]}:
                tune, counter, chord = (
                    {n.key % 12 for n in voices[name] if n.start <= time + 1e-6 < n.start + n.length}
                    for name in ("tune", "counter", "harmony")
                )
                self.assertLessEqual(tune | counter, chord, f"{path.name}, bar {time + 1:g}")


class Baker(unittest.TestCase):
    SCORE = "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nV:tune\nC D | E F |\nG A | B c |\n"
    SOURCES = {
        "sounds/snd_a.txt": "length 0.1\nsine 440\n",
        "music/msc_a.txt": "score a.abc\nplay tune harp 0\n",
        "music/scores/a.abc": SCORE,
    }

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.folder / "cache")))

    def bake(self, build, changes={}):
        for name, text in {**self.SOURCES, **changes}.items():
            (self.folder / name).parent.mkdir(parents=True, exist_ok=True)
            (self.folder / name).write_text(text)
        audio.bake(self.folder, self.folder / build, self.folder / build / "generated")
        return (self.folder / build / "music" / "msc_a.ogg").read_bytes()

    def test_a_second_build_folder_renders_only_what_changed(self):
        first = self.bake("one")
        with mock.patch.dict(os.environ, PATH=""):  # No tool can run.
            self.assertEqual(self.bake("two"), first)
        self.assertNotEqual(self.bake("two", {"music/scores/a.abc": self.SCORE.replace("E F", "F E")}), first)

    def test_faults_are_told_by_file_and_line(self):
        for name, text, line in [
            ("sounds/snd_a.txt", "length 0.1\nsine 440 wobble=3\n", 2),
            ("sounds/snd_a.txt", "length 0.1\n\nsine H4\n", 3),
            ("music/msc_a.txt", "score b.abc\n", 1),
            ("music/msc_a.txt", "score a.abc\nplay descant harp 0\n", 2),
            ("music/msc_a.txt", "score a.abc\nplay tune flute 0 octave=-1\n", 2),
            ("music/scores/a.abc", self.SCORE.replace("G A |", "G A A |"), 8),
        ]:
            with self.subTest(text), self.assertRaises(BakeError) as caught:
                self.bake("one", {name: text})
            self.assertIn(f"{name}:{line}:", str(caught.exception))


if __name__ == "__main__":
    ASSETS = Path(sys.argv.pop(1))
    unittest.main()
