"""Reads one room's source file (docs/rooms.md) into the instances and layers that it places."""

import re
from dataclasses import dataclass, field, replace
from pathlib import Path
from typing import NamedTuple

from common import BakeError
from room_blocks import (ANY_SIZE, CELL, COLUMNS, DRAWN_SIZES, ROWS, Block, bounding_block, cut,
                         groups, tile_layers)

AIR, WALL, MASONRY = ".", "#", "="
BLOCK_DEPTH = 9
DEFAULT_DEPTH = 100
# The hero lands on these columns and rows only; an enclosed room is wall everywhere else.
PLAY_COLUMNS, PLAY_ROWS = range(4, 20), range(1, 13)
# The angle of a thing that clings to the block on that side. A floor wins over a ceiling, and a
# ceiling over a wall.
CLING_ANGLES = {(0, 1): 0, (0, -1): 180, (1, 0): 90, (-1, 0): 270}

VALUE = r"-?[\w.:]+"
SETTING = re.compile(rf"\w+={VALUE}|\w+\((?:{VALUE})?\)")


class Line(NamedTuple):
    path: Path
    number: int
    text: str

    def error(self, message):
        return BakeError(self.path, self.number, message)


@dataclass(frozen=True)
class Thing:
    """An instance to place, and the line that asked for it."""
    line: Line
    kind: str
    settings: tuple = ()
    x: float = 0
    y: float = 0
    xscale: float = 1
    yscale: float = 1
    angle: float = 0
    depth: float = DEFAULT_DEPTH
    cling: bool = False
    area: bool = False

    @property
    def recipe(self):
        return " ".join((self.kind, *self.settings))


@dataclass
class Room:
    things: list = field(default_factory=list)
    layers: list = field(default_factory=list)  # lines of the baked file
    sprites: list = field(default_factory=list)  # (name, line) of each sprite that a layer shows


def read_room(path, common_dir):
    return _Reader(common_dir).read(path)


def _number(line, word):
    if not re.fullmatch(r"-?\d+(\.\d+)?", word):
        raise line.error(f"'{word}' is not a number")
    return float(word)


def _pair(line, text):
    if text.count(",") != 1:
        raise line.error(f"'{text}' should be two numbers with a comma between them")
    return [_number(line, word) for word in text.split(",")]


def _thing(line, kind, words):
    thing = Thing(line, kind)
    for word in words:
        name, _, value = word.partition(":")
        if SETTING.fullmatch(word):
            thing = replace(thing, settings=(*thing.settings, word))
        elif word in ("cling", "area"):
            thing = replace(thing, **{word: True})
        elif name in ("angle", "depth"):
            thing = replace(thing, **{name: _number(line, value)})
        elif name == "scale":
            xscale, yscale = _pair(line, value)
            thing = replace(thing, xscale=xscale, yscale=yscale)
        elif name == "shift":
            x, y = _pair(line, value)
            thing = replace(thing, x=x, y=y)
        else:
            raise line.error(f"'{word}' is neither a placement word nor a setting")
    return thing


def _over(block, thing):
    return replace(thing, x=thing.x + block.column * CELL, y=thing.y + block.row * CELL,
                   xscale=block.width, yscale=block.height)


