"""The tile sets. A wall is a dark core, faced toward the air with a dim course and then a lit one.
data/sprites/rooms/spr_tiles_1.txt says which image is which."""

from typing import Callable, NamedTuple

import numpy as np

from brushes import Canvas, dice
from materials import (BONE, MOSSY_STONE, OLD_BONE, STEEL, cut_stone, gear, ivy, moss, plate, root,
                       spans, wax)

CELL = 20
TOP, RIGHT, BOTTOM, LEFT = SIDES = (1, 2, 4, 8)
CORNERS = {1: (TOP, LEFT), 2: (TOP, RIGHT), 4: (BOTTOM, RIGHT), 8: (BOTTOM, LEFT)}
DIM_REACH, LIT_REACH = 15, 8

CORE_SKULL = Canvas.of("""
    .33333.
    3333333
    3113113
    3113113
    3331333
    .33333.
    .31313.""")


def strip(side, start, length, depth):
    """The box of one piece of a course."""
    near = 0 if side in (TOP, LEFT) else CELL - depth
    return (start, near, length, depth) if side in (TOP, BOTTOM) else (near, start, depth, length)


def rounded_stone(canvas, box, ramp, rng):
    cut_stone(canvas, box, ramp, rng, chips=(1, 1, 2, 2))


def stone_core(tile, joint, face):
    tile.fill(tile.all, joint)
    for left, top, width, height in ((0, 0, 12, 6), (13, 0, 6, 6), (5, 7, 13, 5), (19, 7, 5, 5),
                                     (1, 13, 8, 6), (10, 13, 10, 6)):
        for x in (left, left - CELL):
            tile.fill(tile.rect(x + 1, top, width - 2, height)
                      | tile.rect(x, top + 1, width, height - 2), face)


def orchard_core(tile, detail, rng):
    stone_core(tile, "1", "i")
    if detail == 1:
        root(tile, [(3, 1, 0.5), (8, 7, 1.5), (7, 13, 1.3), (15, 18, 0.5)], tile.all)
        tile.swap(tile.all, "HIJK", "1iRR")
    elif detail == 2:
        tile.swap(tile.rect(0, 0, 12, 2) | tile.rect(5, 7, 9, 2), "i", "R")
    elif detail == 3:
        tile.swap(tile.rect(5, 7, 13, 5), "i", "1")


def crypt_core(tile, detail, rng):
    """Black and grey, since navy is the colour of the crypt's air."""
    stone_core(tile, "1", "3")
    stones = tile.where("3")
    shoulders = ~np.roll(stones, 1, axis=0) | ~np.roll(stones, 1, axis=1)
    tile.fill(~shoulders, "1")
    if detail == 1:
        tile.fill(tile.rect(4, 6, 14, 13), "1")
        tile.put(CORE_SKULL, 7, 10)
    elif detail:
        tile.fill(tile.rect(5, 7, 13, 5) if detail == 2 else tile.rect(10, 13, 10, 6), "1")


