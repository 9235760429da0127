"""Things that rooms hang on their backdrops."""

from brushes import Canvas, grow, rim
from materials import arch, leading


def watching_window(sprite):
    """One image looks left and the other right."""
    pictures = []
    for gaze in (-3, 3):
        canvas = Canvas(*sprite.size)
        x, y = 13.5, 22
        glass = arch(canvas, x, 4, 10, 43, 1)
        canvas.relief(grow(glass, 2) | canvas.rect(1, 43, 26, 3), "s23")
        lead, pane = leading(canvas, x, 6)
        canvas.shade(glass, "s+ty", canvas.glow(x, y, 30) * 0.5 + pane * 0.5, 0)
        canvas.fill(glass & lead | rim(glass, 0, -1), "1")
        eye = canvas.disc(x, y + 7, 11.5) & canvas.disc(x, y - 7, 11.5)
        canvas.fill(grow(eye, 2), "I")
        canvas.fill(grow(eye), "1")
        canvas.fill(eye, "z")
        canvas.fill(rim(eye, 0, -1), "y")
        canvas.fill(eye & canvas.disc(x + gaze, y, 3.7), "K")
        canvas.fill(eye & canvas.ellipse(x + gaze, y, 1.5, 3), "1")
        canvas.outline("1")
        pictures.append(canvas.picture())
    return pictures
