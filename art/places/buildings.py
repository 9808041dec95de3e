"""Buildings in the battlefield's projection. Each has its nearest corner or its foot on the origin."""

from common.paint import vertical
from common.palette import BLUE, BRONZE, CREAM, GOLD, LINEN, RED, STEEL, tint
from common.shapes import circle, ellipse, line, mirrored, move, polar, rect, rotate, rounded, shape, star, taper, union

from .brush import SHADOW, dim, foliage, shadow, sheared, solid
from .plants import BARK, SNOW

MARBLE = "#f4e9ce"
TERRACOTTA = "#dc7848"
DOORWAY = "#54383c"
LAMPLIGHT = "#ffd870"


def on_left(geometry):
    """Lays a flat shape at negative x onto the sunny wall."""
    return sheared(geometry, -0.5)


def on_right(geometry):
    return sheared(geometry, 0.5)


def archway(x, y, width, height):
    return circle(x, y - height + width / 2, width / 2) | rect(x - width / 2, y - height + width / 2, width,
                                                               height - width / 2)


def block(canvas, left, right, height, color, lift=0):
    """A box that reaches `left` and `right` from its nearest edge."""
    top = -lift - height
    canvas.fill(on_left(rect(-left, top, left + 0.6, height)), color)
    canvas.fill(on_right(rect(0, top, right, height)), dim(color, 0.33))
    canvas.fill(
        shape([(0, top), (-left, top - left / 2), (right - left, top - (left + right) / 2), (right, top - right / 2)]),
        tint(color, 0.4))


def cast_shadow(canvas, left, right):
    canvas.fill(
        rounded(
            shape([(-left - 6, -left / 2), (0, 8), (50, 14), (right + 56, 10 - right / 2), (right, -right / 2 - 20)]),
            6), SHADOW, 0.2)


def gable_roof(canvas, left, right, height, rise, wall, roof, courses=4):
    """Its gable is over the sunny wall and its ridge runs along the lane."""
    peak = (-left / 2, -height - left / 4 - rise)
    canvas.fill(shape([(0, -height + 1), (-left, -height - left / 2 + 1), peak]), wall)
    ridge, eave, run = (peak[0] - 7, peak[1] - 2), (3, -height + 13), right + 16
    canvas.fill(line([(-left - 13, -height - left / 2 + 5), ridge], 8), dim(roof, 0.12))
    for index in range(courses, 0, -1):
        x, y = (a + (b - a) * index / courses for a, b in zip(ridge, eave))
        course = shape([ridge, (x, y), (x + run, y - run / 2), (ridge[0] + run, ridge[1] - run / 2)])
        course = union(course, *(circle(x + step, y - step / 2 - 3, 6.5) for step in range(5, int(run), 12)))
        canvas.fill(move(course, 1, 3), dim(roof, 0.36))
        canvas.fill(course, tint(roof, 0.16 - index * 0.04))
    canvas.fill(line([eave, ridge, (ridge[0] + run, ridge[1] - run / 2)], 7), tint(roof, 0.3))


def pillar(canvas, height, color=MARBLE, width=30, broken=False):
    half = width / 2
    top = [(-half, -height), (-half * 0.3, -height - 12), (half * 0.2, -height + 2), (half, -height + 9)]
    shaft = shape([(-half, 0), *(top if broken else [(-half * 0.86, -height), (half * 0.86, -height)]), (half, 0)])
    shaft |= ellipse(0, 0, half, half / 2)
    canvas.fill(shaft, color)
    canvas.fill(shaft & rect(half * 0.3, -999, 99, 1100), dim(color, 0.3))
    canvas.fill(union(*(rect(x * half, -height + 12, width * 0.06, height - 12) for x in (-0.55, -0.12))),
                dim(color, 0.18))
    if not broken:
        with canvas.at(0, -height + half * 0.7):
            block(canvas, half * 1.35, half * 1.35, width * 0.3, color)


def ruin(canvas, color=MARBLE, ivy="#6cac4c"):
    shadow(canvas, 150)
    for x, y, height, broken in ((46, -16, 84, True), (-20, 12, 160, False)):
        with canvas.at(x, y):
            block(canvas, 32, 32, 13, color)
            with canvas.at(0, -28):
                pillar(canvas, height, color, 36, broken)
    with canvas.at(44, 22):
        block(canvas, 18, 26, 18, color)
    if ivy:
        for x, y, radius in ((-36, -62, 13), (-34, -36, 17), (-46, -8, 22)):
            foliage(canvas, x, y, radius, ivy)


