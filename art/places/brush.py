"""How scenery is painted: no outlines, three tones to a solid, and shadows that lean towards violet."""

import math
import random

from shapely import affinity

from common.canvas import Canvas
from common.palette import mix, tint
from common.shapes import circle, ellipse, move, rim, union

SHADOW = "#2c2848"


def dim(color, amount=0.3):
    return mix(color, "#4c3c64", amount)


def drawn(draw, *arguments, **options):
    """A new canvas with one drawing on it."""
    canvas = Canvas()
    draw(canvas, *arguments, **options)
    return canvas


def sheared(geometry, slope):
    """Lifts the shape by `slope` for each pixel to the right."""
    return geometry if geometry.is_empty else affinity.affine_transform(geometry, (1, 0, -slope, 1, 0, 0))


def solid(canvas, geometry, color, depth, light=0.3):
    canvas.fill(geometry, color)
    canvas.fill(rim(geometry, depth * 0.35, depth * 0.4), tint(color, light))
    canvas.fill(rim(geometry, -depth, -depth * 0.5), dim(color))


def shadow(canvas, width, x=0, y=0):
    """The shadow of something `width` wide that stands at the point."""
    canvas.fill(ellipse(x + width * 0.18, y + width * 0.02, width * 0.58, width * 0.19), SHADOW, 0.2)


def puff(chance, x, y, radius, squash=0.8, lobes=11):
    """A round mass with a scalloped edge."""
    turn = chance.uniform(0, math.tau)
    bumps = [circle(x + math.cos(turn + i * math.tau / lobes) * radius * 0.76,
                    y + math.sin(turn + i * math.tau / lobes) * radius * 0.76 * squash,
                    radius * chance.uniform(0.22, 0.33)) for i in range(lobes)]
    return union(ellipse(x, y, radius * 0.82, radius * 0.82 * squash), *bumps)


def foliage(canvas, x, y, radius, color, squash=0.8):
    """One clump of leaves."""
    chance = random.Random(f"{x} {y} {radius}")
    body, light = puff(chance, x, y, radius, squash), mix(color, "#f4f490", 0.36)
    canvas.fill(body, mix(color, "#24405c", 0.34))
    canvas.fill(puff(chance, x - radius * 0.14, y - radius * 0.24, radius * 0.9, squash, 13) & body, color)
    dabs = [ellipse(x + radius * chance.uniform(-0.6, 0.5), y + radius * squash * chance.uniform(-0.35, 0.2),
                    radius * 0.1, radius * 0.06, chance.uniform(-40, 10)) for _ in range(5)]
    canvas.fill(
        union(puff(chance, x - radius * 0.3, y - radius * 0.6 * squash, radius * 0.55, 0.6), *dabs) & body, light)


def relief(canvas, geometry, color, shade_color, drop, opacity=1):
    """Something flat that stands a little proud of the ground."""
    canvas.fill(move(geometry, drop * 0.2, drop) - geometry, shade_color, opacity)
    canvas.fill(geometry, color, opacity)
