"""Signs for buttons, tabs and the HUD."""

from common.lettering import lettering
from common.palette import BLUE, BRONZE, GOLD, GREEN, LEATHER, LINEN, NAVY, STEEL, TIMBER, WHITE, shade, tint
from common.shapes import (arc, circle, ellipse, line, mirrored, move, polar, rect, ring, rotate, rounded, scale, shape,
                           star, taper, union)

from . import motifs
from .motifs import CRIMSON
from .sheet import Sheet

sheet = Sheet()
icon, build = sheet.icon, sheet.build

CHALK = "#fffaf0"
STAR = rounded(star(0, 0, 31, 15.5, 5), 2.2)
NOTES = union(ellipse(-14, 17, 9.5, 7.5, -20), ellipse(14, 12, 9.5, 7.5, -20),
              shape("M-10 16L-10 -19L23.5 -26L23.5 11L18 11L18 -13L-4.5 -8.5L-4.5 16Z"))
SPEAKER = rounded(shape("M-27 -10L-15 -10L2 -25L2 25L-15 10L-27 10Z"), 2)
SOUND_WAVES = line(arc(0, 0, 14, 50, 130), 5) | line(arc(0, 0, 25, 45, 135), 5)
ARROW_LEFT = rounded(shape("M-27 0L-1 -25L-1 -10L25 -10L25 10L-1 10L-1 25Z"), 2)

# Plain signs that stand on coloured buttons.
GLYPHS = {
    "pause":
    mirrored(rect(5, -22, 14, 44, 4)),
    "play":
    rounded(shape("M-17 -27L28 0L-17 27Z"), 4),
    "close":
    line("M-17 -17L17 17", 13) | line("M17 -17L-17 17", 13),
    "check":
    line("M-20 2L-7 16L20 -16", 13),
    "plus":
    rect(-7.5, -24, 15, 48, 4) | rect(-24, -7.5, 48, 15, 4),
    "minus":
    rect(-24, -7.5, 48, 15, 4),
    "back":
    ARROW_LEFT,
    "next":
    scale(ARROW_LEFT, -1, 1),
    "info":
    circle(0, -20, 7) | rounded(shape("M-11 -8L6.5 -8L6.5 18L12 18L12 26L-12 26L-12 18L-6.5 18L-6.5 0L-11 0Z"), 1.5),
    "settings":
    rounded(union(circle(0, 0, 20), *(rotate(rect(-6, -27, 12, 54), a)
                                      for a in (0, 45, 90, 135))), 2) - circle(0, 0, 9),
    "home":
    rounded(shape("M0 -27L30 1L20 1L20 25L6 25L6 8L-6 8L-6 25L-20 25L-20 1L-30 1Z"), 1.8),
    "restart":
    line(arc(0, 2, 19, 105, 390), 10) | rounded(shape("M19 -29L27 -2L-1 -5Z"), 1.2),
    "restore":
    union(rounded(shape("M-6 -27L6 -27L6 -8L17 -8L0 12L-17 -8L-6 -8Z"), 1.2), line("M-22 8L-22 22L22 22L22 8", 8)),
    "quit":
    line(arc(0, 3, 20, 42, 318), 9) | line("M0 -23L0 0", 9),
    "retreat":
    rounded(shape("M-29 -6L-4 -28L-4 -15C35 -17 37 24 2 28C19 16 14 3 -4 3L-4 16Z"), 0.8),
}


def _glyph(outline):
    return lambda canvas: canvas.part(outline, CHALK, 2.6)


def _switched_off(outline):
    def draw(canvas):
        canvas.part(outline, "#c9bcb0", 2.6)
        canvas.part(line("M-22 -22L22 22", 7.5), CRIMSON, 1.8)
    return draw


for glyph_name, glyph_outline in GLYPHS.items():
    icon(glyph_name)(_glyph(glyph_outline))
