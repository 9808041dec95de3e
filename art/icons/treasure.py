"""Currencies, gifts and the packs of the shops, each pack visibly richer than the one before."""

import random

from common.palette import BLUE, GOLD, IRON, LEATHER, NAVY, SILVER, TIMBER, shade, tint
from common.shapes import circle, ellipse, line, mirrored, rect, rounded, shape, star
from interface.ornaments import laurel_branch

from . import motifs
from .motifs import twinkle
from .sheet import Sheet

sheet = Sheet()
icon, build = sheet.icon, sheet.build

PACK = 128
PINK = "#f0568a"
ROYAL = "#7a40c8"


def _coin(canvas, x, y, size=1.0, angle=0):
    with canvas.at(x, y, angle, size):
        motifs.coin(canvas, 13)


def _gem(canvas, x, y, size=1.0, angle=0):
    with canvas.at(x, y, angle, size):
        motifs.gem(canvas)


def _heap(canvas, piece, rows, y, size):
    """A mound of pieces, with `rows` of them from its top down to the line y."""
    chance = random.Random(sum(rows))
    for index, count in enumerate(rows):
        for column in chance.sample(range(count), count):
            height = (len(rows) - 1 - index) * 13 + chance.uniform(-2, 2)
            piece(canvas, (column - (count - 1) / 2) * 20 * size, y - height * size, size, chance.uniform(-30, 30))


def _stacks(canvas, *stacks):
    for x, y, count in stacks:
        with canvas.at(x, y):
            motifs.coin_stack(canvas, count)


def _twinkles(canvas, *places):
    for x, y, radius in places:
        twinkle(canvas, x, y, radius)


@icon()
def coin(canvas):
    motifs.coin(canvas, 27)


@icon()
def gem(canvas):
    _gem(canvas, 0, 0, 1.8)
    twinkle(canvas, -12, -13, 7)


@icon()
def gold(canvas):
    for x, y in ((0, -11), (-13, 9), (13, 10)):
        with canvas.at(x, y, x * 2, 1.12):
            motifs.nugget(canvas)
    twinkle(canvas, -6, -16, 7)


def _gift_box(canvas, color):
    canvas.part(rect(-21, -5, 42, 32, 3), color, 4, details=[(rect(-5, -9, 10, 40), GOLD)])


def _gift_lid(canvas, color):
    for flip in (False, True):
        with canvas.at(flip=flip):
            canvas.part(shape("M0 -15C6 -34 24 -30 17 -18Q12 -13 0 -15Z"), GOLD, 2,
                        details=[(ellipse(10, -20, 5, 2, -30), motifs.DEEP_GOLD)])
    canvas.part(rect(-25, -15, 50, 13, 3), tint(color, 0.2), 2, 1, details=[(rect(-5, -19, 10, 40), GOLD)], cast=3)
    canvas.part(circle(0, -17, 4.2), GOLD, 1.2)


@icon()
def gift(canvas, color=PINK):
    _gift_box(canvas, color)
    _gift_lid(canvas, color)


@icon()
def gift_open(canvas):
    _coin(canvas, -10, -8, 0.75)
    _gem(canvas, 8, -8, 0.75, 15)
    _gift_box(canvas, PINK)
    with canvas.at(8, -16, 22, 0.85):
        _gift_lid(canvas, PINK)


icon()(motifs.chest)


def _full_chest(canvas, piece, wood=TIMBER, metal=GOLD):
    motifs.open_chest(canvas, lambda inside: _heap(inside, piece, (2, 3, 4, 5), -3, 0.47), wood, metal)


def _cart(canvas, piece):
    _heap(canvas, piece, (1, 3, 4, 5, 6), -6, 0.8)
    bands = mirrored(line("M43 -4L35 36", 9)) | rect(-50, 28, 100, 8)
    canvas.part(shape("M-50 -2L50 -2L41 35L-41 35Z"), TIMBER, 4,
                details=[(rect(-50, 11, 100, 1.3) | rect(-50, 20, 100, 1.3), shade(TIMBER)), (bands, "#7c8094")])
    canvas.part(rect(-54, -6, 108, 10, 4), "#9ca2b8", 2.5, 1.3, cast=3)
    canvas.part(star(0, 17, 11, 6, 8), GOLD, 1.5)
    for x in (-27, 27):
        canvas.part(circle(x, 40, 13), IRON, 2, details=[(circle(x, 40, 9), LEATHER), (circle(x, 40, 4), GOLD)])


@icon(size=PACK)
def coins_1(canvas):
    _stacks(canvas, (-8, 12, 4))
    _coin(canvas, 14, 10, 1.25)
    _twinkles(canvas, (-18, -14, 7))


@icon(size=PACK)
def coins_2(canvas):
    _stacks(canvas, (2, 4, 7), (-25, 18, 5), (26, 20, 3))
    _coin(canvas, 2, 20, 1.3)
    _twinkles(canvas, (-8, -42, 8), (34, 2, 6))


@icon(size=PACK)
def coins_3(canvas):
    with canvas.at(0, -4, scale=1.75):
        motifs.sack(canvas)
    _coin(canvas, 0, 10, 1.35)
    _stacks(canvas, (-36, 42, 3), (36, 44, 2))
    _twinkles(canvas, (-44, 22, 8))


