"""The backdrops of the Orrery: stopped machines for watching the sky, against the sky itself."""

import math

from backdrop import MIDDLE, chain, compose, specks
from brushes import Canvas, grow, shift
from materials import arch, gear

STAR = Canvas.of("..u.. ..v.. uvBvu ..v.. ..u..")
FAR_METAL = "s+t"
NEAR_METAL = "1s3"
OLD_BRASS = "1WI"


def round_about(x, y, radius, turns, squash=1):
    angle = turns * 2 * math.pi
    return x + math.cos(angle) * radius, y + math.sin(angle) * radius / squash


def night(canvas, rng):
    clouds = canvas.noise(rng, 60, 40) * 0.55 + canvas.noise(rng, 19, 13) * 0.3
    clouds += canvas.noise(rng, 6) * 0.15
    band = (1 - abs(canvas.y - 135 + (canvas.x - MIDDLE) * 0.55) / 130).clip(0)
    canvas.shade(canvas.all, "ss+t", clouds * (0.45 + band), 0.6)
    canvas.swap(canvas.dither((canvas.noise(rng, 55, 35) * band - 0.42) * 6), "s+t", "s+y")
    specks(canvas, rng, 520, "ttuuuzA", canvas.all)


def constellation(canvas, rng, x, y):
    stars, heading = [(x, y)], rng.random()
    for _ in range(rng.randint(3, 5)):
        heading += rng.uniform(-0.25, 0.25)
        stars.append(round_about(*stars[-1], rng.randint(11, 20), heading))
    canvas.fill(canvas.line(stars), "t")
    for star in stars:
        canvas.fill(canvas.disc(round(star[0]), round(star[1]), 1), "u")
        canvas.dot(*star, "A")
    canvas.put(STAR, x - 2, y - 2)


def metal(canvas, shape, ramp):
    canvas.fill(grow(shape), "1" if ramp != FAR_METAL else "s")
    canvas.relief(shape, ramp)


def wheel(canvas, x, y, radius, ramp):
    metal(canvas, gear(canvas, x, y, radius, int(radius / 3) + 8, 6, x / 100), ramp)
    canvas.fill(canvas.ring(x, y, radius * 0.8) | canvas.ring(x, y, radius * 0.19), ramp[0])
    for bolt in range(12):
        canvas.dot(*round_about(x, y, radius * 0.76, bolt / 12), ramp[2])


def scale_ring(canvas, x, y, radius, ramp):
    """A graduated hoop."""
    metal(canvas, canvas.ring(x, y, radius, 8), ramp)
    marks = canvas.bearing(x, y) * 72
    long_mark = canvas.ring(x, y, radius - 2, 5) & (marks % 6 < 1)
    canvas.fill((canvas.ring(x, y, radius - 2, 2) | long_mark) & (marks % 1 < 11 / radius), ramp[2])


def planet(canvas, rng, x, y, radius, ramp):
    ball = canvas.disc(x, y, radius)
    light = canvas.glow(x - radius * 0.45, y - radius * 0.45, radius * 1.6)
    canvas.fill(grow(ball), "1")
    canvas.shade(ball, ramp, light * (0.8 + canvas.noise(rng, 30, 2.5) * 0.4), 0.5)


def hoop(canvas, x, y, radius, squash, thickness):
    return canvas.ellipse(x, y, radius, radius / squash) & ~canvas.ellipse(
        x, y, radius - thickness, radius / squash - thickness * 0.7)


def grand_orrery(canvas, rng):
    night(canvas, rng)
    for at in ((130, 50), (330, 42), (372, 100)):
        constellation(canvas, rng, *at)
    for x, y, radius in ((150, 250, 48), (338, 244, 56), (88, 186, 36)):
        wheel(canvas, x, y, radius, FAR_METAL)
    sun = (MIDDLE, 112)
    canvas.lighten(canvas.dither(canvas.glow(*sun, 62) * 2.2), "s+ty")
    tracks = canvas.none
    for radius in (58, 100, 146):
        tracks = tracks | hoop(canvas, *sun, radius, 3, 3)
    metal(canvas, tracks, OLD_BRASS)
    metal(canvas, canvas.rect(235, 120, 11, 150), NEAR_METAL)
    rays = canvas.distance(*sun) < 24 + 14 * abs(canvas.bearing(*sun) * 16 % 1 - 0.5)
    metal(canvas, rays, "WXI")
    planet(canvas, rng, *sun, 20, "WXIJ")
    worlds = ((58, 0.1, 6, "s+34"), (100, 0.42, 11, "sn~o"), (146, 0.08, 14, "s+yy"),
              (146, 0.58, 8, "s+tu"))
    for index, (orbit, turns, radius, ramp) in enumerate(worlds):
        x, y = (round(value) for value in round_about(*sun, orbit, turns, 3))
        elbow = 176 + index * 11
        arm = canvas.line([(x, y), (x, elbow - 8), (x + (8 if x < MIDDLE else -8), elbow),
                           (MIDDLE, elbow)], 3)
        metal(canvas, arm | canvas.rect(231, elbow - 3, 19, 7), NEAR_METAL)
        planet(canvas, rng, x, y, radius, ramp)
    wheel(canvas, MIDDLE, 272, 48, NEAR_METAL)
    wheel(canvas, 92, 12, 44, NEAR_METAL)
    wheel(canvas, 402, 226, 38, NEAR_METAL)


