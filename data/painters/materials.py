"""The stuff that blocks and walls are built of. A box is (left, top, width, height), and a ramp of
five letters is joint, shadow, body, light, glint."""

import numpy as np

from brushes import Canvas, curve, grow, rim, shift, shrink

MOSSY_STONE = "RSTUV"
BONE = "MNOOP"
OLD_BONE = "M4NOO"
BRASS = "HIJKL"
BRIGHT_BRASS = "IJKLh"
IRON = "12345"
STEEL = "23456"
VIOLET_STONE = "xyzAB"

LEAF = Canvas.of(".lm jkl .j.")


def spans(length, usual, rng):
    """Cuts a length into uneven pieces of about the usual size: (start, size) of each."""
    count = max(round(length / usual + rng.uniform(-0.3, 0.3)), 1)
    slack = length / count / 4
    cuts = [round(length * i / count + rng.uniform(-slack, slack)) for i in range(1, count)]
    return [(start, end - start) for start, end in zip([0, *cuts], [*cuts, length])]


def inset(box, by):
    left, top, width, height = box
    return left + by, top + by, width - 2 * by, height - 2 * by


def worn_stone(canvas, shape, ramp, rng):
    """One stone of any outline: a dark joint round it, a lit shoulder, pitted patches."""
    joint, shadow, body, light, glint = ramp
    canvas.fill(grow(shape), joint)
    canvas.fill(shape, body)
    wear = canvas.noise(rng, 4, 2.5)
    canvas.fill(shape & ~shift(shape, 2, 3) & (wear > 0.5), light)
    canvas.fill(shape & ~shift(shape, -2, -2) & (wear < 0.5) | shape & (wear < 0.13), shadow)
    canvas.fill(rim(shape, 0, 1) | rim(shape, 1, 0), shadow)
    canvas.fill(rim(shape, 0, -1) & ~rim(shape, 1, 0), light)
    canvas.fill(rim(shape, 0, -1) & ~shift(shape, 3, 0) & (wear > 0.35), glint)


def cut_stone(canvas, box, ramp, rng, chips=(0, 0, 1, 1, 2)):
    """A squared stone with chipped corners and now and then a crack. Its joint lies in the box's
    last row and column."""
    left, top, width, height = box
    right, bottom = left + width - 2, top + height - 2
    canvas.fill(canvas.rect(*box), ramp[0])
    shape = canvas.rect(left, top, width - 1, height - 1)
    for x, y in ((left, top), (right, top), (left, bottom), (right, bottom)):
        shape &= abs(canvas.x - x) + abs(canvas.y - y) >= rng.choice(chips)
    worn_stone(canvas, shape, ramp, rng)
    if width > 9 and rng.random() < 0.35:
        x = left + rng.randint(3, width - 5)
        canvas.fill(canvas.line([(x, top), (x + 1, top + 2), (x - 1, top + 4)]) & shape, ramp[1])


def ashlar(canvas, box, ramps, rng, size=(13, 7)):
    """Courses of cut stones, every other one set off by half a stone."""
    left, top, width, height = box
    for row, (y, course) in enumerate(spans(height, size[1], rng)):
        for x, length in spans(width, size[0] * (1, 0.65)[row % 2], rng):
            cut_stone(canvas, (left + x, top + y, length, course), rng.choice(ramps), rng)


def fieldstones(canvas, box, ramps, rng, size=8.5):
    """Rounded stones of all sizes, fitted without courses."""
    left, top, width, height = box
    middles = [(left + x + across / 2, top + y + down / 2 + rng.uniform(-2, 2))
               for y, down in spans(height, size, rng)
               for x, across in spans(width, size * rng.choice((1.05, 1.4, 1.75)), rng)]
    owner = np.argmin([abs(canvas.x - x) ** 3 + abs((canvas.y - y) * 1.3) ** 3
                       for x, y in middles], axis=0)
    for index in range(len(middles)):
        cell = owner == index
        stone = cell & ~rim(cell, 1, 0) & ~rim(cell, 0, 1) & canvas.rect(*box)
        worn_stone(canvas, grow(shrink(stone)), rng.choice(ramps), rng)


def moss(canvas, shape, rng):
    canvas.swap(shift(shape, 0, 1) & ~shape, "STUV", "RRSS")
    canvas.fill(shape, "k")
    canvas.fill(rim(shape, 0, 1) & shift(shape, 0, 2), "j")
    tufts = canvas.noise(rng, 2)
    canvas.fill(shape & ~shift(shape, 0, 2) & (tufts > 0.45) | rim(shape, 0, -1), "l")
    canvas.fill(rim(shape, 0, -1) & (tufts > 0.75), "m")


