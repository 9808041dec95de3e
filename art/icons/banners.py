"""The house banners that stand in for an advertisement: three made-up games."""

from common.canvas import Canvas
from common.lettering import lettering
from common.paint import vertical
from common.palette import CREAM, GREEN, INK, LEATHER, LINEN, TIMBER, WHITE, shade, tint
from common.shapes import circle, ellipse, grow, line, move, polar, rect, rounded, shape, union
from interface.materials import enamel

from . import motifs

AREA = rect(0, 0, 384, 60)


def _apple(canvas):
    canvas.part(line("M0 -10Q0 -18 4 -22", 3), LEATHER, 0)
    canvas.part(ellipse(11, -18, 8, 4, -20), GREEN, 1.5)
    canvas.part(ellipse(-6, 4, 14, 17, -10) | ellipse(6, 4, 14, 17, 10), motifs.CRIMSON, 3.5, 1.6)


def _boat(canvas):
    canvas.part(rect(-1.5, -24, 3, 36), LEATHER, 0)
    canvas.part(shape("M3 -22Q22 -10 20 5L3 5Z") | shape("M-3 -16L-3 5L-18 5Z"), LINEN, 2)
    canvas.part(shape("M-24 9L25 9Q20 22 10 22L-12 22Q-20 20 -24 9Z"), TIMBER, 2.5)


def _vase(canvas):
    canvas.part(shape("M-10 -22L10 -22L6 -14C26 -8 18 14 8 22L-8 22C-18 14 -26 -8 -6 -14Z"), "#e0884c", 4, 1.4,
                details=[(rect(-25, -4, 50, 8), "#2c8c98")])


BANNERS = {
    "orchard": ("Orchard Tales", "#58ac48", _apple),
    "tides": ("Seven Tides", "#2f97d4", _boat),
    "kiln": ("Kiln Keeper", "#b8503c", _vase),
}


def build():
    for code, (title, color, draw) in BANNERS.items():
        canvas = Canvas()
        canvas.fill(AREA, vertical(tint(color, 0.2), shade(color)))
        rays = union(*(shape([(40, 30), polar(400, a, 40, 30), polar(400, a + 10, 40, 30)]) for a in range(0, 360, 20)))
        canvas.fill(rays & AREA, WHITE, 0.1)
        with canvas.outlined(2.2), canvas.at(40, 30):
            draw(canvas)
        words = lettering(title, 190, 29, 23)
        canvas.fill(grow(words | move(words, 0, 2), 2.6), INK)
        canvas.fill(words, CREAM)
        enamel(canvas, circle(346, 30, 20), "#ffb82e", 3)
        with canvas.outlined(1.8):
            canvas.part(rounded(shape("M340 17L359 29L340 41Z"), 1.6), WHITE, 0)
        canvas.fill(AREA - grow(AREA, -2), INK)
        canvas.save(f"Textures/ADS/Banner_{code}", (0, 0, 384, 60))
