"""Renders the effects and the music (docs/sounds.md) and lists them in the index sounds.txt."""

import fcntl
import os
import shutil
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audio_effects
import audio_music
from audio_signal import RATE, encode
from common import Ledger, digest, sources_by_name, write_if_changed, write_lines

KINDS = [("sounds", "snd_*.txt", audio_effects), ("music", "msc_*.txt", audio_music)]
SHARED_CODE = ["audio_instruments.py", "audio_options.py", "audio_signal.py"]


def cache_folder():
    """Shared by all build folders. Where there is no home to write in, each has its own."""
    home = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"))
    try:
        (home / "vantle-bake").mkdir(parents=True, exist_ok=True)
    except OSError:
        return None
    return home / "vantle-bake" if os.access(home / "vantle-bake", os.W_OK) else None


def render_into_cache(render, source: Path, cached: Path):
    with open(cached.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if cached.exists():
            return
        with tempfile.TemporaryDirectory() as scratch:
            draft = cached.with_suffix(".new")
            shutil.copyfile(encode(render(source, Path(scratch)), Path(scratch)), draft)
            draft.replace(cached)


def seconds_of(ogg: Path):
    """The last page of an Ogg file says how many samples the whole holds."""
    data = ogg.read_bytes()
    page = data.rindex(b"OggS\x00\x04")
    return int.from_bytes(data[page + 6 : page + 14], "little") / RATE


def bake(data: Path, assets: Path, generated: Path):
    here = Path(__file__).parent
    sounds = []
    for folder, pattern, kind in KINDS:
        code = digest(*(here / name for name in SHARED_CODE + kind.CODE))
        for name, source in sources_by_name(data / folder, pattern).items():
            key = digest(code, name, *kind.inputs(source))
            sounds.append((assets / folder / f"{name}.ogg", key, kind.render, source))

    generated.mkdir(parents=True, exist_ok=True)
    with Ledger(generated / "sounds.json") as ledger:
        if stale := [sound for sound in sounds if not ledger.is_fresh(*sound[:2])]:
            cache = cache_folder() or generated
            with ProcessPoolExecutor(min(os.cpu_count() or 1, 4)) as pool:
                jobs = [
                    pool.submit(render_into_cache, render, source, cache / f"{key}.ogg")
                    for _, key, render, source in stale
                ]
                for (output, key, *_), job in zip(stale, jobs):
                    job.result()
                    write_if_changed(output, (cache / f"{key}.ogg").read_bytes())
                    ledger.note(output, key)

    outputs = [output for output, *_ in sounds]
    lines = [f"{ogg.parent.name}/{ogg.name} {seconds_of(ogg):.6f}" for ogg in outputs]
    write_lines(assets / "sounds.txt", lines)
    return [ogg.stem for ogg in outputs]
