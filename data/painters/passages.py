"""What carries the hero from place to place: the portals and the swarm of bats."""

import math

import numpy as np

from brushes import Canvas, grow
from fight_effects import stage, star, toward

ARMS = 5


def whirl(canvas, x, y, phase):
    """A portal's shape, and the light of its spiral arms. One loop turns it by one arm."""
    distance = canvas.distance(x, y)
    arm = (canvas.bearing(x, y) * ARMS + np.sqrt(distance) * 0.8 + phase) % 1
    shape = distance < 19.5 + 4 * arm**2
    return shape, np.clip(arm**1.5 * 0.62 + (distance / 21) ** 1.6 * 0.5 - 0.12, 0, 1)


def portal(sprite, ramp):
    pictures = []
    for index, (_, canvas, x, y) in enumerate(stage(sprite)):
        phase = index / sprite.images
        shape, light = whirl(canvas, x, y, phase)
        canvas.shade(shape, ramp, light, 0.35)
        canvas.outline(ramp[1])
        for mote in range(ARMS * 2):
            fall = (phase + mote % 2 / 2) % 1
            canvas.dot(*toward(x, y, (mote / 2 + fall) * 360 / ARMS, 27 - 22 * fall**2), ramp[-1])
        canvas.fill(star(canvas, x, y, 5.5 + math.sin(phase * 2 * math.pi), 0.7), ramp[-2])
        canvas.fill(canvas.disc(x, y, 1.6), "9")
        pictures.append(canvas.picture())
    return pictures


def portal_rim(sprite):
    pictures = []
    for index, (_, canvas, x, y) in enumerate(stage(sprite)):
        canvas.fill(grow(whirl(canvas, x, y, index / sprite.images)[0], 2), "9")
        pictures.append(canvas.picture())
    return pictures


# Half a bat's outline as (outward, forward), with its wing at the top and the bottom of a beat.
HEAD = [(0, 6), (1.4, 6), (3.5, 10.5), (3.5, 3), (4, 1)]
WING_UP = [(7, 3.5), (11, 9), (17, 4), (20.5, -1.5), (16, -1), (13.5, -3.5), (13, -8.5), (10, -5),
           (7.5, -6), (6, -10), (3.5, -6.5)]
WING_DOWN = [(6, 2), (11, 4), (14, -2), (12.5, -9), (11, -5), (9.5, -6), (8, -11), (6.5, -6.5),
             (5.5, -6.5), (4, -10), (3, -6.5)]
TAIL = [(0, -11)]


def bat(sprite, letter, size, eyes=None):
    """One flat colour: hundreds are drawn at once, and long even rows are the quickest."""
    pictures = []
    for index, (_, canvas, x, y) in enumerate(stage(sprite)):

        def place(outward, forward):
            scale = float(size) * math.sqrt(0.5)
            return x + (outward - forward) * scale, y - (outward + forward) * scale

        down = math.sin(math.pi * index / sprite.images) ** 3
        wing = np.array(WING_UP) * (1 - down) + np.array(WING_DOWN) * down
        half = canvas.polygon([place(*point) for point in [*HEAD, *wing, *TAIL]])
        canvas.fill(half | half.T, letter)
        if eyes:
            column, row = place(1.6, 4)
            canvas.dot(column, row, eyes)
            canvas.dot(row, column, eyes)
        pictures.append(canvas.picture())
    return pictures
