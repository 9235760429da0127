"""The poses of the world bosses that follow from their idle pictures: ghosts, halves and fades."""

import numpy as np

from brushes import Canvas, dice, grow, shift
from sprite_pixels import drawing_of, palette

LUMA = np.array([0.3, 0.59, 0.11]) / 255
STAR = Canvas.of("..B.. ..9.. B999B ..9.. ..B..")
SMALL_STAR = Canvas.of("..... ..w.. .w9w. ..w.. .....")


def figure(sprite, reference):
    """An image or a piece of another sprite, written as in a `put` line, as a canvas."""
    picture = drawing_of(reference.split(":")[0]).find(reference)
    canvas = Canvas(*sprite.size)
    for letter, colour in palette().items():
        canvas.fill((picture == colour).all(axis=2), letter)
    return canvas


def bleach(canvas, shape, ramp):
    """Keeps only the brightness of what is drawn there."""
    canvas.shade(shape & canvas.drawn(), ramp, np.sqrt(canvas.picture()[..., :3] @ LUMA), blend=0)


def ghost(sprite, reference):
    canvas = figure(sprite, reference)
    bleach(canvas, canvas.all, "xyzAB99")
    return [canvas.picture()]


def halves(sprite, reference, height, slope, raggedness, wound):
    """What lies below and above a cut that passes `height` px over the origin. `wound` is the two
    letters of the raw edge, outer first."""
    whole = figure(sprite, reference)
    x, y = sprite.origin
    teeth = (abs(whole.x % 6 - 3) - 1.5) * float(raggedness)
    below = whole.y > y - float(height) + (whole.x - x) * float(slope) + teeth
    pictures = []
    for kept in (below, ~below):
        half = figure(sprite, reference)
        half.fill(~kept, ".")
        flesh = half.drawn() & ~half.where("1")
        half.fill(flesh & grow(~kept, 2), wound[1])
        half.fill(flesh & grow(~kept), wound[0])
        half.fill(grow(flesh) & ~kept, "1")
        pictures.append(half.picture())
    return pictures


def starlight(sprite, reference, gone):
    """The figure, with that share of it turned to rising stars from the feet up."""
    canvas = figure(sprite, reference)
    rng = dice("starlight")
    body = canvas.drawn()
    goes_at = 0.15 + 0.4 * (1 - canvas.y / canvas.height) + 0.25 * canvas.noise(rng, 2, 9)
    bleach(canvas, goes_at < gone + 0.25, "tuvwB99")
    canvas.fill(body & (goes_at < gone + 0.06), "9")
    canvas.fill(goes_at < gone, ".")
    canvas.fill(shift(canvas.where("9"), 0, 2) & ~canvas.drawn() & (canvas.x % 3 == 0), "v")
    for y, x in rng.sample(np.argwhere(body).tolist(), 26):
        age = gone - goes_at[y, x]
        if 0 < age < 0.5:
            x, y = x + (x - sprite.origin[0]) * age, y - 18 * age
            if age < 0.32:
                canvas.put(STAR if age < 0.12 else SMALL_STAR, x - 2, y - 2)
            else:
                canvas.dot(x, y, "B")
    return canvas.picture()


def fade_out(sprite, reference):
    return [starlight(sprite, reference, gone) for gone in np.linspace(0.1, 0.95, sprite.images)]


def fade_in(sprite, reference):
    return [starlight(sprite, reference, gone) for gone in np.linspace(0.9, -0.1, sprite.images)]


def ray(sprite):
    """A wedge of light that frays toward its wide end."""
    canvas = Canvas(*sprite.size)
    along = canvas.x / canvas.width
    across = abs(canvas.y + 0.5 - sprite.origin[1]) / (0.6 + along * (canvas.height / 2 - 1))
    length = 1 - 0.3 * canvas.noise(dice("ray"), canvas.width, 1.5) - 0.2 * across
    lit = (across < 1) & canvas.dither((length - along) * 4)
    canvas.shade(lit, "fgh99", 1.15 - 0.8 * across - 0.4 * along, blend=0.4)
    return [canvas.picture()]
