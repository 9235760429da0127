"""What the worlds' backdrops share. The walls of a room hide all but x 80 to 400."""

from brushes import Canvas, dice

MIDDLE = 240


def compose(sprite, scenes):
    """One image for each scene, a function of a canvas and a random generator."""
    pictures = []
    for scene in scenes:
        canvas = Canvas(*sprite.size, "1")
        scene(canvas, dice(scene.__name__))
        pictures.append(canvas.picture())
    return pictures


def joints(canvas, width, height):
    """The mortar of a brick wall."""
    course = canvas.y // height
    return (canvas.y % height == 0) | ((canvas.x + course % 2 * (width // 2)) % width == 0)


def brick_tones(canvas, width, height):
    """A number from 0 to 1 for each brick of `joints`."""
    course = canvas.y // height
    brick = (canvas.x + course % 2 * (width // 2)) // width
    return (brick * 31 + course * 17) ** 2 % 23 / 22


def chain(canvas, x, top, bottom):
    across, link = abs(canvas.x - x), (canvas.y - top) % 8
    open_link = (link < 6) & ((across == 0) == ((link == 0) | (link == 5))) & (across < 2)
    return (open_link | (across == 0) & (link > 4)) & canvas.rect(x - 1, top, 3, bottom - top)


def swag(canvas, start, end, sag):
    """A chain that hangs between two points."""
    (left, left_y), (right, right_y) = start, end
    steps = (right - left) // 3
    links = []
    for step in range(steps + 1):
        t = step / steps
        y = left_y + (right_y - left_y) * t + 4 * sag * t * (1 - t)
        links.append((left + (right - left) * t, y, 0.5 + step % 2))
    return canvas.discs(links) | canvas.line([link[:2] for link in links])


def spires(canvas, rng, ground, tallest, between=(70, 410)):
    """A far skyline of towers, and the windows in them."""
    shape, windows = canvas.y > ground, canvas.none
    x = between[0]
    while x < between[1]:
        half, top = rng.randint(3, 8), ground - rng.randint(tallest // 5, tallest)
        shape = shape | canvas.polygon([
            (x - half, ground), (x - half, top + 3), (x - half - 1, top),
            (x, top - half * rng.randint(2, 4)),
            (x + half + 1, top), (x + half, top + 3), (x + half, ground)])
        windows = windows | canvas.rect(x + rng.randint(-1, 1), top + rng.randint(4, 16), 1, 3)
        x += rng.randint(9, 22)
    return shape, windows


def specks(canvas, rng, count, letters, within):
    for _ in range(count):
        x, y = rng.randrange(canvas.width), rng.randrange(canvas.height)
        if within[y, x]:
            canvas.dot(x, y, rng.choice(letters))