def root(canvas, points, within):
    """Along (x, y, radius) points."""
    shape = canvas.discs(curve(points, 14)) & within
    canvas.fill((shift(shape, 1, 0) | shift(shape, 0, 1)) & canvas.drawn(), "H")
    canvas.relief(shape, "IJJ")
    canvas.fill(rim(shape, -1, 0) & shift(shape, -1, 0) & (canvas.y % 5 < 3), "K")


def ivy(canvas, x, top, length, rng):
    for step, y in enumerate(range(top, top + length, 3)):
        canvas.put(LEAF, x + step % 2 * 2 + rng.randint(-1, 0), y, mirror=step % 2 == 0)


def wax(canvas, left, top, width, longest, rng):
    """A pool of amber wax on a ledge, running down its face."""
    shape = canvas.rect(left + 1, top, width - 2, 1) | canvas.rect(left, top + 1, width, 2)
    for x in range(left + rng.randint(0, 1), left + width - 1, 3):
        run = rng.choice((4, 5, longest // 2 + 2, longest))
        shape |= canvas.rect(x, top + 1, 2, run - 1)
    canvas.fill(shift(shape, 0, 1) | shift(shape, 1, 0) & canvas.drawn(), "J")
    canvas.fill(shape, "L")
    canvas.fill(rim(shape, 1, 0) | rim(shape, 0, 1) & ~rim(shape, -1, 0), "K")
    canvas.fill(rim(shape, 0, -1) & (canvas.x < left + width * 0.6), "h")


def rivet(canvas, x, y, ramp):
    canvas.put(Canvas.of(f"{ramp[4]}{ramp[1]} {ramp[1]}{ramp[0]}"), x, y)


def plate(canvas, box, ramp, rng):
    """A riveted metal plate with a slanting sheen. Its seam lies in the last row and column."""
    left, top, width, height = box
    seam, shadow, body, light, glint = ramp
    canvas.fill(canvas.rect(*box), seam)
    face = canvas.rect(left, top, width - 1, height - 1)
    canvas.relief(face, shadow + body + light)
    inner = shrink(face)
    slant = canvas.x - left + canvas.y - top - rng.randint(4, max(width, height) - 2)
    canvas.fill(inner & ((slant == -2) | (slant >= 0) & (slant < 3)), light)
    canvas.fill(rim(face, 0, -1) & (slant > -3) & (slant < 3), glint)
    canvas.fill(inner & ~shift(inner, 0, -2) & (canvas.noise(rng, 4, 2) < 0.35), shadow)
    for x in (2, width - 5) if width > 10 else ((width - 3) // 2,):
        for y in (2, height - 5) if height > 10 else ((height - 3) // 2,):
            rivet(canvas, left + x, top + y, ramp)


def recess(canvas, shape, ramp, letter="1"):
    """A hollow in a face: its upper lip is in shadow and its lower lip catches the light."""
    canvas.fill(shift(shape, 0, -1) | shift(shape, -1, 0), ramp[1])
    canvas.fill(shift(shape, 0, 1) | shift(shape, 1, 0), ramp[3])
    canvas.fill(shape, letter)


def arch(canvas, x, top, half_width, bottom, point=0.6):
    """A pointed arch down to `bottom`; with `point` 0 it is round."""
    radius = half_width * (1 + point)
    spring = top + (radius**2 - (radius - half_width) ** 2) ** 0.5
    across = abs(canvas.x[:1] - x) + radius - half_width
    rows = canvas.y[:, :1]
    return (np.hypot(across, np.maximum(spring - rows, 0)) <= radius) & (rows < bottom)


def gear(canvas, x, y, radius, teeth, spokes=0, turn=0):
    distance, bearing = canvas.distance(x, y), canvas.bearing(x, y) + turn
    tooth = max(radius * 2.6 / teeth, 1.6)
    shape = distance <= radius - tooth * (bearing * teeth % 1 > 0.5)
    if spokes:
        off_spoke = abs(np.sin((bearing * spokes % 1 - 0.5) * 2 * np.pi / spokes)) * distance
        window = (distance > radius * 0.27) & (distance < (radius - tooth) * 0.8)
        shape &= ~(window & (off_spoke > max(radius * 0.06, 0.7)))
    return shape & (distance > radius * 0.11)


def leading(canvas, x, pitch):
    """The lattice of a window's diamond panes, and each pane's own number from 0 to 1."""
    down, up = canvas.y + canvas.x - int(x), canvas.y - canvas.x + int(x)
    pane = (down // pitch * 7 + up // pitch * 13) ** 2 % 11 / 10
    return (down % pitch == 0) | (up % pitch == 0), pane
