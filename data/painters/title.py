"""The game's name in chiselled gold, the emblem under it and the team's bell."""

import numpy as np

from brushes import Canvas, curve, rim, shift, shrink
from castle import dial

GOLD = "Yefgh9"
BRONZE = "IJKLh9"
FINE = 3  # Shapes are cut this many times finer than they are shown, for an even bevel.
TOP, BASE = 11, 59


class Stencil:
    """Cuts shapes, given in pixels, finely."""

    def __init__(self, width, height):
        self.fine = Canvas(width * FINE, height * FINE)
        self.x, self.y = (self.fine.x - 1) / FINE, (self.fine.y - 1) / FINE

    def polygon(self, *points):
        return self.fine.polygon([(x * FINE + 1, y * FINE + 1) for x, y in points])

    def disc(self, x, y, radius):
        return np.hypot(self.x - x, self.y - y) <= radius

    def diamond(self, x, y, half_width, half_height):
        return abs(self.x - x) / half_width + abs(self.y - y) / half_height <= 1

    def stem(self, top_x, foot_x, half_width, serifs=(6, 6), top=TOP, foot=BASE):
        """A stroke that flares to a serif at its top and its foot."""
        t = np.clip((self.y - top) / (foot - top), 0, 1)
        reach = half_width + serifs[0] * (1 - t) ** 12 + serifs[1] * t**12
        middle = top_x + (foot_x - top_x) * t
        return (abs(self.x - middle) <= reach) & (self.y >= top - 0.4) & (self.y <= foot + 0.4)

    def arm(self, start, end, edge, way, beak=11):
        """A level stroke along `edge`, thickening down (way 1) or up to a beak at its end."""
        t = (self.x - start) / (end - start)
        depth = (self.y - edge) * way
        return (t >= 0) & (t <= 1) & (depth >= -0.4) & (depth <= 6 + beak * abs(t) ** 6)


def chisel(fine_shape, ramp, sheen=0.0, bevel=6):
    """A canvas of the shape, ridged along its middle and lit from the upper left."""
    height, core = np.zeros(fine_shape.shape), fine_shape
    for step in range(bevel * FINE):
        height += core
        core = shrink(core) if step % 2 else core & shift(core, 1, 0) & shift(core, -1, 0)
        if step % 2 == 0:
            core = core & shift(core, 0, 1) & shift(core, 0, -1)
    down, across = np.gradient(height)
    facing = (across * 0.8 + down * 0.6)[1::FINE, 1::FINE]
    shape = fine_shape[1::FINE, 1::FINE]
    canvas = Canvas(*shape.shape[::-1])
    fall = (canvas.y / canvas.height - 0.5) * sheen
    canvas.shade(shape, ramp[:-1], 0.6 + np.clip(facing * 0.5, -0.22, 0.24) - fall, 0.25)
    canvas.fill(rim(shape, 1, 0) | rim(shape, 0, 1), ramp[1])
    canvas.fill(rim(shape, -1, 0), ramp[4])
    canvas.fill(rim(shape, 0, -1) & shift(shape, 0, -1), ramp[5])
    return canvas


def letter_v(cut):
    strokes = cut.stem(19, 36, 6.2, (6, 0), foot=66) | cut.stem(55, 37, 3.2, (6, 0), foot=66)
    return strokes & cut.polygon((0, 0), (72, 0), (72, TOP + 2), (58, 20), (36.5, 66), (9, 14))


def letter_a(cut):
    strokes = cut.stem(34, 15, 3.2, (0, 6), top=4) | cut.stem(35, 53, 6.2, (0, 5), top=4)
    peak = cut.polygon((34.5, 3), (66, 60), (66, 62), (0, 62), (8, 54))
    return strokes & peak | cut.polygon((22, 41), (48, 41), (48, 45), (22, 45)) | cut.diamond(
        33, 43, 6, 7)


def letter_n(cut):
    slant = cut.polygon((11, TOP), (25, TOP), (57, 49), (57, 64), (16, 17))
    return cut.stem(19, 19, 3.4, (5, 6)) | cut.stem(54, 54, 3.4, (6, 0)) | slant


def letter_t(cut):
    """Its stem ends as a clock's hand."""
    bar = cut.arm(36, 60.4, TOP, 1) | cut.arm(36, 11.6, TOP, 1)
    spade = cut.diamond(36, 53, 11.5, 14) & (cut.y > 47)
    return bar | (cut.stem(36, 36, 5.4, (0, 0), foot=52) | spade) & ~cut.diamond(36, 53, 3, 4)


