"""What lies beyond the ridge: hills, the horizon, clouds and the lights of the sky."""

import random

from common.paint import fade, linear, vertical
from common.palette import WHITE, mix, tint
from common.shapes import circle, ellipse, line, move, rect, rim, rounded, shape, star, taper, union

from .brush import dim, drawn, puff
from .buildings import galley
from .tile import Tile

HILLS_TOP = -860
HILLS_FOOT = -400
HORIZON_TOP = -380
HORIZON_FOOT = 110


def hazed(drawing, haze, amount):
    return drawing.recolor(lambda color: mix(color, haze, amount))


def knoll(tile, x, y, color, haze):
    """Each kind of hill has its summit at (x, y)."""
    width = tile.chance.uniform(330, 420)
    hill = shape(
        f"M{-width * 1.5} 420C{-width} 330 {-width * 0.6} 0 0 0"
        f"C{width * 0.5} 0 {width * 0.8} 60 {width * 1.3} 130L0 520Z"
    )
    tile.fill(tile.upright(hill, x, y), linear((0, color), (0.36, mix(color, haze, 0.5))))
    tile.fill(tile.upright(rim(hill, 6, 9), x, y), tint(color, 0.3), 0.8)
    return hill


def farmland(tile, x, y, color, haze):
    hill = knoll(tile, x, y, color, haze)
    plot = shape("M-250 130Q-150 54 -50 52L-10 110Q-120 120 -210 200Z") & hill
    furrows = union(
        *(line(f"M{-270 + i * 9} {140 + i * 14}Q{-160 + i * 7} {56 + i * 12} {-40 + i * 9} {58 + i * 12}", 4)
          for i in range(5)))
    crop = mix(tile.chance.choice(("#ecd470", "#b498d8", "#c8dc78")), haze, 0.35)
    tile.fill(tile.upright(rounded(plot, 8), x, y), crop)
    tile.fill(tile.upright(furrows & plot, x, y), dim(crop, 0.12))


def dune(tile, x, y, color, haze):
    hill = shape("M-620 420Q-260 190 0 0Q200 90 520 110L0 520Z")
    tile.fill(tile.upright(hill, x, y), linear((0, tint(color, 0.12)), (0.45, mix(color, haze, 0.45))))
    lee = shape("M0 0C50 70 -110 110 -30 190Q20 260 -60 400L520 400L520 110Q200 90 0 0Z") & hill
    tile.fill(tile.upright(lee, x, y), fade("#a05858", 0.36, 0))


def woodland(tile, x, y, color, haze):
    knoll(tile, x, y + 20, color, haze)
    chance = tile.chance
    for row in range(3):
        for across in range(-300, 260, 62):
            leaves = mix(chance.choice(("#e08438", "#c85c3c", "#e8b44c", "#8c9c4c")), mix(color, haze), 0.5)
            crown = puff(chance, across + row * 20, 30 + row * 46 + across * across / 620 + chance.uniform(-8, 8), 44,
                         0.85, 8)
            tile.fill(tile.upright(crown, x, y), dim(leaves, 0.13))
            tile.fill(tile.upright(crown & move(crown, -9, -13), x, y), leaves)


def crag(tile, x, y, color, haze):
    hill = shape("M-560 440L-330 230L-250 200L-150 70L-80 56L-40 0L50 0L110 60L200 70L420 150L0 520Z")
    tile.fill(tile.upright(hill, x, y), linear((0, color), (0.5, mix(color, haze, 0.7))))
    lee = shape("M50 0L20 80L60 130L0 260L420 300L420 150L200 70L110 60Z") | shape(
        "M-80 56L-130 150L-110 200L-190 300L-60 170Z")
    tile.fill(tile.upright(lee & hill, x, y), fade("#241c38", 0.36, 0))


def _landmark(tile, view, index, x, y, haze):
    landmark, size = view.landmarks[index % len(view.landmarks)]
    tile.stand(hazed(drawn(landmark), view.haze, haze), x, y, size)


