"""Free-standing blocks. Each fills its cells; the margin round them, as wide as the sprite's
origin, takes only grass, drips and root ends."""

from brushes import Canvas, dice, grow, rim, shift
from materials import (BONE, BRASS, BRIGHT_BRASS, IRON, MOSSY_STONE, OLD_BONE, STEEL, VIOLET_STONE,
                       arch, ashlar, cut_stone, fieldstones, gear, inset, ivy, leading, moss, plate,
                       recess, rivet, root, spans, wax)

CELL = 20

BLOSSOM = Canvas.of(".G. GgG .Fk")
SKULL = Canvas.of("""
    .NOON4.
    NOONNN4
    N1MN1M4
    N11N114
    4NN1N4M
    .NNNN4.
    .NMNM4.""")
LONG_BONE = Canvas.of("""
    ON.......ON
    NOOONNNNNN4
    N4.......44""")
CARVED_CROSS = Canvas.of("""
    ..4N..
    ..4N..
    444444
    NN4NNN
    ..4N..
    ..4N..
    ..4N..""")
CRESCENT = Canvas.of("..LL. .LK.. LL... LK..h LL... .LKK. ..KK.")
HOURGLASS = Canvas.of("BBBBA .A.z. .ALz. ..L.. .A.z. .LLK. AAAzz")


class Block(Canvas):
    def __init__(self, sprite, variant):
        super().__init__(*sprite.size)
        self.variant = variant
        self.rng = dice(sprite.name, variant)
        self.left, self.top = (int(value) for value in sprite.origin)
        self.across, self.down = self.width - 2 * self.left, self.height - 2 * self.top
        self.right, self.bottom = self.left + self.across, self.top + self.down
        self.box = (self.left, self.top, self.across, self.down)
        self.body = self.rect(*self.box)
        # Leaves the outline free above and to the left; the last joints make it on the other sides.
        self.face = (self.left + 1, self.top + 1, self.across - 1, self.down - 1)
        self.middle = (self.left + self.across / 2 - 0.5, self.top + self.down / 2 - 0.5)
        self.is_large = min(self.across, self.down) > CELL

    def cells(self):
        """The middle of each cell, with the motif, 0 to 2, that it takes in this variant."""
        middles = [(self.left + x + 9.5, self.top + y + 9.5)
                   for y in range(0, self.down, CELL) for x in range(0, self.across, CELL)]
        return [(x, y, (index + self.variant) % 3) for index, (x, y) in enumerate(middles)]

    def edge(self):
        inner = self.rect(*inset(self.box, 1))
        self.fill(~inner, ".")
        self.fill(grow(inner) & ~inner, "1")

    def stamp(self, motif, x, y):
        self.put(motif, int(x + 1 - motif.width / 2), int(y + 1 - motif.height / 2))


