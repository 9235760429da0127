"""Where upgrades are offered: the monolith, an offer's banner and the flash when it is taken."""

from brushes import Canvas, dice, rim, shift
from fight_effects import animation, fading, out, star
from materials import STEEL, cut_stone, worn_stone

BELL_RUNE = Canvas.of("""
    ....qq.... ...qrrq... ..qp..pq.. ..q....q.. ..q....q.. .qp....pq.
    .q......q. qrrrqqqqqp .......... ....rq....""")


def monolith(sprite):
    canvas, rng = Canvas(*sprite.size), dice("monolith")
    stone = canvas.polygon([(5, 48), (6, 24), (8, 8), (14, 1), (23, 3), (28, 10), (30, 48)])
    worn_stone(canvas, stone, "13456", rng)
    canvas.swap(stone & ~shift(stone, -4, 0), "3456", "2334")
    canvas.swap(stone & ~shift(stone, 2, 0), "345", "456")
    for crack in ([(22, 3), (21, 6), (23, 8)], [(6, 29), (9, 31), (10, 35)], [(29, 22), (26, 24)]):
        line = canvas.line(crack) & stone
        canvas.fill(shift(line, 0, 1) & stone, "5")
        canvas.fill(line, "2")
    canvas.fill(canvas.disc(17.5, 13.5, 7.5), "n")
    canvas.fill(rim(canvas.disc(17.5, 13.5, 8.4), 0, 1), "5")
    canvas.fill(rim(canvas.disc(17.5, 13.5, 8.4), 0, -1), "2")
    canvas.put(BELL_RUNE, 13, 9)
    for left, width in ((2, 12), (14, 9), (23, 12)):
        cut_stone(canvas, (left, 47, width, 6), STEEL, rng)
    canvas.outline("1")
    return [canvas.picture()]


@animation
def offer_taken(canvas, age, x, y, rng):
    floor, across = y + 10, abs(canvas.x - x)
    height = 22 + 34 * out(min(age * 2, 1))
    width = 13 * (1.04 - age) * (0.55 + 0.45 * min(age * 4, 1))
    up = (floor - canvas.y) / height
    taper = (1 - up.clip(0, 1) ** 3) * (1 + 0.6 * (1 - up.clip(0, 0.15) / 0.15) ** 2)
    for share, letter in ((1, "f"), (0.8, "g"), (0.55, "h"), (0.3, "9")):
        canvas.fill((up >= 0) & (across < width * share * taper), letter)
    if age < 0.25:
        canvas.fill(star(canvas, x, y, 24 - 30 * age, 0.6), "9")
    for _ in range(9):
        spark = x + rng.uniform(-19, 19), floor - rng.uniform(4, 22) - age * rng.uniform(15, 32)
        size = rng.uniform(2, 4.5) * (1.15 - age)
        canvas.fill(star(canvas, *map(round, spark), size), fading("fgh9", age))


def banner(sprite):
    """Painted at the size at which it is seen, then doubled."""
    canvas = Canvas(*(side // 2 for side in sprite.size))
    from_end = canvas.width / 2 - abs(canvas.x - (canvas.width - 1) / 2)
    tails = (abs(canvas.y - 11) < 6) & (from_end > 6 - abs(canvas.y - 11))
    canvas.relief(tails, "abc")
    cloth = (canvas.y > 0) & (canvas.y < 18) & (from_end > 14)
    canvas.fill(tails & (from_end > 11), "=")
    canvas.relief(cloth, "KKg")
    canvas.fill((canvas.y > 1) & (canvas.y < 17) & (from_end > 15), "1")
    for x in (19, canvas.width - 20):
        canvas.relief(abs(canvas.x - x) + abs(canvas.y - 9) < 3, "Kgh")
    canvas.outline("0")
    return [canvas.picture().repeat(2, axis=0).repeat(2, axis=1)]