def temple(canvas, roof=TERRACOTTA):
    cast_shadow(canvas, 124, 180)
    block(canvas, 128, 184, 11, dim(MARBLE, 0.06))
    with canvas.at(0, -20):
        block(canvas, 118, 174, 10, MARBLE)
    with canvas.at(0, -62):
        block(canvas, 84, 140, 80, dim(MARBLE, 0.32))
        canvas.fill(on_left(rect(-56, -58, 28, 58)), DOORWAY)
    for x in (152, 114, 76, 38, -96, -64, -32, 0):
        with canvas.at(x, -40 - abs(x) / 2):
            pillar(canvas, 88, MARBLE, 18)
    with canvas.at(0, -120):
        block(canvas, 112, 168, 18, MARBLE)
        canvas.fill(on_left(rect(-112, -12, 112, 6)) | on_right(rect(0, -12, 168, 6)), "#5c94cc")
        gable_roof(canvas, 112, 168, 18, 42, MARBLE, roof)
        canvas.fill(on_left(star(-56, -33, 11, 6, 8)), GOLD)


def cottage(canvas, wall="#f6e4bc", roof=TERRACOTTA, logs=False):
    cast_shadow(canvas, 104, 140)
    block(canvas, 104, 140, 92, wall)
    if logs:
        beams = [on_left(rect(-104, y, 104, 2.5)) | on_right(rect(0, y, 140, 2.5)) for y in range(-84, 0, 14)]
    else:
        beams = [on_left(rect(x, -92, 7, 92)) for x in (-104, -7)] + [on_left(rect(-104, -14, 104, 14))]
        beams += [on_right(rect(x, -92, 7, 92)) for x in (0, 66, 133)] + [on_right(rect(0, -14, 140, 14))]
    canvas.fill(union(*beams), dim(BARK, 0.3), 0.75)
    canvas.fill(on_left(archway(-52, 0, 44, 70)), dim(BARK, 0.2))
    canvas.fill(on_left(archway(-52, 0, 34, 65)), DOORWAY)
    for x in (22, 88):
        canvas.fill(on_right(rect(x, -62, 32, 32, 2)), DOORWAY)
        canvas.fill(on_right(rect(x + 3, -59, 26, 26) - rect(x + 14.5, -62, 3, 32) - rect(x, -47.5, 32, 3)), LAMPLIGHT)
    gable_roof(canvas, 104, 140, 92, 58, wall, roof, 2 if roof == SNOW else 4)
    canvas.fill(on_left(circle(-52, -112, 9)), DOORWAY)
    with canvas.at(62, -186):
        block(canvas, 15, 15, 44, "#b4a49c")


def watchtower(canvas, roof="#b85838"):
    shadow(canvas, 140)
    for path in ("M0 -34L0 -170", "M-46 -12L0 -90L46 -12", "M-40 -140L0 -70L40 -140"):
        canvas.fill(line(path, 7), dim(BARK, 0.35))
    solid(canvas, mirrored(line("M50 -14L38 -220", 11)) | line("M0 10L0 -200", 12), BARK, 4)
    with canvas.at(0, -124):
        block(canvas, 54, 54, 38, tint(BARK, 0.15))
        canvas.fill(union(*(on_left(rect(-x, -38, 2, 38)) | on_right(rect(x, -38, 2, 38)) for x in (13, 27, 41))),
                    dim(BARK))
        canvas.fill(shape("M0 -43L-44 -65L0 -87L44 -65Z"), dim(BARK, 0.5))
    canvas.fill(shape("M0 -196L-70 -228L0 -296Z"), roof)
    canvas.fill(shape("M0 -196L70 -228L0 -296Z"), dim(roof, 0.33))


def tent(canvas, color="#d0543c", cloth=LINEN):
    shadow(canvas, 220, 0, -8)
    canvas.fill(line("M0 -160L0 -206", 4), BARK)
    canvas.fill(shape("M2 -206Q20 -208 40 -196Q20 -190 2 -186Z"), GOLD)
    for index in range(8):
        (x1, y1), (x2, y2) = ((x, -y * 0.36) for x, y in (polar(96, -90 + (index + i) * 22.5) for i in (0, 1)))
        stripe = dim(color if index % 2 else cloth, max(0, index - 4) * 0.11)
        canvas.fill(shape([(x1, y1 - 20), (x2 + 0.5, y2 - 20), (x2 * 0.92 + 0.5, y2 - 92), (x1 * 0.92, y1 - 92)]),
                    dim(stripe, 0.14))
        canvas.fill(
            shape(
                f"M0 -172Q{x1 * 0.4} {y1 - 118} {x1} {y1 - 92}"
                f"Q{(x1 + x2) / 2} {(y1 + y2) / 2 - 70} {x2 + 0.5} {y2 - 92}"
                f"Q{x2 * 0.4} {y2 - 118} 0 -172Z"), stripe)
    canvas.fill(shape("M-24 -46Q-30 -10 -52 8L2 14Q-18 -10 -24 -46Z"), DOORWAY)