@icon(size=PACK)
def coins_4(canvas):
    with canvas.at(0, 0, scale=1.7):
        _full_chest(canvas, _coin)
    _stacks(canvas, (-40, 42, 3))
    _coin(canvas, 42, 36)
    _twinkles(canvas, (-20, -30, 10), (28, -18, 7))


@icon(size=PACK)
def coins_5(canvas):
    _cart(canvas, _coin)
    _stacks(canvas, (-48, 50, 4), (48, 50, 2))
    _twinkles(canvas, (-10, -50, 11), (32, -26, 8), (-40, -18, 7))


@icon(size=PACK)
def gems_1(canvas):
    _gem(canvas, -13, -2, 1.5, -18)
    _gem(canvas, 14, 6, 1.25, 16)
    _twinkles(canvas, (-24, -12, 7))


@icon(size=PACK)
def gems_2(canvas):
    for x, y, size, angle in ((0, -16, 1.7, 0), (-25, 6, 1.25, -28), (25, 6, 1.25, 28), (-11, 22, 1.05, -8),
                              (13, 23, 0.95, 14)):
        _gem(canvas, x, y, size, angle)
    _twinkles(canvas, (-12, -30, 9), (34, 0, 6))


@icon(size=PACK)
def gems_3(canvas):
    canvas.part(ellipse(0, -24, 32, 10), shade(shade(BLUE)), 0)
    _heap(canvas, _gem, (2, 3), -25, 0.95)
    canvas.part(shape("M-26 -10L26 -10C56 10 52 44 0 44C-52 44 -56 10 -26 -10Z"), BLUE, 7, 2,
                details=[(star(0, 19, 15, 8, 8), GOLD)])
    canvas.part(shape("M-36 -25Q0 -12 36 -25L26 -7Q0 0 -26 -7Z"), tint(BLUE, 0.2), 3, cast=3)
    canvas.part(line("M-26 -7Q0 1 26 -7", 5), GOLD, 1.4)
    _gem(canvas, -36, 38, 0.95, -20)
    _gem(canvas, 38, 38, 0.8, 20)
    _twinkles(canvas, (-16, -44, 9))


@icon(size=PACK)
def gems_4(canvas):
    with canvas.at(0, 0, scale=1.7):
        _full_chest(canvas, _gem, NAVY, SILVER)
    _gem(canvas, -43, 35, 1, -20)
    _gem(canvas, 44, 37, 0.85, 20)
    _twinkles(canvas, (-20, -30, 10), (28, -18, 7))


@icon(size=PACK)
def gems_5(canvas):
    _cart(canvas, _gem)
    _gem(canvas, 0, -46, 1.5)
    _gem(canvas, -50, 44, 0.95, -20)
    _gem(canvas, 50, 44, 0.9, 20)
    _twinkles(canvas, (-13, -56, 11), (32, -26, 8), (-40, -18, 7))


def _armoury(canvas, spear_head):
    with canvas.at(-14, -17, -20, 0.62):
        motifs.sword(canvas)
    with canvas.at(15, -15, 18, 0.62):
        motifs.spear(canvas, spear_head)
    with canvas.at(0, -12, scale=0.5):
        motifs.potion(canvas)


@icon(size=PACK)
def bundle_1(canvas):
    with canvas.at(scale=1.7):
        motifs.open_chest(canvas, lambda inside: _armoury(inside, SILVER))
    with canvas.at(-40, 28):
        motifs.round_shield(canvas, 19)
    _stacks(canvas, (42, 42, 3))


@icon(size=PACK)
def bundle_2(canvas):
    for flip in (False, True):
        with canvas.at(flip=flip), canvas.at(-38, 2, 10, 1.1):
            motifs.wing(canvas)
    with canvas.at(scale=1.7):
        motifs.open_chest(canvas, lambda inside: _armoury(inside, GOLD), ROYAL)
    _heap(canvas, _gem, (5,), 42, 0.95)
    _twinkles(canvas, (34, -52, 10), (-30, 36, 7))


@icon(size=PACK)
def starter_pack(canvas):
    with canvas.at(-27, -14, -28, 1.3):
        motifs.sword(canvas)
    with canvas.at(28, -10, 26, 1.25):
        motifs.spear(canvas, GOLD)
    with canvas.at(0, 2, scale=1.55):
        gift(canvas, BLUE)
    with canvas.at(-37, 30, -12, 0.72):
        motifs.potion(canvas)
    _gem(canvas, 36, 36, 1.1, 15)


@icon(size=PACK)
def vip(canvas):
    for flip in (False, True):
        with canvas.at(flip=flip):
            laurel_branch(canvas, "M4 52Q52 46 50 -6", 6, GOLD, 0.95)
    with canvas.at(0, 12, scale=1.4):
        motifs.heater_shield(canvas, ROYAL, GOLD)
    canvas.part(rounded(star(0, 13, 20, 10, 5), 1.3), GOLD, 2.5, 1.2)
    with canvas.at(0, -36, scale=1.05):
        motifs.crown(canvas)