def hills(field, name):
    """Two ranks of hills that climb with the road. Landmarks look over the far rank; small trees stand on both."""
    view, tile = field.view, Tile(name, 2300)
    sites = (1510, 360)
    for index, x in enumerate(sites):
        _landmark(tile, view, index, x, -676, 0.26)
    for summit, haze, summits in ((-676, 0.34, (2080, sites[0], 930, sites[1])), (-590, 0.06, tile.spaced(460, 0.15))):
        for x in summits:
            view.hill(tile, x, summit, mix(view.hill_color, view.haze, haze), view.haze)
            for across in (-110, -80, 70) if view.hill_tree else ():
                tile.stand(hazed(drawn(view.hill_tree), view.haze, haze + 0.2), x + across,
                           summit + across / 2 + tile.chance.uniform(34, 46), tile.chance.uniform(0.17, 0.25))
    tile.fill(tile.between(HILLS_FOOT - 130, HILLS_FOOT + 10), fade(view.haze, 0, 0.9))
    tile.save_strip(name, HILLS_TOP, HILLS_FOOT)


def islands(field, name):
    """In place of hills where the view is of the sea. They keep to a level line, below the horizon."""
    view, tile = field.view, Tile(name, 1500, slope=0)
    cliff = rounded(shape("M-150 64L-128 20L-70 2L70 0L124 26L146 58Q0 90 -150 64Z"), 8)
    stone = mix("#e0bc98", view.haze, 0.3)
    for index, (x, y, size) in enumerate(((1130, -56, 0.6), (560, -20, 0.72), (130, -40, 0.5))):
        with tile.at(x, y, scale=size):
            tile.fill(ellipse(0, 66, 180, 22), WHITE, 0.55)
            tile.fill(cliff, stone)
            tile.fill(cliff & (shape("M30 0L50 110L160 110L160 0Z") | taper("M-70 30L-78 88", 16, 4)), dim(stone, 0.22))
            tile.fill(union(*(ellipse(u, 10 + abs(u) * 0.1, 46, 17) for u in (-86, -34, 24, 82))), view.hill_color)
        _landmark(tile, view, index, x, y + 14 * size, 0.15)
    for x, y, size in ((810, -10, 0.26), (340, 90, 0.4)):
        tile.stand(hazed(drawn(galley, "#e8705c"), view.haze, 0.15), x, y, size)
    tile.save_strip(name, -180, 110)


def peak(canvas, x, width, height, color, haze, snow=None, seed=0):
    """Each kind of mountain stands on y = 0 and reaches a little below it."""
    chance = random.Random(f"{x} {seed}")
    flank = lambda side: [(x + side * width * (t + chance.uniform(-0.05, 0.05)), -height *
                           (1 - t)**1.15 + chance.uniform(-9, 9))
                          for t in (0.16, 0.3, 0.5, 0.7)] + [(x + side * width * 1.2, 40)]
    summit = (x, -height)
    body = rounded(shape(flank(-1)[::-1] + [summit] + flank(1)), 3)
    spine = [(x + width * u, -height * v)
             for u, v in ((0.05, 0.78), (-0.05, 0.6), (0.12, 0.42), (0.02, 0.22), (0.2, -0.3))]
    canvas.fill(body, linear((0.3, color), (0.95, mix(color, haze, 0.85))))
    if snow:
        hem = [(x + width * (i / 9 - 0.55), -height * (0.66 - i % 2 * chance.uniform(0.07, 0.16))) for i in range(11)]
        canvas.fill(body & shape(hem + [(x + width, -height * 2), (x - width, -height * 2)]), snow)
    canvas.fill(body & shape([(x, -height - 9), *spine, (x + width * 2, 60), (x + width, -height)]),
                fade("#4c54a4", 0.32, 0))


def mesa(canvas, x, width, height, color, haze, snow=None):
    top = width * 0.42
    body = rounded(
        shape([(x - width, 40), (x - top * 1.3, -height * 0.36), (x - top * 1.1, -height * 0.86),
               (x - top * 0.8, -height), (x + top * 0.9, -height), (x + top * 1.2, -height * 0.4), (x + width, 40)]), 5)
    canvas.fill(body, linear((0.25, color), (0.95, mix(color, haze, 0.85))))
    canvas.fill(body & union(*(rect(x - width, -height * share, width * 2, 9) for share in (0.84, 0.62))),
                tint(color, 0.25), 0.7)
    canvas.fill(
        body & shape([(x + top * 0.3, -height), (x + top * 0.45, -height * 0.4), (x + top, 40), (x + width, 40),
                      (x + width, -height)]), fade("#7c4478", 0.3, 0))


