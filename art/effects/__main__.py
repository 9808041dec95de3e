"""Textures/Effects: particles and beams. White ones take their colour from the game's tint."""

import random

from common.canvas import Canvas
from common.paint import fade, linear, radial, vertical
from common.palette import CREAM, GOLD, STONE, WHITE, tint
from common.shapes import arc, circle, ellipse, line, polar, rim, ring, rounded, scale, shape, star, taper, union

EFFECTS = []


def effect(**options):
    """Marks a function that draws the picture of its name; the options go to `Canvas.save`."""
    def register(draw):
        EFFECTS.append((draw, options))
        return draw
    return register


def centred(width, height=None):
    height = height or width
    return -width / 2, -height / 2, width, height


def _burst(radius, seed):
    chance = random.Random(seed)
    return shape(polar(radius * (0.36 if i % 2 else chance.uniform(0.68, 1)), i * 20) for i in range(18))


def _puff(canvas, lobes, shadow):
    body = union(*(circle(*lobe) for lobe in lobes))
    canvas.fill(body, WHITE)
    canvas.fill(rim(body, -3.5, -5), shadow)


@effect(box=centred(48, 12))
def spark(canvas):
    canvas.glow(4, 0, 20, WHITE, 0.5, 6)
    canvas.fill(shape("M-23 0L12 -2.8Q22 0 12 2.8Z"), WHITE)


@effect(box=centred(48))
def sparkle(canvas):
    canvas.glow(0, 0, 17, WHITE, 0.7)
    canvas.fill(shape("M0 -23Q2 -2 23 0Q2 2 0 23Q-2 2 -23 0Q-2 -2 0 -23Z"), WHITE)


@effect(box=centred(96))
def glow(canvas):
    canvas.glow(0, 0, 48, WHITE, 1)


@effect(box=centred(56, 44))
def dust(canvas):
    _puff(canvas, [(-15, 6, 11), (-3, -6, 14), (13, 2, 13), (1, 9, 11)], "#ddd5d2")


@effect(box=centred(72))
def smoke(canvas):
    _puff(canvas, [(0, 0, 22), (-19, 6, 14), (-12, -16, 15), (10, -18, 14), (21, 1, 13), (11, 18, 14), (-8, 20, 12)],
          "#cfcbd4")
    canvas.fill(taper(arc(-2, -6, 13, 100, 220), 0, 3, 0), "#cfcbd4")


@effect(box=centred(40), name="star")
def dizzy_star(canvas):
    with canvas.outlined(1.8):
        canvas.part(rounded(star(0, 1, 19, 9, 5), 1.3), GOLD, 2.2, 1.2)


@effect(box=centred(96), name="ring")
def halo(canvas):
    canvas.fill(circle(0, 0, 48), radial((0.68, WHITE, 0), (0.88, WHITE, 0.55), (1, WHITE, 0)))
    canvas.fill(ring(0, 0, 42, 3.4), WHITE)


@effect(box=centred(160, 80))
def shockwave(canvas):
    canvas.fill(ellipse(0, 0, 76, 38), radial((0.55, WHITE, 0), (0.93, WHITE, 0.7), (1, WHITE, 0)))
    for start in range(0, 360, 60):
        canvas.fill(scale(taper(arc(0, 0, 73, start, start + 54), 0, 9, 0), 1, 0.5), WHITE)


@effect(pivot=(0, 0))
def flame(canvas):
    tongue = shape("M0 0C-20 0 -20 -18 -12 -32Q-10 -25 -6 -24Q-8 -42 5 -54Q3 -40 12 -30C21 -18 19 0 0 0Z")
    canvas.fill(tongue, vertical("#f4501e", "#ff9a26"))
    canvas.fill(scale(tongue, 0.7, origin=(0, -3)), vertical("#ffb02e", "#ffd84a"))
    canvas.fill(shape("M0 -2C-10 -2 -7 -13 1 -21C4 -13 11 -2 0 -2Z"), CREAM)


@effect(box=centred(20))
def ember(canvas):
    canvas.glow(0, 0, 10, "#ff7a26", 0.9)
    canvas.fill(star(0, 0, 4.5, 2.6, 4), "#fff0a0")


@effect(box=centred(96, 32), borders=(16, 0, 16, 0))
def beam(canvas):
    for width in (32, 26, 21, 16, 12):
        canvas.fill(line("M-32 0L32 0", width), WHITE, 0.18)
    canvas.fill(line("M-32 0L32 0", 7), WHITE)


@effect(box=(-80, -400, 160, 440), pivot=(0, 0))
def sun_beam(canvas):
    for half in (66, 56, 46, 34, 20):
        shaft = shape([(-half * 0.6, -400), (half * 0.6, -400), (half, 0), (-half, 0)]) | ellipse(0, 0, half, half / 2)
        canvas.fill(shaft, linear((0, "#ffe680", 0), (0.45, "#ffe680", 0.2), (1, CREAM, 0.3)))
    for x in (-38, -12, 24, 44):
        canvas.fill(taper([(x * 0.7, -330 + abs(x) * 2), (x, -20)], 0, 3, 0), WHITE, 0.6)
    canvas.glow(0, 0, 80, CREAM, 0.9, 40)


@effect(box=centred(100, 40))
def shadow(canvas):
    canvas.ground_shadow(0, 0, 50, 0.5, squash=0.4)


@effect(box=centred(96))
def slash(canvas):
    canvas.fill(circle(0, 0, 44) - circle(-17, -3, 46), fade(WHITE, 0, 0.8))
    canvas.fill(taper(arc(0, 0, 42, 10, 165), 0, 3, 7, 0), WHITE)


@effect(box=centred(64))
def impact(canvas):
    canvas.glow(0, 0, 30, "#ffd35a", 0.7)
    for radius, color in ((31, "#ff9a26"), (23, "#ffe27a"), (15, WHITE)):
        canvas.fill(_burst(radius, 3), color)


@effect(box=centred(96, 8))
def streak(canvas):
    canvas.fill(shape("M-48 0L42 -3.5Q52 0 42 3.5Z"), linear((0, WHITE, 0), (1, WHITE, 1), end=(1, 0)))


def _chip(canvas, outline, color):
    with canvas.outlined(1.5):
        canvas.part(shape(outline), color, 3, details=[(shape("M-20 -20L20 -20L0 -2L-20 0Z"), tint(color, 0.45))])


@effect()
def debris_1(canvas):
    _chip(canvas, "M-11 -4L-3 -11L9 -8L12 4L2 10L-8 7Z", STONE)


@effect()
def gold_chip(canvas):
    _chip(canvas, "M-7 -3L-1 -7L6 -4L7 3L0 7L-6 4Z", GOLD)


@effect(box=centred(16, 12))
def confetti(canvas):
    canvas.fill(shape("M-7 -3Q0 -7 7 -4L7 3Q0 1 -7 5Z"), WHITE)


@effect(box=centred(20, 12))
def leaf(canvas):
    blade = shape("M-9 1Q-1 -9 9 -1Q1 9 -9 1Z")
    canvas.fill(blade, WHITE)
    canvas.fill(blade & shape("M-9 1L9 -1L9 9L-9 9Z"), "#d4d4d4")


for draw, options in EFFECTS:
    picture = Canvas()
    draw(picture)
    picture.save(f"Textures/Effects/{options.pop('name', draw.__name__)}", **options)
