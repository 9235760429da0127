"""Vantle from outside: its towers, the rock that it floats on and the clock that hangs beneath.

Everything is painted in moonlit violet; a scene recolours it for distance or for the red sky."""

import numpy as np

from backdrop import brick_tones, chain, joints, swag
from brushes import Canvas, dice, grow, rim, shift, shrink
from materials import arch

STONE = "1xyzA"
SLATE = "1stuv"
XII = "#.#.#.# #.#.#.# .#..#.# #.#.#.# #.#.#.#"
VI = "#.#.# #.#.# #.#.# #.#.# .#..#"


def roundness(canvas, x, half_width):
    """The light on an upright cylinder or cone, from the left."""
    across = (canvas.x - x) / np.maximum(half_width, 1)
    return np.interp(across, (-1, -0.7, -0.1, 0.5, 1), (0.75, 0.85, 0.55, 0.3, 0.2))


def masonry(canvas, shape, light):
    canvas.fill(grow(shape) & canvas.drawn(), "1")
    tones = brick_tones(canvas, 5, 3)
    canvas.shade(shape, STONE, light + (tones - 0.5) * 0.15, 0)
    canvas.darken(shrink(shape) & joints(canvas, 5, 3) & (tones > 0.72), STONE[1:])


def window(canvas, x, top, height, lit, half_width=1):
    shape = canvas.rect(x - half_width, top + 1, 2 * half_width + 1, height - 1)
    shape |= canvas.rect(x, top, 1, 1)
    if half_width > 1:
        shape = arch(canvas, x, top - 1, half_width + 0.4, top + height)
    canvas.darken(grow(shape), STONE)
    canvas.lighten(canvas.rect(x - half_width - 1, top + height, 2 * half_width + 3, 1), STONE)
    if lit:
        canvas.shade(shape, "efgh", (canvas.y - top) / height, 0)
        canvas.fill(shape & (canvas.x == x) & (half_width > 1), "b")
    else:
        canvas.fill(shape, "1")


def spire(canvas, x, eaves, half_width, height):
    """A slate roof that sweeps in from its eaves. With a negative height it points down."""
    up = (eaves - canvas.y) / height
    reach = half_width * (0.65 * (1 - up) + 0.35 * np.clip(1 - up, 0, 1) ** 5)
    shape = (up >= 0) & (up <= 1) & (abs(canvas.x - x) <= reach + 0.3)
    canvas.fill(grow(shape) & canvas.drawn(), "1")
    canvas.shade(shape, SLATE, roundness(canvas, x, reach), 0)
    canvas.darken(shape & ((canvas.y - eaves) % 4 == 2) & (canvas.x % 3 > 0), SLATE[1:])
    canvas.fill(rim(shape, -1, 0) & (canvas.x < x), "v")
    canvas.put(Canvas.of(".L. .K. LLJ .K." if half_width > 7 else ".L. .K."), x - 1,
               eaves - height - (3 if height > 0 else 0))


def gallery(canvas, x, top, half_width, battlements=False):
    """A ring of stone that juts out on corbels."""
    across = abs(canvas.x - x)
    shape = canvas.rect(x - half_width, top, 2 * half_width + 1, 4)
    canvas.darken(shift(shape, 0, 4) & ~shape, STONE)
    shape |= (canvas.y >= top) & (canvas.y < top + 6) & (across < half_width) & (across % 3 == 0)
    if battlements:
        shape |= shift(shape, 0, -3) & (canvas.y < top) & ((half_width - across) % 5 < 3)
    canvas.shade(shape, STONE, roundness(canvas, x, half_width) + 0.1, 0)
    canvas.lighten(rim(shape, 0, -1), STONE)


