"""The HUD and the panels: night-dark plates in brass, as if cut from the great clock's case."""

import numpy as np

import castle
import skies
import title
from brushes import Canvas, dice, grow, rim, shift, shrink
from materials import gear
from sprite_pixels import drawing_of, put

STUD = Canvas.of("..1.. .1h1. 1hgK1 .1K1. ..1..")
CORNER = Canvas.of("""
    .111111111111... 1hhgggggggggK1.. 1hdc111111111... 1gcb1.LLK....... 1g11.L...K......
    1g1.L..K.K...... 1g1L..K.K....... 1g1L.K.......... 1g1K..K......... 1g1.KK..........
    1g1............. 1g1............. 1K1............. .1..............""")
# From a combo of three to one of ten: shadow, body, light.
COMBO_HEAT = ("pqr", "klm", "lmh", "fgh", "efh", "deg", "cdZ", "EFG")


def chamfered(canvas, left, top, width, height, cut=2):
    across = np.minimum(canvas.x - left, left + width - 1 - canvas.x)
    down = np.minimum(canvas.y - top, top + height - 1 - canvas.y)
    return (across >= 0) & (down >= 0) & (across + down >= cut)


def plate(canvas, shape, brass="JKL", inside="1"):
    canvas.fill(grow(shape), "0")
    canvas.relief(shape, brass)
    canvas.fill(shrink(shape), inside)


def small_dial(canvas, x, y, radius, turn):
    """A dark dial with one hand; `turn` 0 points at twelve, which is at the bottom."""
    canvas.fill(canvas.disc(x, y, radius + 1.4), "0")
    slant = (x - canvas.x + y - canvas.y) / (radius * 2.8)
    canvas.shade(canvas.disc(x, y, radius + 0.4), "JKLgh", 0.5 + slant, 0)
    face = canvas.disc(x, y, radius - 1.5)
    canvas.fill(face, "s")
    canvas.fill(face & shift(face, 1, 2), "t")
    hours = 12 if radius > 8 else 4
    for hour in range(hours):
        angle = 2 * np.pi * hour / hours
        canvas.dot(x + np.cos(angle) * (radius - 3), y + np.sin(angle) * (radius - 3), "L")
    way = np.array((-np.sin(2 * np.pi * turn), np.cos(2 * np.pi * turn)))
    canvas.fill(canvas.line([(x, y), (x, y) + way * (radius - 4)]), "Q")
    canvas.dot(x, y, "d")


