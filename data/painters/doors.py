"""The side doors. Every frame has the same doorway, so one light fits them all when they open."""

import math

from brushes import Canvas, dice, grow, rim, shift, shrink
from materials import (
    BONE, BRIGHT_BRASS, MOSSY_STONE, STEEL, VIOLET_STONE, arch, gear, ivy, moss, rivet, worn_stone,
)  # fmt: skip

MIDDLE = 19.5
HEIGHT = 34
SPRING = 22  # The row at which the arch begins to curve.
SILL = HEIGHT - 2

RING = Canvas.of(".L. L.K .K.")
SKULL = Canvas.of("""
    ..1111.. .1QQQP1. 1QQQPPO1 1Q1PP1O1 1P1PO1N1 .1PNNO1. .1POON1. ..1111..""")
CANDLE = Canvas.of(".g. .h. fhf .1. QPO QPO PLO PPN")
SUN = Canvas.of("...gg... .g.hg.f. ..hhgg.. ghhggfff gggggfff ..gfff.. .f.ff.f. ...ff...")
HORN = Canvas.of("Q.... QP... QP... PPO.. PPOO. OPPOO .OOON ..NNN")
DIAL = Canvas.of("""
    ...1111... .11QQQP11. .1QQQPPP1. 1QQQPPPPO1 1QQP111PO1
    1QPP1PPPO1 1PPP1PPON1 .1PP1OON1. .11OONN11. ...1111...""")
PADLOCK = Canvas.of("""
    ..111111.. .17766551. .17111151. 1161111411 1hhggggfe1 1hgg11ffe1
    1ggg11ffe1 1ggfg1ffe1 1ffeeeeeY1 .11111111.""")


def doorway(canvas, beyond=0):
    """The opening, or an arch that much wider. It stands on the canvas's lower edge."""
    drop = canvas.height - HEIGHT
    return arch(canvas, MIDDLE, drop + 11.5 - beyond, 9 + beyond, drop + SILL, 0.25)


def across(canvas):
    return abs(canvas.x - MIDDLE)


def voussoirs(canvas, ramp, thickness):
    """An arch of wedge-shaped stones on two piers."""
    rng = dice("voussoirs", ramp)
    band = doorway(canvas, thickness) & ~doorway(canvas, 1)
    wedge = ((canvas.bearing(MIDDLE, SPRING) - 0.5) * 14).astype(int)
    above = canvas.y < SPRING
    stones = [above & (wedge == index) for index in range(7)]
    stones += [canvas.rect(left, top, 20, 5) for left in (0, 20) for top in (SPRING, SPRING + 5)]
    canvas.fill(band, ramp[0])
    for stone in stones:
        worn_stone(canvas, band & stone & ~rim(stone, 0, -1) & ~rim(stone, 1, 0), ramp, rng)


def leaves(canvas, ramp, board):
    """The two shut leaves, in boards of that width, shadowed by the arch."""
    dark, middle, light = ramp
    hole = doorway(canvas)
    canvas.fill(grow(hole), "1")
    canvas.fill(hole, middle)
    canvas.fill(hole & ((canvas.x - 20) % board == 0), light)
    canvas.fill(hole & ((canvas.x - 19) % board == 0) | hole & ~shift(hole, 1, 2), dark)
    canvas.fill(hole & (canvas.x == 19), "1")
    return hole


def finish(canvas, ramp):
    """Lays the doorstep and edges the whole."""
    canvas.relief(canvas.rect(2, SILL, 36, 2), ramp[1:4])
    canvas.outline("1")
    return canvas.picture()


def orchard(canvas):
    rng = dice("orchard door")
    voussoirs(canvas, "STUVV", 7)
    hole = leaves(canvas, "IJK", 3)
    for y in (19, 28):
        strap = hole & (across(canvas) > 2.5)
        canvas.fill(strap & (canvas.y == y), "4")
        canvas.fill(strap & (canvas.y == y + 1), "2")
        canvas.fill(strap & (canvas.y == y) & (canvas.x % 3 == 1), "6")
    canvas.put(RING, 15, 23)
    canvas.put(RING, 21, 23)
    crown = doorway(canvas, 8) & ~shift(doorway(canvas, 8), 0, 3) & (canvas.y < 13)
    moss(canvas, crown & (canvas.x < 29) & (canvas.noise(rng, 3) > 0.15), rng)
    ivy(canvas, 2, 13, 13, rng)
    ivy(canvas, 33, 23, 9, rng)
    return finish(canvas, MOSSY_STONE)


def crypt(canvas):
    voussoirs(canvas, BONE, 6)
    hole = leaves(canvas, "IJK", 9)
    for left in (13, 22):
        for top, height in ((17, 6), (25, 5)):
            canvas.relief(canvas.rect(left, top, 4, height) & shrink(hole), "KIH")
    canvas.put(RING, 16, 22)
    canvas.put(RING, 20, 22)
    canvas.put(SKULL, 16, 2)
    for left in (1, 36):
        canvas.put(CANDLE, left, SILL - CANDLE.height)
    return finish(canvas, BONE)