def metal_core(tile, joint, face, light):
    tile.fill(tile.all, face)
    tile.fill((tile.y % 10 == 9) | ((tile.x + tile.y // 10 * 10) % CELL == 4), joint)
    for x, y in ((7, 2), (1, 2), (17, 12), (11, 12)):
        tile.dot(x, y, light)
        tile.dot(x, y + 1, joint)


def orrery_core(tile, detail, rng):
    metal_core(tile, "1", "W", "X")
    if detail in (1, 2):
        tile.fill(tile.disc(9.5, 9.5, 9), "1")
        tile.relief(gear(tile, 9.5, 9.5, 9 - detail, 10 - detail), "WHX")
    elif detail:
        tile.fill(tile.rect(7, 2, 11, 5) & (tile.x % 2 == 0), "1")


def keep_core(tile, detail, rng):
    metal_core(tile, "=", "1", "2")
    if detail == 1:
        tile.fill(tile.rect(8, 2, 9, 5) & (tile.x % 2 == 0), "=")
        tile.fill(tile.rect(8, 5, 9, 2) & (tile.x % 2 == 0), "%")
    elif detail:
        tile.swap(tile.disc(14, 9 * detail - 9, 6), "=", "%")


def overgrow(tile, side, version, rng):
    if side == TOP:
        moss(tile, tile.y < 2 + 5 * tile.noise(rng, 4, 99) ** 2 + tile.noise(rng, 1, 99), rng)
        return
    tile.swap(tile.noise(rng, 6, 4) > 0.75, "STUV", "jkkl")
    x = 13 if side == RIGHT else 2
    if version == 3:
        root(tile, [(9, 1, 0.5), (x + 1, 7, 1.5), (x + 3, 13, 1.3), (x + 1, 18, 0.5)], tile.all)
        tile.darken(tile.all, "IJK")
    elif version == 1:
        ivy(tile, x, 1, 15, rng)


def spill_wax(tile, side, version, rng):
    if side == TOP and version == 1:
        wax(tile, rng.randint(1, 8), 0, rng.randint(7, 10), 9, rng)


def lay_rack(tile, side, version, rng):
    """A toothed rack runs behind the brass facing."""
    along = tile.x if side in (TOP, BOTTOM) else tile.y
    rack = tile.rect(*strip(side, 0, CELL, 11)) & ~tile.rect(*strip(side, 0, CELL, LIT_REACH))
    tile.swap(rack & (along % 4 < 2), "1WHXI", "IIIJJ")


def leak_heat(tile, side, version, rng):
    """The fire behind the iron shows in its seams."""
    seams = tile.rect(*strip(side, 0, CELL, 10)) & ~tile.rect(*strip(side, 0, CELL, 6))
    heat = tile.noise(rng, 6)
    tile.swap(seams & (heat > 0.6), "1=", "YY")
    tile.swap(seams, "1=", "bb")


class Style(NamedTuple):
    core: Callable
    piece: Callable
    dim: str
    lit: tuple
    ramp: str  # from dark to light, for the lit edge
    length: int  # of a piece
    ragged: int  # how much deeper than its neighbours a piece may reach
    dress: Callable


STYLES = {
    "orchard": Style(orchard_core, rounded_stone, "1iRSS", (MOSSY_STONE, "RTUVV"), "RSTU",
                     9, 3, overgrow),
    "crypt": Style(crypt_core, cut_stone, "13334", (OLD_BONE, OLD_BONE, BONE), "M4NO", 9, 3,
                   spill_wax),
    "orrery": Style(orrery_core, plate, "1WHXI", ("HIJKL",), "HIJKL", 20, 0, lay_rack),
    "keep": Style(keep_core, plate, "1=WXX", ("1" + STEEL[1:],), "2345", 20, 0, leak_heat),
}


def wall(style, open_sides, version):
    rng = dice("wall", style.dim, open_sides, version)
    tile = Canvas(CELL, CELL)
    style.core(tile, 0 if open_sides else version, rng)
    sides = [side for side in (LEFT, RIGHT, BOTTOM, TOP) if open_sides & side]
    for reach, ramps in ((DIM_REACH, (style.dim,)), (LIT_REACH, style.lit)):
        for side in sides:
            for start, length in spans(CELL, style.length, rng):
                box = strip(side, start, length, reach + rng.randint(0, style.ragged))
                style.piece(tile, box, rng.choice(ramps), rng)
    for side in sides:
        # A piece's own joint outlines its right and lower sides; the light comes just within it.
        outer = tile.rect(*strip(side, 0, CELL, 1))
        if side in (RIGHT, BOTTOM):
            tile.lighten(tile.rect(*strip(side, 0, CELL, 2)) & ~outer, style.ramp[1:])
            tile.fill(outer, "1")
        else:
            tile.lighten(outer, style.ramp)
        style.dress(tile, side, version, rng)
    return tile


def inside_corners(style, corners):
    rng = dice("corners", style.dim, corners)
    tile = Canvas(CELL, CELL)
    for reach, ramp in ((DIM_REACH - 2, style.dim), (LIT_REACH, style.lit[0])):
        for bit, (upright, level) in CORNERS.items():
            if corners & bit:
                start = 0 if level == LEFT else CELL - reach
                style.piece(tile, strip(upright, start, reach, reach), ramp, rng)
    return tile


def tile_set(sprite, place):
    style = STYLES[place]
    tiles = [wall(style, sides, 0) for sides in range(16)]
    tiles += [inside_corners(style, corners) for corners in range(1, 16)]
    tiles += [wall(style, side, 1) for side in SIDES]
    tiles += [wall(style, 0, detail) for detail in (1, 2, 3)]
    tiles += [wall(style, side, version) for version in (2, 3) for side in SIDES]
    return [tile.picture() for tile in tiles]


def plain_stone(sprite):
    tile = Canvas(*sprite.size)
    stone_core(tile, "1", "2")
    return [tile.picture()]
