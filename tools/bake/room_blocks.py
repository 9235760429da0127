"""Cuts a room's picture into rectangular blocks and chooses the tiles that cover its walls."""

from typing import NamedTuple

COLUMNS, ROWS = 24, 14
CELL = 20
NO_TILE = -1

# Sizes (width, height) for which every world has a drawn block.
DRAWN_SIZES = {(1, 1), (2, 1), (3, 1), (1, 2), (1, 3), (2, 2)}
# These have one drawing, in the castle's stone, so they are only ever cut by hand.
CASTLE_SIZES = {(4, 1), (1, 4)}
ANY_SIZE = {(w, h) for w in range(1, COLUMNS + 1) for h in range(1, ROWS + 1)}

# The images of a tile set, as data/sprites/rooms/spr_tiles_1.txt describes them.
SIDE_BITS = {(0, -1): 1, (1, 0): 2, (0, 1): 4, (-1, 0): 8}
CORNER_BITS = {(-1, -1): 1, (1, -1): 2, (1, 1): 4, (-1, 1): 8}
CORNER_IMAGES_BASE = 15
VARIANTS = {0: [0] * 13 + [35, 36, 37],
            1: [1, 31, 38, 42], 2: [2, 32, 39, 43], 4: [4, 33, 40, 44], 8: [8, 34, 41, 45]}


class Block(NamedTuple):
    column: int
    row: int
    width: int
    height: int

    def cells(self):
        return {(self.column + i, self.row + j)
                for i in range(self.width) for j in range(self.height)}

    def has_own_drawing(self):
        return (self.width, self.height) in DRAWN_SIZES | CASTLE_SIZES


def cut(cells, sizes):
    """Covers `cells` with blocks of the given sizes, always taking the largest that fits.

    Ties go to the wider block, then to the first in reading order.
    """
    left = set(cells)
    blocks = []
    while left:
        block = max(_blocks_within(left, sizes),
                    key=lambda b: (b.width * b.height, b.width, -b.row, -b.column))
        blocks.append(block)
        left -= block.cells()
    return blocks


def _blocks_within(cells, sizes):
    run = {}  # how many cells follow in a row from each cell, itself included
    for column, row in sorted(cells, reverse=True):
        run[column, row] = 1 + run.get((column + 1, row), 0)
    for column, row in cells:
        widest, height = COLUMNS, 1
        while (column, row + height - 1) in cells:
            widest = min(widest, run[column, row + height - 1])
            width = next((w for w in range(widest, 0, -1) if (w, height) in sizes), None)
            if width:
                yield Block(column, row, width, height)
            height += 1


def groups(cells):
    """Splits `cells` into the groups that hang together by their edges, in reading order."""
    left = set(cells)
    while left:
        group = [min(left, key=lambda cell: cell[::-1])]
        left.remove(group[0])
        for column, row in group:
            touching = {(column + dx, row + dy) for dx, dy in SIDE_BITS} & left
            left -= touching
            group += touching
        yield set(group)


def bounding_block(cells):
    columns, rows = zip(*cells)
    return Block(min(columns), min(rows),
                 max(columns) - min(columns) + 1, max(rows) - min(rows) + 1)


def tile_layers(walls):
    """The images of the wall layer and of the inside-corner layer over it, in reading order."""
    def is_wall(column, row):
        # Walls that reach the edge of the picture go on beyond it.
        return (min(max(column, 0), COLUMNS - 1), min(max(row, 0), ROWS - 1)) in walls

    def wall_image(x, y):
        image = sum(bit for (dx, dy), bit in SIDE_BITS.items() if not is_wall(x + dx, y + dy))
        choices = VARIANTS.get(image, [image])
        return choices[(x * 73856093 ^ y * 19349663 ^ len(walls)) // 7 % len(choices)]

    def corner_image(x, y):
        corners = sum(bit for (dx, dy), bit in CORNER_BITS.items()
                      if is_wall(x + dx, y) and is_wall(x, y + dy) and not is_wall(x + dx, y + dy))
        return CORNER_IMAGES_BASE + corners if corners else NO_TILE

    grid = [(x, y) for y in range(ROWS) for x in range(COLUMNS)]
    return [[image(*cell) if cell in walls else NO_TILE for cell in grid]
            for image in (wall_image, corner_image)]
