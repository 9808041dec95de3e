"""The surfaces that interface pieces are made of: wood, bronze and glossy enamel."""

import random

from common.paint import fade, linear, vertical
from common.palette import BLUE, BRONZE, CREAM, GEM, GREEN, INK, WHITE, WOOD, mix, shade, tint
from common.shapes import circle, grow, move, rect, rim, rounded, taper

ENAMELS = {
    "green": GREEN,
    "blue": BLUE,
    "gold": "#ffb82e",
    "red": "#ee4a32",
    "purple": mix(GEM, "#7a40d0"),
    "wood": "#b4763c",
    "grey": "#a29c9c",
}
POLISHED_BRONZE = linear((0, "#ffe49a"), (0.3, "#eba648"), (1, "#a55f26"))


def save(canvas, name, width, height, **options):
    canvas.save(f"Textures/UI/{name}", (0, 0, width, height), **options)


def wood(canvas, area, color=WOOD, seed=1):
    """Boards whose grain runs sideways, so that stretching them does not show."""
    chance = random.Random(seed)
    left, top, right, bottom = area.bounds
    canvas.fill(area, vertical(tint(color, 0.06), shade(color, 0.8)))
    with canvas.clipped(area):
        for y in range(int(top) + 4, int(bottom), 5):
            for _ in range(int((right - left) / 110) + 1):
                x, length = chance.uniform(left - 30, right), chance.uniform(40, 110)
                grain = taper(f"M{x} {y}Q{x + length / 2} {y + chance.uniform(-2, 2)} {x + length} {y}", 0, 1.5, 0)
                canvas.fill(grain, chance.choice([INK, "#e8a868"]), 0.2)


def bronze_rim(canvas, area, width):
    """An outlined metal border; returns the area inside it."""
    canvas.fill(grow(area, 2.5), INK)
    canvas.fill(area, POLISHED_BRONZE)
    canvas.fill(rim(grow(area, -0.7), 0.8, 1.3), CREAM, 0.7)
    canvas.fill(rim(area, -0.8, -1.5), "#7a3f1c", 0.55)
    canvas.fill(grow(area, -width), INK)
    return grow(area, -width - 1.4)


def stud(canvas, x, y, radius=3.4):
    with canvas.outlined(1.2):
        canvas.part(circle(x, y, radius), tint(BRONZE, 0.25), radius * 0.4)
    canvas.fill(circle(x - radius * 0.3, y - radius * 0.3, radius * 0.35), CREAM)


def enamel(canvas, area, color, lip=5, outline=2.5):
    """A glossy raised surface with a darker lip below it."""
    face = area & move(area, 0, -lip)
    left, top, right, bottom = face.bounds
    canvas.fill(grow(area, outline), INK)
    canvas.fill(area, shade(shade(color), 0.7))
    canvas.fill(face, linear((0, tint(color, 0.28)), (0.5, color), (1, shade(color, 0.35))))
    canvas.fill(rim(grow(face, -0.8), 0, -1.6), tint(color, 0.45), 0.55)
    sheen = rounded(grow(face, -2.6) & rect(left, top, right - left, (bottom - top) * 0.47), 2.5)
    canvas.fill(sheen, fade(WHITE, 0.5, 0.1))


def sunken(canvas, area, paint, depth=3, opacity=0.3):
    canvas.fill(area, paint)
    canvas.fill(rim(area, depth * 0.3, depth), INK, opacity)
