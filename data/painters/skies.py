"""The open sky round the castle: the title's picture, the hub's backdrops and the weather."""

import numpy as np

import castle
from backdrop import specks
from brushes import Canvas, dice, grow, rim, shift
from materials import arch
from sprite_pixels import drawing_of, put

TO_RUST = ("s+xyzAB8tuv", "==a%YdZh=bY")
# Each as a share of the moon's radius: x, y and size.
SEAS = ((-0.35, -0.35, 0.36), (0.15, -0.45, 0.24), (0.42, -0.1, 0.27), (-0.5, 0.15, 0.26),
        (-0.1, 0.3, 0.18))
CRATERS = ((0.3, 0.6, 0.13), (-0.3, 0.68, 0.08), (0.68, 0.3, 0.08), (0.05, -0.05, 0.07),
           (-0.75, -0.3, 0.06), (0.5, -0.62, 0.09), (-0.15, -0.78, 0.06), (0.78, -0.3, 0.05))


def night(canvas, moon_at, rng, brightest=0.8):
    """Darkest overhead, with a ring of light round the moon."""
    x, y, radius = moon_at
    streaks = canvas.noise(rng, 120, 7) * 0.07
    light = 0.04 + canvas.y / canvas.height * 0.52 + streaks
    light = light + canvas.glow(x, y, radius * 2.7) ** 1.6 * 0.95
    canvas.shade(canvas.all, "1sxyz", light.clip(0, 0.8) * brightest / 0.8, 0.55)
    specks(canvas, rng, 420, "yyzzzAB", light < 0.5)
    for _ in range(16):
        left, top = rng.randrange(canvas.width), rng.randrange(150)
        if light[top, left] < 0.45:
            canvas.put(Canvas.of(rng.choice((".z. zBz .z.", "..y.. ..A.. yA8Ay ..A.. ..y.."))),
                       left, top)


def moon(canvas, x, y, radius, ramp, rng):
    face = canvas.disc(x, y, radius)
    rough = canvas.noise(rng, radius / 6) * 0.6 + canvas.noise(rng, radius / 16) * 0.3
    seas = sum(canvas.glow(x + u * radius, y + v * radius, size * radius * 1.7)
               for u, v, size in SEAS)
    limb = canvas.distance(x - radius * 0.25, y - radius * 0.2) / radius
    light = 0.7 - np.clip(seas + rough - 0.92, 0, 0.12) * 2.8 - np.clip(limb - 0.98, 0, 1) * 1.9
    canvas.shade(face, ramp, light, 0.5)
    for u, v, size in CRATERS:
        bowl = canvas.disc(x + u * radius, y + v * radius, size * radius)
        canvas.lighten(shift(bowl, 1, 1) & ~bowl & face, ramp)
        canvas.darken(bowl & ~shift(bowl, 2, 2), ramp)
    canvas.fill(face & ~canvas.disc(x + 2, y + 2, radius + 0.5), ramp[-1])


