"""The backdrops of the Ember Keep: black ironwork against the glow of glass and furnace. The reds
stay dark, so that shots stand out."""

import numpy as np

from backdrop import MIDDLE, brick_tones, chain, compose, joints, specks, spires, swag
from brushes import grow, rim, shift, shrink
from materials import arch, gear, leading

EMBER = "1=%bY"
NUMERALS = ("XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI")
STROKES = {"I": (4, [(0.5, 0.5)]), "V": (9, [(0.1, 0.5), (0.9, 0.5)]),
           "X": (9, [(0.1, 0.9), (0.9, 0.1)])}


def furnace_wall(canvas, rng):
    heat = 0.2 + canvas.y / 620 + brick_tones(canvas, 24, 12) * 0.14
    canvas.shade(canvas.all, "1=%", heat, 0.3)
    canvas.darken(joints(canvas, 24, 12), EMBER)
    canvas.lighten((canvas.y % 12 == 3) & (canvas.x % 12 == 3), EMBER)


def iron(canvas, shape):
    """Black, with the fire below caught on its undersides."""
    canvas.fill(shape, "1")
    canvas.fill(rim(shape, -1, 0) | rim(shape, 0, -1), "W")
    canvas.fill(rim(shape, 0, 1) | rim(shape, 1, 0), "%")


def pier(canvas, x, half):
    iron(canvas, canvas.rect(x - half, 0, 2 * half, 270))
    across = canvas.x - x
    lattice = ((canvas.y + across) % 16 < 2) | ((canvas.y - across) % 16 < 2)
    canvas.fill((abs(across + 0.5) < half - 4) & ~lattice, "=")
    for y in (60, 140, 220):
        iron(canvas, canvas.rect(x - half - 2, y, 2 * half + 4, 8))
        canvas.fill((canvas.y == y + 3) & (abs(across) < half) & (canvas.x % 4 == 0), "X")


def glaze(canvas, shape, x, light):
    iron(canvas, grow(shape, 5))
    lead, pane = leading(canvas, x, 10)
    canvas.shade(shape, "=%bY", light + pane * 0.3 - 0.15, 0)
    canvas.darken(shape & lead, EMBER)
    canvas.fill(shrink(shape, 3) & ~shrink(shape, 4), "1")


def rosette(canvas, x, y, radius, petals):
    """Tracery: a hoop of round petals about a hub."""
    shape = canvas.ring(x, y, radius, 2) | canvas.ring(x, y, radius * 0.3, 2)
    petal = min(radius * 2.4 / petals, radius * 0.38)
    for turn in np.arange(petals) / petals * 2 * np.pi:
        out = radius - petal
        shape |= canvas.ring(x + np.sin(turn) * out, y - np.cos(turn) * out, petal, 1.8)
    return shape


def cage(canvas, x, top):
    dome = arch(canvas, x, top, 11, top + 36, 0.2)
    bars = dome & (~shrink(dome, 2) | ((canvas.x - x) % 4 == 0) | (canvas.y == top + 16))
    canvas.fill(bars | chain(canvas, x, 0, top) | canvas.rect(x - 13, top + 34, 27, 3), "1")


