"""Ribbons, laurels, light rays, the spinner and the tutorial's pointers."""

import math

from shapely.geometry import LineString

from common.canvas import Canvas
from common.paint import radial, vertical
from common.palette import BLUE, GOLD, INK, WHITE, mix, shade, tint
from common.shapes import capsule, circle, line, move, points, polar, rect, rounded, shape, union

from .materials import ENAMELS, save

LEAF = shape("M0 0Q-7.5 -9 0 -21Q7.5 -9 0 0Z")


def ribbon(name, color):
    canvas, trim = Canvas(), "#ffe98a" if name == "gold" else GOLD
    tail = shape("M52 20L4 22L18 43L4 66L66 64L66 40Z")
    with canvas.outlined():
        for side in (dict(), dict(x=280, flip=True)):
            with canvas.at(**side):
                canvas.part(tail, shade(color), 0,
                            details=[(line("M0 24L60 22", 4) | line("M0 64L70 62", 4), shade(trim))])
                canvas.part(shape("M40 52L66 52L66 64Z"), shade(shade(shade(color))), 0)
        canvas.part(
            shape("M36 8Q36 4 42 4L238 4Q244 4 244 8Q241 30 241 50Q241 54 236 54L44 54Q39 54 39 50Q39 30 36 8Z"),
            vertical(tint(color, 0.22), color, shade(color, 0.55)), 0, cast=3, details=[(rect(0, 0, 280,
                                                                                              8.5), tint(trim, 0.3)),
                                                                                        (rect(0, 49.5, 280, 9), trim)])
    canvas.fill(rect(37, 8.5, 206, 1.6), INK, 0.3)
    canvas.fill(rect(39, 48.5, 202, 1), INK, 0.3)
    save(canvas, f"ribbon_{name}", 280, 70, borders=(72, 0, 72, 0))


def laurel_branch(canvas, path, pairs, color=GOLD, size=1.0):
    """Leaves in pairs along a stem, which grows from the start of the path."""
    stem = LineString(points(path))
    canvas.part(line(path, 2.6 * size), shade(color), 0)
    for index in range(pairs, 0, -1):
        here, behind = (stem.interpolate(index / pairs - back, normalized=True) for back in (0, 0.02))
        heading = math.degrees(math.atan2(here.x - behind.x, behind.y - here.y))
        for turn in (0,) if index == pairs else (-42, 38):
            with canvas.at(here.x, here.y, heading + turn, size * (1.05 - 0.25 * index / pairs)):
                canvas.part(LEAF, tint(color, 0.15), 0, details=[(rect(0, -30, 10, 30), shade(color, 0.55))])


def laurel():
    canvas = Canvas()
    with canvas.outlined(1.8, 1):
        laurel_branch(canvas, "M64 66Q22 62 18 22", 6)
    canvas.save("Textures/UI/laurel")


def rays():
    canvas = Canvas()
    wedges = [shape([(0, 0), polar(128, angle - half), polar(128, angle + half)])
              for angle in range(0, 360, 20) for half in [6 if angle % 40 else 3.5]]
    canvas.fill(union(*wedges), radial((0, WHITE, 0.95), (0.45, WHITE, 0.5), (1, WHITE, 0)))
    canvas.glow(0, 0, 70, WHITE, 0.8)
    canvas.save("Textures/UI/rays", (-128, -128, 256, 256))


def spinner():
    canvas = Canvas()
    with canvas.outlined(1.8):
        for index in range(9):
            canvas.part(circle(*polar(22, index * 37), 2.4 + index * 0.5), mix("#c9782a", tint(GOLD, 0.5), index / 8),
                        1)
    canvas.save("Textures/UI/spinner", (-32, -32, 64, 64))


def hand():
    canvas, glove = Canvas(), "#fffaf0"
    with canvas.outlined(2.8, 1.4), canvas.at(angle=-22):
        for x, y, radius in ((33, 40, 5.6), (23, 35, 6), (12.5, 32, 6.2)):
            canvas.part(capsule((x, y), radius, (x - 1, y + 14), radius), glove, 2.2)
        palm = shape("M-6 40L12 42L38 46Q39 62 29 72L3 72Q-6 64 -6 56Z")
        canvas.part(union(capsule((0, 6), 6.3, (0.5, 44), 7), palm, capsule((-16, 42), 5.8, (2, 62), 8)), glove, 3,
                    lined=False)
        canvas.stroke("M6.8 30L7.4 40", 1.4)
        canvas.stroke("M-6.6 42L-5.5 50", 1.4)
        canvas.part(rect(-2, 69, 36, 13, 4), BLUE, 3, details=[(rect(-5, 69, 45, 4), GOLD)])
    canvas.save("Textures/UI/hand", pivot=(0, 0))


def arrow():
    canvas = Canvas()
    body = rounded(shape("M-13 -66L13 -66L13 -34L31 -34L0 1L-31 -34L-13 -34Z"), 3)
    canvas.fill(move(body, 2, 5).buffer(2.8), INK, 0.25)
    with canvas.outlined(2.8):
        canvas.part(body, GOLD, 4.5, 2.2)
    canvas.save("Textures/UI/arrow", pivot=(0, 0))


def build():
    for name in ("blue", "red", "gold", "green", "purple"):
        ribbon(name, ENAMELS[name])
    laurel()
    rays()
    spinner()
    hand()
    arrow()
