"""What painters share: a canvas of palette letters, shapes, ramps, dither and noise.

A shape is a boolean array the size of its canvas, so shapes combine with | & and ~. A field is an
array of reals of that size. A ramp is a string of palette letters from dark to light.

    sky = Canvas(*sprite.size)
    sky.shade(sky.all, "sxyz", sky.y / sky.height)
    sky.fill(sky.disc(60, 40, 20) & ~sky.disc(68, 36, 18), "P")
    return [sky.picture()]
"""

import random
import zlib

import numpy as np
from PIL import Image, ImageDraw

from sprite_pixels import palette

CLEAR = ord(".")
BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16


def dice(*seed):
    """A random generator that always rolls the same for the same words and numbers."""
    return random.Random(zlib.crc32(repr(seed).encode()))


def codes(letters):
    return np.frombuffer(letters.encode(), np.uint8)


def shift(shape, dx, dy, beyond=False):
    """The shape moved right and down; `beyond` is what comes in over the border."""
    reach = max(abs(dx), abs(dy))
    height, width = shape.shape
    padded = np.pad(shape, reach, constant_values=beyond)
    return padded[reach - dy : reach - dy + height, reach - dx : reach - dx + width]


def grow(shape, steps=1):
    for _ in range(steps):
        around = np.pad(shape, 1)
        shape = shape | around[:-2, 1:-1] | around[2:, 1:-1] | around[1:-1, :-2] | around[1:-1, 2:]
    return shape


def shrink(shape, steps=1):
    return ~grow(~shape, steps)


def rim(shape, dx, dy):
    """The shape's own pixels that face (dx, dy): `rim(shape, 0, -1)` is its top edge."""
    return shape & ~shift(shape, -dx, -dy, beyond=True)


def curve(points, steps=8):
    """A smooth path through the points. They may carry further values, such as a radius."""
    knots = np.array([points[0], *points, points[-1]], float)
    t = np.linspace(0, 1, steps, endpoint=False)[:, None]
    spans = [
        b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
        for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:])
    ]
    return [tuple(point) for point in np.concatenate([*spans, knots[-1:]])]


