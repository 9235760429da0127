"""The backdrops of the Fallen Orchard: apple trees and ruins against a teal dusk."""

import math

from backdrop import brick_tones, compose, joints, specks, spires
from brushes import Canvas, curve, dice, grow, rim, shift
from materials import arch

DUSK = "1in~op"
APPLE = Canvas.of(".I. JJI JII .I.")


def sky(canvas, rng, moon):
    haze = canvas.noise(rng, 90, 7) * 0.12
    light = 0.25 + canvas.y / 420 + canvas.glow(*moon, 150) * 0.55 + haze
    canvas.shade(canvas.all, "in~o", light, 0.45)
    disc = canvas.disc(*moon, 21)
    canvas.fill(canvas.disc(*moon, 28), "o")
    canvas.fill(disc, "p")
    canvas.fill(disc & (canvas.noise(rng, 6) > 0.62) & canvas.dither(0.5), "o")
    canvas.fill(disc & ~canvas.disc(moon[0] - 4, moon[1] - 3, 22) & canvas.dither(0.5), "o")
    cloud = (canvas.noise(rng, 50, 3.5) > 0.74) & (abs(canvas.y - moon[1] - 18) < 30)
    canvas.swap(cloud, "~op", "n~o")


def hills(canvas, rng, level, letter):
    """A wooded ridge, with mist lying before its foot."""
    ridge = level - canvas.noise(rng, 70, 999)[0] * 26
    crowns = [(x, ridge[x] + rng.randint(-3, 3), rng.randint(2, 7)) for x in range(0, 480, 5)]
    shape = (canvas.y > ridge) | canvas.discs(crowns)
    canvas.fill(shape, letter)
    mist = (canvas.y - level + canvas.noise(rng, 50, 5) * 16 - 10) / 22
    canvas.lighten(shape & canvas.dither(mist), DUSK)


def limbs(rng, x, y, heading, length, radius, forks, wood, tips):
    """Adds a crooked limb and its branches to `wood`, and the ends of their twigs to `tips`."""
    points = [(x, y, radius * 1.15)]
    for step in (1, 2, 3):
        bent = heading + rng.uniform(-0.5, 0.5)
        x, y = x + math.sin(bent) * length / 3, y - math.cos(bent) * length / 3
        points.append((x, y, radius * (1 - 0.11 * step)))
    wood += curve(points, max(int(length / 3 / max(radius / 3, 0.8)), 3))
    if forks < 2:
        tips.append((x, y))
    for way in (-1, 1) if forks else ():
        limbs(rng, x, y, heading * 0.75 + way * rng.uniform(0.4, 0.9),
              length * rng.uniform(0.55, 0.78), radius * 0.62, forks - 1, wood, tips)


def foliage(canvas, rng, tips, size, ramp):
    """Clumps of leaves, lit along their tops."""
    dark, light = ramp
    for layer in range(3):
        leaves = []
        for x, y in tips[layer::3]:
            leaves += [(x + rng.gauss(0, size * 0.35), y + rng.gauss(0, size * 0.1), size * 0.35)
                       for _ in range(5)]
            leaves += [(x + rng.gauss(0, size * 0.5), y + rng.gauss(0, size * 0.24),
                        rng.choice((1, 1.5, 2))) for _ in range(int(size * 4))]
        clump = canvas.discs(leaves)
        canvas.fill(clump, dark)
        canvas.fill(clump & ~shift(clump, 1, 4) & (canvas.noise(rng, 2.5, 2) > 0.45), light)


def tree(canvas, rng, foot, height, bark, leaves=None, lean=0, apples=0):
    x, y = foot
    girth = height / 17
    wood, tips = [], []
    limbs(rng, x, y, lean, height * 0.42, girth, 4, wood, tips)
    for way in (-1, -0.5, 0.6, 1):
        wood += curve([(x, y - girth * 3, girth * 0.7),
                       (x + way * girth * 1.4, y - girth, girth / 2),
                       (x + way * girth * 3.5, y + 2, 1)], 16)
    trunk = canvas.discs(wood)
    canvas.fill(trunk, bark[0])
    grain = canvas.noise(rng, 2, 14)
    canvas.fill(trunk & ~shift(trunk, int(girth), 1) & (grain > 0.55) | rim(trunk, -1, 0), bark[1])
    if leaves:
        foliage(canvas, rng, tips, height / 11, leaves)
    for x, y in rng.sample(tips, apples):
        canvas.put(APPLE, x + rng.randint(-6, 6), y + rng.randint(2, 7))


def ruin(canvas, rng, shape, ramp):
    joint, face, light = ramp
    canvas.fill(shape, face)
    canvas.fill(shape & joints(canvas, 12, 6) & (canvas.noise(rng, 16, 10) > 0.45), joint)
    canvas.fill(shape & (brick_tones(canvas, 12, 6) > 0.75) & (canvas.y % 6 == 1), light)
    canvas.fill(rim(shape, 0, -1) | rim(shape, -1, 0), light)