def volcano(canvas, x, width, height, color, haze, snow=None):
    if height < 200:
        return peak(canvas, x, width, height, color, haze)
    chance = random.Random(x)
    canvas.glow(x, -height, 220, "#ff8a3c", 0.7, 130)
    for step in range(4):
        smoke = puff(chance, x + step * step * 14, -height - 26 - step * 24, 34 + step * 13, 0.6)
        canvas.fill(smoke, mix("#c8604c", "#5c3c54", step / 3))
    body = shape(f"M{x - width * 1.2} 40Q{x - width * 0.35} {-height * 0.35} {x - 44} {-height}"
                 f"L{x - 14} {-height + 9}L{x + 12} {-height + 3}"
                 f"L{x + 44} {-height}Q{x + width * 0.35} {-height * 0.35} {x + width * 1.2} 40Z")
    canvas.fill(body, linear((0.3, color), (1, mix(color, haze, 0.85))))
    canvas.fill(
        body & shape([(x + 16, -height), (x + 60, -height * 0.4), (x + 40, 40), (x + width * 2, 40),
                      (x + width, -height)]), fade("#241c38", 0.35, 0))
    flows = union(
        line([(x - 40, -height + 3), (x + 40, -height + 3)], 14),
        taper(f"M{x - 14} {-height}C{x - 10} {-height * 0.7} {x - 80} {-height * 0.6} {x - 90} {-height * 0.2}", 20, 10,
              2),
        taper(f"M{x + 16} {-height}C{x + 30} {-height * 0.8} {x + 10} {-height * 0.7} {x + 46} {-height * 0.45}", 14, 7,
              1))
    canvas.fill(flows & body, vertical("#ffe070", "#ff7428", "#e04424"))


def horizon(field, name):
    """Mountains on a level line, with the plain or the sea at their feet."""
    view, tile = field.view, Tile(name, 1900, slope=0)
    for amount, summits in zip((0.45, 0), view.summits):
        for x, width, height in summits:
            view.mountain(tile, x, width, height, mix(view.mountain_color, view.haze, amount), view.haze, view.snow)
    if view.at_sea:
        tile.fill(tile.between(0, HORIZON_FOOT + 10), vertical(mix(view.plain, view.haze, 0.7), view.plain))
        glint = lambda: ellipse(0, 0, tile.chance.uniform(14, 60), 1.8)
        tile.fill(tile.scatter(glint, 70, 6, HORIZON_FOOT - 6), "#fff0c8", 0.6)
    else:
        for y, amount in ((-4, 0.55), (36, 0.25), (76, 0)):
            tile.fill(tile.between(tile.wave(y, 22, 620), HORIZON_FOOT + 10), mix(view.plain, view.haze, amount))
    tile.save_strip(name, HORIZON_TOP, HORIZON_FOOT)


def cloud(canvas, seed, light=WHITE, shade="#d4e6f6"):
    """About 300 wide, with its flat base on y = 0."""
    chance = random.Random(seed)
    lobes = [circle(x + chance.uniform(-8, 8), -radius * chance.uniform(0.3, 0.75), radius * chance.uniform(0.85, 1.15))
             for x, radius in ((-116, 22), (-78, 36), (-26, 54), (32, 46), (80, 33), (118, 20))]
    body = rounded(union(*lobes, rect(-140, -20, 280, 20, 10)) & rect(-300, -300, 600, 300), 6)
    canvas.fill(body, shade)
    canvas.fill(union(*(move(lobe, -4, -12) for lobe in lobes)) & body & rect(-300, -300, 600, 293), light)


def clouds(field, name):
    tile = Tile(name, 2200, slope=0)
    for index, x in enumerate(tile.spaced(440)):
        tile.draw(drawn(cloud, index, *field.view.cloud_colors), x, -20 - index % 3 * 62,
                  scale=(1.05, 0.6, 0.85)[index % 3])
    tile.save_strip(name, -250, 0)


def sun(canvas, color="#fff8d0", radius=46):
    canvas.glow(0, 0, 330, color, 0.85)
    canvas.fill(circle(0, 0, radius * 1.4), color, 0.35)
    canvas.fill(circle(0, 0, radius), tint(color, 0.7))


def northern_lights(canvas):
    chance = random.Random(5)
    for path, color in (("M-520 40C-300 -90 -160 90 60 -20C200 -90 340 -30 500 -90", "#78f8c8"),
                        ("M-380 -50C-200 -130 0 -30 260 -130", "#c8a0ff")):
        for step in range(6):
            canvas.fill(move(taper(path, 0, 26 + step * 15, 20 + step * 12, 0), 0, -step * 7), color, 0.1)
    canvas.fill(union(*(star(chance.uniform(-560, 560), chance.uniform(-190, 110), size, size * 0.35, 4)
                        for size in (chance.uniform(3, 8) for _ in range(46)))), WHITE, 0.9)
