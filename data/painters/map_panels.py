"""The panels behind the world map and the frame of its touch button."""

import numpy as np

INK = (8, 6, 14, 255)
RIM = (78, 78, 108, 255)
PULSE = [(150, 156, 180, 255), (249, 163, 27, 255), (255, 243, 170, 255), (249, 163, 27, 255)]


def _from_edges(sprite):
    """For each pixel, how far it is from the nearer side and from the nearer end."""
    width, height = sprite.size
    y, x = np.mgrid[:height, :width]
    return np.minimum(x, width - 1 - x), np.minimum(y, height - 1 - y)


def panel(sprite):
    across, down = _from_edges(sprite)
    inset = np.minimum(np.minimum(across, down), across + down - 2)
    image = np.zeros((*inset.shape, 4), np.uint8)
    image[inset >= 0] = INK
    image[inset == 1] = RIM
    return [image]


def brackets(sprite):
    across, down = _from_edges(sprite)
    corners = (np.minimum(across, down) == 1) & (np.maximum(across, down) < 9)
    return [(corners[..., None] * colour).astype(np.uint8) for colour in PULSE]