def shaft(canvas, x, top, ground, half_width, rng):
    masonry(canvas, canvas.rect(x - half_width, top, 2 * half_width + 1, ground - top),
            roundness(canvas, x, half_width))
    for storey, y in enumerate(range(top + 9, ground - 9, 19)):
        for dx in (-4, 4) if half_width > 8 and storey % 2 else (0,):
            window(canvas, x + dx, y, 6, rng.random() < 0.5, min(half_width // 4, 1))
        if storey % 2 and y + 14 < ground:
            course = canvas.rect(x - half_width, y + 12, 2 * half_width + 1, 1)
            canvas.lighten(course, STONE)
            canvas.darken(shift(course, 0, 1), STONE)


def turret(canvas, x, top, height):
    """A pepper-pot that clings to a wall."""
    taper = np.minimum(3, (top + height + 6 - canvas.y) / 2)
    masonry(canvas, (canvas.y >= top) & (abs(canvas.x - x) <= taper), roundness(canvas, x, 3))
    canvas.fill(canvas.rect(x, top + 3, 1, 3), "f")
    spire(canvas, x, top, 4, 13)


def spired_tower(canvas, x, tip, ground, half_width, rng):
    roof = half_width * 3 + 2
    eaves = tip + roof + 3
    shaft(canvas, x, eaves, ground, half_width, rng)
    gallery(canvas, x, eaves + 1, half_width + 1)
    spire(canvas, x, eaves, half_width + 3, roof)


def stepped_tower(canvas, x, tip, ground, half_width, rng):
    shoulder = tip + min((ground - tip) * 3 // 5, 52)
    spired_tower(canvas, x, tip, shoulder, half_width * 3 // 5, rng)
    shaft(canvas, x, shoulder, ground, half_width, rng)
    gallery(canvas, x, shoulder, half_width + 2, battlements=True)
    if ground - shoulder > 45:
        turret(canvas, x - half_width - 2, shoulder + 22, 10)


def bell_tower(canvas, x, tip, ground, half_width, rng):
    eaves = tip + half_width * 3
    shaft(canvas, x, eaves + 19, ground, half_width - 1, rng)
    masonry(canvas, canvas.rect(x - half_width, eaves, 2 * half_width + 1, 19),
            roundness(canvas, x, half_width))
    loft = arch(canvas, x, eaves + 3, half_width - 3.5, eaves + 18)
    canvas.fill(loft, "1")
    canvas.put(Canvas.of("...J... ..LKJ.. .LhKJJ. .LLKJJ. .LKKJJ. LLKKJJI ...K..."), x - 3,
               eaves + 8)
    gallery(canvas, x, eaves + 18, half_width + 2)
    spire(canvas, x, eaves, half_width + 2, half_width * 3 - 3)


def broken_tower(canvas, x, tip, ground, half_width, rng):
    """Its top has come away and hangs where it was when the hours stopped."""
    ruin = Canvas(canvas.width, canvas.height)
    spired_tower(ruin, x, tip, ground, half_width, rng)
    crack = tip + half_width * 3 + 24 + (canvas.x - x) // 3 * 2 + canvas.x // 2 % 2 * 2
    gap = (canvas.y > crack) & (canvas.y < crack + 8)
    ruin.fill(gap, ".")
    ruin.lighten(shift(gap, 0, 1), STONE)
    for dx, dy in ((-half_width, 21), (1, 29), (half_width + 3, 31)):
        ruin.put(Canvas.of("Az zy"), x + dx, tip + half_width * 3 + dy)
    canvas.put(ruin, 0, 0)


def curtain_wall(canvas, left, right, top, ground, rng):
    shape = canvas.rect(left, top, right - left, ground - top)
    shape |= shift(shape, 0, -3) & ((canvas.x - left) % 6 < 4)
    masonry(canvas, shape, 0.5 - (canvas.y - top) / 160)
    canvas.lighten(rim(shape, 0, -1), STONE)
    canvas.darken(shape & (canvas.y == top + 4) & (canvas.x % 3 > 0), STONE)
    for x in range(left + 6, right - 4, 10):
        window(canvas, x, top + 8, min(ground - top - 11, 10), rng.random() < 0.3, 2)


def great_hall(canvas, x, ridge, ground, half_width):
    """The gabled front with the rose window and the gate."""
    across = abs(canvas.x - x)
    front = (across <= half_width) & (canvas.y >= ridge + across * 1.4) & (canvas.y < ground)
    masonry(canvas, front, 0.62 - (canvas.x - x) / half_width * 0.12)
    coping = front & ~shift(front, 0, 3)
    canvas.darken(shift(coping, 0, 2) & front, STONE)
    canvas.fill(coping, "z")
    canvas.fill(coping & (canvas.x <= x), "A")
    y = ridge + 25
    canvas.relief(canvas.disc(x, y, 10.4), "xzA")
    canvas.shade(canvas.disc(x, y, 8.4), "cefgh", canvas.glow(x, y, 11), 0)
    spokes = (across == 0) | (canvas.y == y) | (across == abs(canvas.y - y))
    canvas.fill(canvas.disc(x, y, 8.4) & ~canvas.disc(x, y, 2.5) & spokes, "a")
    canvas.fill(canvas.ring(x, y, 3.4), "a")
    canvas.relief(arch(canvas, x, ground - 24, 9.4, ground), "xzA")
    gate = arch(canvas, x, ground - 21, 6.4, ground)
    canvas.shade(gate, "abefg", (canvas.y - ground + 21) / 21)
    canvas.fill(gate & (canvas.y < ground - 7) & ((across % 3 == 0) | (canvas.y % 4 == 0)), "1")
    for side in (-1, 1):
        banner = Canvas.of("KLLKK " + ".dcb. " * 4 + ".dgb. .gfg. " + ".dcb. " * 5 + ".c.b.")
        canvas.put(banner, x + side * 14 - 2, ground - 26)


def crag(canvas, x, ground, half_width, depth, rng):
    """A flat-topped rock that tapers to hanging points."""
    count = max(half_width // 4, 3)
    for layer, (reach, light) in enumerate(((1, 0.26), (0.66, 0.42), (0.33, 0.55))):
        for across in rng.sample(list(np.linspace(-0.9, 0.9, count - layer)), count - layer):
            middle = x + across * half_width + rng.uniform(-2, 2)
            length = depth * reach * (1.04 - abs(across)) ** 0.9 * rng.uniform(0.7, 1) + 3
            wide = min(rng.uniform(5, 9) + length / 9, half_width + 1 - abs(middle - x))
            tip = middle - across * length / 7, ground + length
            knee = ground + length * rng.uniform(0.35, 0.65)
            left = [(middle - wide, ground), (tip[0] - wide * 0.75, knee), tip]
            shard = canvas.polygon(
                [*left, (tip[0] + wide * 0.6, knee + length / 6), (middle + wide, ground)])
            facet = canvas.polygon([*left, (tip[0] + 1, knee - 2), (middle - 2, ground)])
            canvas.fill(shift(shard, 1, 1) & canvas.drawn(), "1")
            canvas.shade(shard, STONE, light - 0.14 + facet * 0.24, 0)
            canvas.lighten(rim(facet, -1, 0) & (canvas.y < knee), STONE[:-1])
    ledge = canvas.rect(x - half_width, ground, 2 * half_width + 1, 3)
    canvas.darken(shift(ledge, 0, 2) & (canvas.y >= ground), STONE)
    canvas.relief(ledge, "yzA")
    canvas.darken(ledge & (canvas.x * 7 % 23 < 2), STONE)


def dial(canvas, x, y, radius):
    """The great clock's face, twelve at the bottom, stopped at a quarter past three. The hero has
    its minute hand."""
    distance, bearing = canvas.distance(x, y), canvas.bearing(x, y)
    slant = (x - canvas.x + y - canvas.y) / (radius * 2.8)
    inner = radius + 0.4 - max(radius // 7, 2)
    canvas.fill(distance <= radius + 1.4, "1")
    canvas.shade(distance <= radius + 0.4, "IJKLh", 0.55 + slant, 0)
    canvas.fill(distance <= inner, "I")
    face = distance <= inner - 1
    canvas.shade(face, "KLPQ", 0.35 + canvas.glow(x + 1, y + 1, radius * 1.25), 0.5)
    numbered = radius > 17
    for hour in range(12):
        if not (numbered and hour in (3, 9)):
            way = np.array((np.cos(hour * np.pi / 6), np.sin(hour * np.pi / 6)))
            ends = (inner - 2.5, inner - 1.5 - radius / 6)
            canvas.fill(canvas.line([(x, y) + way * end for end in ends]), "I")
    if numbered:
        canvas.fill(canvas.ring(x, y, inner - 9) & (bearing * 24 % 1 < 0.6), "L")
        for figures, top in ((XII, y + inner - 7.4), (VI, y - inner + 3.4)):
            numeral = Canvas.of(figures.replace("#", "H")[::-1])
            canvas.put(numeral, x - numeral.width // 2, top)
    hand = [(x - radius * 0.52 * t, y - radius * 0.07 * t, size * radius / 22)
            for t, size in zip(np.linspace(-0.3, 1.1, 9), (1, 1, 1.6, 1, 1, 1.2, 2, 1.2, 0.4))]
    canvas.fill(canvas.discs(hand) | canvas.line([hand[0][:2], hand[-1][:2]]), "a")
    canvas.dot(x, y, "L")


def hanging_clock(canvas, x, ground, drop, radius, rng):
    """A clock tower that grows downward from the rock; its dial is `drop` below the ground."""
    y, half_width = ground + drop, radius + 3
    neck = canvas.rect(x - radius + 4, ground + 3, 2 * radius - 7, drop)
    masonry(canvas, neck, roundness(canvas, x, radius - 4) - 0.14)
    for dx in (-radius // 2 + 1, 0, radius // 2 - 1) if drop - radius > 20 else ():
        window(canvas, x + dx, y - half_width - 13, 8, rng.random() < 0.7)
    case = canvas.rect(x - half_width, y - half_width, 2 * half_width + 1, 2 * half_width)
    masonry(canvas, case, roundness(canvas, x, half_width))
    spire(canvas, x, y + half_width + 1, half_width - 2, -radius * 1.15)
    for side in (-1, 1):
        spire(canvas, x + side * (half_width - 2), y + half_width + 1, 3, -radius // 2)
    for top in (y - half_width - 1, y + half_width - 2):
        canvas.relief(canvas.rect(x - half_width - 2, top, 2 * half_width + 5, 3), "xzA")
    dial(canvas, x, y, radius)


def whole_castle(width=260, height=240, ruined=False):
    """The castle on its rock. It stands on row 136 and its clock is centred."""
    canvas, rng = Canvas(width, height), dice("castle")
    x, ground = width // 2, 136
    crown = broken_tower if ruined else spired_tower
    for dx, tip in ((-52, 44), (-17, 20), (19, 30), (56, 52), (-84, 80)):
        crown(canvas, x + dx, tip, ground, 5, rng)
    for dx in (-1, 1):
        bridge = canvas.rect(x + dx * 22 - 16, 78 + dx * 5, 32, 14)
        masonry(canvas, bridge & ~canvas.ellipse(x + dx * 21, 92 + dx * 5, 9, 10), 0.55)
    canvas.darken(canvas.all, STONE)
    canvas.darken(canvas.all, SLATE)
    stepped_tower(canvas, x, 0, ground, 12, rng)
    turret(canvas, x + 14, 62, 10)
    bell_tower(canvas, x - 37, 34, ground, 9, rng)
    crown(canvas, x + 38, 38, ground, 8, rng)
    turret(canvas, x + 48, 88, 9)
    curtain_wall(canvas, x - 92, x + 92, ground - 22, ground, rng)
    stepped_tower(canvas, x - 66, 66, ground, 8, rng)
    broken_tower(canvas, x + 70, 58, ground, 7, rng)
    crown(canvas, x - 93, 94, ground, 5, rng)
    shaft(canvas, x + 93, 108, ground, 6, rng)
    gallery(canvas, x + 93, 106, 8, battlements=True)
    great_hall(canvas, x, 74, ground, 19)
    for side in (-1, 1):
        spired_tower(canvas, x + side * 23, 86, ground, 3, rng)
        canvas.fill(swag(canvas, *sorted([(x + side * 84, 146), (x + side * 24, 186)]), 12), "y")
    crag(canvas, x, ground, 106, 74, rng)
    hanging_clock(canvas, x, ground, 44, 22, rng)
    for dx, y, size in ((-118, 158, 7), (116, 168, 9), (-70, 200, 5), (62, 206, 4)):
        crag(canvas, x + dx, y, size, size * 2, rng)
    return canvas


def islet(size, rng):
    """A scrap of the castle adrift, `size` from its middle to its edge."""
    canvas = Canvas(2 * size + 12, 5 * size + 30)
    x, ground = canvas.width // 2, 3 * size + 20
    if size > 12:
        wall = canvas.rect(x - size + 3, ground - 15, size + 4, 15)
        wall &= canvas.y > ground - 15 + (x - 6 - canvas.x) // 3 * 2
        masonry(canvas, wall & ~arch(canvas, x - 4, ground - 11, 3.4, ground), 0.5)
    if size > 7:
        build = rng.choice((spired_tower, broken_tower)) if size > 14 else spired_tower
        build(canvas, x + size // 3, rng.randint(0, size // 2) + 22 - size, ground, size // 4, rng)
    crag(canvas, x, ground, size, size * 1.7, rng)
    return canvas


def towers(sprite):
    width, height = sprite.size
    pictures = []
    for build in (spired_tower, stepped_tower, bell_tower):
        canvas = Canvas(width, height)
        build(canvas, width // 2, 0, height, 9, dice(sprite.name, build.__name__))
        canvas.relief(canvas.rect(width // 2 - 10, height - 3, 21, 3), "xyz")
        pictures.append(canvas.picture())
    return pictures


def stumps(sprite):
    pictures = []
    for slope in (1, -1):
        canvas = Canvas(*sprite.size)
        shaft(canvas, 20, 6, canvas.height, 10, dice("stump", slope))
        canvas.fill(canvas.y < 12 + slope * ((canvas.x - 20) // 4 * 3), ".")
        canvas.lighten(rim(canvas.drawn(), 0, -1), STONE)
        pictures.append(canvas.picture())
    return pictures


def rocks(sprite):
    x = sprite.size[0] // 2
    near = Canvas(*sprite.size)
    rng = dice("rock")
    for dx, length in ((-120, 52), (-70, 84), (84, 76), (130, 44)):
        near.fill(chain(near, x + dx, 0, length), "y")
    crag(near, x, 0, 166, 84, rng)
    hanging_clock(near, x, 0, 48, 22, rng)
    near.darken(near.all, STONE)  # The story is written over it.
    near.swap(near.all, "KLPQh", "JJMNK")
    return [near.picture()]


def sinking(sprite):
    canvas = whole_castle(*sprite.size)
    canvas.outline("1")
    return [canvas.picture()]


def ledge(sprite):
    canvas, rng = Canvas(*sprite.size), dice("ledge")
    crag(canvas, 40, 3, 35, 42, rng)
    for left in range(2, 76, 11):
        canvas.relief(canvas.rect(left, 0, 10, 5), "yzB")
    for x, length in ((12, 12), (16, 7), (61, 16), (66, 8)):
        for y in range(1, length, 3):
            canvas.put(Canvas.of("pp. .oo"), x + y % 2, y)
    canvas.outline("1")
    return [canvas.picture()]
