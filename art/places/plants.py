"""Trees and plants. Each stands on the origin; a soldier beside them is 190 high."""

import random

from common.palette import CREAM, mix
from common.shapes import circle, ellipse, line, move, points, polar, rect, rounded, scale, shape, taper, union

from .brush import dim, foliage, shadow, solid

BARK = "#94623c"
SNOW, SNOW_SHADE = "#fbfdff", "#c4d6f0"


def _trunk(canvas, color):
    limbs = union(taper("M0 0Q8 -60 -4 -130", 38, 24, 20), taper("M0 -70Q-26 -96 -56 -136", 18, 10),
                  taper("M4 -84Q34 -104 54 -150", 17, 9), shape("M-36 4Q-14 -6 -12 -40L16 -40Q18 -6 38 2Q0 18 -36 4Z"))
    solid(canvas, limbs, color, 11, 0.2)
    canvas.fill(taper("M-4 -8Q2 -30 -1 -56", 0, 3, 0), dim(color))


def oak(canvas, color, fruit=None, bark=BARK):
    shadow(canvas, 200)
    _trunk(canvas, bark)
    for x, y, radius in ((8, -150, 70), (74, -158, 58)):
        foliage(canvas, x, y, radius, mix(color, "#24405c", 0.16))
    for x, y, radius in ((32, -222, 64), (-36, -228, 60), (-76, -160, 60), (44, -170, 46), (-16, -172, 52)):
        foliage(canvas, x, y, radius, color)
    if fruit:
        places = ((-86, -150), (-50, -206), (-8, -158), (30, -226), (62, -168), (-26, -246), (92, -146))
        solid(canvas, union(*(circle(x, y, 7.5) for x, y in places)), fruit, 3, 0.5)


def birch(canvas, color):
    shadow(canvas, 130)
    trunk = taper("M0 0Q-8 -90 4 -200", 22, 14, 9) | taper("M-3 -90Q20 -110 34 -150", 9, 5)
    solid(canvas, trunk, "#f2ead8", 6)
    canvas.fill(
        union(*(ellipse(x, y, 8, 2.4) for x, y in ((-8, -20), (3, -44), (-9, -70), (2, -98)))) & trunk, "#5c4c4c")
    for x, y, radius in ((34, -164, 46), (12, -262, 42), (24, -216, 48), (-26, -212, 46), (-28, -154, 44)):
        foliage(canvas, x, y, radius, color, 0.95)


def cypress(canvas, color="#3b8a54"):
    shadow(canvas, 76)
    solid(canvas, rect(-7, -30, 14, 33, 3), BARK, 6)
    chance = random.Random(2)
    flame = shape("M0 -290C22 -230 40 -150 36 -70Q32 -18 0 -18Q-34 -18 -36 -72C-38 -150 -18 -230 0 -290Z")
    sprigs = [taper([(x, y), (x * 1.35, y - 34)], 17, 1) for y in range(-56, -230, -34)
              for x in [chance.choice((-1, 1)) * (27 + (y + 56) * 0.085)]]
    crown = union(flame, *sprigs)
    canvas.fill(crown, mix(color, "#24405c", 0.36))
    lit = union(move(flame, -20, -10), *(taper([(6, y), (14, y - 40)], 18, 1) for y in range(-50, -220, -38)))
    canvas.fill(lit & crown, color)
    tips = union(*(taper([(-20 - y * 0.05, y), (-21 - y * 0.06, y - 32)], 11, 1) for y in range(-62, -250, -40)))
    canvas.fill(tips & crown, mix(color, "#f4f490", 0.3))


def pine(canvas, color="#35785e", snowy=False):
    shadow(canvas, 150)
    solid(canvas, rect(-11, -50, 22, 54, 4), dim(BARK, 0.15), 8)
    for width, y in ((88, -36), (73, -94), (56, -150), (38, -202)):
        hem = [(width * (1 - i / 4), y + (14 - abs(i - 4) * 3.4) - (12 if i % 2 else 0)) for i in range(9)]
        tier = rounded(
            shape(
                points(f"M{-width} {y}Q{-width * 0.35} {y - 40} 0 {y - 98}Q{width * 0.35} {y - 40} {width} {y}") + hem),
            1.5)
        right = shape([(0, y - 100), (width * 0.25, y + 20), (120, y + 20), (120, y - 100)])
        canvas.fill(tier, color)
        canvas.fill(tier & right, mix(color, "#1c3050", 0.4))
        cap = rounded(move(tier, 0, -19) & tier.buffer(3), 4)
        canvas.fill(cap if snowy else cap & move(tier, -12, -14) - right,
                    SNOW if snowy else mix(color, "#d4e880", 0.24))
        if snowy:
            canvas.fill(cap & right, SNOW_SHADE)


def palm(canvas, lean=40, color="#58a848"):
    shadow(canvas, 150, lean * 0.4)
    trunk = taper(f"M0 0Q{-lean * 0.2} -130 {lean} -230", 30, 19, 15)
    solid(canvas, trunk, "#c0905c", 8)
    canvas.fill(
        union(*(line(f"M-60 {y - 26}Q0 {y + 20} 70 {y - 26}", 2.6) for y in range(-14, -220, -22))) & trunk, "#8a5c40")
    with canvas.at(lean, -232):
        for reach, rise, tone in ((74, -62, 0.3), (-64, -66, 0.2), (112, 26, 0.3), (8, -84, 0.1), (116, -22, 0.14),
                                  (-116, -18, 0), (66, 62, 0.1), (-100, 38, 0), (-44, 68, 0)):
            rib = f"M0 0Q{reach * 0.55} {min(rise, 0) * 0.7 - 36} {reach} {rise}"
            spine = points(rib)
            notches = union(*(taper([(x, y + 3), (x + reach * 0.05, y + 22)], 0.5, 6) for x, y in spine[4:11:2]))
            frond, leaf = taper(rib, 6, 28, 24, 1) - notches, mix(color, "#24405c", tone)
            canvas.fill(frond, mix(leaf, "#24405c", 0.22))
            canvas.fill(frond & move(taper(rib, 6, 28, 24, 1), 0, -11), mix(leaf, "#f4f490", 0.18))
        for x, y in ((-9, 8), (10, 9), (1, 17)):
            solid(canvas, circle(x, y, 9.5), "#7a4c30", 3)


