"""The market town in three layers, and the clouds that drift between the first two."""

import math
import random

from common.canvas import Canvas
from common.paint import fade, linear, vertical
from common.palette import BLUE, GOLD, LINEN, mix, tint
from common.shapes import circle, ellipse, grow, line, mirrored, move, points, rect, rounded, shape, star, taper, union
from icons import motifs
from places import buildings, distance, plants
from places.brush import SHADOW, dim, drawn, relief, shadow, solid
from places.buildings import DOORWAY, MARBLE, TERRACOTTA, archway
from places.distance import hazed

from . import houses
from .stage import WHOLE, save

HAZE = "#dcecec"
SQUARE_BACK = 62
PAVING = "#ecd2a0"


def sky():
    canvas = Canvas()
    canvas.fill(WHOLE, linear((0, "#3c9cec"), (0.28, "#8cd0f4"), (0.5, "#fdf2d0")))
    canvas.draw(drawn(distance.sun), -290, -205, scale=0.62)
    save(canvas, "sky")


def temple_front(canvas):
    canvas.fill(rect(-54, -50, 108, 50), dim(MARBLE, 0.45))
    solid(canvas, union(*(rect(x - 4.5, -50, 9, 50) for x in range(-54, 55, 18))), MARBLE, 3)
    solid(canvas, rect(-64, -3, 128, 6) | rect(-70, 3, 140, 7) | rect(-62, -58, 124, 9), MARBLE, 2)
    canvas.fill(shape("M-68 -58L0 -84L68 -58Z"), TERRACOTTA)
    canvas.fill(shape("M-52 -59L0 -78L52 -59Z"), MARBLE)
    canvas.fill(star(0, -66, 7, 4, 8), GOLD)


def _cottage_front(canvas, chance):
    width, height = chance.uniform(20, 32), chance.uniform(15, 26)
    solid(canvas, rect(-width / 2, -height, width, height + 8), chance.choice(("#fff4dc", "#f8dcac", "#fce4d0")), 6)
    solid(
        canvas,
        shape([(-width / 2 - 3, -height), (-width / 2 + 4, -height - 9), (width / 2 - 4, -height - 9),
               (width / 2 + 3, -height)]), TERRACOTTA, 3)
    canvas.fill(rect(-7, -height + 5, 3.4, 6) | rect(1, -height + 5, 3.4, 6), DOORWAY)


def hills():
    canvas, chance = Canvas(), random.Random(3)
    with canvas.at(0, 10):
        for x, width, height in ((-620, 260, 170), (-130, 260, 190), (130, 240, 160), (560, 280, 200), (-360, 240,
                                                                                                        150)):
            distance.peak(canvas, x, width, height, "#a0c0e4", HAZE, "#f4f9fc")
    canvas.fill(shape("M-700 -20Q-480 -110 -300 -50Q-60 -10 120 -40L700 -40L700 100L-700 100Z"),
                vertical("#9cccac", "#d0e4bc"))
    aqueduct = rect(-470, -78, 380, 90) - union(*(archway(x, 14, 24, 76) for x in range(-450, -90, 36)))
    solid(canvas, aqueduct, mix("#ecd4b0", HAZE, 0.3), 4)
    canvas.fill(
        shape("M-700 20Q-420 -50 -140 -4Q60 10 120 -30Q190 -110 230 -122L390 -122Q470 -90 700 -40L700 100L-700 100Z"),
        vertical("#88c088", "#c4dca4"))
    crag = rounded(shape("M196 -76L224 -126L394 -126L424 -84L380 -70L330 -84L270 -66Z"), 5)
    canvas.fill(crag, mix("#dcbc98", HAZE, 0.25))
    canvas.fill(
        crag & union(*(shape([(x, -126), (x + 16, -126), (x + 26, -60), (x + 4, -60)]) for x in (246, 300, 352, 388))),
        SHADOW, 0.14)
    canvas.draw(hazed(drawn(temple_front), HAZE, 0.15), 308, -134, scale=0.92)
    for y, reach in ((-52, 130), (-30, 180), (-8, 230), (14, 700), (34, 700)):
        for x in range(max(-700, 310 - reach * (1 if reach < 700 else 2)), min(700, 310 + reach), 38):
            sight = drawn(_cottage_front, chance) if chance.random() < 0.72 else drawn(plants.cypress)
            size = 1 if sight.bounds()[1] > -100 else 0.17
            canvas.draw(hazed(sight, HAZE, 0.36 - y / 400), x + chance.uniform(-9, 9), y + chance.uniform(-5, 5),
                        scale=size)
    save(canvas, "hills")