def panel(sprite, rows="1"):
    """A plain framed panel, ruled into that many rows."""
    canvas = Canvas(*sprite.size)
    width, height = sprite.size
    shape = chamfered(canvas, 1, 1, width - 2, height - 2, 3)
    plate(canvas, shape)
    canvas.fill(shrink(shape, 2) & ~shrink(shape, 3), "x")
    for row in range(1, int(rows)):
        y = 7 + 40 * row
        canvas.fill(canvas.rect(8, y, width - 16, 1), "x")
        canvas.put(Canvas.of(".y. yzy .y."), width // 2 - 1, y - 1)
    for x in (0, width - 5):
        for y in (0, height - 5):
            canvas.put(STUD, x, y)
    return [canvas.picture()]


def strip(sprite):
    """Ruled only above and below, so that it stretches."""
    canvas = Canvas(*sprite.size, "1")
    canvas.fill(canvas.y == 0, "K")
    canvas.fill(canvas.y == canvas.height - 1, "J")
    return [canvas.picture()]


def banner(sprite):
    canvas = Canvas(*sprite.size)
    x, y = sprite.origin
    nearness = 1 - abs(canvas.x - x) / x
    cloth = (abs(canvas.y - y) <= 17) & canvas.dither(nearness * 4)
    canvas.shade(cloth, "01x", canvas.glow(x, y, 300, 10) * 1.1)
    for side in (-1, 1):
        rule = canvas.y == y + side * 18
        canvas.shade(rule, "IJKLgh", nearness * 1.1, 0)
        canvas.fill((canvas.y == y + side * 16) & (nearness > 0.45), "J")
        for dx in (-100, -10, 10, 100):
            canvas.put(STUD, x + dx - 2, y + side * 18 - 2)
        canvas.put(Canvas.of("...1... .11h11. 1hhdgK1 hgdcbKK 1ggbKK1 .11K11. ...1..."), x - 3,
                   y + side * 18 - 3)
    return [canvas.picture()]


def pause_panel(sprite):
    pictures = []
    width, height = sprite.size
    for step in range(sprite.images):
        opened = (step + 1) / sprite.images
        canvas = Canvas(width, height)
        shape = chamfered(canvas, 1, 9, width - 2, height - 10, 1)
        plate(canvas, shape)
        canvas.shade(shrink(shape, 2), "1s", canvas.glow(width // 2, 0, 110))
        wheel = gear(canvas, width // 2, 118, 68, 24, 6, opened / 12)
        canvas.fill(wheel & canvas.dither(0.5), "s")
        spread = abs(canvas.x - width // 2) < opened * width / 2
        canvas.fill(shrink(shape, 2) & ~shrink(shape, 3) & spread, "I")
        corners = Canvas(width, height - 8)
        corners.put(CORNER, 0, 0)
        corners.put(CORNER, width - CORNER.width, 0, mirror=True)
        from_side = np.minimum(corners.x, width - 1 - corners.x)
        corners.fill(np.maximum(from_side, corners.y) > opened * 15, ".")
        corners.pixels[-16:] = corners.pixels[15::-1]
        canvas.put(corners, 0, 8)
        for side in (-1, 1):
            for reach in (14, 14 + opened * 10, 14 + opened * 34):
                canvas.put(STUD, width // 2 + side * round(reach) - 2, 7)
        small_dial(canvas, width // 2, 9, 8, opened)
        pictures.append(canvas.picture())
    return pictures


def hud_frame(sprite):
    pictures = []
    for with_gauge in (False, True):
        canvas = Canvas(*sprite.size)
        if with_gauge:
            for y in (33, 86):
                plate(canvas, canvas.rect(15, y, 14, 2))
            plate(canvas, chamfered(canvas, 27, 33, 7, 60))
        plate(canvas, canvas.rect(10, 20, 7, 72))
        for y in range(32, 86, 12):
            canvas.put(Canvas.of("0h 0K"), 8, y)
        plate(canvas, chamfered(canvas, 6, 88, 19, 23))
        small_dial(canvas, 12, 16, 7, 0.85)
        pictures.append(canvas.picture())
    return pictures


def sword_rack(sprite):
    pictures = []
    for slots in range(1, sprite.images + 1):
        canvas = Canvas(*sprite.size)
        end = 20 + 10 * slots
        plate(canvas, chamfered(canvas, 10, 8, end - 8, 18, 3))
        canvas.fill((canvas.x < 17) | canvas.disc(12, 16, 7.4), ".")
        canvas.put(STUD, end - 1, 14)
        pictures.append(canvas.picture())
    return pictures


def gauge_shimmer(sprite):
    pictures = []
    for phase in range(sprite.images):
        canvas = Canvas(*sprite.size)
        housing = chamfered(canvas, 0, -2, 7, 60)
        edge = housing & ~shrink(housing) | housing & np.isin(canvas.x, (0, 6))
        canvas.fill(edge, "q")
        canvas.fill(edge & ((canvas.y + canvas.x + phase * 5) % 10 < 4), "r")
        pictures.append(canvas.picture())
    return pictures


def boss_bar_backing(sprite):
    canvas = Canvas(*sprite.size)
    plate(canvas, chamfered(canvas, 1, 1, canvas.width - 2, canvas.height - 2, 5))
    return [canvas.picture()]


def combo_strip(sprite):
    pictures = []
    for heat in COMBO_HEAT:
        canvas = Canvas(*sprite.size)
        bar = canvas.rect(0, 47, canvas.width, 4)
        canvas.relief(bar, heat)
        canvas.fill(bar & (canvas.y > 47) & ((canvas.x + canvas.y) % 8 == 0), heat[0])
        canvas.outline("1")
        pictures.append(canvas.picture())
    return pictures


def combo_count(sprite):
    """Slanted figures, doubled from the pieces of the timer strip's sprite."""
    figures = drawing_of("spr_combo_counter").pieces
    pictures = []
    for combo, heat in enumerate(COMBO_HEAT, 3):
        canvas = Canvas(*sprite.size)
        shape = canvas.none.copy()
        for place, sign in enumerate(f"x{combo}"):
            figure = figures[f"figure_{sign}"][..., 3] > 0
            for row, pixels in enumerate(figure.repeat(2, 0).repeat(2, 1)):
                left = 4 + 12 * place + (13 - row) // 4
                shape[6 + row, left : left + len(pixels)] |= pixels
        canvas.shade(shape, heat, 1 - (canvas.y - 6) / 15, 0)
        canvas.fill(rim(shape, 0, -1) & (canvas.y < 12), "9")
        canvas.fill(shift(shape, 0, 1) & ~shape, "a")
        canvas.outline("1")
        pictures.append(canvas.picture())
    return pictures


def loading_clock(sprite):
    pictures = []
    for step in range(sprite.images):
        canvas = Canvas(*sprite.size)
        turn = step / sprite.images
        canvas.relief(gear(canvas, 16, 16, 14.6, 10, turn=-turn / 5), "JKL")
        canvas.outline("0")
        small_dial(canvas, 16, 16, 11, turn)
        pictures.append(canvas.picture())
    return pictures


def round_button(sprite, state="unlit"):
    """One image; the sprite's file adds the sign."""
    rim_ramp, face_ramp = ("Kfgh", "zyx") if state == "lit" else ("IJKL", "yx1")
    canvas, middle = Canvas(*sprite.size), (sprite.size[0] - 1) / 2
    slant = (2 * middle - canvas.x - canvas.y) / (middle * 2.6)
    canvas.shade(canvas.disc(middle, middle, middle - 0.6), rim_ramp, 0.55 + slant, 0)
    canvas.relief(canvas.disc(middle, middle, middle - 2.6), face_ramp)
    canvas.outline("0")
    return [canvas.picture()]


def touch_plate(sprite):
    canvas = Canvas(*sprite.size)
    shape = chamfered(canvas, 0, 0, *sprite.size, 3)
    canvas.fill(shape, "B")
    canvas.fill(shrink(shape) & chamfered(canvas, 1, 1, canvas.width - 2, canvas.height - 2), "z")
    return [canvas.picture()]


def moonstone(sprite):
    canvas = Canvas(*sprite.size)
    shape = canvas.disc(15, 16, 13.4) & ~canvas.disc(21, 12, 10)
    canvas.shade(shape, "zAB89", canvas.glow(5, 12, 28), 0)
    canvas.fill(rim(shape, 0, 1) | rim(shape, 1, 0), "z")
    canvas.outline("1")
    return [canvas.picture()]


def round_light(sprite):
    canvas = Canvas(*sprite.size)
    glow = canvas.glow(*sprite.origin, sprite.origin[0])
    canvas.shade(canvas.dither(glow * 2), "6789", glow * 1.3)
    return [canvas.picture()]


def story(sprite):
    """Round medallions, each a subject against the moon."""
    views = [Canvas(*sprite.size) for _ in range(sprite.images)]
    rng = dice("story")
    for view in views:
        view.shade(view.all, "sxy", view.y / view.height)
        skies.moon(view, 32, 28, 21, "yzAB", rng)
    for x, tip, half_width in ((17, 24, 3), (47, 22, 3), (32, 6, 5)):
        castle.spired_tower(views[0], x, tip, 50, half_width, rng)
    castle.curtain_wall(views[0], 12, 53, 42, 50, rng)
    castle.crag(views[0], 32, 50, 22, 12, rng)
    castle.dial(views[1], 32, 32, 23)
    title.bell(views[3], 32, 14, 32)
    castle.crag(views[4], 32, 44, 18, 18, rng)
    pictures = [view.picture() for view in views]
    put(pictures[2], drawing_of("spr_boss_2_idle").images[0], 0, 8)
    put(pictures[4], drawing_of("spr_player_ending").images[0], 14, 13)
    frame = Canvas(*sprite.size)
    frame.fill(frame.ring(32, 32, 31.4, 4), "0")
    frame.shade(frame.ring(32, 32, 30.4, 2), "JKLh", 1.1 - (frame.x + frame.y) / 110, 0)
    for picture in pictures:
        picture[~frame.disc(32, 32, 30)] = 0
        put(picture, frame.picture(), 0, 0)
    return pictures
