"""The faces of the steps above and below the road. Each paints a tile from `top` down to `foot`."""

from common.paint import fade
from common.palette import WHITE, mix, tint
from common.shapes import circle, ellipse, grow, line, move, rect, rounded, shape, taper, union

from .brush import SHADOW, dim, sheared


def _backing(tile, top, foot, color):
    tile.fill(tile.between(top, foot), color)


def _turf(tile, top, color, edge):
    """The ground above, hanging over the brink."""
    chance = tile.chance
    lobes = [tile.upright(ellipse(0, 0, chance.uniform(16, 34), chance.uniform(9, 17)), x, top + chance.uniform(-6, 7))
             for x in tile.spaced(26)]
    lip = tile.wrapped(union(tile.between(top - 24, top), *lobes))
    tile.fill(move(lip, 0, 16) - lip, SHADOW, 0.26)
    tile.fill(move(lip, 0, 7) - lip, edge)
    tile.fill(lip, color)


def _prism(width, height, skew):
    """A block's outline and its shaded right face; the origin is the top of its nearest edge."""
    left, right = width * skew, width * (1 - skew)
    corners = [(-left, -left * 0.3), (0, 0), (right, -right * 0.62)]
    outline = shape(corners + [(x, y + height) for x, y in corners[::-1]])
    return outline, rect(0, -200, 200, 500)


def boulders(tile, top, foot, rock, ground, edge):
    """Tall blocks, with lower ones jutting out in front."""
    chance = tile.chance
    _backing(tile, top, foot, dim(rock, 0.5))
    for start, step in ((0.02, 74), (0.62, 112)):
        for x in tile.spaced(step, 0.2 + start / 2):
            y = top + (foot - top) * start + chance.uniform(-1, 1) * start * 22
            width = chance.uniform(84, 104) if start < 0.5 else chance.uniform(56, 104)
            outline, right = _prism(width, foot - y + start * 22, chance.uniform(0.4, 0.6))
            lid = (outline | ellipse(0, -width * 0.3, width * 0.26, width * 0.1, -14)).convex_hull - outline
            below_turf = sheared(rect(-200, top - y - 12, 400, 300), tile.slope)
            body = rounded(grow(outline | lid, 0.5), 10) & below_turf
            color = mix(rock, dim(rock, 0.16), chance.random())
            tile.fill(tile.upright(move(body, 5, 1), x, y), dim(rock, 0.55))
            tile.fill(tile.upright(body, x, y), color)
            tile.fill(tile.upright(body & right, x, y), dim(color, 0.3))
            tile.fill(tile.upright(body & rounded(grow(lid, 2), 3), x, y), tint(color, 0.42))
            if start < 0.5:
                seam = chance.uniform(36, 70)
                crack = taper([(-width * 0.4, seam - 12), (0, seam), (width * 0.4, seam - 22)], 0, 4, 0)
                tile.fill(tile.upright(crack & body, x, y), dim(color, 0.48))
    _turf(tile, top, ground, edge)


def strata(tile, top, foot, rock, ground, edge):
    chance, layers = tile.chance, (0.1, -0.12, 0.3, 0, -0.2, 0.12)
    base = tile.wave(foot + 4, 12, 170)
    face = tile.between(top, base)
    for index, tone in enumerate(layers):
        level = tile.wave(top + (foot - top) * index / len(layers), 9 if index else 0, 330)
        tile.fill(tile.between(level, foot + 30) & face, tint(rock, tone) if tone > 0 else dim(rock, -tone))
    clefts = []
    for x in tile.spaced(120):
        width, bend = chance.uniform(26, 60), chance.uniform(-12, 12)
        clefts.append(
            shape([(x, top), (x + width, top), (x + width + bend, (top + foot) / 2), (x + width * 0.8, foot + 20),
                   (x + 14, foot + 20), (x + bend, (top + foot) / 2 + 10), (x + 8, top + 30)]))
    shaded = union(*clefts)
    tile.fill(shaded & face, "#5c2848", 0.3)
    tile.fill((shaded - move(shaded, -7, 0)) & face, "#4c2040", 0.35)
    _turf(tile, top, ground, edge)


def earth(tile, top, foot, rock, ground, edge):
    chance = tile.chance
    face = tile.between(top, tile.wave(foot + 2, 8, 150))
    tile.fill(face, rock)
    tile.fill(tile.between(tile.wave((top + foot) / 2 + 10, 14, 260), foot + 30) & face, dim(rock, 0.22))
    stones = tile.scatter(lambda: ellipse(0, 0, chance.uniform(9, 22), chance.uniform(7, 13), -20), 60, top + 36,
                          foot - 8)
    tile.fill(stones, "#8c8088")
    tile.fill(stones & move(stones, -4, -5), "#b8aca4")
    roots = [
        taper(
            f"M{x} {top}Q{x + chance.uniform(-34, 34)} {top + reach * 0.6} {x + chance.uniform(-20, 20)} {top + reach}",
            13, 6, 1) for x in tile.spaced(80, 0.7) for reach in [(foot - top) * chance.uniform(0.5, 0.95)]
    ]
    tile.fill(union(*roots), "#c49464")
    _turf(tile, top, ground, edge)