def obelisk(canvas, color="#e8c088", glyphs=None):
    cast_shadow(canvas, 44, 44)
    block(canvas, 46, 46, 20, color)
    canvas.fill(shape("M0 -28L-30 -43L-20 -226L0 -216Z"), color)
    canvas.fill(shape("M0 -28L30 -43L20 -226L0 -216Z"), dim(color, 0.33))
    canvas.fill(shape("M0 -216L-20 -226L0 -262Z"), glyphs or GOLD)
    canvas.fill(shape("M0 -216L20 -226L0 -262Z"), dim(glyphs or BRONZE, 0.15))
    marks = union(
        circle(-11, -186, 6) - circle(-11, -186, 3), line("M-17 -164L-12 -156L-7 -164", 3), star(-13, -134, 9, 3, 4),
        line("M-19 -110L-8 -110", 3), line("M-19 -101L-8 -101", 3), shape("M-21 -66L-14 -84L-7 -66Z"))
    canvas.fill(on_left(marks), glyphs or dim(color, 0.35))


def lighthouse(canvas):
    shadow(canvas, 130)
    tower = shape("M-48 -6L-30 -210L30 -210L48 -6Z") | ellipse(0, -6, 48, 20)
    canvas.fill(tower, MARBLE)
    canvas.fill(union(*(line(f"M-60 {y}Q0 {y + 30} 60 {y}", 26) for y in (-92, -160))) & tower, "#4c8ccc")
    canvas.fill(tower & shape("M18 20L10 -220L60 -220L60 20Z"), SHADOW, 0.26)
    canvas.fill(archway(-12, 12, 24, 46), DOORWAY)
    solid(canvas, rect(-42, -222, 84, 20, 8), MARBLE, 7)
    canvas.glow(0, -246, 90, LAMPLIGHT, 0.7)
    canvas.fill(rect(-24, -262, 48, 41), "#fff0b0")
    canvas.fill(union(*(rect(x, -262, 6, 41) for x in (-27, -3, 21))), dim(MARBLE, 0.25))
    solid(canvas, rounded(shape("M-40 -258L0 -296L40 -258Z"), 2), TERRACOTTA, 14)


def galley(canvas, sail=BLUE):
    canvas.fill(ellipse(4, 2, 124, 15), "#effcf8", 0.7)
    canvas.fill(line("M0 -20L0 -196", 7) | line("M-68 -168L68 -180", 6), dim(BARK, 0.15))
    cloth = shape("M-62 -168L62 -180Q92 -120 66 -62Q8 -76 -56 -54Q-36 -112 -62 -168Z")
    canvas.fill(cloth, LINEN)
    canvas.fill(union(*(line(f"M{x - 6} -190Q{x + 26} -116 {x} -44", 19) for x in (-30, 8, 46))) & cloth, sail)
    canvas.fill(cloth - move(cloth, -14, -10), SHADOW, 0.18)
    hull = shape("M-112 -48Q0 -24 112 -56Q106 2 60 4L-60 6Q-102 0 -112 -48Z")
    solid(canvas, union(hull, taper("M-102 -36Q-132 -70 -108 -92", 20, 10, 8), taper("M102 -42Q122 -62 118 -88", 20,
                                                                                     7)), BARK, 12)
    canvas.fill(line("M-104 -38Q0 -16 106 -46", 6), GOLD)
    canvas.fill(union(*(line([(x, -18), (x - 22, 18)], 4) for x in range(-50, 70, 26))), "#e4bc80")


def amphora(canvas, color="#d4824c"):
    canvas.fill(mirrored(line("M8 -62Q26 -64 19 -46", 4)), dim(color, 0.2))
    body = mirrored(shape("M0 -72L13 -72L8 -60C34 -50 24 -16 9 -4L12 0L0 2Z"))
    solid(canvas, body, color, 8)
    canvas.fill(body & rect(-40, -44, 80, 11), "#5c3834", 0.85)
    canvas.fill(union(*(circle(x, -38.5, 2.3) for x in (-16, -7, 2, 11))), CREAM)


def barrel(canvas):
    body = shape("M-22 -56Q-31 -28 -22 -4Q0 8 22 -4Q31 -28 22 -56Z")
    solid(canvas, body, "#b47c48", 11)
    canvas.fill(union(*(line(f"M-30 {y}Q0 {y + 14} 30 {y}", 5) for y in (-48, -20))) & body, "#5c5460")
    canvas.fill(ellipse(0, -56, 22, 9), "#dcac70")
    canvas.fill(ellipse(0, -56, 17, 6), "#a06c44")


