"""Parts that several helmets share, in the head's coordinates."""

from common.palette import GOLD, GREEN, LINEN, WHITE, shade
from common.shapes import circle, ellipse, line, rect, shape, union

from .bodies import jewel, rivets
from .livery import BONE, GILDED, PLATE
from .skeleton import PLUME_ROOT

DOME = shape("M-20 -3C-23 -34 22 -35 21 -10Q4 -14 -8 -8Z")
BRIM = "M-19 -6Q0 -16 20.5 -11.5"


def on_head(canvas):
    """Lets a plume, which turns about its root, be drawn where it sits on the head."""
    return canvas.at(-PLUME_ROOT[0], -PLUME_ROOT[1])


def horn(canvas, x, y, size, color=BONE, flip=False, angle=0):
    with canvas.at(x, y, angle, size, flip):
        rings = line("M5 -9L7 7", 1) | line("M10 -11L15 1", 0.9)
        canvas.part(shape("M0 5C14 6 21 -6 14 -22C12 -11 8 -7 -1 -6Z"), color, 2, details=[(rings, shade(color))])


def ram_horn(canvas, x, y, size, color):
    with canvas.at(x, y, scale=size):
        coil = shape("M6 -6C0 -18 -19 -13 -18 2C-17 14 -3 17 4 8C-3 11 -9 7 -8 1C-7 -4 -2 -4 2 1Z")
        ridges = union(*(line([(-3, 2), end], 0.9) for end in ((-4, -16), (-15, -11), (-20, 1), (-14, 13))))
        canvas.part(coil, color, 2, details=[(ridges, shade(color))], cast=2)


def wing(canvas, x, y, size, color=WHITE, angle=0):
    with canvas.at(x, y, angle, size):
        feathers = shape("M3 3C5 -8 -6 -14 -17 -24Q-18 -17 -13 -13Q-17 -14 -20 -15"
                         "Q-19 -8 -12 -6Q-15 -6 -17 -5Q-11 5 3 3Z")
        quills = line("M-13 -13L-4 -5", 0.8) | line("M-12 -6L-4 -1", 0.8)
        canvas.part(feathers, color, 1.6, details=[(quills, shade(color))])


def feather(canvas, x, y, angle, length, color, tip=LINEN):
    with canvas.at(x, y, angle, length / 30):
        canvas.part(shape("M-2.5 0Q-8 -20 0 -30Q8 -20 2.5 0Z"), color, 2,
                    details=[(rect(-9, -32, 18, 10), tip), (line("M0 0L0 -19", 0.8), shade(color))])


def wreath(canvas, colors=(GREEN, GOLD)):
    for index, (x, y) in enumerate(((-16, -9), (-10, -13), (-3.5, -16), (3, -17.5), (9.5, -17.5), (15.5, -16))):
        canvas.part(ellipse(x, y, 5, 2.5, -58 + index * 11), colors[index % 2], 1)


def dome(canvas, livery, cheek=True):
    """A helmet's bowl with its neck guard, cheek piece and brow band."""
    metal, plated = livery.armour, livery.tier >= PLATE
    canvas.part(shape("M-19 -8L-24 12Q-17 16 -12 11L-9 -8Z"), metal, 2)
    seams = [] if plated else [(line("M1 -30Q7 -20 7 -10", 0.9) | line("M-6 -30Q-12 -20 -11 -6", 0.9),
                                shade(shade(metal)))]
    canvas.part(DOME, metal, 4, 1.6 if plated else 0, seams)
    if plated and cheek:
        canvas.part(shape("M-15 -6L-5 -8Q-7 4 -2 14Q-13 16 -15 4Z"), metal, 2, 1)
        canvas.fill(circle(-9.5, 3, 1.2), livery.trim)
    band = livery.cloth if livery.tier != PLATE else livery.trim
    canvas.part(line(BRIM, 4.6), band, 1.2)
    rivets(canvas, band, (-13, -8.8), (-4, -11.6), (16, -12.5))
    if plated:
        jewel(canvas, 8.5, -14, 6.5, livery.gem if livery.tier == GILDED else livery.cloth)


def ribbons(canvas, color):
    """The loose ends of a headband: a plume."""
    canvas.part(shape("M-17 -8Q-28 -14 -36 -6Q-28 -2 -20 -6Q-30 0 -29 9Q-20 5 -16 -5Z"), color, 1.5)


def horsetail(canvas, color, tip=None):
    """A plume that falls down the neck."""
    hair = shape("M-8 -26C-28 -32 -36 -12 -34 2Q-34 10 -38 16Q-31 16 -28 10Q-27 16 -24 19Q-18 4 -17 -10Z")
    strands = line("M-20 -22Q-30 -12 -28 6", 0.9)
    canvas.part(hair, color, 3, details=[*([(rect(-44, 7, 30, 16), tip)] if tip else []), (strands, shade(color))])
