"""The game's name, in letters cut for it, over a sword and the rising sun."""

from common.canvas import Canvas
from common.paint import linear, vertical
from common.palette import BLUE, BRONZE, CREAM, GOLD, INK, LEATHER, MAGIC, NAVY, SILVER, WHITE, shade, tint
from common.shapes import (circle, ellipse, grow, line, mirrored, move, rect, rim, rotate, rounded, scale, shape,
                           star, union)

from .ornaments import laurel_branch

# Each letter stands on y = 0, is 60 high and is centred on x = 0.
LETTERS = {
    "T": mirrored(shape("M0 -60L27 -60L27 -40L22 -45L9 -46L9 -7L15 0L0 0Z")),
    "O": ellipse(0, -30, 28, 31.5) - ellipse(0, -30, 10.5, 17),
    "L": shape("M-23 -60L4 -60L-1 -53L-1 -14L14 -15L21 -22L20 0L-23 0L-18 -7L-18 -53Z"),
    "V": shape("M-31 -60L-5 -60L-8 -53L1 -22L10 -53L7 -60L31 -60L25 -53L7 0L-7 0L-26 -53Z"),
    "A": mirrored(shape("M0 -60L8 -60L26 -7L31 0L7 0L9 -6L7 -12L0 -12L0 -24L4.5 -24L0 -39Z")),
    "N": shape("M-29 -60L-9 -60L10 -29L10 -53L6 -60L29 -60L25 -53L25 0L10 0L-10 -32L-10 -7L-6 0L-29 0L-25 -7L-25 -53Z"),
    "E": shape("M-23 -60L20 -60L20 -42L15 -47L-1 -47L-1 -37L13 -37L13 -24L-1 -24L-1 -13L15 -14L21 -20L20 0L-23 0"
               "L-18 -7L-18 -53Z"),
}
POSITIONS = (-164, -106, -53, -9, 42, 106, 162)


def _word():
    letters = []
    for letter, x in zip("TOLVANE", POSITIONS):
        size = 1.22 if letter == "T" else 1.06
        letters.append(move(rotate(scale(rounded(LETTERS[letter], 0.8), 1, size), x / 30), x, 24 + x * x / 3400))
    return union(*letters)


def _sword(canvas):
    canvas.part(shape("M-120 -11L170 -11L204 0L170 11L-120 11Z"), SILVER, 0, details=[(rect(-130, 0, 340,
                                                                                            12), "#a4b2c8")])
    canvas.part(rect(-172, -6.5, 48, 13, 3), LEATHER, 3,
                details=[(line([(x, -8), (x - 4, 8)], 1.5), INK) for x in (-160, -150, -140)])
    canvas.part(shape("M-132 -16Q-130 -25 -116 -27Q-123 0 -116 27Q-130 25 -132 16Z"), GOLD, 2.5, 1.4)
    canvas.part(circle(-178, 0, 11), GOLD, 2.5, 1.4, details=[(circle(-178, 0, 5), MAGIC)])


def build():
    canvas, word = Canvas(), _word()
    with canvas.outlined(3.5, 1.8):
        canvas.part(star(0, -46, 72, 50, 14) & rect(-90, -130, 180, 100), GOLD, 3.5, 1.6)
        canvas.part(circle(0, -46, 44), BRONZE, 3, details=[(circle(0, -46, 38), tint(GOLD, 0.35))])
        canvas.part(star(0, -70, 13, 7, 4), MAGIC, 2.5, 1.2)
        for flip in (False, True):
            with canvas.at(flip=flip):
                laurel_branch(canvas, "M52 -52Q104 -58 142 -68", 5, "#7ec850", 1.15)
                canvas.part(shape("M180 -24L252 -8L230 17L246 48L172 42Z"), NAVY, 3,
                            details=[(line("M170 -26L254 -7", 8) | line("M170 42L250 48", 8), shade(GOLD))])
        with canvas.at(0, 57, scale=0.86):
            _sword(canvas)
        canvas.part(shape("M-208 -44Q0 -76 208 -44L200 48Q0 26 -200 48Z"), vertical(tint(BLUE, 0.15), BLUE, NAVY), 0,
                    cast=5, details=[(line("M-210 -43Q0 -75 210 -43", 9) | line("M-202 47Q0 25 202 47", 9), GOLD)])
    canvas.fill(grow(word | move(word, 0, 5), 4.2), INK)
    canvas.fill(move(word, 0, 4.5) | move(word, 0, 2), "#b8601c")
    canvas.fill(word, linear((0, CREAM), (0.42, "#ffe27a"), (0.6, "#ffc21f"), (1, "#f59a1c")))
    canvas.fill(rim(word, 1.2, 1.8), WHITE, 0.85)
    canvas.fill(rim(word, -1.6, -1.6), "#d9781c", 0.7)
    for x, y, radius in ((-186, -40, 13), (128, -30, 9)):
        canvas.fill(star(x, y, radius, radius * 0.2, 4), WHITE)
    canvas.save("Textures/UI/logo")