def broken_top(canvas, rng, level, fall):
    """Everything below a line that has lost whole stones."""
    skyline = level + canvas.noise(rng, 40, 999)[0] ** 2 * fall
    return canvas.y >= skyline[canvas.x // 6 * 6] // 6 * 6


def undergrowth(canvas, rng):
    """The nearest layer: tall grass below, creepers above, fireflies between."""
    ground = 262 - canvas.noise(rng, 40, 999)[0] * 18

    def blades(pen):
        for x in range(60, 420, 2):
            tip = (x + rng.randint(-4, 4), ground[x] - rng.randint(1, 11))
            pen.line([(x, ground[x] + 2), tip], 1)

    canvas.fill((canvas.y > ground) | canvas.traced(blades), "i")
    for x in rng.sample(range(90, 390, 6), 13):
        length = rng.randint(25, 85)
        stem = [(x + math.sin(y / 9 + x) * 1.5, y) for y in range(0, length, 4)]
        leaves = [(sx + (-2, 2)[n % 2], y, rng.choice((1, 1.5))) for n, (sx, y) in enumerate(stem)]
        canvas.fill(canvas.line(stem) | canvas.discs(leaves), "i")
    foliage(canvas, rng, [(x, rng.randint(2, 16)) for x in range(70, 420, 16)], 17, "in")
    specks(canvas, rng, 70, "KLp", canvas.y > 150)


def old_grove(canvas, rng):
    sky(canvas, rng, (262, 84))
    canvas.fill(spires(canvas, rng, 185, 62, (200, 290))[0], "~")
    hills(canvas, rng, 185, "~")
    for x in (175, 232, 300):
        tree(canvas, rng, (x, 222), rng.randint(60, 75), "n~", "n~")
    hills(canvas, rng, 236, "n")
    tree(canvas, rng, (122, 262), 225, "in", "ij", lean=0.12, apples=7)
    tree(canvas, rng, (372, 262), 180, "in", "ij", lean=-0.15, apples=5)
    undergrowth(canvas, rng)


def aqueduct(canvas, rng):
    sky(canvas, rng, (178, 72))
    hills(canvas, rng, 190, "~")
    wall = broken_top(canvas, rng, 104, 60)
    for x in range(96, 420, 58):
        wall &= ~arch(canvas, x, 146, 21, 270, 0)
        for dx in (-14, 15):
            wall &= ~arch(canvas, x + dx, 118, 7, 136, 0)
    ruin(canvas, rng, wall, "in~")
    foliage(canvas, rng, [(x, rng.randint(134, 146)) for x in (112, 128, 186, 250, 300)], 10, "nj")
    hills(canvas, rng, 246, "n")
    tree(canvas, rng, (345, 264), 235, "in", "ij", lean=-0.2, apples=8)
    undergrowth(canvas, rng)


def chapel(canvas, rng):
    sky(canvas, rng, (250, 112))
    hills(canvas, rng, 200, "~")
    gable = (canvas.y > 28 + abs(canvas.x // 6 * 6 - 237) * 1.1) & (abs(canvas.x - 240) < 78)
    window = arch(canvas, 240, 70, 38, 196)
    tracery = canvas.ring(240, 100, 19, 3) | canvas.rect(239, 118, 3, 80)
    for x in (221, 259):
        lancet = arch(canvas, x, 124, 16, 196)
        tracery |= grow(lancet, 3) & ~lancet
    tracery &= ~canvas.disc(268, 140, 20)
    ruin(canvas, rng, gable & ~canvas.disc(315, 100, 40) & ~(window & ~tracery), "in~")
    canvas.fill(grow(window, 7) & ~grow(window, 6) & gable, "i")
    foliage(canvas, rng, [(172, 110), (186, 92), (178, 150), (296, 150), (205, 198)], 12, "nj")
    hills(canvas, rng, 244, "n")
    tree(canvas, rng, (104, 264), 190, "in", "ij", lean=0.1, apples=5)
    tree(canvas, rng, (400, 264), 185, "in", "ij", lean=0.05, apples=5)
    undergrowth(canvas, rng)


def backdrops(sprite):
    return compose(sprite, (old_grove, aqueduct, chapel))


def near_trees(sprite):
    """Bare, so that they pass for roots when hung from the ceiling."""
    pictures = []
    for variant in range(sprite.images):
        canvas = Canvas(*sprite.size)
        rng = dice("near tree", variant)
        wood, tips = [], []
        x, y = sprite.origin
        wood += curve([(x, y, 11), (x + rng.randint(-7, 7), y - 60, 8), (x, y - 120, 6)], 30)
        limbs(rng, x, y - 120, 0, 42, 5.5, 4, wood, tips)
        limbs(rng, x, y - 90, rng.choice((-0.8, 0.8)), 24, 3, 2, wood, tips)
        trunk = canvas.discs(wood)
        canvas.fill(trunk, "1")
        canvas.fill(trunk & ~shift(trunk, 4, 0) & (canvas.noise(rng, 2, 12) > 0.4), "i")
        pictures.append(canvas.picture())
    return pictures