for setting, sign in (("NewMusic", NOTES), ("NewSound", SPEAKER | SOUND_WAVES)):
    icon(f"{setting}1", folder="Dialog")(_glyph(sign))
    icon(f"{setting}0", folder="Dialog")(_switched_off(sign))

icon("attack")(motifs.crossed_swords)
icon("defend")(motifs.round_shield)
icon("boost")(motifs.lightning)
icon("population")(motifs.helmet)
icon("user")(motifs.recruit)
for motif in (motifs.hourglass, motifs.crown):
    icon()(motif)


def _faceted_star(canvas, color):
    facets = union(*(shape([(0, 0), polar(33, angle), polar(17, angle + 36)]) for angle in range(0, 360, 72)))
    canvas.part(STAR, tint(color, 0.2), 0, 1.4, details=[(facets, shade(color, 0.45))])


@icon("star")
def full_star(canvas):
    _faceted_star(canvas, GOLD)


@icon()
def star_empty(canvas):
    canvas.part(STAR, "#5a3a2c", 0, details=[(move(STAR, 1, 3.5), "#82604c")])


@icon()
def clock(canvas):
    canvas.part(rect(-6, -31, 12, 9, 2.5), BRONZE, 1.5)
    canvas.part(circle(0, 1, 25), GOLD, 2.5, 1.3)
    canvas.part(circle(0, 1, 18.5), CHALK, 0, details=[(shape([(0, 1), *arc(0, 1, 20, 0, 120)]), "#bfe2fb")])
    canvas.fill(union(*(circle(*polar(14.5, angle, 0, 1), 1.3) for angle in range(0, 360, 90))), LEATHER)
    canvas.stroke("M0 -10L0 1L8 6", 3.2)


@icon()
def lock(canvas):
    canvas.part(line([(-12, 0), *arc(0, -13, 12, 270, 450), (12, 0)], 7), STEEL, 1.8, 1)
    canvas.part(rect(-21, -5, 42, 33, 7), GOLD, 3.5, 1.5, cast=2)
    canvas.fill(circle(0, 8, 4.6) | shape("M-1.6 8L1.6 8L3.4 20L-3.4 20Z"))


@icon()
def alert(canvas):
    canvas.part(rounded(shape("M0 -33L33 25L-33 25Z"), 5), GOLD, 3, 1.4)
    canvas.fill(taper("M0 -10L0 6", 7, 4) | circle(0, 15.5, 3.4))


@icon()
def reinforce(canvas):
    horn = taper("M-26 -12C-24 22 6 20 17 -6", 5, 9, 15, 22)
    canvas.part(line("M-18 8Q-2 36 12 8", 3), BLUE, 0)
    canvas.part(horn, LINEN, 3, 1.2, details=[(line("M-28 10L-10 -2", 4) | line("M0 -2L16 18", 5), GOLD)])
    canvas.part(circle(-26, -13, 4.2), GOLD, 1.2)
    canvas.part(ellipse(19, -11, 15, 8.5, 28), GOLD, 1.5, 1, details=[(ellipse(19.5, -12, 10.5, 4.8, 28), "#6a3818")])


@icon()
def shop(canvas):
    canvas.part(rect(-22, -8, 44, 30), "#5c3a2c", 0, details=[(mirrored(rect(17, -8, 5, 30)), TIMBER)])
    for x in (-7, 7):
        with canvas.at(x, 10):
            motifs.coin(canvas, 7.5)
    canvas.part(rect(-25, 13, 50, 14, 2), TIMBER, 2.5, details=[(rect(-26, 13, 52, 4), tint(TIMBER, 0.35))])
    stripes = [shape([(x * 0.74, -26), ((x + 11.6) * 0.74, -26), (x + 11.6, -8), (x, -8)]) | circle(x + 5.8, -7, 5.8)
               for x in (-29, -17.4, -5.8, 5.8, 17.4)]
    canvas.part(union(*stripes).buffer(0.05), CRIMSON, 2, details=[(stripes[1] | stripes[3], CHALK)], cast=3)