def cactus(canvas, color="#62a868"):
    shadow(canvas, 90)
    stems = ("M0 -14L0 -150", "M0 -58Q-40 -54 -40 -84L-40 -112", "M0 -40Q40 -36 40 -64L40 -86")
    solid(canvas, union(line(stems[0], 36), line(stems[1], 24), line(stems[2], 24)), color, 10)
    canvas.fill(union(*(line([(x, top), (x, bottom)], 2) for x, top, bottom in
                        ((-6, -150, -8), (4, -154, -6), (-41, -112, -76), (39, -86, -58)))), dim(color, 0.22))
    canvas.fill(union(*(circle(*polar(6, angle, 3, -170), 5) for angle in range(0, 360, 72))), "#ff7aa0")
    canvas.fill(circle(3, -170, 3.4), "#ffe27a")


def dead_tree(canvas, color="#54444c"):
    shadow(canvas, 130)
    boughs = (("M0 0Q16 -60 -6 -110Q-16 -160 12 -226", 36, 20, 13,
               2), ("M2 -80Q50 -100 56 -140Q60 -164 86 -176", 17, 10,
                    1), ("M-6 -116Q-48 -124 -56 -160Q-58 -180 -78 -192", 14, 9, 1), ("M54 -134Q38 -152 42 -178", 8, 1),
              ("M-50 -146Q-70 -142 -88 -152", 7, 1), ("M-2 -180Q-22 -194 -24 -216", 7,
                                                      1), ("M0 -14Q-16 4 -44 4", 22, 3), ("M4 -14Q20 4 46 2", 22, 3))
    solid(canvas, union(*(taper(*bough) for bough in boughs)), color, 7, 0.2)


def bush(canvas, color, blossom=None):
    shadow(canvas, 110)
    for x, y, radius in ((30, -20, 32), (-2, -36, 36), (-30, -18, 31), (6, -13, 25)):
        foliage(canvas, x, y, radius, color, 0.72)
    if blossom:
        canvas.fill(
            union(*(circle(x, y, 4.4)
                    for x, y in ((-38, -22), (-18, -40), (4, -50), (10, -20), (34, -28), (-14, -14)))), blossom)


def agave(canvas, color="#6cae8c"):
    shadow(canvas, 84)
    for angle, length in ((0, 70), (-26, 66), (28, 64), (-54, 58), (56, 56), (-80, 48), (82, 46), (-10, 40)):
        blade = taper([(0, -4), polar(length, angle, 0, -4)], 10, 15, 0.5)
        solid(canvas, blade, color if angle < 10 else dim(color, 0.14), 5)


def reeds(canvas, color="#7ca048"):
    for x, lean, height in ((-22, -22, 70), (-10, -10, 104), (4, 4, 122), (14, 16, 92), (24, 30, 64), (0, -26, 58)):
        canvas.fill(taper(f"M{x} 0Q{x} {-height * 0.6} {x + lean} {-height}", 8, 5, 1),
                    color if x < 4 else dim(color, 0.2))
        if height > 90:
            solid(canvas, line([(x + lean * 0.6, -height * 0.78), (x + lean * 0.9, -height * 0.96)], 10), "#8a5434", 3)


def mushrooms(canvas, color="#e04c38"):
    shadow(canvas, 80)
    for x, y, size in ((-8, -2, 1.0), (26, 6, 0.6)):
        with canvas.at(x, y, x * 0.4, size):
            solid(canvas, taper("M0 -6L0 -36", 20, 13), "#f6ead0", 6)
            cap = rounded(shape("M-36 -30C-30 -74 30 -74 36 -30Q0 -20 -36 -30Z"), 4)
            solid(canvas, cap, color, 9)
            canvas.fill(union(ellipse(-16, -42, 6, 5), ellipse(3, -54, 7, 4), ellipse(16, -38, 5, 4)), CREAM)


def log(canvas):
    shadow(canvas, 150)
    solid(canvas, (ellipse(-50, -12, 17, 22) | ellipse(52, -50, 16, 20)).convex_hull, BARK, 14, 0.2)
    canvas.fill(taper("M-20 -26L24 -43", 0, 3, 0) | taper("M-6 -16L44 -37", 0, 3, 0), dim(BARK))
    canvas.fill(taper("M-14 -44L34 -62", 6, 14, 5), "#86a844")
    for size, color in ((0.85, "#eccc94"), (0.55, "#c89c64"), (0.4, "#eccc94"), (0.14, "#c89c64")):
        canvas.fill(ellipse(-51, -12, 17 * size, 22 * size), color)


def tuft(chance, size=1.0):
    """The shape of a few blades of grass."""
    blades = [shape(f"M{x - 3} 0Q{x - 1} {-h * 0.6} {x * 2.4} {-h}Q{x + 2} {-h * 0.5} {x + 3} 0Z")
              for x in (-5, 0, 5) for h in [chance.uniform(12, 18) + (0 if x else 6)]]
    return scale(union(*blades), size * chance.uniform(0.7, 1.15))