def telescope(canvas, rng):
    night(canvas, rng)
    for at in ((150, 70), (330, 170), (215, 48)):
        constellation(canvas, rng, *at)
    tilt = canvas.y - 78 + (canvas.x - 316) * 0.25
    reach = ((canvas.x - 316) ** 2 + (tilt * 4.2) ** 2) ** 0.5
    rings = (reach > 42) & (reach < 66) & (abs(reach - 56) > 1.5)
    canvas.fill(rings, "t")
    planet(canvas, rng, 316, 78, 31, "s+yz")
    canvas.shade(rings & (tilt > 0), "+ty", (390 - canvas.x) / 150, 0.5)
    ribs = canvas.ring(MIDDLE, -260, 470, 4)
    for half in (70, 140):
        ribs |= hoop(canvas, MIDDLE, 250, half, half / 250, 4)
    dome = arch(canvas, MIDDLE, 6, 166, 270, 0.1)
    metal(canvas, ribs & dome, "1s+")
    metal(canvas, ~dome, NEAR_METAL)
    canvas.fill(grow(dome, 6) & ~grow(dome, 5) & (canvas.bearing(MIDDLE, 200) * 150 % 1 < 0.3), "4")
    rail = (canvas.y > 228) & ((canvas.y < 232) | (canvas.y > 252) | (canvas.x % 9 < 3))
    metal(canvas, rail, FAR_METAL)
    wheel(canvas, 186, 200, 40, NEAR_METAL)
    along = (canvas.x - 186) * 0.77 - (canvas.y - 176) * 0.64
    across = (canvas.x - 186) * 0.64 + (canvas.y - 176) * 0.77
    for start, end, half in ((-88, -66, 4), (-68, -24, 9), (-26, 40, 13), (38, 92, 17),
                             (-70, -64, 11), (-29, -22, 15), (34, 42, 19), (86, 98, 21)):
        tube = (along > start) & (along < end) & (abs(across) < half)
        canvas.fill(grow(tube), "1")
        canvas.shade(tube, "1WXI" if end - start < 15 else "1s23",
                     1 - abs(across / half + 0.55) * 0.65, 0.5)
    metal(canvas, canvas.polygon([(180, 172), (192, 172), (208, 270), (164, 270)]), NEAR_METAL)
    wheel(canvas, 186, 176, 15, OLD_BRASS)
    wheel(canvas, 380, 262, 46, NEAR_METAL)


def star_chart(canvas, rng):
    night(canvas, rng)
    pole = (MIDDLE, 132)
    chart = canvas.disc(*pole, 104)
    lines = abs(canvas.bearing(*pole) * 12 % 1 - 0.5) * canvas.distance(*pole) < 1
    for radius in (26, 52, 78):
        lines |= canvas.ring(*pole, radius)
    canvas.lighten(lines & chart, "s+tu")
    for index in range(7):
        x, y = round_about(*pole, rng.randint(35, 70), index / 7)
        constellation(canvas, rng, round(x), round(y))
    for x, y, radius in ((112, 44, 52), (386, 200, 60), (120, 238, 34), (352, 20, 30)):
        wheel(canvas, x, y, radius, FAR_METAL)
    scale_ring(canvas, MIDDLE - 14, 116, 72, FAR_METAL)
    scale_ring(canvas, *pole, 112, OLD_BRASS)
    for index in range(8):
        x, y = (round(value) for value in round_about(*pole, 108, index / 8 + 1 / 16))
        metal(canvas, canvas.disc(x, y, 8), OLD_BRASS)
        moon = canvas.disc(x, y, 5.3)
        canvas.fill(moon, "s")
        canvas.fill(moon & ~shift(moon, (3, 5, 8, 12, -8, -5, -3, -1)[index], 0), "3")
    needle = [round_about(*pole, reach, turns) for reach, turns in
              ((98, 0.88), (5, 0.13), (70, 0.38), (5, 0.63))]
    metal(canvas, canvas.polygon(needle), OLD_BRASS)
    wheel(canvas, *pole, 12, OLD_BRASS)
    wheel(canvas, 76, 150, 46, NEAR_METAL)
    wheel(canvas, 410, 74, 50, NEAR_METAL)
    for x, y, ramp in ((104, 92, "sn~o"), (372, 150, "s+yy")):
        canvas.fill(chain(canvas, x, 0, y), "X")
        planet(canvas, rng, x, y, 9, ramp)


def backdrops(sprite):
    return compose(sprite, (grand_orrery, telescope, star_chart))