@icon()
def upgrade(canvas):
    canvas.part(shape("M-31 -1L25 -1L25 8Q12 10 11 17L20 27L-16 27L-7 17Q-8 11 -15 10Q-27 8 -31 -1Z"), "#b4bacb", 3,
                1.4)
    with canvas.at(2, -16, scale=1.25):
        motifs.up_arrow(canvas)


@icon()
def battle(canvas):
    with canvas.at(scale=1.1):
        motifs.crossed_swords(canvas)
    with canvas.at(0, 2):
        motifs.round_shield(canvas, 15)


def _globe(canvas):
    land = shape("M-22 -16L-4 -21L1 -10L-9 -2L-5 8L-11 20L-16 6L-25 -2Z") | shape(
        "M8 -4L14 -16L26 -8L26 10L13 21L10 9L4 4Z")
    canvas.part(circle(0, 0, 25), "#62bcf4", 3.5, 1.4, details=[(rounded(land.buffer(1.5), 2), GREEN)])


@icon()
def duel(canvas):
    for flip, color in ((False, "#f0602c"), (True, BLUE)):
        with canvas.at(flip=flip), canvas.at(angle=30):
            canvas.part(shape("M0 -28L22 -26L16 -17L22 -7L0 -7Z"), color, 2.5)
            canvas.part(rect(-2, -30, 4, 58, 2), TIMBER, 1.2)
            canvas.part(circle(0, -31, 3.4), GOLD, 1)
    with canvas.at(0, 8, scale=0.7):
        _globe(canvas)


@icon()
def language(canvas):
    _globe(canvas)


@icon()
def video(canvas):
    sprockets = union(*(rect(x, y, 5, 5, 1.2) for x in (-24, 19) for y in (-16.5, -7.2, 2.2, 11.5)))
    canvas.part(rect(-28, -21, 56, 42, 6), NAVY, 2, details=[(sprockets, CHALK), (rect(-15.5, -17, 31, 34,
                                                                                       3), "#4aa4f4")])
    canvas.part(rounded(shape("M-7 -12L12 0L-7 12Z"), 1.6), CHALK, 1.5)


@icon()
def no_ads(canvas):
    canvas.part(circle(0, 0, 26), CHALK, 2)
    canvas.fill(lettering("AD", 0, 0, 18), NAVY)
    canvas.part(ring(0, 0, 25, 6.5) | line("M-17 -17L17 17", 4), CRIMSON, 1.4, lined=False)


@icon()
def mail(canvas):
    canvas.part(rect(-28, -19, 56, 39, 4), LINEN, 2.5, details=[(line("M-27 19L0 -3L27 19", 1.3), shade(LINEN))])
    canvas.part(rounded(shape("M-29 -19L29 -19L0 7Z"), 2), CHALK, 0, cast=2)
    canvas.part(circle(0, 4, 6.5), CRIMSON, 1.6)


@icon()
def rate(canvas):
    for x, y, size in ((-19, 8, 0.5), (19, 8, 0.5), (0, -3, 0.75)):
        with canvas.at(x, y, x, size):
            _faceted_star(canvas, GOLD)


@icon()
def trophy(canvas):
    canvas.part(mirrored(line("M14 -19Q30 -22 26 -9Q23 0 11 2", 4)), BRONZE, 1)
    canvas.part(mirrored(shape("M0 -25L18 -25Q19 4 4 8L4 14L11 20L0 20Z")), GOLD, 3.5, 1.5)
    canvas.part(rect(-15, 19, 30, 9, 2), LEATHER, 2)
    canvas.fill(star(0, -10, 8.5, 4, 5), motifs.DEEP_GOLD)


@icon()
def signal(canvas):
    for index in range(4):
        height = 14 + index * 11
        canvas.part(rect(-27 + index * 14, 24 - height, 11.5, height, 2.5), WHITE, 2)