def _on_ground(across, away):
    """Where a point of the square appears; `away` is 1 at the bottom of the screen."""
    return across * 306 / away, houses.EYE[1] + 306 / away


def _square(canvas):
    """Cobbles laid in rings round a mosaic of the sun."""
    floor, chance = rect(-700, SQUARE_BACK, 1400, 300), random.Random(8)
    canvas.fill(floor, vertical("#e8d4a8", "#d4b080", "#c8a070"))
    place = lambda radius, turn: _on_ground(radius * math.sin(turn), max(0.5, 1.62 + radius * math.cos(turn) * 0.62))
    tones = {color: [] for color in (PAVING, tint(PAVING, 0.25), dim(PAVING, 0.06), "#e4bc90", "#78a8c8")}
    for index in range(7, 62):
        inner, outer, count = index * 0.125, (index + 1) * 0.125, int(index * 4.2)
        for stone in range(count):
            start, end = ((stone + index % 2 / 2 + i) * math.tau / count for i in (0, 1))
            outline = shape([place(inner, start), place(inner, end), place(outer, end), place(outer, start)])
            if outline.area > 14 and outline.intersects(floor) and outline.bounds[1] < 300:
                gap = min(1.5, outline.area ** 0.5 / 18)
                color = "#78a8c8" if index in (7, 15) else chance.choice(list(tones)[:4])
                tones[color].append(rounded(grow(outline, -gap), gap * 1.6))
    for color, stones in tones.items():
        relief(canvas, union(*stones) & floor, color, dim(PAVING, 0.3), 1.4)
    disc = lambda radius: shape(place(radius, turn * math.tau / 64) for turn in range(64))
    canvas.fill(disc(0.86), tint(PAVING, 0.3))
    canvas.fill(shape(place(0.44 if tip % 2 else 0.82, tip * math.tau / 24) for tip in range(24)), "#e8ac50")
    canvas.fill(disc(0.34), "#f8d478")
    canvas.fill(rect(-700, SQUARE_BACK, 1400, 60), fade("#f4e4bc", 0.9, 0))


def _town_wall(canvas):
    stone = mix("#ecd4a8", HAZE, 0.2)
    wall = union(rect(-320, 18, 640, 46), *(rect(x, 10, 12, 9) for x in range(-316, 320, 20)))
    gate = union(rect(-62, -34, 124, 98), *(rect(x, -44, 14, 11) for x in range(-62, 60, 22)))
    solid(canvas, wall - rect(-40, 0, 80, 99), stone, 3)
    solid(canvas, gate - archway(0, 64, 58, 72), stone, 7)
    canvas.fill(rect(-320, 50, 640, 14) - rect(-29, 0, 58, 99), SHADOW, 0.1)


def _fruit(canvas):
    for x, color in ((-50, "#f48c30"), (0, "#a0cc48"), (50, "#9858b0")):
        for dx, dy in ((0, -21), (-7, -12), (7, -12), (-14, -3), (0, -3), (14, -3)):
            solid(canvas, circle(x + dx, dy - 13, 7.4), color, 2.6, 0.5)
        basket = shape([(x - 24, -15), (x + 24, -15), (x + 19, 0), (x - 19, 0)])
        solid(canvas, basket, "#dcac60", 4)
        canvas.fill(basket & (rect(x - 24, -10, 48, 1.2) | rect(x - 24, -5, 48, 1.2)), "#a87840")


def _arms(canvas):
    """The armourer's wares: icons without their outlines."""
    for x, angle in ((-58, -8), (-42, 4), (58, 6)):
        with canvas.at(x, -32, angle, 0.9):
            (motifs.spear if x > 0 else motifs.sword)(canvas)
    with canvas.at(-8, -22):
        motifs.round_shield(canvas, 22)
    with canvas.at(34, -17, scale=0.62):
        motifs.helmet(canvas, GOLD, "#d8544c")


