"""Splashes, blasts, flashes and puffs. Each is a run of images that flares, takes shape and decays.

Angles are in degrees, anticlockwise from the right, as in the game. `age` runs from 0 to 1.
"""

import math

import numpy as np

from brushes import Canvas, dice, rim, shift


def stage(sprite):
    """For each image: its age, an empty canvas, and the origin in that canvas."""
    x, y = (value - 0.5 for value in sprite.origin)
    for index in range(sprite.images):
        yield index / max(sprite.images - 1, 1), Canvas(*sprite.size), x, y


def animation(draw):
    """Makes a painter of `draw(canvas, age, x, y, rng, *words)`. Every image is given the same
    dice, so a drop or a spark keeps its course."""

    def painter(sprite, *words):
        pictures = []
        for age, canvas, x, y in stage(sprite):
            draw(canvas, age, x, y, dice(sprite.name), *words)
            pictures.append(canvas.picture())
        return pictures

    return painter


def out(age):
    """Quick at first, then slowing."""
    return 1 - (1 - age) ** 2.2


def toward(x, y, angle, distance):
    turn = math.radians(angle)
    return x + distance * math.cos(turn), y - distance * math.sin(turn)


def fading(ramp, age):
    """The ramp's lightest letter when new, its darkest when old."""
    return ramp[max(len(ramp) - 1 - int(age * len(ramp)), 0)]


def spread(rng, count, first=0, last=360):
    """Angles that cover the range evenly, but not regularly."""
    return [first + (last - first) * (i + rng.uniform(0.2, 0.8)) / count for i in range(count)]


def ray(canvas, x, y, angle, near, far, width, belly=0.3):
    """A spindle between two distances from the point, widest at `belly` of its length."""
    turn = math.radians(angle)
    dx, dy = canvas.x - x, y - canvas.y
    along = (dx * math.cos(turn) + dy * math.sin(turn) - near) / max(far - near, 0.1)
    across = np.abs(dy * math.cos(turn) - dx * math.sin(turn))
    girth = np.minimum(along / belly, (1 - along) / (1 - belly))
    return (girth > 0) & (across <= girth * width / 2 + 0.3)


def star(canvas, x, y, radius, pinch=0.55):
    """Four points with hollow sides."""
    return abs(canvas.x - x) ** pinch + abs(canvas.y - y) ** pinch <= max(radius, 0) ** pinch


def sparks(canvas, age, x, y, angles, rng, reach, ramp, width=2):
    for angle in angles:
        far = reach * rng.uniform(0.7, 1) * (0.65 + 0.35 * out(age))
        near = far - 1.5 - reach * 0.4 * (1 - age)
        canvas.fill(ray(canvas, x, y, angle, near, far, width * (1 - age), 0.6), fading(ramp, age))


def cloud(canvas, puffs, ramp):
    """Round puffs (x, y, radius), each lit from the upper left, in three letters."""
    dark, middle, light = ramp
    for x, y, radius in puffs:
        puff = canvas.disc(x, y, radius)
        canvas.fill(puff, dark)
        canvas.fill(puff & canvas.disc(x - radius / 4, y - radius / 4, radius), middle)
        canvas.fill(puff & canvas.disc(x - radius / 3, y - radius / 2, radius * 0.65), light)


@animation
def splash(canvas, age, x, y, rng, first, last, jets):
    """Blood, thrown between two angles. It hangs while time stands still, so it is kept dark and
    without a pale core: it must never be taken for a shot."""
    reach = canvas.width / 2 - 2
    wet = canvas.disc(x, y, reach * (0.14 - 0.5 * age))
    for angle in spread(rng, int(jets), int(first), int(last)):
        far = reach * rng.uniform(0.45, 1) * (0.55 + 0.45 * out(age))
        size = rng.uniform(1.6, 2.8) * (1.2 - age)
        if age < 0.6:
            wet |= ray(canvas, x, y, angle, far * age * 1.5 - 2, far, size * 1.7, 0.75)
        wet |= canvas.disc(*toward(x, y, angle, far - 1), max(size * 0.8, 0.6))
        wet |= canvas.disc(*toward(x, y, angle + rng.uniform(-25, 25), far * 0.7), size * 0.45)
    canvas.relief(wet, "G99" if age == 0 else "bcd" if age < 0.5 else "bbc")


@animation
def burst(canvas, age, x, y, rng, ramp, count):
    """A flash that opens into a ring and flying shards."""
    reach = canvas.width / 2 - 1
    if age < 0.45:
        radius = reach * (0.25 + 0.3 * out(age))
        canvas.fill(canvas.ring(x, y, radius, 3 - 4.5 * age), fading(ramp, age))
    sparks(canvas, age, x, y, spread(rng, int(count)), rng, reach, ramp, reach / 4)
    if age < 0.3:
        canvas.fill(star(canvas, x, y, reach * (1.15 - 2 * age), 0.6), ramp[-2])
        canvas.fill(star(canvas, x, y, reach * (0.85 - 2 * age), 0.6), ramp[-1])