def palisade(tile, top, foot, rock, ground, edge):
    """Logs driven in to hold the bank."""
    chance = tile.chance
    _backing(tile, top, foot, dim(rock, 0.65))
    for x in tile.spaced(33, 0.05):
        rise, color = chance.uniform(0, 20), mix(tint(rock, 0.16), dim(rock, 0.08), chance.random())
        post = rect(-16, -rise, 32, foot - top + rise) | ellipse(0, foot - top, 16, 9)
        tile.fill(tile.upright(post, x, top), color)
        tile.fill(tile.upright(post & rect(5, -40, 20, 300), x, top), dim(color, 0.32))
        tile.fill(tile.upright(ellipse(0, -rise, 16, 9), x, top), "#e8c48c")
    beam = tile.between(top + 44, top + 60)
    tile.fill(move(beam, 0, 7), SHADOW, 0.28)
    tile.fill(beam, tint(rock, 0.25))
    tile.fill(union(*(circle(x, top + 52, 3.6) for x in tile.spaced(99, 0))), "#54444c")
    tile.fill(tile.scatter(lambda: ellipse(0, 0, chance.uniform(14, 30), 11), 46, foot - 2, foot + 8), edge)


def ice(tile, top, foot, rock, ground, edge):
    chance = tile.chance
    _backing(tile, top, foot, dim(rock, 0.4))
    for x in tile.spaced(70):
        outline, right = _prism(chance.uniform(80, 116), foot - top + chance.uniform(-4, 10), chance.uniform(0.35, 0.6))
        color = mix(rock, WHITE, chance.uniform(0, 0.3))
        tile.fill(tile.upright(outline, x, top + 6), color)
        tile.fill(tile.upright(outline & right, x, top + 6), mix(color, "#3c64b4", 0.42))
        tile.fill(tile.upright(taper([(-8, 34), (-22, foot - top - 14)], 0, 6, 0), x, top), WHITE, 0.6)
    icicles = [shape([(x - 8, top), (x + 8, top), (x, top + chance.uniform(34, 74))]) for x in tile.spaced(34, 0.8)]
    tile.fill(union(*icicles), "#eef8ff")
    _turf(tile, top, ground, edge)


def masonry(tile, top, foot, rock, ground, edge):
    chance, courses = tile.chance, 4
    height = (foot - top) / courses
    _backing(tile, top, foot, dim(rock, 0.48))
    tones = {tone: [] for tone in (0.1, 0.17, 0.24)}
    for row in range(courses):
        for x in tile.spaced(60, 0):
            tones[chance.choice(list(tones))].append(rect(x + row % 2 * 30, top + row * height + 1, 57, height - 3, 4))
    for tone, blocks in tones.items():
        tile.fill(union(*blocks), dim(rock, tone))
    tile.fill(tile.between(top, top + 40), fade(SHADOW, 0.35, 0))
    tile.fill(tile.between(top - 24, top + 9), dim(rock, 0.1))
    tile.fill(tile.between(top - 24, top - 2), tint(rock, 0.45))
    tile.fill(union(*(line([(x - 22, top - 23), (x, top - 2), (x, top + 8)], 2) for x in tile.spaced(80, 0))),
              dim(rock, 0.25))
    for x in tile.spaced(300, 0):
        drop = foot - top + 26
        tile.fill(tile.upright(shape([(46, -23), (74, -37), (74, drop - 58), (46, drop - 23)]), x, top), SHADOW, 0.2)
        tile.fill(tile.upright(shape([(0, 0), (-24, -12), (-24, drop - 12), (0, drop)]), x, top), tint(rock, 0.15))
        tile.fill(tile.upright(shape([(0, 0), (46, -23), (46, drop - 23), (0, drop)]), x, top), dim(rock, 0.2))
        tile.fill(tile.upright(shape("M0 4L-30 -11L22 -37L52 -22Z"), x, top), tint(rock, 0.55))


def basalt(tile, top, foot, rock, ground, edge):
    chance = tile.chance
    _backing(tile, top, foot, "#e85c20")
    cap = shape("M-27 0L-12 11L14 10L27 -2L12 -12L-14 -11Z")
    for step, start, spread in ((50, -8, 12), (92, (foot - top) * 0.45, 26)):
        for x in tile.spaced(step, 0.07 if start < 0 else 0.4):
            y = top + start + chance.uniform(-spread, spread)
            drop, color = foot - y + (0 if start < 0 else 12), mix(rock, tint(rock, 0.12), chance.random())
            column = (cap | move(cap, 0, drop)).convex_hull
            tile.fill(tile.upright(column, x, y), color)
            tile.fill(tile.upright(column & rect(-40, -20, 28, 300), x, y), tint(color, 0.12))
            tile.fill(tile.upright(column & rect(14, -20, 28, 300), x, y), mix(color, "#201828", 0.45))
            tile.fill(tile.upright(cap, x, y), tint(ground, chance.uniform(0.04, 0.16)))
