"""A flag for each language, as (shape, colour) layers on a 60 by 40 cloth centred on the origin."""

from common.canvas import Canvas
from common.paint import linear
from common.palette import INK, WHITE
from common.shapes import circle, grow, line, move, rect, rim, ring, rotate, shape, star, union

CLOTH = rect(-30, -20, 60, 40, 5)
RED, BLUE, YELLOW, BLACK = "#e02c34", "#2450a8", "#ffd630", "#26222a"


def _columns(*colors):
    return [(rect(-30 + index * 60 / len(colors), -20, 60, 40), color) for index, color in enumerate(colors)]


def _rows(*colors):
    return [(rect(-30, -20 + index * 40 / len(colors), 60, 40), color) for index, color in enumerate(colors)]


def _saltire(width):
    return line("M-30 -20L30 20", width) | line("M-30 20L30 -20", width)


def _cross(width):
    return line("M-30 0L30 0", width) | line("M0 -20L0 20", width)


def _star(x, y, radius, angle=0):
    return star(x, y, radius, radius * 0.39, 5, angle)


def _trigram(angle, broken):
    bars = [rect(14.5 + index * 2.8, -5, 1.9, 10) - (rect(0, -0.6, 30, 1.2) if gap else shape([]))
            for index, gap in enumerate(broken)]
    return rotate(union(*bars), angle)


_UPPER_SWIRL = rotate(((circle(0, 0, 10) & rect(-10, -10, 20, 10)) | circle(-5, 0, 5)) - circle(5, 0, 5), 34)
_TRIGRAMS = union(_trigram(214, (0, 0, 0)), _trigram(34, (1, 1, 1)), _trigram(-34, (1, 0, 1)), _trigram(146, (0, 1, 0)))
_SMALL_STARS = union(*(_star(x, y, 2.3, angle)
                       for x, y, angle in ((-9, -15, 20), (-5, -10.5, 45), (-5, -4.5, 0), (-9, 0, 20))))
_ARMS = shape("M-11 -6L-1 -6L-1 2Q-1 7 -6 7Q-11 7 -11 2Z")

FLAGS = {
    "en": [(CLOTH, BLUE), (_saltire(8), WHITE), (_saltire(2.8), RED), (_cross(13), WHITE), (_cross(7.5), RED)],
    "fr": _columns(BLUE, WHITE, RED),
    "ru": _rows(WHITE, BLUE, RED),
    "zh": [(CLOTH, RED), (_star(-19, -8, 7) | _SMALL_STARS, YELLOW)],
    "de": _rows(BLACK, RED, YELLOW),
    "it": _columns("#1c9a50", WHITE, RED),
    "tr": [(CLOTH, RED), (circle(-8, 0, 10.5) - circle(-5.2, 0, 8.4), WHITE), (_star(6, 0, 5.4, -90), WHITE)],
    "ja": [(CLOTH, WHITE), (circle(0, 0, 11.5), RED)],
    "id": _rows(RED, WHITE),
    "vi": [(CLOTH, RED), (_star(0, 0.8, 12.5), YELLOW)],
    "ko": [(CLOTH, WHITE), (circle(0, 0, 10), BLUE), (_UPPER_SWIRL, RED), (_TRIGRAMS, BLACK)],
    "pt": [(CLOTH, RED), (rect(-30, -20, 24, 40), "#167a3c"), (ring(-6, 0, 9, 2.8), YELLOW), (_ARMS, RED),
           (grow(_ARMS, -2), WHITE), (move(_star(0, 0, 2.4), -6, 0), BLUE)],
}


def build():
    folds = linear((0, WHITE, 0.2), (0.28, WHITE, 0), (0.3, INK, 0), (0.48, INK, 0.12), (0.64, INK, 0), (1, INK, 0.14),
                   end=(1, 0.4))
    for code, layers in FLAGS.items():
        canvas = Canvas()
        canvas.fill(grow(CLOTH, 2.2), INK)
        for area, color in layers:
            canvas.fill(area & CLOTH, color)
        canvas.fill(CLOTH, folds)
        canvas.fill(rim(CLOTH, 0.8, 1.4), WHITE, 0.35)
        canvas.save(f"Textures/Multilingual/{code}_flag", (-33, -23, 66, 46))