def railing(canvas, rng, top):
    """Spikes before the glow of the furnaces."""
    flames = (canvas.y - top + 34 + canvas.noise(rng, 7, 26) * 22 - 11) / 34
    canvas.lighten(canvas.dither(flames * 2 - 0.6), EMBER[:3])
    canvas.lighten(canvas.dither(flames * 3 - 3), EMBER[:4])
    across, drop = abs(canvas.x % 10 - 5), canvas.y - top
    spike = (drop >= 0) & (across <= np.where(drop < 8, drop / 3, 0.5))
    canvas.fill(spike | (drop // 2 == 6) | (drop > 24), "1")
    specks(canvas, rng, 150, "bbYe", canvas.y > 100)


def lancets(canvas, rng):
    furnace_wall(canvas, rng)
    for x, top, half in ((132, 64, 25), (MIDDLE, 26, 36), (348, 64, 25)):
        window = arch(canvas, x, top, half, 208, 1)
        glaze(canvas, window, x, 0.2 + canvas.glow(x, top + 60, 120, 0.8) * 0.5)
        eye = top + int(half * 1.25)
        canvas.fill(canvas.disc(x, eye, half * 0.62), "b")
        canvas.fill(canvas.disc(x, eye, half * 0.19), "Y")
        tracery = rosette(canvas, x, eye, half * 0.68, 6)
        tracery |= (canvas.y % 44 < 2) & (canvas.y > eye + 40)
        for way in (-1, 1):
            light = arch(canvas, x + way * half / 2, eye + half * 0.6, half / 2 - 1, 210, 1)
            tracery |= grow(light, 2) & ~light
        canvas.fill(tracery & window, "1")
        iron(canvas, canvas.rect(x - half - 8, 208, 2 * half + 17, 6))
    for x in (181, 299):
        pier(canvas, x, 10)
    canvas.fill(swag(canvas, (70, 20), (172, 62), 22) | swag(canvas, (308, 62), (410, 14), 26), "1")
    railing(canvas, rng, 236)


def rose_window(canvas, rng):
    furnace_wall(canvas, rng)
    centre = (MIDDLE, 112)
    iron(canvas, gear(canvas, *centre, 100, 36) | canvas.disc(*centre, 20))
    distance, bearing = canvas.distance(*centre), canvas.bearing(*centre)
    glaze(canvas, distance < 84, MIDDLE, 0.85 - distance / 135)
    spokes = (abs((bearing * 12) % 1 - 0.5) * distance < 2.4) & (distance > 24) & (distance < 66)
    canvas.fill(rosette(canvas, *centre, 82, 12) | rosette(canvas, *centre, 24, 6) | spokes
                | canvas.ring(*centre, 48, 2), "1")
    canvas.fill(canvas.ring(*centre, 90, 1.5) & (bearing * 72 % 1 < 0.25), "X")
    for x in (104, 376):
        pier(canvas, x, 12)
    cage(canvas, 140, 160)
    cage(canvas, 322, 78)
    railing(canvas, rng, 238)


def burning_roofs(canvas, rng):
    smoke = canvas.noise(rng, 64, 13) * 0.22 + canvas.noise(rng, 18, 5) * 0.1
    canvas.shade(canvas.all, "==%b", canvas.y / 300 + smoke + canvas.glow(262, 110, 110) * 0.4, 0.5)
    canvas.fill(canvas.disc(262, 110, 30), "Y")
    canvas.fill(canvas.disc(264, 108, 28), "=")
    canvas.fill(spires(canvas, rng, 205, 60)[0], "%")
    canvas.lighten(canvas.dither((canvas.y - 195) / 30), EMBER[:4])
    roofs, windows = spires(canvas, rng, 240, 62)
    canvas.fill(roofs, "=")
    canvas.fill(windows, "Y")
    openings = canvas.none
    for x in (100, MIDDLE, 380):
        openings = openings | arch(canvas, x, 24, 60, 270, 0.6)
    iron(canvas, ~openings)
    cusps = shrink(openings, 6) & ~shrink(openings, 8) | openings & ~shrink(openings, 6) & (
        (canvas.y + canvas.x % 2) % 10 < 2)
    canvas.fill(cusps & (canvas.y < 140), "1")
    for x in (170, 310):
        pier(canvas, x, 9)
        canvas.fill(canvas.disc(x, 30, 17), "%")
        canvas.fill(rosette(canvas, x, 30, 18, 6), "1")
    cage(canvas, 118, 112)
    hook = canvas.ring(352, 156, 6, 2) & ~canvas.disc(347, 152, 4)
    canvas.fill(chain(canvas, 352, 0, 150) | hook, "1")
    railing(canvas, rng, 240)


def numeral(canvas, text, centre, turns, outer, inner):
    """Roman, with its feet toward the middle of the dial."""
    sin, cos = np.sin(turns * 2 * np.pi), np.cos(turns * 2 * np.pi)

    def place(along, out):
        return centre[0] + along * cos + out * sin, centre[1] + along * sin - out * cos

    half = sum(STROKES[letter][0] for letter in text) / 2
    shape, start = canvas.none, -half
    for letter in text:
        width, strokes = STROKES[letter]
        for head, foot in strokes:
            shape = shape | canvas.line([place(start + head * width, outer),
                                         place(start + foot * width, inner)], 2)
        start += width
    for out in (outer, inner):
        shape = shape | canvas.line([place(-half - 1, out), place(half + 1, out)])
    return shape


def clock_hall(canvas, rng):
    """Twelve is at the bottom, and there is only an hour hand: the hero carries the other."""
    furnace_wall(canvas, rng)
    centre = (MIDDLE, 132)
    for x, y, radius in ((104, 40, 54), (384, 226, 58), (100, 226, 40), (376, 36, 42)):
        iron(canvas, gear(canvas, x, y, radius, 20, 6))
    distance, bearing = canvas.distance(*centre), canvas.bearing(*centre)
    iron(canvas, distance < 120 + 16 * abs(bearing * 48 % 1 - 0.5))
    glaze(canvas, distance < 72, MIDDLE, 0.6 - distance / 170)
    canvas.fill(rosette(canvas, *centre, 70, 12) | gear(canvas, *centre, 36, 16, 6), "1")
    canvas.shade(canvas.ring(*centre, 112, 35), "%b", canvas.y / 200 - 0.2, 0.5)
    for radius in (115, 77):
        canvas.relief(canvas.ring(*centre, radius, 3), "HIJ")
    minutes = canvas.ring(*centre, 112, 7) & (bearing * 60 % 1 < 0.14)
    canvas.fill(canvas.ring(*centre, 105) | minutes, "1")
    for hour, text in enumerate(NUMERALS):
        canvas.fill(numeral(canvas, text, centre, hour / 12 + 0.5, 100, 82), "1")
    hand = canvas.polygon([(232, 108), (237, 107), (257, 176), (266, 178), (261, 204), (246, 184),
                           (252, 178)]) | canvas.disc(*centre, 8)
    canvas.fill(grow(hand) | shift(hand, 2, 2), "1")
    canvas.relief(hand, "HIJ")
    railing(canvas, rng, 246)


def backdrops(sprite):
    return compose(sprite, (lancets, rose_window, burning_roofs))


def great_clock(sprite):
    return compose(sprite, (clock_hall,))
