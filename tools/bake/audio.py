"""Lists the sounds and the music in the index sounds.txt. Nothing is rendered yet."""

from pathlib import Path

from common import sources_by_name, write_lines


def bake(data: Path, assets: Path, generated: Path):
    effects = list(sources_by_name(data / "sounds", "snd_*.txt"))
    music = list(sources_by_name(data / "music", "msc_*.abc"))
    lines = [f"sounds/{name}.ogg 0.4" for name in effects] + [f"music/{name}.ogg 60" for name in music]
    write_lines(assets / "sounds.txt", lines)
    return effects + music
