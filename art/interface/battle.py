"""What only the battle's HUD uses."""

from common.canvas import Canvas
from common.paint import radial
from common.shapes import circle, rect, rounded, star

from .materials import save


def halo():
    """A sunburst behind the order that is in force."""
    canvas = Canvas()
    canvas.fill(circle(64, 64, 64), radial((0.6, "#fff3a8", 0.95), (1, "#ffd84f", 0)))
    canvas.fill(rounded(star(64, 64, 64, 48, 16), 1), "#f0a020")
    canvas.fill(rounded(star(64, 64, 60.5, 46.5, 16), 1), "#fff3a8")
    save(canvas, "halo", 128, 128)


def danger():
    """Red that creeps in from the edges of the screen."""
    canvas = Canvas()
    canvas.fill(rect(-24, -24, 176, 176), radial((0.58, "#e01818", 0), (0.8, "#d81010", 0.26), (1, "#a80808", 0.7)))
    save(canvas, "danger", 128, 128)


def build():
    halo()
    danger()
