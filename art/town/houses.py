"""The town's houses, seen from the square in one-point perspective."""

import random

from common.paint import fade, vertical
from common.palette import GOLD, LINEN, tint
from common.shapes import circle, ellipse, line, move, rect, rounded, shape, star, taper, union
from places.brush import SHADOW, dim, foliage, solid
from places.buildings import DOORWAY, TERRACOTTA, archway
from places.plants import BARK

EYE = (0, -6)
SHUTTER = "#4890c0"
DRESSED_STONE = "#e4cca4"


def recede(x, y, share):
    """The point moved a share of the way to the vanishing point."""
    return x + (EYE[0] - x) * share, y + (EYE[1] - y) * share


def window(canvas, shutter=SHUTTER, flowers="#ff8cac"):
    """Round the middle of its sill."""
    canvas.fill(move(rect(-23, -34, 46, 42, 3), 3, 3), SHADOW, 0.12)
    canvas.fill(archway(0, 0, 27, 41), DRESSED_STONE)
    canvas.fill(archway(0, 0, 20, 37), vertical("#3c3048", "#6c5060"))
    canvas.fill(rect(-0.8, -37, 1.6, 37) | rect(-10, -22, 20, 1.6), "#b48c68")
    for x in (-23, 13):
        solid(canvas, rect(x, -32, 10, 32, 1.5), shutter, 2)
        canvas.fill(union(*(rect(x + 2, y, 6, 1.2) for y in range(-27, -3, 5))), dim(shutter))
    if flowers:
        for x in (-10, 0, 10):
            foliage(canvas, x, -2, 8, "#58a048")
        canvas.fill(union(*(circle(x, y, 2.3) for x, y in ((-12, -5), (-4, -2), (3, -7), (11, -4)))), flowers)
    solid(canvas, rect(-17, 0, 34, 7, 1.5), "#b87848" if flowers else DRESSED_STONE, 3)


def door(canvas, color="#94603c"):
    arch = archway(0, 0, 54, 78)
    solid(canvas, arch, DRESSED_STONE, 3)
    canvas.fill(
        union(*(line([(0, -51), tip], 1.2)
                for tip in ((-40, -60), (-26, -84), (-8, -90), (8, -90), (26, -84), (40, -60)))) & arch,
        dim(DRESSED_STONE))
    leaf = archway(0, 0, 38, 69)
    canvas.fill(leaf, color)
    canvas.fill(
        union(*(rect(x, -70, 1.2, 70) for x in (-10, 0, 9)), rect(-19, -46, 38, 3), rect(-19, -16, 38, 3)) & leaf,
        dim(color, 0.4))
    canvas.fill(leaf - move(leaf, 5, 6), SHADOW, 0.35)
    canvas.fill(circle(5, -30, 2.2), GOLD)


def balcony(canvas, width=96):
    canvas.fill(shape([(-width / 2, 6), (width / 2, 6), (width / 2 + 12, 24), (-width / 2 + 12, 24)]), SHADOW, 0.16)
    balusters = union(*(rect(x, -22, 3.4, 22) for x in range(int(-width / 2) + 3, int(width / 2) - 2, 9)))
    brackets = union(*(shape([(x - 3, 6), (x + 3, 6), (x + 3, 18)]) for x in (-width / 2 + 10, width / 2 - 12)))
    solid(canvas,
          union(balusters, brackets, rect(-width / 2, -25, width, 4.5, 2), rect(-width / 2 - 2, 0, width + 4, 7, 2)),
          BARK, 1.6)
    rug = shape("M6 -26L34 -26L34 16L20 11L6 16Z")
    solid(canvas, rug, "#d8544c", 4, 0.15)
    canvas.fill(star(20, -6, 9, 4.5, 4), GOLD)


def vine(canvas, path, color="#5ca84c", blossom="#e870b8"):
    """A climbing plant through the given (x, y, radius) clumps."""
    canvas.fill(taper([(x, y) for x, y, _ in path], 5, 2), BARK)
    chance = random.Random(len(path))
    for x, y, radius in path:
        canvas.fill(circle(x + 4, y + 5, radius * 0.9), SHADOW, 0.12)
    for x, y, radius in path:
        foliage(canvas, x, y, radius, color)
        canvas.fill(union(*(circle(x + chance.uniform(-0.7, 0.7) * radius, y + chance.uniform(-0.6, 0.5) * radius, 2.8)
                            for _ in range(int(radius / 2.6)))), blossom)