def mossy_block(block):
    rng = block.rng
    block.fill(block.body, "R")
    fieldstones(block, inset(block.box, 1), [MOSSY_STONE, MOSSY_STONE, "RTUVV", "RSTUU"], rng)
    block.edge()
    for _ in range((block.across + block.down) // 50 + (block.variant == 1)):
        x = block.left + rng.randint(5, block.across - 6)
        steps = block.down // 10 + 1
        points = []
        for step in range(steps + 1):
            points.append((x, block.top + 2 + step * (block.down + 1) / steps,
                           2 - 1.4 * step / steps))
            x = min(max(x + rng.choice((-5, -3, 3, 5)), block.left + 3), block.right - 4)
        root(block, points, block.all)
    depth = block.y - block.top
    cap = depth < 1.5 + 6 * block.noise(rng, 5, 99) ** 2 + 2 * block.noise(rng, 1, 99)
    patches = (block.noise(rng, 7, 5) > 0.83) & (depth > 8)
    moss(block, block.body & cap, rng)
    block.swap(patches, "STUV", "jkkl")
    for x in range(block.left + 1, block.left + block.across - 1, 2):
        blade = rng.choice((0, 0, 0, 1, 1, 2))
        block.fill(block.rect(x, block.top - blade, 1, blade), rng.choice("kl"))
    if block.variant != 1:
        x = block.left + rng.choice((1, block.across - 6))
        ivy(block, x, block.top + 4, rng.randint(block.down // 2, block.down - 4), rng)
    if block.variant == 2:
        block.put(BLOSSOM, block.left + rng.randint(4, block.across - 8), block.top + 1)


def bone_block(block):
    rng = block.rng
    ashlar(block, block.face, [OLD_BONE], rng, size=(15, 9))
    for x, length in spans(block.across - 1, 19, rng):
        cut_stone(block, (block.left + 1 + x, block.top + 1, length, 5), BONE, rng, chips=(0, 0, 1))
    if block.is_large and block.variant != 1:
        ossuary(block)
    else:
        for x, y, motif in block.cells():
            if motif == 0 and block.variant != 1:
                niche = arch(block, x - 0.5, y - 5, 5.4, y + 7, point=0)
                block.relief(grow(niche, 2) & (block.y < y + 7), "NOO")
                block.fill(niche, "M")
                block.stamp(SKULL, x - 0.5, y + 2.5)
            elif motif == 2 and block.variant == 1:
                cut_stone(block, (int(x) - 5, int(y) - 3, 12, 13), BONE, rng, chips=(0, 1))
                block.stamp(CARVED_CROSS, x, y + 2)
    block.edge()
    for x, length in spans(block.across, 26, rng):
        width = rng.randint(6, 9) if block.variant != 2 else rng.randint(11, 15)
        wax(block, block.left + x + rng.choice((0, length - width)), block.top, width,
            rng.randint(8, 13) + block.down // 10, rng)


def ossuary(block):
    x, y = block.middle
    niche = arch(block, x, y - 11, 12, y + 15, point=0)
    surround = grow(niche, 4) & (block.y < y + 15)
    block.fill(grow(surround), "M")
    block.relief(surround, "NOO")
    block.fill(surround & (block.bearing(x, y + 1) * 14 % 1 < 0.16), "4")
    block.fill(niche, "1")
    for dx, dy in ((0, -3), (-4, 3), (4, 3), (-8, 10), (0, 10), (8, 10)):
        block.stamp(SKULL, x + dx, y + dy)
    block.stamp(LONG_BONE, x, y + 15)


def clockwork(block, window, wheels):
    recess(block, window, BRIGHT_BRASS, "s")
    for index, (x, y, radius) in enumerate(wheels):
        wheel = gear(block, x, y, radius, round(radius * 1.1) + 2, 5 if radius > 8 else 0)
        layer = Canvas(block.width, block.height)
        layer.relief(wheel, ("JKL", "345", "IJK")[index % 3])
        layer.outline("1")
        layer.fill(~window, ".")
        block.put(layer, 0, 0)


def enamel_dial(block, x, y, radius):
    block.fill(block.disc(x, y, radius + 2.2), "H")
    block.relief(block.disc(x, y, radius + 1.3), "JKL")
    block.shade(block.disc(x, y, radius), "stu", block.glow(x + 2, y + 3, radius * 2), 0)
    if radius < 8:
        block.stamp(CRESCENT, x, y)
        return
    block.fill(block.ring(x, y, radius - 1, 2) & (block.bearing(x, y) * 12 % 1 < 0.2), "L")
    block.fill(block.ring(x, y, radius - 5), "v")
    block.relief(block.disc(x, y, 3), "Kgh")
    block.relief(block.disc(x + 5, y - 5, 2), "5BB")


def clad(block, ramps):
    left, top, width, height = block.face
    for y, down in spans(height, CELL, block.rng):
        for x, across in spans(width, CELL, block.rng):
            plate(block, (left + x, top + y, across, down), block.rng.choice(ramps), block.rng)


def brass_block(block):
    clad(block, (BRASS, "HJKLL"))
    x, y = block.middle
    if block.is_large and block.variant == 1:
        enamel_dial(block, x, y, 13)
    elif block.is_large:
        window = block.disc(x, y, 15) if block.variant else block.rect(*inset(block.box, 7))
        clockwork(block, window, [(x - 4, y + 3, 12), (x + 10, y - 6, 7), (x + 11, y + 10, 6)])
    elif block.variant == 0 and block.across != block.down:
        dx, dy = (10, 0) if block.across > block.down else (0, 10)
        clockwork(block, block.rect(*inset(block.box, 5)),
                  [(x + n * dx + n % 2 * dy / 4, y + n * dy + n % 2 * dx / 4, 6.5 - n % 2)
                   for n in range(-2, 3)])
    else:
        for x, y, motif in block.cells():
            if motif == 0:
                clockwork(block, block.disc(x, y, 6.6), [(x - 2, y + 2, 7), (x + 5, y - 4, 5)])
            elif motif == 1 and block.variant == 1:
                enamel_dial(block, x, y, 4.8)
            elif motif == 2:
                for row in (-3, 0, 3):
                    recess(block, block.rect(x - 4, y + row - 0.5, 8, 1), BRASS, "H")
    block.swap(block.y == block.top + 1, "JKL", "KLh")
    block.edge()


def crimson_pane(block, shape, x, y, reach):
    block.fill(grow(shape, 2) & block.body, "2")
    block.relief(grow(shape), "456")
    lead, pane = leading(block, x, 6)
    block.shade(shape, "%bbc", block.glow(x, y, reach) * 0.9 + pane * 0.3, 0)
    block.fill(shape & lead | rim(shape, 0, -1), "=")


def furnace_grate(block, x, y):
    mouth = block.rect(x - 5.5, y - 3.5, 11, 8)
    recess(block, mouth, STEEL)
    block.shade(mouth, "=%bYe", (block.y - y + 3.5) / 8 + block.noise(block.rng, 2) * 0.3 - 0.2, 0)
    block.fill(mouth & ((block.x - int(x)) % 3 == 2), "2")


def iron_block(block):
    rng = block.rng
    left, top, width, height = block.face
    clad(block, (IRON,))
    frame = block.rect(*inset(block.box, 1)) & ~block.rect(*inset(block.box, 4))
    block.fill(shift(frame, 1, 1) & block.body, "1")
    block.relief(frame, "345")
    block.swap(frame & (block.noise(rng, 3) > 0.8), "34", "XM")
    x, y = block.middle
    if block.is_large and block.variant != 1:
        crimson_pane(block, block.disc(x, y, 12.5), x, y, 22)
        block.fill(block.ring(x, y, 12.5, 9) & (block.bearing(x, y) * 8 % 1 < 0.14), "3")
        block.relief(block.ring(x, y, 4.5, 2), "345")
    elif block.down > block.across and block.variant != 1:
        crimson_pane(block, arch(block, x - 0.5, block.top + 6, 3.6, block.bottom - 7, 2),
                     x, y + 8, block.down * 0.8)
    else:
        for x, y, motif in block.cells():
            if motif == 0:
                crimson_pane(block, abs(block.x - x) + abs(block.y - y) < 5.5, x, y, 12)
            elif motif == 1:
                furnace_grate(block, x, y)
            else:
                strap = (abs(abs(block.x - x) - abs(block.y - y)) < 1.5) & block.disc(x, y, 8)
                block.relief(strap, "245")
                block.relief(block.disc(x, y, 2.6), "356")
    for x in (left, left + width - 6):
        for y in (top, top + height - 6):
            block.relief(block.rect(x, y, 5, 5), "256")
            rivet(block, x + 2, y + 2, "23457")
    block.swap(block.y == block.top + 1, "5", "6")
    block.swap(block.y == block.bottom - 2, "23X", "YYY")
    block.edge()


def castle_block(block):
    rng = block.rng
    ashlar(block, block.face, [VIOLET_STONE, VIOLET_STONE, "xyyzA", "xy4AA"], rng)
    for x, length in spans(block.across - 1, 17, rng):
        cut_stone(block, (block.left + 1 + x, block.top + 1, length, 5), "xzABB", rng, (0, 0, 1))
    block.fill(block.rect(block.left, block.top + 5, block.across, 2), "x")
    block.fill(block.rect(block.left, block.top + 5, block.across, 2) & (block.x % 4 < 2), "z")
    for x, y, motif in block.cells():
        if motif == 0 and block.variant == 1:
            recess(block, arch(block, x - 0.5, y - 3, 4.4, y + 8, 0), VIOLET_STONE, "x")
            block.stamp(HOURGLASS, x - 0.5, y + 3)
    block.edge()
    x = block.left + rng.choice((1, block.across - 6))
    ivy(block, x, block.top + 1, rng.randint(6, block.down - 4), rng)
    block.swap(block.all, "jklm", "n~op")


STYLES = {"orchard": mossy_block, "crypt": bone_block, "orrery": brass_block, "keep": iron_block,
          "castle": castle_block}


def variants(sprite, place):
    blocks = [Block(sprite, variant) for variant in range(sprite.images)]
    for block in blocks:
        STYLES[place](block)
    return [block.picture() for block in blocks]


def rubble(sprite):
    """Loose grey stones: no world's masonry, since the hero cannot cling to them."""
    block = Block(sprite, 0)
    block.fill(block.body, "2")
    fieldstones(block, inset(block.box, 1), ["23456", "23MNO"], block.rng, size=6)
    block.edge()
    return [block.picture()]
