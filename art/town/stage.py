"""The frame that every backdrop fills: the widest screen, with the origin in its middle."""

from common.shapes import rect

BOX = (-700, -300, 1400, 600)
WHOLE = rect(*BOX)


def save(canvas, name):
    canvas.save(f"Textures/Menu/{name}", BOX)