@animation
def shot_burst(canvas, age, x, y, rng):
    """A shot breaking up, back the way it came. It cools at once, to show that it is harmless."""
    sparks(canvas, age, x, y, spread(rng, 7, 60, 300), rng, 11, "4567h9")
    if age < 0.45:
        canvas.fill(canvas.ring(x, y, 3.5 + 9 * age, 2.5 - 4 * age), fading("567h9", age * 2))
    if age == 0:
        canvas.fill(star(canvas, x, y, 9), "9")


@animation
def fireball(canvas, age, x, y, rng):
    reach = canvas.width / 2
    swell = min(0.35 + age * 2.4, 1) if age < 0.4 else 1.45 - 1.2 * age
    puffs = [
        (*toward(x, y - age * 3, angle, reach * rng.uniform(0.4, 0.58) * (0.3 + 0.8 * out(age))),
         reach * rng.uniform(0.26, 0.38) * swell)
        for angle in spread(rng, 9)
    ]
    if age < 0.5:
        puffs.append((x, y, reach * 0.45 * swell))
    cloud(canvas, puffs, fading(["234", "345", "bcd", "def", "efg", "fgh", "h99"], age))
    if age < 0.4:
        canvas.fill(canvas.disc(x, y, reach * 0.3 * swell), "9")
    sparks(canvas, age, x, y, spread(rng, 8), rng, reach, "defgh")


@animation
def muzzle_flash(canvas, age, x, y, rng):
    size = np.interp(age, (0, 0.4, 0.6), (0.55, 1, 0.7))
    if age > 0.7:
        sparks(canvas, age, x - 2, y, (-50, -15, 20, 55), rng, 13, "efgh")
        cloud(canvas, [(x + 4 * age, y - 1, 7 - 5.5 * age)], "456")
        return
    for letter, scale in (("e", 1), ("g", 0.78), ("9", 0.52)):
        scale *= size
        flame = canvas.disc(x - 1, y, 4.5 * scale)
        for angle, length in ((0, 14), (55, 11), (-55, 11)):
            flame |= ray(canvas, x - 2, y, angle, 0, length * scale, length * scale / 2.2)
        canvas.fill(flame, letter)


@animation
def peal(canvas, age, x, y, rng):
    """The ring of the flying bell: it reaches its full size at once, then falls to pieces."""
    radius = min(15 + age * 121, 26)
    unbroken = (canvas.bearing(x, y) * 12 + age) % 1 < 1.35 - 1.2 * age
    thickness = 6 - 5 * age
    canvas.fill(canvas.ring(x, y, radius, thickness) & unbroken, "d" if age < 0.7 else "c")
    if age < 0.6:
        core = canvas.ring(x, y, radius - 1, thickness - 2.5)
        canvas.fill(core & unbroken, fading("efh9", age / 0.6))
        for echo in (0.45, 0.7):
            canvas.fill(canvas.ring(x, y, radius * (echo + age * 0.3)) & unbroken, "e")


@animation
def arrival(canvas, age, x, y, rng):
    """A waiting glint, a rift that tears open, and the ring that it leaves."""
    if age < 0.45:
        size = 6 + 50 * age if age < 0.3 else 16
        for letter, scale in (("D", 1), ("F", 0.75), ("9", 0.45)):
            canvas.fill(star(canvas, x, y, size * scale, 0.6 + age), letter)
    if 0.25 < age < 1:
        late = (age - 0.25) / 0.75
        unbroken = canvas.bearing(x, y) * 8 % 1 < 1.5 - 1.4 * late
        ring = canvas.ring(x, y, 10 + 5.5 * out(late), 3 - 2.2 * late)
        canvas.fill(ring & unbroken, fading("CDEFG", late))
        for angle in range(45, 360, 90):
            mote = toward(x, y, angle + 60 * late, 13 + 6 * late)
            canvas.fill(star(canvas, *mote, 5.5 - 4 * late), fading("EFG9", late))


@animation
def glint(canvas, age, x, y, rng):
    radius = np.interp(age, (0, 0.2, 1), (22, 32, 20))
    hollow = canvas.disc(x, y, 26 * age - 9)
    canvas.fill(star(canvas, x, y, radius, 0.6 - 0.2 * age) & ~hollow, "B")
    canvas.fill(star(canvas, x, y, radius * 0.85, 0.56 - 0.2 * age) & ~hollow, "9")
    if 0 < age < 0.9:
        canvas.fill(canvas.ring(x, y, 7 + 13 * out(age)), fading("AB9", age))