def stores(canvas):
    """A camp's crate, barrel and jar."""
    shadow(canvas, 150)
    with canvas.at(34, -4):
        block(canvas, 36, 36, 42, "#cc9858")
        frame = rect(0, -42, 36, 42) - rect(5, -37, 26, 32) | line("M4 -5L32 -37", 5)
        canvas.fill(on_right(frame) | on_left(move(frame, -36, 0)), "#6a4030", 0.45)
    with canvas.at(-26, 6):
        barrel(canvas)
    with canvas.at(12, 22, scale=0.72):
        amphora(canvas)


def fence(canvas, color="#b4844c"):
    canvas.fill(on_right(rect(-80, -4, 176, 14, 7)), SHADOW, 0.16)
    solid(canvas, on_right(line("M-84 -44L84 -42", 9) | line("M-84 -20L84 -22", 9)), dim(color, 0.1), 3)
    solid(canvas, on_right(union(*(rect(x - 6, -60, 13, 62, 4) for x in (-70, 0, 70)))), color, 5)


def standard(canvas, enemy):
    """A side's banner on its pole."""
    color, trim = (RED, "#4d4854") if enemy else (BLUE, GOLD)
    shadow(canvas, 70)
    solid(canvas, rect(-4.5, -214, 9, 216, 3), BARK, 3)
    cloth = shape("M-32 -192L34 -192Q28 -140 38 -84L6 -102L-24 -82Q-36 -140 -32 -192Z")
    canvas.fill(cloth, trim)
    solid(canvas, cloth.buffer(-4), color, 9, 0.12)
    device = line("M-14 -164L1 -149L16 -164", 8) | line("M-12 -142L3 -127L18 -142", 8) if enemy else star(
        1, -148, 21, 11, 8)
    canvas.fill(device, trim)
    finial = shape("M0 -244L10 -218L0 -208L-10 -218Z") if enemy else star(0, -222, 15, 7, 4)
    solid(canvas, rect(-40, -198, 82, 9, 4) | finial, STEEL if enemy else GOLD, 3)


def brazier(canvas):
    canvas.glow(0, -4, 90, "#ffb04a", 0.35, 40)
    solid(canvas, mirrored(shape("M0 -60L7 -60L6 -14L22 2L0 6Z")), "#6c6070", 5)
    canvas.glow(0, -92, 84, "#ffb04a", 0.55)
    fire = shape("M-20 -70C-34 -94 -14 -100 -14 -120Q-4 -114 -2 -104Q8 -120 4 -142C30 -118 34 -88 20 -70Z")
    canvas.fill(fire, vertical("#ff7a26", "#ffc43c"))
    canvas.fill(shape("M-10 -70Q-14 -86 3 -102Q18 -84 10 -70Z"), "#fff4b8")
    solid(canvas, shape("M-32 -76L32 -76Q28 -50 0 -50Q-28 -50 -32 -76Z"), "#6c6070", 8)


def castle(canvas, color, roof, windows=DOORWAY):
    """Seen from afar and from the front."""
    for x, width, height in ((0, 170, 60), (-12, 62, 124), (-82, 34, 96), (84, 34, 90), (36, 28, 146)):
        merlons = union(*(rect(left, -height - 8, 8, 9) for left in range(int(x - width / 2), int(x + width / 2), 14)))
        solid(canvas,
              rect(x - width / 2, -height, width, height + 70) | (merlons if width > 40 else shape([])), color, 11,
              0.15)
        if width < 40:
            solid(canvas, shape([(x - width * 0.7, -height), (x, -height - 48), (x + width * 0.7, -height)]), roof, 10,
                  0.15)
        canvas.fill(archway(x, 14, 28, 48) if width > 99 else archway(x - 3, -height + 36, 9, 20), windows)


def windmill(canvas):
    solid(canvas, shape("M-34 44L-19 -84L19 -84L34 44Z"), MARBLE, 14)
    solid(canvas, shape("M-26 -82L0 -116L26 -82Z"), TERRACOTTA, 10)
    canvas.fill(archway(-4, 10, 15, 30), DOORWAY)
    for angle in range(20, 380, 90):
        canvas.fill(move(rotate(rect(1, -70, 17, 52), angle), -4, -84), CREAM)
        canvas.fill(line([(-4, -84), polar(72, angle, -4, -84)], 3.4), BARK)


def pyramid(canvas, color):
    canvas.fill(shape("M0 -150L-255 105L60 150Z"), color)
    canvas.fill(shape("M0 -150L160 10L60 150Z"), dim(color, 0.28))
    courses = union(*(line([(-170 * t, -150 + 170 * t), (40 * t, -150 + 200 * t), (160 * t, -150 + 160 * t)], 1.8)
                      for t in (0.3, 0.44, 0.58, 0.72, 0.86)))
    canvas.fill(courses, dim(color, 0.4), 0.4)
    canvas.fill(shape("M0 -150L-27 -123L6.4 -118L26 -124Z"), GOLD)