def letter_l(cut):
    return cut.stem(22, 22, 5.4) | cut.arm(22, 58.4, BASE, -1, 13)


def letter_e(cut):
    tongue = cut.polygon((22, 32), (44, 32), (44, 36), (22, 36)) | cut.diamond(44, 34, 6, 8)
    return cut.stem(21, 21, 5.4) | cut.arm(21, 56.4, TOP, 1, 9) | cut.arm(
        21, 58.4, BASE, -1) | tongue


def letter(sprite, name):
    cut = {"v": letter_v, "a": letter_a, "n": letter_n, "t": letter_t, "l": letter_l, "e": letter_e}
    canvas = chisel(cut[name](Stencil(*sprite.size)), GOLD, sheen=0.6)
    for side in "cba":
        canvas.fill(shift(canvas.drawn(), 0, 1) & ~canvas.drawn(), side)
    canvas.outline("1")
    canvas.outline("0")
    return [canvas.picture()]


def emblem(sprite):
    canvas, cut = Canvas(*sprite.size), Stencil(*sprite.size)
    x, y = sprite.origin
    dial(canvas, x, y, 21)
    canvas.swap(canvas.disc(x, y, 17.4), "KLPQIHa", "suttLgL")
    hand = cut.polygon((22, y - 1.4), (124, y - 1.4), (124, y + 1.4), (22, y + 1.4))
    hand |= cut.polygon((118, y), (126, y - 6), (134, y - 2.5), (157, y), (134, y + 2.5),
                        (126, y + 6))
    hand |= cut.disc(x, y, 4.4) | cut.diamond(38, y, 4, 9) | cut.diamond(9, y, 7, 3)
    hand = (hand | cut.disc(19, y, 6.4)) & ~cut.disc(19, y, 3.2) & ~cut.diamond(127, y, 3, 2)
    blade = chisel(hand, GOLD)
    blade.outline("1")
    canvas.darken(shift(blade.drawn(), 0, 2), "1st")
    canvas.put(blade, 0, 0)
    canvas.put(Canvas.of("dc cb"), x - 1, y - 1)
    return [canvas.picture()]


def bell(canvas, x, top, height):
    """A bronze bell with its crown and clapper."""
    down = (canvas.y - top) / height
    outline = curve([(0, 0.1), (0.05, 0.2), (0.2, 0.28), (0.55, 0.32), (0.8, 0.4), (1, 0.52)])
    reach = np.interp(down, *zip(*outline)) * height
    across = (canvas.x - x) / reach
    sag = down - (1 - np.minimum(across**2, 1)) * 0.04
    body = (down >= 0) & (sag <= 0.96) & (abs(across) <= 1)
    canvas.relief(canvas.ring(x, top - 2, height * 0.12, 2.5), "JKh")
    canvas.relief(canvas.disc(x + 3, top + height + 2, height * 0.1), "IJL")
    light = np.interp(across, (-1, -0.55, -0.3, 0.2, 0.75, 1), (0.5, 0.95, 0.7, 0.48, 0.15, 0.35))
    canvas.shade(body, "IJKLh", light, 0.45)
    for level in (0.2, 0.72, 0.85):
        band = body & (sag >= level) & (sag < level + 1 / height)
        canvas.darken(band, BRONZE)
        canvas.lighten(shift(band, 0, 1) & body, BRONZE)
    canvas.fill(rim(body, 0, 1), "I")


def logo(sprite):
    """The bell and its ringing; the sprite's file adds the words."""
    canvas = Canvas(*sprite.size)
    x = sprite.origin[0]
    bell(canvas, x, 10, 46)
    canvas.put(Canvas.of("""
        .....deeeeeddc........... ....cddddddccbdd......... .....bccccbb.cdeed....dd.
        ..............bcddeddedc. ................bccddcb.. ..................bbb...."""), x - 9, 8)
    canvas.outline("1")
    sideways = abs(canvas.y - 36) < abs(canvas.x - x) * 0.36
    for radius, ink in ((33, "g"), (41, "K"), (49, "J")):
        canvas.fill(canvas.ring(x, 36, radius, 2) & sideways, ink)
    return [canvas.picture()]