@animation
def streak(canvas, age, x, y, rng):
    for row, lag in ((-3, 4), (0, 0), (3, 6)):
        near = -8 + lag + (13 - lag) * age
        width = 0 if lag else 4 * (1 - age)
        line = ray(canvas, x, y + row + (0.5 if lag else 0), 0, near, 8 - lag / 2, width, 0.8)
        canvas.fill(line, fading("fgh9", age))


@animation
def jump_dust(canvas, age, x, y, rng):
    floor, size = y + 10, 1.15 - age
    for side in (-1, 1):
        drift = 3 + 8 * out(age)
        cloud(canvas, [(x + side * drift, floor - 2 - 2 * age, 3.8 * size),
                       (x + side * drift / 2, floor - 1, 2.6 * size)], "678")
        lift = ray(canvas, x + side * 2.5, floor, 90, 3 + 18 * age, 12 + side * 2 + 12 * age, 1)
        canvas.fill(lift, "8")
    canvas.fill(canvas.y > floor, ".")


@animation
def landing_dust(canvas, age, x, y, rng):
    floor, size = y + 10, 1.2 - 0.7 * age
    for side in (-1, 1):
        drift = 9 + 11 * out(age)
        cloud(canvas, [(x + side * (drift - 4 * i), floor - (3 - i) * (0.7 + age / 2),
                        (3.6 - i) * size) for i in (2, 1, 0)], "678")
        canvas.dot(x + side * (drift - 2), floor - 7 - 5 * age, "8")
    canvas.fill(canvas.y > floor, ".")


def whirl(sprite):
    """Three arms that wind into a black eye; they come round in one loop."""
    pictures = []
    for index, (_, canvas, x, y) in enumerate(stage(sprite)):
        distance = canvas.distance(x, y)
        arm = (canvas.bearing(x, y) * 3 + distance / 9 + index / sprite.images) % 1
        body = distance < 15.5 + 7 * arm**2
        canvas.shade(body, "0xyzAB", arm**1.5 * np.clip((distance - 4) / 12, 0, 1), blend=0.4)
        canvas.outline("1")
        pictures.append(canvas.picture())
    return pictures


def target_orb(sprite):
    """A glassy ball that breathes inside a turning, broken ring."""
    pictures = []
    for index, (_, canvas, x, y) in enumerate(stage(sprite)):
        phase = index / sprite.images
        radius = 6.8 + 0.6 * math.sin(phase * math.tau)
        ball = canvas.disc(x, y, radius)
        canvas.shade(ball, "opqr", canvas.glow(x - 2, y - 2, radius * 1.7) * 1.1, blend=0)
        canvas.fill(ball & ~shift(ball, -1, -1), "q")
        canvas.fill(canvas.disc(x - 2.5, y - 2.5, 1.5), "9")
        canvas.fill(canvas.ring(x, y, 10.8, 1.3) & ((canvas.bearing(x, y) * 4 - phase) % 1 < 0.6),
                    "r")
        canvas.outline("n")
        pictures.append(canvas.picture())
    return pictures


@animation
def thorn_ring(canvas, age, x, y, rng):
    for angle in range(0, 360, 36):
        canvas.fill(ray(canvas, x, y, angle, 13, 18.5, 3.6, 0.2), "F")
    canvas.fill(canvas.ring(x, y, 15, 2), "E")
    canvas.fill(canvas.ring(x, y, 14), "G")
    canvas.outline("C")


@animation
def side_guard(canvas, age, x, y, rng):
    plate = canvas.disc(x, y, 14.6) & ~canvas.disc(x - 6, y, 16.4) & (abs(canvas.y - y) < 11)
    canvas.relief(plate, "578")
    canvas.fill(rim(plate, 1, 0), "F")
    canvas.outline("1")


@animation
def guard_bubble(canvas, age, x, y, rng):
    canvas.fill(canvas.ring(x, y, 22, 6) & canvas.dither(0.25), "w")
    canvas.fill(canvas.ring(x, y, 22, 3), "w")
    canvas.fill(canvas.ring(x, y, 22, 1.5), "9")
    canvas.fill(canvas.ring(x, y, 17, 2) & (abs(canvas.bearing(x, y) - 0.625) < 0.07), "9")


@animation
def reticle(canvas, age, x, y, rng):
    canvas.fill(canvas.ring(x, y, 13, 1.4) & (abs(canvas.bearing(x, y) * 4 % 1 - 0.5) < 0.28), "g")
    for angle in range(0, 360, 90):
        canvas.fill(ray(canvas, x, y, angle, 8.5, 15, 4, 0.9), "h")
    canvas.outline("1")