class Canvas:
    """A picture in palette letters. `x` and `y` are fields of each pixel's column and row."""

    def __init__(self, width, height, letter="."):
        self.width, self.height = width, height
        self.pixels = np.full((height, width), ord(letter), np.uint8)
        self.y, self.x = np.mgrid[:height, :width]
        self.all = np.ones((height, width), bool)
        self.none = ~self.all
        self.thresholds = np.tile(BAYER, (height // 4 + 1, width // 4 + 1))[:height, :width]

    @classmethod
    def of(cls, rows):
        """From rows of letters, parted by white space."""
        rows = rows.split()
        canvas = cls(max(map(len, rows)), len(rows))
        for y, row in enumerate(rows):
            canvas.pixels[y, : len(row)] = codes(row)
        return canvas

    def picture(self):
        """Rows of RGBA: what a painter returns."""
        colours = np.zeros((256, 4), np.uint8)
        for letter, colour in palette().items():
            colours[ord(letter)] = colour
        return colours[self.pixels]

    # Shapes

    def where(self, letters):
        return np.isin(self.pixels, codes(letters))

    def drawn(self):
        return self.pixels != CLEAR

    def rect(self, left, top, width, height):
        columns, rows = self.x[:1] - left, self.y[:, :1] - top
        return (columns >= 0) & (columns < width) & (rows >= 0) & (rows < height)

    def ellipse(self, x, y, x_radius, y_radius):
        return self.distance(x, y, x_radius / y_radius) <= x_radius

    def disc(self, x, y, radius):
        return self.distance(x, y) <= radius

    def ring(self, x, y, radius, thickness=1):
        distance = self.distance(x, y)
        return (distance <= radius) & (distance > radius - thickness)

    def traced(self, trace):
        """The shape that `trace` draws in 1 with the PIL pen that it is given."""
        image = Image.new("L", (self.width, self.height))
        trace(ImageDraw.Draw(image))
        return np.array(image) > 0

    def polygon(self, points):
        return self.traced(lambda pen: pen.polygon([(round(x), round(y)) for x, y in points], 1))

    def line(self, points, width=1):
        path = [(round(x), round(y)) for x, y in points]
        return self.traced(lambda pen: pen.line(path, 1, width, joint="curve"))

    def discs(self, discs):
        """Many (x, y, radius) at once; along a `curve`, a stroke that swells and tapers."""

        def trace(pen):
            for x, y, radius in discs:
                across = max(round(2 * radius) - 1, 0)
                left, top = round(x - across / 2), round(y - across / 2)
                draw = pen.ellipse if across > 1 else pen.rectangle
                draw((left, top, left + across, top + across), 1)

        return self.traced(trace)

    def dither(self, share):
        """That share of the pixels, in an ordered pattern; a number or a field."""
        return self.thresholds < share

    # Fields

    def distance(self, x, y, squash=1):
        return np.hypot(self.x[:1] - x, (self.y[:, :1] - y) * squash)

    def bearing(self, x, y):
        """In turns, 0 to 1, clockwise from the right."""
        return np.arctan2(self.y - y, self.x - x) / (2 * np.pi) % 1

    def glow(self, x, y, radius, squash=1):
        """1 at the point, falling to 0 at the radius."""
        return np.clip(1 - self.distance(x, y, squash) / radius, 0, 1)

    def noise(self, rng, x_grain, y_grain=None):
        """Smooth patches between 0 and 1, about a grain across."""
        u, v = np.arange(self.width) / x_grain, np.arange(self.height) / (y_grain or x_grain)
        knots = np.array([[rng.random() for _ in range(int(u[-1]) + 2)]
                          for _ in range(int(v[-1]) + 2)])
        for along in (v, u):
            cell, t = along.astype(int), (along % 1)[:, None]
            t = t * t * (3 - 2 * t)
            knots = (knots[cell] * (1 - t) + knots[cell + 1] * t).T
        return knots

    # Painting

    def fill(self, shape, letter):
        self.pixels[shape] = ord(letter)

    def dot(self, x, y, letter):
        if 0 <= round(x) < self.width and 0 <= round(y) < self.height:
            self.pixels[round(y), round(x)] = ord(letter)

    def shade(self, shape, ramp, light, blend=1):
        """Paints `light`, 0 to 1, along the ramp. `blend` is the share of each step that is
        dithered: 0 gives flat bands."""
        level = light * (len(ramp) - 1) + 0.5 + (self.thresholds - 0.5) * blend
        self.pixels[shape] = codes(ramp)[np.clip(level[shape].astype(int), 0, len(ramp) - 1)]

    def swap(self, shape, old, new):
        """Recolours within the shape, each letter of `old` to the one of `new` in its place."""
        table = np.arange(256, dtype=np.uint8)
        table[codes(old)] = codes(new)
        self.pixels[shape] = table[self.pixels[shape]]

    def lighten(self, shape, ramp):
        self.swap(shape, ramp[:-1], ramp[1:])

    def darken(self, shape, ramp):
        self.swap(shape, ramp[1:], ramp[:-1])

    def relief(self, shape, ramp):
        """A raised shape in three letters, lit from the upper left."""
        dark, middle, light = ramp
        self.fill(shape, middle)
        self.fill(rim(shape, 0, 1) | rim(shape, 1, 0), dark)
        self.fill(rim(shape, 0, -1) | rim(shape, -1, 0) & ~rim(shape, 0, 1), light)

    def outline(self, letter):
        self.fill(grow(self.drawn()) & ~self.drawn(), letter)

    def put(self, other, x, y, mirror=False):
        """Lays another canvas over this one; what falls outside is lost."""
        x, y = round(x), round(y)
        pixels = other.pixels[:, ::-1] if mirror else other.pixels
        part = pixels[max(-y, 0) : max(self.height - y, 0), max(-x, 0) : max(self.width - x, 0)]
        under = self.pixels[max(y, 0) :, max(x, 0) :][: part.shape[0], : part.shape[1]]
        np.copyto(under, part, where=part != CLEAR)
