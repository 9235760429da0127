"""The backdrops of the Candle Crypt. Its five colour levels leave only black, navy and blue for the
dark, and plum and brown for what the candles reach."""

import numpy as np

from backdrop import MIDDLE, brick_tones, chain, compose, joints, swag
from brushes import Canvas, grow, rim, shift
from materials import arch

SKULL = Canvas.of(".ttts. ttttts t1t1ts tt1tss .tsts.")


def masonry(canvas, rng, shape, size=(16, 8), gloom=0.35):
    canvas.fill(shape, "s")
    mortar, tone = joints(canvas, *size), brick_tones(canvas, *size)
    patches = canvas.noise(rng, 22, 14)
    canvas.fill(shape & mortar & (patches < gloom + 0.35), "1")
    canvas.fill(shape & (tone > 0.7) & (patches < gloom) & canvas.dither(0.5), "1")
    canvas.fill(shape & shift(mortar, 0, 1) & ~mortar & (tone < 0.2) & (patches > 0.55), "t")


def archivolt(canvas, x, top, half_width, bottom, thickness, point=0.6):
    """Draws a ring of wedge stones and returns the opening within it."""
    opening = arch(canvas, x, top, half_width, bottom, point)
    outer = arch(canvas, x, top - thickness * 1.1, half_width + thickness, bottom, point)
    ring = outer & ~opening
    spring = top + int(half_width * (1 + 2 * point) ** 0.5)
    wedge = np.where(canvas.y < spring, canvas.bearing(x, spring) * half_width * 0.8 // 1,
                     canvas.y // 10)
    canvas.fill(grow(outer) & ~opening, "1")
    canvas.fill(ring, "s")
    canvas.fill(ring & grow(opening, 2) & (canvas.y < bottom) | rim(outer, 0, -1), "t")
    canvas.fill(ring & ((wedge != shift(wedge, 1, 0)) | (wedge != shift(wedge, 0, 1))), "1")
    return opening


def column(canvas, x, top, bottom, half):
    shaft = canvas.rect(x - half, top, 2 * half, bottom - top)
    canvas.fill(grow(shaft), "1")
    canvas.shade(shaft, "1sst", 1 - abs(canvas.x - x + half * 0.6) / (half * 1.6), 0.6)
    canvas.darken(shaft & ((canvas.x - x) % 5 == 0), "1st")
    for y, spread in ((top, 4), (top + 4, 2), (bottom - 9, 2), (bottom - 5, 4)):
        canvas.relief(canvas.rect(x - half - spread, y, 2 * (half + spread), 5), "1st")


def halo(canvas, x, y, radius, squash=1):
    """Candlelight on whatever is already there."""
    light = canvas.glow(x, y, radius, squash)
    canvas.swap(canvas.dither(light * 2.2 - 0.3), "st", "XJ")
    canvas.swap(canvas.dither(light * 3 - 2), "1X", "XJ")


def candles(canvas, rng, x, y, count, reach=None):
    halo(canvas, x, y - 7, reach or 11 + count * 3)
    for index in range(count):
        at, height = x + index * 4 - count * 2 + 1, rng.randint(3, 8)
        canvas.fill(canvas.rect(at, y - height, 2, height), "K")
        canvas.fill(canvas.rect(at, y - height - 3, 1, 2), "f")


def chandelier(canvas, rng, x, y):
    candles(canvas, rng, x, y, 7, 26)
    hoop = canvas.rect(x - 15, y, 31, 2) | canvas.line([(x - 14, y), (x, y - 24), (x + 14, y)])
    bowl = canvas.ring(x, y - 8, 16) & (canvas.y > y) | canvas.rect(x, y + 2, 1, 10)
    canvas.fill(hoop | bowl | chain(canvas, x, 0, y - 24), "1")


def mourner(canvas, x, top, height):
    """A hooded statue."""
    unit = height / 20

    def both_sides(half):
        points = half + [(-dx, dy) for dx, dy in half[::-1]]
        return canvas.polygon([(x + dx * unit, top + dy * unit) for dx, dy in points])

    robe = both_sides([(0, 0), (1.3, 0.8), (1.9, 2.4), (1.9, 4), (3.2, 5), (3.8, 9), (3, 11),
                       (3.2, 16), (4, 20)])
    canvas.fill(grow(robe), "1")
    canvas.fill(robe, "s")
    folds = (canvas.x - x) / (canvas.y - top + height * 0.3 + 0.01) * 34 % 2.2
    skirt = robe & (canvas.y > top + 11 * unit)
    canvas.fill(robe & ~shift(robe, int(unit), 1) | skirt & (folds < 0.5) & (canvas.x < x), "t")
    canvas.fill(skirt & (folds > 1.8), "1")
    sleeves = both_sides([(0, 7.4), (1, 7.2), (2.6, 6.6), (3.2, 9), (1.2, 12), (0.4, 9), (0, 9)])
    canvas.relief(sleeves, "1st")
    canvas.fill(both_sides([(0, 1.3), (1, 2.3), (1.1, 3.6), (0, 4.8)]), "1")
    canvas.relief(canvas.rect(x - 5 * unit, top + height, 10 * unit, 2 * unit), "1st")


def nave(canvas, rng):
    horizon, inside = 168, canvas.all
    for scale in (1, 0.72, 0.5, 0.34, 0.22):
        masonry(canvas, rng, inside, (int(22 * scale) + 4, int(9 * scale) + 2), scale * 0.6)
        floor = horizon + int(100 * scale)
        opening = archivolt(canvas, MIDDLE, int(horizon - 158 * scale), int(122 * scale), floor,
                            int(9 * scale) + 2, 0.25)
        inside = inside & opening
    canvas.fill(inside, "s")
    mourner(canvas, MIDDLE, 144, 40)
    drop = np.maximum(canvas.y - horizon, 1)
    aisle = (drop > 22) & (abs(canvas.x - MIDDLE) < drop * 1.22)
    flag = (260 // drop + (canvas.x - MIDDLE) * 3 // drop) % 2
    canvas.fill(aisle, "s")
    canvas.fill(aisle & (flag == 0) & canvas.dither(0.5), "1")
    for scale in (1, 0.72, 0.5):
        for way in (-1, 1):
            column(canvas, MIDDLE + way * int(129 * scale), horizon - int(22 * scale),
                   horizon + int(102 * scale), int(9 * scale))
    candles(canvas, rng, MIDDLE, 194, 7, 40)
    for way in (-1, 1):
        candles(canvas, rng, MIDDLE + way * 76, 238, 3)
        chandelier(canvas, rng, MIDDLE + way * 84, 84 + way * 12)


def ossuary(canvas, rng):
    masonry(canvas, rng, canvas.all)
    for floor in (84, 164, 244):
        canvas.relief(canvas.rect(0, floor, 480, 5), "1st")
        canvas.fill(canvas.rect(0, floor + 5, 480, 3) & (canvas.x % 6 < 3), "1")
        for x in (112, 158, 322, 368):
            niche = archivolt(canvas, x, floor - 52, 14, floor, 5)
            canvas.fill(niche, "1")
            rows = rng.choice((0, 2, 3, 4))
            for row in range(rows):
                for place in range(4 - row):
                    canvas.put(SKULL, x - 13 + place * 7 + row * 3.5, floor - 5 - row * 5)
            if not rows:
                masonry(canvas, rng, niche & shift(niche, 3, 3), (8, 5), 0)
                candles(canvas, rng, x, floor, 3)
    canvas.fill(archivolt(canvas, MIDDLE, 30, 46, 270, 9), "1")
    canvas.fill(canvas.ring(MIDDLE, 84, 29, 2), "t")
    canvas.fill(canvas.disc(MIDDLE, 84, 25) & (canvas.bearing(MIDDLE, 84) * 24 % 1 < 0.5), "s")
    mourner(canvas, MIDDLE, 66, 160)
    candles(canvas, rng, MIDDLE, 128, 1, 22)
    candles(canvas, rng, MIDDLE, 246, 11, 44)


def bell(canvas, x, top):
    profile = [(0, 0), (11, 1), (19, 7), (23, 18), (25, 38), (29, 52), (38, 64), (39, 69)]
    shape = canvas.polygon([(x + dx, top + dy) for dx, dy in profile]
                           + [(x - dx, top + dy) for dx, dy in profile[::-1]])
    half = np.interp(canvas.y - top, *list(zip(*profile))[::-1]) + 1
    canvas.fill(grow(shape, 2) | canvas.disc(x + 3, top + 73, 6), "1")
    canvas.shade(shape, "1ssst", 1.05 - abs((canvas.x - x) / half + 0.5) * 0.75, 0.7)
    bow = canvas.y - top + ((canvas.x - x) / half) ** 2 * 3
    for band in (16, 22, 55, 62):
        canvas.darken(shape & (bow // 1 == band), "1st")
        canvas.lighten(shape & (bow // 1 == band + 1), "1st")
    canvas.relief(canvas.ring(x, top - 4, 8, 4) & (canvas.y < top), "1st")
    canvas.fill(chain(canvas, x, 0, top - 10), "t")


def undercroft(canvas, rng):
    canvas.shade(canvas.all, "1st", canvas.glow(MIDDLE, 190, 330, 1.6) * 0.95, 0.5)
    for top, half, pitch, letter in ((168, 12, 32, "s"), (118, 27, 66, "1")):
        wall = canvas.all.copy()
        for x in range(MIDDLE % pitch, 480, pitch):
            wall &= ~arch(canvas, x, top, half, 400 - top * 1.05 if letter == "s" else 244)
        canvas.fill(wall, letter)
        canvas.fill(wall & (rim(wall, -1, 0) | joints(canvas, 12, 6)
                            & (canvas.noise(rng, 14) > 0.6)), "s")
    openings = canvas.none
    for x in (92, MIDDLE, 388):
        openings = openings | arch(canvas, x, 26, 62, 270, 0.45)
    masonry(canvas, rng, ~openings)
    for x in (92, MIDDLE, 388):
        archivolt(canvas, x, 26, 62, 116, 8, 0.45)
    for x in (166, 314):
        column(canvas, x, 112, 264, 10)
    canvas.fill(swag(canvas, (80, 70), (160, 100), 16), "s")
    canvas.fill(swag(canvas, (320, 100), (400, 76), 20), "s")
    bell(canvas, MIDDLE, 62)
    for x in (116, MIDDLE, 364):
        canvas.relief(canvas.rect(x - 23, 238, 46, 24), "1st")
        canvas.relief(canvas.rect(x - 26, 233, 52, 6), "1st")
        for dx in (-14, 0, 14):
            canvas.fill(arch(canvas, x + dx, 243, 4, 256), "1")
        candles(canvas, rng, x + rng.randint(-10, 10), 233, 4)
    for x in (166, 314):
        candles(canvas, rng, x, 160, 2, 19)
        canvas.fill(canvas.polygon([(x - 6, 160), (x + 5, 160), (x, 167)]), "1")


def backdrops(sprite):
    return compose(sprite, (nave, ossuary, undercroft))
