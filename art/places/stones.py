"""Rocks, crystals and bones. Each lies on the origin."""

from common.palette import WHITE, mix, tint
from common.shapes import circle, ellipse, move, rounded, shape, taper, union

from .brush import dim, shadow, solid


def boulder(canvas, color, cap=None):
    body = rounded(shape("M-42 0L-36 -34L-10 -56L24 -50L44 -24L48 0L8 14Z"), 5)
    top = shape("M-38 -34L-10 -58L26 -52L32 -38L6 -26Z")
    canvas.fill(body, color)
    canvas.fill(body & shape("M6 -26L34 -40L52 -24L52 2L8 16Z"), dim(color, 0.36))
    canvas.fill(body & top, tint(color, 0.38))
    canvas.fill(taper("M-20 -28L-16 -14L-22 -2", 3, 2, 0), dim(color, 0.25))
    if cap:
        canvas.fill(rounded(union(top, ellipse(-22, -32, 13, 9), ellipse(12, -31, 14, 10)) & body.buffer(3), 4), cap)


def rocks(canvas, color, cap=None):
    shadow(canvas, 130)
    for x, y, size in ((0, -4, 1), (46, 8, 0.5), (-40, 10, 0.36)):
        with canvas.at(x, y, scale=size):
            boulder(canvas, color, cap)


def awash(canvas, color, foam, cap=None):
    """Rocks that stand in a stream."""
    canvas.fill(ellipse(6, 4, 92, 30) - ellipse(6, 3, 86, 26), foam, 0.45)
    canvas.fill(ellipse(0, 2, 60, 20) | ellipse(46, 10, 34, 12), foam, 0.85)
    for x, y, size in ((0, -2, 0.95), (46, 8, 0.45)):
        with canvas.at(x, y, scale=size):
            boulder(canvas, color, cap)


def crystals(canvas, color):
    canvas.glow(0, -30, 100, color, 0.45, 80)
    shadow(canvas, 90)
    for x, angle, size in ((20, 24, 0.75), (-2, -4, 1.15), (-22, -32, 0.7), (10, 50, 0.42)):
        with canvas.at(x, 2, angle, size):
            canvas.fill(shape("M-11 0L-16 -62L0 -88L16 -62L11 0Z"), color)
            canvas.fill(shape("M4 0L5 -58L0 -88L16 -62L11 0Z"), dim(color, 0.35))
            canvas.fill(shape("M-16 -62L0 -88L5 -58Z") | taper("M-9 -52L-6 -14", 4, 0), mix(color, WHITE, 0.65))


def spire(canvas, color, veins=None):
    """A tall needle of rock."""
    shadow(canvas, 140)
    for x, y, size in ((34, -6, 0.62), (-4, 0, 1), (-42, 8, 0.4)):
        with canvas.at(x, y, scale=size):
            body = rounded(shape("M-44 0L-32 -90L-22 -104L-14 -196L6 -222L22 -150L32 -132L46 0L4 14Z"), 3)
            canvas.fill(body, color)
            canvas.fill(body & shape("M6 -224L0 -140L12 -96L4 16L60 16L60 -224Z"), dim(color, 0.42))
            canvas.fill(body - move(body, 7, 4), tint(color, 0.22))
            if veins:
                canvas.fill(taper("M4 10L10 -36L2 -58L12 -96L3 -130", 7, 4, 0), veins)


def ribs(canvas):
    """What is left of some great beast."""
    bone = "#f8eed8"
    shadow(canvas, 190)
    for index in range(4):
        x, y, height = 62 - index * 32, -30 + index * 13, 66 + index * 10
        solid(canvas, taper(f"M{x - 26} {y - 12}Q{x - 44} {y - height} {x - 8} {y - height - 8}", 11, 8, 3),
              dim(bone, 0.16), 3)
        solid(canvas, taper(f"M{x + 14} {y + 6}Q{x + 36} {y - height + 10} {x + 4} {y - height}", 13, 10, 3), bone, 4)
    solid(canvas, union(taper("M-70 8L-112 26", 44, 22), taper("M-66 -4Q-50 -34 -76 -52", 14, 10, 1),
                        taper("M-84 -2Q-112 -14 -108 -42", 12, 9, 1)), bone, 6)
    canvas.fill(ellipse(-78, 10, 7, 8) | circle(-113, 25, 3), "#6a4c48")