def stall(canvas, color, wares):
    """170 wide, standing on the origin."""
    canvas.fill(shape("M-88 -4L88 -14L140 18L-50 20Z"), SHADOW, 0.2)
    canvas.fill(rect(-78, -128, 156, 84), vertical("#48303c", "#8c6048"))
    solid(canvas, mirrored(rect(76, -140, 8, 142, 2)), "#b07844", 3)
    with canvas.at(0, -48):
        wares(canvas)
    solid(canvas, rect(-85, -44, 170, 44), "#a86c3c", 5, 0.1)
    canvas.fill(union(*(rect(x, -44, 1.5, 44) for x in range(-68, 80, 17))), "#7a4c30")
    skirt = union(rect(-58, -44, 116, 18),
                  *(shape([(x, -27), (x + 14.5, -27), (x + 7.2, -16)]) for x in (i * 14.5 - 58 for i in range(8))))
    canvas.fill(move(skirt, 2, 4), SHADOW, 0.2)
    canvas.fill(skirt, color)
    canvas.fill(rect(-58, -33, 116, 2.5), GOLD)
    solid(canvas, rect(-91, -50, 182, 9, 3), "#d8a060", 3)
    for index in range(9):
        low, high, cloth = -99 + index * 22, -76.5 + index * 17, LINEN if index % 2 else color
        canvas.fill(shape(f"M{low} -124Q{(low + high * 2) / 3} -142 {high} -168"
                          f"L{high + 17.4} -168Q{(low + high * 2) / 3 + 19} -142 {low + 22.4} -124Z"),
                    vertical(dim(cloth, 0.06), tint(cloth, 0.3)))
        canvas.fill(
            rect(low, -124, 22, 8) | (ellipse(low + 11, -116, 11, 10) & rect(low, -117, 22, 20)), dim(cloth, 0.16))
    canvas.fill(line("M-80 -168L80 -168", 5), "#b07844")


def fountain(canvas):
    shadow(canvas, 130, 0, -6)
    solid(canvas, ellipse(0, -8, 62, 15) | rect(-62, -28, 124, 20), MARBLE, 9)
    canvas.fill(ellipse(0, -28, 65, 14), tint(MARBLE))
    canvas.fill(ellipse(0, -28, 55, 9.5), vertical("#3ca4cc", "#88e0e4"))
    solid(canvas, mirrored(shape("M0 -100L4 -100L5 -76L32 -76Q28 -60 7 -58L6 -36L13 -27L0 -24Z")), MARBLE, 5)
    canvas.fill(ellipse(0, -76, 30, 4.5), "#88e0e4")
    jets = taper("M0 -100Q14 -128 24 -78", 2, 4.5, 2) | taper("M31 -76Q44 -70 44 -30", 3, 5, 2)
    canvas.fill(mirrored(jets | ellipse(44, -29, 8, 2.6)), "#e0faff", 0.9)


def bunting(canvas, path):
    string = points(path)
    canvas.stroke(path, 1.6, "#7a5238")
    for index, ((x1, y1), (x2, y2)) in enumerate(zip(string, string[1:])):
        pennant = shape([(x1 + 1.5, y1), (x2 - 1.5, y2), ((x1 + x2) / 2 + 2, (y1 + y2) / 2 + 22)])
        solid(canvas, pennant, (BLUE, GOLD, LINEN, "#e8604c")[index % 4], 3, 0.1)


def _put(canvas, draw, x, y, size=1.0, **options):
    with canvas.at(x, y, scale=size):
        draw(canvas, **options)


def _back_row(canvas):
    row = Canvas()
    houses.dome(row, -268, -72, 30)
    houses.house(row, -306, -230, 76, 146, "#fff0d4", 0.55, 0.1, flat_roof=True)
    houses.house(row, 222, 330, 76, 92, "#f8d8b8", 0.55, 0.12)
    for x, y in ((-268, -18), (-268, 34), (252, 26), (300, 26)):
        _put(row, houses.window, x, y, 0.55, flowers=None)
    canvas.draw(hazed(row, HAZE, 0.14))
    for x, size in ((-196, 0.42), (-176, 0.3), (186, 0.36)):
        canvas.draw(hazed(drawn(plants.cypress), HAZE, 0.15), x, 74, scale=size)