class _Reader:
    def __init__(self, common_dir):
        self.common_dir = common_dir
        self.room = Room()
        self.rows = []  # the picture's lines
        self.picture_place = 0  # where its instances go in the creation order
        self.legend = {}
        self.tile_set = None
        self.enclosed = None

    def read(self, path):
        self.read_file(path, ())
        if self.rows:
            self.room.things[self.picture_place:self.picture_place] = self.picture_things()
        elif self.enclosed:
            raise BakeError(path, 1, "this room needs a picture")
        return self.room

    def read_file(self, path, includers):
        texts = path.read_text(encoding="utf-8").splitlines()
        lines = (Line(path, number, text) for number, text in enumerate(texts, 1))
        for line in lines:
            match line.text.partition("#")[0].split():
                case []:
                    pass
                case ["include", name]:
                    self.include(line, name, (*includers, path))
                case ["picture"]:
                    self.read_picture(line, lines)
                case ["key", mark, kind, *words]:
                    self.add_key(line, mark, _thing(line, kind, words))
                case ["at", x, y, kind, *words]:
                    self.add_at(line, _number(line, x), _number(line, y), _thing(line, kind, words))
                case ["enclosed"]:
                    self.enclosed = line
                case ["tiles", sprite]:
                    self.tile_set = sprite
                    self.room.sprites.append((sprite, line))
                case ["background", layer, depth, sprite]:
                    self.room.layers.append(f"background {layer} {_number(line, depth):g} {sprite}")
                    self.room.sprites.append((sprite, line))
                case ["effect", layer, depth]:
                    self.room.layers.append(f"effect {layer} {_number(line, depth):g}")
                case _:
                    raise line.error(f"cannot read '{line.text.strip()}'")

    def include(self, line, name, includers):
        path = self.common_dir / f"{name}.inc"
        if not path.is_file():
            raise line.error(f"there is no {path.name} in {self.common_dir.name}/")
        if path in includers:
            raise line.error(f"{path.name} includes itself")
        self.read_file(path, includers)

    def read_picture(self, start, lines):
        if self.rows:
            raise start.error("a room has only one picture")
        self.picture_place = len(self.room.things)
        for _ in range(ROWS):
            row = next(lines, None)
            if row is None or len(row.text) != COLUMNS:
                raise (row or start).error(f"a picture is {ROWS} rows of {COLUMNS} characters")
            self.rows.append(row)

    def add_key(self, line, mark, thing):
        if len(mark) != 1 or mark in (AIR, MASONRY):
            raise line.error(f"'{mark}' cannot be a key: use one character other than . # =")
        if mark.isupper() and (thing.kind != "solid" or thing.cling):
            raise line.error("capital letters are blocks: their key must be a solid")
        self.legend.pop(mark, None)  # a room's own key replaces an included one, and its turn
        self.legend[mark] = thing

    def add_at(self, line, x, y, thing):
        if thing.cling or thing.area:
            raise line.error("'cling' and 'area' are for keys")
        self.room.things.append(replace(thing, x=x + thing.x, y=y + thing.y))

    def picture_things(self):
        marked = {}
        for row, line in enumerate(self.rows):
            for column, mark in enumerate(line.text):
                if not (mark in (AIR, WALL, MASONRY) or mark.isupper() or mark in self.legend):
                    raise line.error(f"no key explains '{mark}'")
                marked.setdefault(mark, set()).add((column, row))

        things, walls, ground = self.blocks(marked)
        self.check_rim(walls)
        self.lay_tiles(walls)
        for mark, thing in self.legend.items():
            if not mark.isupper():
                things += self.keyed_things(thing, marked.get(mark, ()), ground)
        return things

    def blocks(self, marked):
        """The picture's blocks, the cells that tiles cover, and all solid cells."""
        plain = Thing(self.rows[0], "solid")
        walls = set(marked.get(WALL, ()))
        pieces = [(block, plain) for block in
                  cut(walls, ANY_SIZE) + cut(marked.get(MASONRY, ()), DRAWN_SIZES)]
        for mark in sorted(filter(str.isupper, marked)):
            for block in self.rectangles(marked[mark]):
                pieces.append((block, self.legend.get(mark, plain)))
                if not block.has_own_drawing():
                    walls |= block.cells()
        things = [replace(_over(block, thing), depth=BLOCK_DEPTH) for block, thing in pieces]
        return things, walls, set().union(*(block.cells() for block, _ in pieces))

    def rectangles(self, cells):
        for group in groups(cells):
            block = bounding_block(group)
            if block.cells() != group:
                raise self.rows[block.row].error(
                    f"the cells joined at column {block.column + 1} do not make a rectangle")
            yield block

    def check_rim(self, walls):
        if not self.enclosed:
            return
        for column, row in sorted(Block(0, 0, COLUMNS, ROWS).cells() - walls):
            if column not in PLAY_COLUMNS or row not in PLAY_ROWS:
                raise self.rows[row].error(f"the rim has a gap at column {column + 1}")

    def lay_tiles(self, walls):
        if not walls:
            return
        if not self.tile_set:
            raise self.rows[0].error("walls need a 'tiles' line to cover them")
        wall_images, corner_images = tile_layers(walls)
        for layer, images in (("Tiles_2 6", wall_images), ("Tiles_1 5", corner_images)):
            self.room.layers.append(
                f"tiles {layer} {self.tile_set} {COLUMNS} {ROWS} {' '.join(map(str, images))}")

    def keyed_things(self, thing, cells, ground):
        if thing.area:
            return [_over(block, thing) for block in self.rectangles(cells)]
        return [replace(thing, x=thing.x + (column + 0.5) * CELL, y=thing.y + (row + 0.5) * CELL,
                        angle=self.cling_angle(column, row, ground) if thing.cling else thing.angle)
                for column, row in sorted(cells, key=lambda cell: cell[::-1])]

    def cling_angle(self, column, row, ground):
        for (dx, dy), angle in CLING_ANGLES.items():
            if (column + dx, row + dy) in ground:
                return angle
        raise self.rows[row].error(f"the thing at column {column + 1} has no block to cling to")