def _tiles(canvas, left, right, eave, rise, size):
    """The slope of a hipped roof that faces the viewer."""
    slope = shape([(left, eave), (left + rise * 0.75, eave - rise), (right - rise * 0.75, eave - rise), (right, eave)])
    canvas.fill(slope | rect(left + 2, eave, right - left - 4, 4 * size), dim(TERRACOTTA, 0.42))
    rows = 4
    for row in range(rows):
        y, step = eave - row * rise / rows, 12 * size
        tiles = union(*(rect(left + (i + row % 2 / 2) * step, y - rise / rows - 3, step * 0.88, rise / rows + 2.5 *
                             (not row) + 1.5, step * 0.4)
                        for i in range(-1,
                                       int((right - left) / step) + 1))) & (slope | move(slope, 0, 3))
        canvas.fill(move(tiles, 0.6, 1.6) & slope, dim(TERRACOTTA, 0.42))
        canvas.fill(tiles, tint(TERRACOTTA, row * 0.07))
    canvas.fill(
        line([(left, eave), (left + rise * 0.75, eave - rise), (right - rise * 0.75, eave - rise), (right, eave)],
             4.5 * size), tint(TERRACOTTA, 0.36))


def _stonework(canvas, left, right, top, foot, color, size):
    """Bricks that show through the plaster, corner stones and the plinth."""
    chance, front = random.Random(left), rect(left, top, right - left, foot - top)
    bricks, dressed = [], []
    for _ in range(int(front.area / 4200 / size)):
        x, y = chance.uniform(left, right), chance.uniform(top, foot)
        bricks += [rect(x + u * size, y + v * size, 15 * size, 6 * size, 2) for u, v in ((0, 0), (17, 0), (8, 8))]
    for row, y in enumerate(range(int(top + 8), int(foot - 24 * size), int(14 * size) + 1)):
        width = (10 if row % 2 else 17) * size
        dressed += [rect(x, y, width, 12 * size, 1.5) for x in (left, right - width)]
    for row in (0, 1):
        for x in range(int(left - row * 13 * size), int(right), int(26 * size) + 1):
            dressed.append(rect(x, foot - (22 - row * 11) * size, 25 * size, 10 * size, 2))
    canvas.fill(union(*bricks) & front, dim(color, 0.4), 0.2)
    canvas.fill(rect(left, foot - 23 * size, right - left, 23 * size), dim(DRESSED_STONE, 0.36))
    canvas.fill(union(*dressed) & front, dim(DRESSED_STONE, 0.06))


def house(canvas, left, right, foot, height, color, size=1.0, depth=0.16, flat_roof=False):
    """Walls and roof. The wall towards the square's middle shows: in shade on the left, in sun on the right."""
    top = foot - height
    edge = right if left < 0 else left
    far_top, far_foot = recede(edge, top, depth), recede(edge, foot, depth)
    side = shape([(edge, top), far_top, far_foot, (edge, foot)])
    canvas.fill(side, dim(color, 0.34) if left < 0 else tint(color, 0.5))
    for share in (0.3, 0.7):
        near, far = depth * (share - 0.09), depth * (share + 0.09)
        for y in range(int(top + 34 * size), int(foot - 70 * size), int(74 * size)):
            canvas.fill(shape([recede(edge, y, near), recede(edge, y, far), recede(edge, y + 32 * size, far),
                               recede(edge, y + 32 * size, near)]), DOORWAY, 0.75)
    canvas.fill(shape([(edge, top), far_top, (far_top[0], far_top[1] + 12 * size), (edge, top + 16 * size)]), SHADOW,
                0.2)

    canvas.fill(rect(left, top, right - left, height), vertical(tint(color, 0.2), color, dim(color, 0.08)))
    _stonework(canvas, left, right, top, foot, color, size)
    canvas.fill(rect(left, top, right - left, 30 * size), fade(SHADOW, 0.34, 0))

    trim = tint(color, 0.55) if flat_roof else dim(TERRACOTTA, 0.2)
    canvas.fill(line([(edge, top - 2), (far_top[0], far_top[1] - 2)], 8 * size), trim)
    if flat_roof:
        canvas.fill(rect(left, top + 14 * size, right - left, 9 * size), SHUTTER)
        canvas.fill(
            union(*(star(x, top + 18.5 * size, 3.4 * size, 2 * size, 4)
                    for x in range(int(left) + 7, int(right), int(14 * size)))), LINEN)
        step = (right - left - 10 * size) / round((right - left) / 30 / size)
        merlons = [
            rect(left - 4 + index * step, top - 19 * size, 18 * size, 14 * size, 2)
            for index in range(int((right - left) / step) + 1)
        ]
        solid(canvas, union(rect(left - 5, top - 7 * size, right - left + 10, 11 * size, 2), *merlons), trim, 3)
    else:
        _tiles(canvas, left - 12 * size, right + 12 * size, top, 42 * size, size)


def dome(canvas, x, y, radius, color=SHUTTER):
    canvas.fill(line([(x, y - radius), (x, y - radius * 1.4)], 2.5) | circle(x, y - radius * 1.42, 4), GOLD)
    solid(canvas, ellipse(x, y, radius, radius * 1.1) & rect(x - 99, y - 199, 198, 199), color, radius * 0.35)
    solid(canvas, rounded(rect(x - radius - 4, y - 3, 2 * radius + 8, 8), 2), LINEN, 3)
