"""Turns the drawing lines of a sprite into pixels. A picture is a numpy array of rows of RGBA."""

import importlib
import io
from functools import cache
from pathlib import Path

import numpy as np
from PIL import Image

import sprites
from common import BakeError, source_lines, sources_by_name, write_if_changed

CLEAR = (0, 0, 0, 0)
DATA = Path(__file__).resolve().parents[2] / "data"


@cache
def palette():
    """Letter -> RGBA."""
    lines = source_lines(DATA / "sprites" / "palette.txt")
    return {".": CLEAR} | {letter: (*map(int, rgb), 255) for _, (letter, *rgb) in lines}


@cache
def drawing_of(name):
    """Another sprite, drawn: for `put` lines and for painters."""
    return Drawing(sprites.read(sources_by_name(DATA / "sprites", "spr_*.txt")[name]))


def put(picture, piece, x, y):
    """Lays `piece` over `picture`; what falls outside is lost."""
    height, width = picture.shape[:2]
    left, top = max(x, 0), max(y, 0)
    right, bottom = min(x + piece.shape[1], width), min(y + piece.shape[0], height)
    if left < right and top < bottom:
        part = piece[top - y : bottom - y, left - x : right - x]
        np.copyto(picture[top:bottom, left:right], part, where=part[..., 3:] > 0)


def outline(picture, colour):
    """Edges the drawn pixels, on their four sides."""
    drawn = np.pad(picture[..., 3] > 0, 1)
    beside = drawn[:-2, 1:-1] | drawn[2:, 1:-1] | drawn[1:-1, :-2] | drawn[1:-1, 2:]
    picture[beside & ~drawn[1:-1, 1:-1]] = colour


TRANSFORMS = {
    "mirror": lambda picture: picture[:, ::-1],
    "flip": lambda picture: picture[::-1],
    "turn": np.rot90,
}


class Drawing:
    """Runs a sprite's drawing lines. `images` is the result, `pieces` its named parts."""

    def __init__(self, sprite):
        self.sprite = sprite
        self.colours = dict(palette())
        self.images = []
        self.pieces = {}
        self.piece = None  # The name of the piece being drawn, if it is not an image.
        self.pen = (0, 0)
        for number, words in sprite.drawing:
            try:
                self.run(words)
            except (ValueError, KeyError, IndexError) as fault:
                if words[0] == "paint" and not isinstance(fault, ValueError):
                    raise
                raise BakeError(sprite.path, number, f"cannot draw this line: {fault}") from None
        if not sprite.drawing:
            self.images = [self.stand_in(i) for i in range(sprite.images)]
        self.check()

    def empty(self):
        return np.zeros((*self.sprite.size[::-1], 4), np.uint8)

    def stand_in(self, index):
        picture = self.empty()
        if not self.sprite.blank:
            masks = self.sprite.masks or [("rect", 0, 0, *self.sprite.size)]
            left, top, width, height = (max(int(v), 0) for v in masks[index % len(masks)][1:])
            letters = "cdefklopuvzEKT"
            colour = self.colours[letters[sum(self.sprite.name.encode()) % len(letters)]]
            picture[top : top + height, left : left + width] = colour
            inside = picture[top + 1 : top + height - 1, left + 1 : left + width - 1]
            inside[..., 3] = 20 if width * height > 10000 else 110
        return picture

    @property
    def canvas(self):
        return self.pieces[self.piece] if self.piece else self.images[-1]

    def find(self, reference):
        """NAME, a piece; N, an image; either after "spr_other:" for another sprite's."""
        owner, _, name = reference.rpartition(":")
        drawing = drawing_of(owner) if owner else self
        return drawing.images[int(name)] if name.isdigit() else drawing.pieces[name]

    def run(self, words):
        match words:
            case ["colour", letter, *rgba] if len(letter) == 1 and len(rgba) in (3, 4):
                self.colours[letter] = (*map(int, rgba), 255)[:4]
            case ["image"]:
                self.images.append(self.empty())
                self.piece, self.pen = None, (0, 0)
            case ["piece", name, width, height]:
                self.pieces[name] = np.zeros((int(height), int(width), 4), np.uint8)
                self.piece, self.pen = name, (0, 0)
            case ["at", x, y]:
                self.pen = (int(x), int(y))
            case ["put", reference, x, y, *transforms]:
                piece = self.find(reference).copy()
                for name in transforms:
                    piece = TRANSFORMS[name](piece)
                put(self.canvas, piece, int(x), int(y))
            case ["swap", old, new] if len(old) == len(new):
                before = self.canvas.copy()
                for was, now in zip(old, new):
                    self.canvas[(before == self.colours[was]).all(axis=2)] = self.colours[now]
            case ["outline", letter]:
                outline(self.canvas, self.colours[letter])
            case ["paint", painter, *arguments]:
                module, function = painter.split(".")
                paint = getattr(importlib.import_module(module), function)
                self.images += paint(self.sprite, *arguments)
                self.piece = None
            case [row]:
                self.draw_row(row)
            case _:
                raise ValueError("unknown words")

    def draw_row(self, row):
        x, y = self.pen
        height, width = self.canvas.shape[:2]
        if y >= height or x + len(row.rstrip(".")) > width:
            raise ValueError(f"the row does not fit in {width} by {height}")
        put(self.canvas, np.array([[self.colours[letter] for letter in row]], np.uint8), x, y)
        self.pen = (x, y + 1)

    def check(self):
        sprite = self.sprite
        if len(self.images) != sprite.images:
            raise BakeError(sprite.path, 1, f"{len(self.images)} of {sprite.images} images drawn")
        if any(image.shape != self.empty().shape for image in self.images):
            raise BakeError(sprite.path, 1, "a painted image has the wrong size")


def write_sheet(sprite, output: Path):
    sheet = np.concatenate(Drawing(sprite).images, axis=1).astype(np.uint8)
    encoded = io.BytesIO()
    Image.fromarray(sheet, "RGBA").save(encoded, "PNG")
    write_if_changed(output, encoded.getvalue())
