"""The near layer's strips. Heights are pixels below the middle of the road, from the back to the front."""

from common.paint import fade, linear
from common.palette import WHITE, mix, tint
from common.shapes import circle, ellipse, grow, move, rim, rotate, rounded, scale, shape, taper, union

from .brush import SHADOW, dim, relief
from .plants import tuft
from .tile import Tile

RIDGE_BACK = -530
RIDGE_BRINK = -458
RIDGE_FOOT = -362
ROAD_EDGE = 290
GORGE_BRINK = 376
WATERLINE = 466
FAR_SHORE = 700
BANK_FRONT = 900


def _blob(chance, width, height):
    return union(*(ellipse(chance.uniform(-0.6, 0.6) * width, chance.uniform(-0.6, 0.6) * height,
                           width * chance.uniform(0.4, 0.8), height * chance.uniform(0.4, 0.8)) for _ in range(4)))


def _cover(tile, field, top, bottom, density):
    """Mottles open ground and strews it with whatever grows there."""
    chance = tile.chance
    count = max(4, int((bottom - top) * density))
    for color in (tint(field.ground, 0.2), field.ground_shade):
        tile.fill(
            tile.scatter(lambda: _blob(chance, 70, 15), count // 5, top + 20, bottom - 20) & tile.between(top, bottom),
            color, 0.4)
    if field.grass:
        for color in (field.grass, tint(field.ground, 0.3)):
            tile.fill(tile.scatter(lambda: tuft(chance), count // 2, top + 10, bottom), color)
    for color in field.flowers:
        posy = lambda: union(*(circle(chance.uniform(-16, 16), chance.uniform(-8, 8), chance.uniform(2.4, 4))
                               for _ in range(3)))
        tile.fill(tile.scatter(posy, count // 7, top + 10, bottom), color)


def ridge(field, name):
    tile = Tile(name, 2100)
    top = tile.between(tile.wave(RIDGE_BACK, 22, 600), RIDGE_FOOT + 50)
    tile.fill(top, field.ground)
    tile.fill(rim(top, 0, 6), tint(field.ground, 0.35))
    _cover(tile, field, RIDGE_BACK + 18, RIDGE_BRINK - 14, 1.6)
    tile.fill(tile.between(RIDGE_FOOT - 10, tile.wave(RIDGE_FOOT + 30, 9, 150)), SHADOW, 0.2)
    field.ridge_face(tile, RIDGE_BRINK, RIDGE_FOOT, field.rock, field.ground, field.ground_shade)
    if field.grass:
        tile.fill(tile.scatter(lambda: tuft(tile.chance, 1.3), 70, RIDGE_FOOT + 10, RIDGE_FOOT + 28), field.grass)
    tile.save_strip(name, RIDGE_BACK - 30, RIDGE_FOOT + 42)


def _slab(tile, x, y, size):
    """A flagstone, square on the ground."""
    corners = [(0, 0), (size, 0), (size * 2, size), (size, size)]
    jitter = lambda: tile.chance.uniform(-2.5, 2.5)
    return rounded(grow(shape([(x + u + jitter(), y + v + jitter()) for u, v in corners]), -2.6), 4)


def paving(tile, field, surface, patches=6, size=44, reach=2):
    """What is left of an old pavement."""
    slabs = []
    for x in tile.spaced(tile.period / patches):
        y = tile.chance.uniform(-220, 200)
        slabs += [_slab(tile, x + (column + row) * size, y + row * size, size)
                  for column in range(-reach - 1, reach + 2) for row in range(-reach + 1, reach)
                  if tile.chance.random() > 0.2 + 0.16 * (abs(column) + abs(row))]
    slabs = [slab for slab in slabs if surface.contains(slab)]
    for tone, share in ((0.3, slabs[::2]), (0.14, slabs[1::2])):
        relief(tile, union(*share), tint(field.road, tone), dim(field.road, 0.22), 4)


def pavement(tile, field, surface):
    """A road that is paved from edge to edge, where sand has not drifted over it."""
    size = 60
    drifts = tile.wrapped(tile.scatter(lambda: _blob(tile.chance, 130, 50), 7, -280, 280))
    slabs = [_slab(tile, x + (row + 5) % 2 * size / 2, row * size - 30, size)
             for row in range(-4, 5) for x in range(-size, tile.period - size, size)]
    slabs = [slab for slab in slabs if not drifts.contains(slab.centroid)]
    tile.chance.shuffle(slabs)
    for index, tone in enumerate((0.1, 0.2, 0.32)):
        relief(tile, union(*slabs[index::3]), tint(field.road, tone), dim(field.road, 0.13), 3)


def ruts(tile, field, surface):
    for y in (-60, 50):
        course = tile.wave(y, 14, 2400)
        tracks = [taper([(x + step, course(x + step)) for step in range(0, length, 30)], 0, 22, 15, 24, 0)
                  for x in tile.spaced(640) for length in [tile.chance.randrange(300, 520)]]
        relief(tile, union(*tracks), dim(field.road, 0.09), tint(field.road, 0.4), 3, 0.75)


def cracks(tile, field, surface, color=None):
    chance = tile.chance

    def crack():
        arms = []
        for angle in (chance.uniform(0, 60) + turn for turn in (0, 120, 230)):
            path = [(0, 0)] + [(step * 22, chance.uniform(-10, 10)) for step in range(1, chance.randint(3, 5))]
            arms.append(rotate(taper(path, 7, 4, 0), angle))
        return scale(union(*arms), 1, 0.5)

    pattern = tile.scatter(crack, 16, -240, 240)
    if color:
        tile.fill(grow(pattern, 5), color, 0.18)
    tile.fill(pattern, color or dim(field.road, 0.22), 0.85)


def hot_cracks(tile, field, surface):
    cracks(tile, field, surface, "#f07838")


def fallen_leaves(tile, field, surface):
    chance, leaf = tile.chance, shape("M-9 0Q0 -9 9 0Q0 9 -9 0Z")
    make = lambda: scale(rotate(leaf, chance.uniform(0, 180)), 1, 0.7)
    for color in ("#e8842c", "#cc5430", "#f0b83c"):
        drifts = [
            tile.scatter(make, count, *heights)
            for count, heights in ((46, (-310, -210)), (14, (-210, 210)), (56, (210, 340)))
        ]
        tile.fill(union(*drifts), color, 0.9)


def footprints(tile, field, surface):
    prints = []
    for x in tile.spaced(480):
        y, drift = tile.chance.uniform(-200, 200), tile.chance.uniform(-7, 7)
        prints += [ellipse(x + step * 30, y + step * drift + step % 2 * 16, 10, 5) for step in range(9)]
    relief(tile, union(*prints), dim(field.road, 0.16), WHITE, 2, 0.8)


def _roadway(tile, field):
    chance = tile.chance
    scallops = [
        tile.upright(ellipse(0, 0, chance.uniform(36, 74), chance.uniform(12, 22)), x,
                     side * (ROAD_EDGE - chance.uniform(30, 46))) for side in (-1, 1) for x in tile.spaced(58)
    ]
    surface = tile.wrapped(union(tile.between(28 - ROAD_EDGE, ROAD_EDGE - 28), *scallops)) & tile.between(-400, 400)
    tile.fill(grow(surface, 11), mix(field.ground, field.road, 0.45))
    worn = dim(field.road, 0.07)
    tile.fill(surface, linear((0, worn), (0.3, field.road), (0.55, tint(field.road, 0.14)), (0.8, field.road),
                              (1, worn)))
    tile.fill(rim(surface, 0, 6), field.ground_shade, 0.55)
    for color, opacity in ((tint(field.road, 0.45), 0.34), (dim(field.road, 0.2), 0.17)):
        tile.fill(tile.scatter(lambda: _blob(chance, 84, 17), 26, -230, 230) & surface, color, opacity)
    for mark in field.road_marks:
        mark(tile, field, surface)
    if field.grass:
        strays = [tile.scatter(lambda: tuft(chance, 0.8), 16, side * 190, side * 255) for side in (-1, 1)]
        tile.fill(union(*strays), mix(field.grass, field.road, 0.35))
    pebbles = tile.scatter(lambda: scale(ellipse(0, 0, 6, 3.8), chance.uniform(0.5, 1.4)), 80, -265, 265)
    relief(tile, pebbles, tint(field.road, 0.42), dim(field.road, 0.25), 2.6)


def road(field, name):
    tile, back = Tile(name, 2400), RIDGE_FOOT + 38
    tile.fill(tile.between(back - 10, GORGE_BRINK + 20), field.ground)
    _roadway(tile, field)
    if field.grass:
        tile.fill(tile.scatter(lambda: tuft(tile.chance), 60, back + 26, 18 - ROAD_EDGE), field.grass)
    tile.fill(tile.between(WATERLINE, WATERLINE + 80), fade(field.water.under_cliff, 0.6, 0))
    foam = tile.scatter(lambda: ellipse(0, 0, tile.chance.uniform(24, 52), tile.chance.uniform(7, 13), -18), 60,
                        WATERLINE + 12, WATERLINE + 26)
    tile.fill(foam | tile.between(WATERLINE - 10, WATERLINE + 16), field.water.foam, 0.9)
    field.gorge_face(tile, GORGE_BRINK, WATERLINE, field.rock, field.ground, field.ground_shade)
    if field.water.glows:
        tile.fill(tile.between(GORGE_BRINK + 20, WATERLINE + 24), fade(field.water.shallow, 0, 0.6))
    _cover(tile, field, ROAD_EDGE - 6, GORGE_BRINK - 22, 2.2)
    tile.save_strip(name, back, WATERLINE + 80)


def ripples(tile, water, top, bottom):
    chance = tile.chance

    def streak(width):
        x, y, length = chance.uniform(0, tile.period), chance.uniform(top, bottom), chance.uniform(50, 150)
        return taper(f"M{x} {y}Q{x + length / 2} {y + chance.uniform(-9, 9)} {x + length} {y}", 0, width, 0)

    count = int((bottom - top) / 10)
    tile.fill(union(*(streak(22) for _ in range(count))), water.deep, 0.4)
    tile.fill(union(*(streak(16) for _ in range(count))), tint(water.shallow, 0.25), 0.4)
    tile.fill(union(*(streak(5) for _ in range(count))), water.foam, 0.75)


def _plates(tile, count, top, bottom):
    chance = tile.chance
    plate = lambda: rounded(shape([(x * size + chance.uniform(-9, 9), y * size + chance.uniform(-5, 5))
                                   for size in [chance.uniform(0.4, 1.15)]
                                   for x, y in ((-60, 6), (-26, -22), (34, -30), (62, -8), (24, 20), (-30, 28))]), 4)
    return tile.scatter(plate, count, top + 36, bottom - 30)


def floes(tile, water, top, bottom):
    ripples(tile, water, top, bottom)
    plates = _plates(tile, 11, top, bottom)
    tile.fill(grow(move(plates, 0, 9), 6), water.foam, 0.35)
    relief(tile, plates, "#f6fbff", "#94c4ec", 10)


def crust(tile, water, top, bottom):
    ripples(tile, water, top, bottom)
    plates = _plates(tile, 12, top, bottom)
    tile.fill(grow(move(plates, 0, 4), 9), "#c8341c", 0.6)
    relief(tile, plates, "#5c3c44", "#38242c", 7)


def lilies(tile, water, top, bottom):
    ripples(tile, water, top, bottom)
    chance = tile.chance
    pad = lambda: scale(
        rotate(circle(0, 0, chance.uniform(16, 30)) - shape("M0 0L40 -10L40 10Z"), chance.uniform(0, 360)), 1, 0.5)
    pads = tile.scatter(pad, 26, top + 20, bottom - 10)
    relief(tile, pads, "#8cbc58", water.deep, 4)
    for leaf in list(pads.geoms)[::4]:
        x, y = leaf.centroid.coords[0]
        petals = union(*(rotate(ellipse(0, -9, 4.5, 10), angle) for angle in (-65, -30, 0, 30, 65)))
        tile.fill(tile.upright(petals, x, y), "#ffd0dc")
        tile.fill(tile.upright(ellipse(0, -3, 4, 3), x, y), "#ffd84a")


def current(field, name):
    """What drifts on the water."""
    tile, bottom = Tile(name, 1300), FAR_SHORE if field.has_bank else 1400
    field.water.surface(tile, field.water, WATERLINE + 40, bottom - 16)
    tile.save_strip(name, WATERLINE + 20, bottom + 20)


def bank(field, name):
    tile = Tile(name, 1700)
    land = tile.between(tile.wave(FAR_SHORE + 10, 34, 560), BANK_FRONT + 40)
    tile.fill(move(land, 0, -36), field.water.foam, 0.3)
    tile.fill(move(land, 0, -22), field.water.foam, 0.85)
    tile.fill(move(land, 0, -16), field.shore)
    tile.fill(land, field.ground)
    tile.fill(tile.between(FAR_SHORE + 50, BANK_FRONT + 4), fade(field.ground_shade, 0, 1))
    _cover(tile, field, FAR_SHORE + 46, BANK_FRONT - 10, 0.7)
    tile.save_strip(name, FAR_SHORE - 64, BANK_FRONT + 2)
