"""data/sprites/**/NAME.txt -> sprites/NAME.png, the images side by side, and the index sprites.txt.

The format is told in docs/sprites.md.
"""

import sys
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from common import BakeError, Ledger, digest, source_lines, sources_by_name, write_lines


@dataclass
class Sprite:
    path: Path
    size: tuple = None
    origin: tuple = (0, 0)
    images: int = 1
    fps: float = 0
    masks: list = field(default_factory=list)
    blank: bool = False
    drawing: list = field(default_factory=list)  # (line number, words) from the first pixel line on

    @property
    def name(self):
        return self.path.stem

    def index_line(self):
        masks = self.masks or [("rect", 0, 0, *self.size)]
        values = [self.name, *self.size, *self.origin, self.images, self.fps]
        return " ".join(str(value) for value in values + [v for mask in masks for v in mask])


DRAWING_WORDS = ("image", "paint", "colour", "piece")


def declare(sprite: Sprite, words):
    match words:
        case ["size", width, height] if int(width) > 0 and int(height) > 0:
            sprite.size = (int(width), int(height))
        case ["origin", x, y]:
            sprite.origin = (float(x), float(y))
        case ["images", count] if int(count) > 0:
            sprite.images = int(count)
        case ["fps", rate]:
            sprite.fps = float(rate)
        case ["mask", "rect" | "ellipse" as shape, *box] if len(box) == 4:
            sprite.masks.append((shape, *map(float, box)))
        case ["blank"]:
            sprite.blank = True
        case _:
            raise ValueError


def read(path: Path):
    sprite = Sprite(path)
    for number, words in source_lines(path):
        if sprite.drawing or words[0] in DRAWING_WORDS:
            sprite.drawing.append((number, words))
            continue
        try:
            declare(sprite, words)
        except ValueError:
            raise BakeError(path, number, f"cannot read '{' '.join(words)}'") from None
    if not sprite.size:
        raise BakeError(path, 1, "the sprite has no size")
    if len(sprite.masks) not in (0, 1, sprite.images):
        raise BakeError(path, 1, "give one mask, or one for each image")
    return sprite


def inputs_of(sprite: Sprite, sources, painters):
    """The files, besides the baker and the palette, that decide a sprite's pixels."""
    files = [sprite.path]
    for _, words in sprite.drawing:
        if words[0] == "paint":
            files.append(painters)
        for word in words[1:]:
            other = sources.get(word.partition(":")[0])
            if other and other not in files and other != sprite.path:
                files += inputs_of(read(other), sources, painters)
    return files


def render(sprite: Sprite, output: Path):
    import sprite_pixels  # Slow to load, and not needed when nothing has changed.

    sprite_pixels.write_sheet(sprite, output)


def bake(data: Path, assets: Path, generated: Path):
    sources = sources_by_name(data / "sprites", "spr_*.txt")
    sprites = [read(path) for path in sources.values()]
    tools = digest(data / "sprites" / "palette.txt", Path(__file__).with_name("sprite_pixels.py"))
    painters = digest(*sorted((data / "painters").glob("*.py")))
    sys.path.insert(0, str(data / "painters"))

    with Ledger(generated / "sprites.json") as ledger, ProcessPoolExecutor() as workers:
        jobs = []
        for sprite in sprites:
            output = assets / "sprites" / f"{sprite.name}.png"
            made_from = digest(tools, *inputs_of(sprite, sources, painters))
            if not ledger.is_fresh(output, made_from):
                jobs.append((workers.submit(render, sprite, output), output, made_from))
        for job, output, made_from in jobs:
            job.result()
            ledger.note(output, made_from)

    write_lines(assets / "sprites.txt", [sprite.index_line() for sprite in sprites])
    return list(sources)
