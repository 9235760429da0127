"""What carries the hero from place to place: the portals and the swarm of bats."""

import math

import numpy as np

from brushes import Canvas, grow, rim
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


# One wing of a bat as (outward, forward) in pixels from its middle, the other is its mirror
# image. The wing is spread at the bottom of the beat and half folded at the top: the shoulder,
# elbow and wrist, then the tips of the four fingers from the leading one back, then the heel.
WING_SPREAD = [(2.5, 2), (7.5, 5.5), (12, 7.5), (20.5, 0.5), (17.5, -4), (12.5, -8.5),
               (6.5, -10.5), (2.5, -6.5)]
WING_FOLDED = [(2.5, 2), (6.5, 4.5), (9.5, 5), (15, -3), (13, -7.5), (9.5, -10.5), (5, -11),
               (2.5, -6.5)]
TAIL = (0, -10.5)
EAR = [(0.2, 8), (2.3, 12.5), (3.4, 6.5)]


def scallops(edge, wrist, depth):
    """Discs that bite a curve out of the membrane between each pair of points of its edge."""
    bites = []
    for (au, av), (bu, bv) in zip(edge, edge[1:]):
        half = math.hypot(bu - au, bv - av) / 2
        mu, mv = (au + bu) / 2, (av + bv) / 2
        nu, nv = (bv - av) / (2 * half), (au - bu) / (2 * half)
        if nu * (mu - wrist[0]) + nv * (mv - wrist[1]) < 0:
            nu, nv = -nu, -nv
        bite = depth * 2 * half
        reach = (half**2 - bite**2) / (2 * bite)
        bites.append((mu + nu * reach, mv + nv * reach, reach + bite))
    return bites


def bat(sprite, ramp, size, eyes=None):
    """A bat seen from above, its head toward the upper left, with one beat over the images. The
    ramp's three letters are its bones and body, the membrane and the lit edge of the arms."""
    size = float(size)
    bone, skin, shine = ramp
    pictures = []
    for index, (_, canvas, x, y) in enumerate(stage(sprite)):
        scale = size * math.sqrt(0.5)
        along = ((canvas.x - x) - (canvas.y - y)) / (2 * scale)
        ahead = -((canvas.x - x) + (canvas.y - y)) / (2 * scale)

        def place(*points):
            return [(x + (u - v) * scale, y - (u + v) * scale) for u, v in points]

        def ellipse(outward, forward, across, length):
            return ((along - outward) / across) ** 2 + ((ahead - forward) / length) ** 2 <= 1

        fold = (1 - math.cos(2 * math.pi * index / sprite.images)) / 2
        wing = [(su + (fu - su) * fold, sv + (fv - sv) * fold)
                for (su, sv), (fu, fv) in zip(WING_SPREAD, WING_FOLDED)]
        shoulder, elbow, wrist, *tips, heel = wing
        membrane = canvas.polygon(place(*wing, TAIL, (0, 0)))
        for u, v, radius in scallops([*tips, heel], wrist, 0.36):
            membrane &= ~canvas.disc(*place((u, v))[0], radius * size)
        arm = canvas.line(place(shoulder, elbow, wrist), max(round(2 * size), 1))
        fingers = canvas.none
        for tip in tips:
            fingers = fingers | canvas.line(place(wrist, tip))
        head = ellipse(0, 7, 2.7, 2.7) | canvas.polygon(place(*EAR))
        body = ellipse(0, -0.5, 3, 5.5) | head
        bones = body | arm | fingers
        bones |= bones.T
        shape = membrane | membrane.T | bones
        canvas.fill(shape, skin)
        canvas.fill(bones, bone)
        canvas.fill((arm | arm.T) & (rim(shape, 0, -1) | rim(shape, -1, 0)), shine)
        if eyes:
            [(column, row)] = place((1.3, 7.5))
            canvas.dot(column, row, eyes)
            canvas.dot(row, column, eyes)
        pictures.append(canvas.picture())
    return pictures