def _left_side(canvas):
    houses.house(canvas, -482, -346, 94, 168, "#f8cc90", 0.8, 0.12)
    for x in (-440, -384):
        _put(canvas, houses.window, x, -18, 0.8, shutter="#48a088")
    _put(canvas, houses.door, -384, 94, 0.8)
    houses.house(canvas, -720, -492, 124, 292, "#fff0d4", 1.1, 0.09)
    for x in (-660, -600, -538):
        _put(canvas, houses.window, x, -84, 1.05)
    _put(canvas, houses.window, -640, 4, 1.15, flowers=None)
    _put(canvas, houses.balcony, -640, 8, 1.05)
    _put(canvas, houses.door, -650, 124, 1.1)
    houses.vine(canvas, [(-498, 60, 12), (-504, 10, 15), (-494, -30, 19), (-502, -66, 15), (-496, -112, 20),
                         (-510, -146, 22), (-546, -156, 16)])


def _right_side(canvas):
    houses.house(canvas, 384, 500, 94, 150, "#fff0d4", 0.8, 0.12)
    for x in (418, 468):
        _put(canvas, houses.window, x, -4, 0.8)
    houses.house(canvas, 508, 720, 124, 284, "#f4c088", 1.1, 0.09, flat_roof=True)
    for x in (556, 620, 682):
        _put(canvas, houses.window, x, -68, 1.05, shutter="#48a088", flowers="#fff0a0")
    _put(canvas, houses.door, 646, 124, 1.15, color="#4880a8")
    houses.vine(canvas, [(704, 70, 14), (696, 24, 20), (672, 6, 18), (638, 4, 15), (610, 14, 11)], blossom="#c8a0f8")


def town():
    canvas = Canvas()
    _square(canvas)
    _town_wall(canvas)
    long_shadows = shape(
        "M-700 122L-492 124L-448 112L-346 94L-304 82L-230 76L-170 92L-236 100L-210 124L-330 138L-300 176L-700 186Z")
    canvas.fill(rounded(long_shadows | shape("M384 92L508 92L508 122L700 122L700 176L590 172Z"), 4), SHADOW, 0.17)
    _back_row(canvas)
    for x, top in ((-150, -150), (150, -120)):
        shadow(canvas, 26, x, 84)
        solid(canvas, taper([(x, 84), (x, top - 8)], 7, 4), plants.BARK, 2)
        solid(canvas, star(x, top - 14, 9, 4.5, 8), GOLD, 2)
    _put(canvas, plants.oak, 338, 92, 0.6, color="#6cb048", fruit="#ffd838")
    _left_side(canvas)
    _right_side(canvas)
    bunting(canvas, "M-446 -142Q-320 -76 -150 -150")
    bunting(canvas, "M150 -120Q330 -40 462 -132")
    bunting(canvas, "M-150 -150Q0 -96 150 -120")
    _put(canvas, fountain, -262, 116, 0.8)
    _put(canvas, stall, -474, 156, 0.92, color="#3c88dc", wares=_fruit)
    _put(canvas, stall, 466, 152, 0.9, color="#d8544c", wares=_arms)
    _put(canvas, buildings.stores, 268, 112, 0.6)
    for x, y, size, color in ((-584, 160, 0.8, "#d4824c"), (-606, 170, 0.58, "#58a8b0"), (570, 160, 0.72, "#e0a058")):
        shadow(canvas, 50 * size, x, y)
        _put(canvas, buildings.amphora, x, y, size, color=color)
    canvas.fill(rect(-700, 190, 1400, 110), fade("#7a4028", 0, 0.3))
    for x, y, size in ((-690, 246, 1.3), (-620, 268, 1), (696, 240, 1.35), (622, 268, 0.95)):
        _put(canvas, plants.bush, x, y, size, color="#48984c", blossom="#ffb0c4" if size > 1.1 else None)
    save(canvas, "town")


def build():
    sky()
    hills()
    town()
    for number, size in ((1, 0.72), (2, 0.55), (3, 0.4)):
        picture = Canvas()
        picture.draw(drawn(distance.cloud, number + 6), scale=size)
        picture.save(f"Textures/Menu/cloud_{number}")