def orrery(canvas):
    for x in (7, 32):
        canvas.relief(gear(canvas, x, 13, 6.4, 8), "IJK")
    canvas.relief(gear(canvas, MIDDLE, 8, 7.4, 10), "JKL")
    band = doorway(canvas, 5)
    canvas.fill(grow(band), "H")
    canvas.relief(band & ~doorway(canvas, 1), "KLh")
    canvas.fill(doorway(canvas, 3) & ~doorway(canvas, 2) & ((canvas.x + canvas.y) % 3 == 0), "J")
    for left in (4, 29):
        for top in (20, 29):
            canvas.fill(canvas.rect(left, top + 1, 7, 3), "H")
            canvas.relief(canvas.rect(left, top, 7, 3), "JLh")
    leaves(canvas, "xyz", 9)
    canvas.put(SUN, 16, 19)
    for x, y in ((14, 18), (25, 17), (13, 28), (26, 27), (22, 30), (17, 15)):
        canvas.dot(x, y, "B")
    canvas.put(Canvas.of(".11. 1rq1 1qp1 .11."), 18, 5)
    return finish(canvas, BRIGHT_BRASS)


def keep(canvas):
    for x, y, foot in ((19.5, 1, 19.5), (8, 4, 13), (31, 4, 26), (2, 12, 8), (37, 12, 31)):
        spike = canvas.polygon([(math.floor(x), y), (math.ceil(x), y), (foot + 3, y + 8),
                                (foot - 3, y + 8)])
        canvas.relief(spike, "457")
    band = doorway(canvas, 6)
    canvas.fill(grow(band), "1")
    canvas.relief(band & ~doorway(canvas, 1), "457")
    for x, y in ((6, 28), (6, 21), (9, 13), (32, 28), (32, 21), (29, 13)):
        rivet(canvas, x, y, "34567")
    hole = leaves(canvas, "abc", 9)
    bars = (across(canvas) % 4 == 2.5) | (canvas.y % 6 == 0)
    canvas.fill(hole & shift(bars, 1, 1), "=")
    canvas.fill(hole & bars, "5")
    canvas.fill(hole & (across(canvas) % 4 == 2.5) & (canvas.y % 6 == 0), "7")
    canvas.put(Canvas.of("..11.. .1fd1. 1fedc1 1ddcb1 .1cb1. ..11.."), 17, 5)
    return finish(canvas, STEEL)


def side_doors(sprite):
    return [build(Canvas(*sprite.size)) for build in (orchard, crypt, orrery, keep)]


def chain(canvas, start, end):
    line = canvas.line([start, end], 2)
    canvas.fill(grow(line), "1")
    canvas.fill(line, "5")
    canvas.fill(line & (canvas.x % 3 != 0) & ~shift(line, 0, 1), "8")
    canvas.fill(line & (canvas.x % 3 == 0), "3")


def boss_door(sprite, state):
    """`state` is "locked" or "free"."""
    pictures = []
    for glow in "DEFE" if state == "locked" else "fghg":
        canvas = Canvas(*sprite.size)
        canvas.put(HORN, 3, 5)
        canvas.put(HORN, 32, 5, mirror=True)
        voussoirs(canvas, VIOLET_STONE, 7)
        canvas.swap(canvas.all, VIOLET_STONE[0], glow if state == "locked" else "x")
        hole = leaves(canvas, "=ab", 3)
        canvas.fill(hole & ((across(canvas) < 1) | (canvas.y == SILL - 1)), glow)
        canvas.put(DIAL, 15, 1)
        if state == "locked":
            chain(canvas, (7, 15), (32, 29))
            chain(canvas, (32, 15), (7, 29))
            canvas.put(PADLOCK, 15, 17)
        else:
            canvas.put(RING, 15, 22)
            canvas.put(RING, 22, 22)
        pictures.append(finish(canvas, VIOLET_STONE))
    return pictures


ARROW = Canvas.of("""
    ...111111... ...199hg1... ...19hhg1... 11119hhg1111 1999hhhgggf1
    .1hhhhgggf1. ..1hhgggf1.. ...1gggf1... ....1gf1.... .....11.....""")


def open_light(sprite):
    """The leaves stand wide, and light falls down the steps beyond them."""
    pictures = []
    for index in range(sprite.images):
        beat = math.cos(2 * math.pi * index / sprite.images)
        canvas = Canvas(*sprite.size)
        hole, sill = doorway(canvas), canvas.height - 2
        canvas.shade(hole, "Yefgh", canvas.glow(MIDDLE, sill - 8, 18 + 1.5 * beat, 0.8), 0.5)
        for rise, half_width in ((1, 7), (3, 6), (5, 5)):
            canvas.fill((canvas.y == sill - rise) & (across(canvas) < half_width), "e")
        swung = hole & (across(canvas) > 6) & (sill - canvas.y > 8 - across(canvas))
        canvas.fill(swung, "H")
        canvas.fill(swung & (across(canvas) < 7), "Y")
        canvas.fill((canvas.y == sill) & (across(canvas) < 10), "h")
        canvas.fill((canvas.y == sill + 1) & (across(canvas) < 12), "g")
        canvas.put(ARROW, 14, 2 + 2 * beat)
        pictures.append(canvas.picture())
    return pictures