def cloud_bank(canvas, level, size, ramp, rng):
    """Heaped cloud from about `level` down, in three letters: shadow, body and lit crown."""
    shadow, body, crown = ramp
    phase = rng.uniform(0, 6)
    for row in range(2):
        x, puffs = -10, []
        while x < canvas.width + size:
            radius = size * rng.uniform(0.45, 1.2)
            y = level + row * size * 0.9 + np.sin(x / 47 + phase + row * 2) * size * 0.55
            puffs += [(x, y + radius * 0.5, radius), (x + radius, y + radius * 0.2, radius / 2)]
            x += radius * 1.35
        bank = np.maximum.accumulate(canvas.discs(puffs), axis=0)
        canvas.fill(bank, shadow)
        soft = ~shift(bank, -2, size // 2 + 4, True) & canvas.dither(0.5)
        canvas.fill(bank & (~shift(bank, -2, size // 2 + 1, True) | soft), body)
        if row == 0:
            canvas.fill(bank & ~shift(bank, -1, 1, True), crown)


def wisp(canvas, x, y, length, rng):
    """The shape of a long flat cloud."""
    shape = canvas.ellipse(x, y, length / 2, 1.6)
    for _ in range(5):
        middle, half = x + rng.uniform(-0.25, 0.25) * length, length * rng.uniform(0.08, 0.22)
        shape |= canvas.ellipse(middle, y - 1, half, rng.uniform(2.5, 6)) & (canvas.y <= y)
    return shape | canvas.ellipse(x + length / 5, y + 3, length / 4, 1.3)


def streaks(canvas, places, ramp, rng):
    for x, y, length in places:
        shape = wisp(canvas, x, y, length, rng)
        canvas.fill(shape, ramp[0])
        canvas.fill(rim(shape, 0, -1), ramp[1])


def far_ruins(canvas, places, rng):
    """Islets at (x, ground, size), the smaller the fainter."""
    for x, ground, size in places:
        ruin = castle.islet(size, rng)
        ruin.swap(ruin.all, "1xyzAstuvLKJ", "1xxyzsxyzzzy" if size > 12 else "xxxyyxxyyzyy")
        ruin.swap(ruin.all, "efgh", "JKKK")
        canvas.put(ruin, x - ruin.width // 2, ground - 3 * size - 20)


def belfry_ruin(canvas, rng):
    """The near cliff where the bell-ringer stands, under what is left of a belfry."""
    cliff = canvas.polygon([(0, 208), (60, 211), (92, 214), (139, 214), (141, 217), (131, 224),
                            (124, 225), (116, 238), (104, 243), (99, 258), (88, 270), (0, 270)])
    frame = arch(canvas, 78, 150, 21, 216) & ~arch(canvas, 78, 158, 14, 216)
    frame &= ~((canvas.x > 88) & (canvas.y > 166 + canvas.x % 3) & (canvas.y < 198 - canvas.x % 4))
    grass = canvas.none
    for x in range(2, 136, 2):
        grass = grass | canvas.line([(x, 215), (x + rng.randint(-2, 1), 214 - rng.choice(
            (0, 0, 1, 2, 4)) - max(92 - x, 0) // 14)]) & (abs(x - 122) > 8)
    shape = cliff | frame | grass
    canvas.fill(shape, "0")
    light = canvas.noise(rng, 9, 3) * 0.55 + canvas.glow(135, 208, 110, 1.6) * 0.6
    canvas.shade(shape, "001x", light, 0)
    canvas.lighten(rim(canvas.where("x"), 0, -1) & cliff, "xy")
    canvas.fill(rim(shape, 1, 0), "y")
    canvas.fill(rim(shape, 0, -1), "z")
    canvas.fill(frame & (canvas.y % 7 == 0), "0")
    canvas.put(Canvas.of("""
        ......0...... ......0...... .....0I0..... ....0IIJK.... ...0HIIJKL... ...0HIIJKL...
        ...0HIIJKL... ...0HIIJKK... ..0HHIIJJKL.. .0HHIIIJJKKL. 0HIIJJJKKKLLh .00000I00000.
        ......J......"""), 72, 159)


def title(sprite, loop):
    """The letters cross rows 78 to 135 and the texts lie under row 215, so both stay quiet."""
    canvas, rng = Canvas(*sprite.size), dice("title")
    sunken = loop == "second"
    moon_at = (344, 94, 78)
    night(canvas, moon_at, rng)
    moon(canvas, *moon_at, "zAB8", rng)
    streaks(canvas, ((250, 52, 130), (440, 66, 110), (110, 52, 100), (40, 140, 110)), "yz", rng)
    far_ruins(canvas, ((178, 56, 9), (44, 76, 13), (124, 30, 4), (126, 164, 8)), rng)
    cloud_bank(canvas, 204, 11, "yzA", rng)
    keep = castle.whole_castle(ruined=sunken)
    keep.swap(keep.all, "1xyzAstuv", "01xyz1stu")
    keep.fill(rim(keep.drawn(), 0, -1) & keep.where("01x"), "y")
    top = 40 if sunken else 17
    keep.swap(keep.rect(0, 70 - top, keep.width, 72), "cdefgh", "ababbY")
    canvas.put(keep, 222, top)
    cloud_bank(canvas, 234, 13, "xyz", rng)
    cloud_bank(canvas, 250, 16, "1xy", rng)
    belfry_ruin(canvas, rng)
    if sunken:
        canvas.swap(canvas.all, *TO_RUST)
        canvas.swap(canvas.all, "1", "=")
    picture = canvas.picture()
    put(picture, drawing_of("spr_player_ending").images[0][:, ::-1], 106, 183)
    return [picture]


def outskirts(sprite):
    """The hub is played in front of these, so even the moon is kept dim."""
    pictures = []
    for moon_at in ((132, 74, 58), (368, 70, 54), (96, 112, 62), (388, 128, 60), (150, 50, 50)):
        canvas, rng = Canvas(*sprite.size), dice("outskirts", moon_at)
        x, y, radius = moon_at
        night(canvas, moon_at, rng, brightest=0.6)
        moon(canvas, x, y, radius, "y456", rng)
        streaks(canvas, ((x + 30, y + radius // 2, 150), (x - 50, y - 12, 90),
                         (480 - x, 60, 130), (470 - x, 150, 100)), "xy", rng)
        cloud_bank(canvas, 212, 11, "xxy", rng)
        far_ruins(canvas, [(left + rng.randint(-10, 10), ground + rng.randint(-14, 14), size)
                           for left, ground, size in ((48, 180, 15), (432, 176, 17), (130, 190, 9),
                                                      (356, 112, 8), (300, 44, 4))], rng)
        cloud_bank(canvas, 244, 15, "1sx", rng)
        pictures.append(canvas.picture())
    return pictures


def story_sky(sprite):
    """Almost empty: the story is written over it and the castle rises through it."""
    canvas, rng = Canvas(*sprite.size), dice("story sky")
    night(canvas, (240, 300, 60), rng, brightest=0.5)
    streaks(canvas, ((70, 60, 130), (400, 40, 110), (430, 160, 120), (50, 176, 90)), "sx", rng)
    cloud_bank(canvas, 226, 12, "xxy", rng)
    cloud_bank(canvas, 250, 15, "1sx", rng)
    return [canvas.picture()]


def rust_clouds(sprite):
    pictures = []
    for variant in range(sprite.images):
        canvas, rng = Canvas(*sprite.size), dice("clouds", variant)
        core = wisp(canvas, 54, 14, 92, rng) | wisp(canvas, 72 - variant * 8, 22, 56, rng)
        canvas.fill(grow(core, 2) & canvas.dither(0.125), "b")
        canvas.fill(core & canvas.dither(0.5), "Y")
        canvas.fill(rim(core, 0, -1), "Y")
        pictures.append(canvas.picture())
    return pictures
