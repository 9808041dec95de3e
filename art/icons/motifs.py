"""Objects that several icons show. Each is drawn round the origin, upright, inside an open outline."""

from common.palette import (BLUE, BRONZE, CREAM, GEM, GOLD, GREEN, INK, IRON, LEATHER, LINEN, MAGIC, RED, SILVER, SKIN,
                            TIMBER, WHITE, mix, shade, tint)
from common.shapes import arc, circle, ellipse, line, mirrored, rect, ring, rounded, scale, shape, star, taper, union

BLADE_SHADE = "#a4b2c8"
DEEP_GOLD = "#dd8e1c"
CRIMSON = "#ee4040"
HEART = shape("M0 24C-40 -2 -20 -34 0 -13C20 -34 40 -2 0 24Z")


def twinkle(canvas, x, y, radius, color=WHITE):
    canvas.fill(star(x, y, radius, radius * 0.26, 4), color)


def coin(canvas, radius=15):
    canvas.part(circle(0, 0, radius), GOLD, radius * 0.13, radius * 0.08)
    canvas.fill(ring(0, 0, radius * 0.7, radius * 0.09), DEEP_GOLD)
    canvas.fill(star(0, 0, radius * 0.54, radius * 0.3, 8), DEEP_GOLD)
    canvas.fill(circle(0, 0, radius * 0.17), tint(GOLD))


def coin_stack(canvas, count):
    """Coins lying on each other; the origin is the centre of the lowest."""
    for index in range(count):
        x, y = (0, 1.2, -1, 0.6)[index % 4], -index * 6.5
        edge = (ellipse(x, y, 17, 7.5) | ellipse(x, y - 5, 17, 7.5)).convex_hull
        milling = union(*(rect(x + offset, y - 5, 1.1, 14) for offset in (-11, -5, 2, 9)))
        canvas.part(edge, "#f0a828", 0, details=[(milling, "#c4761c"), (ellipse(x, y - 5, 17, 7.5), tint(GOLD, 0.25))])
    canvas.fill(ring(x, y - 5, 11.5, 1.2, 4.6) | scale(star(x, y - 5, 8, 4, 8), 1, 0.4, (x, y - 5)), DEEP_GOLD)


def gem(canvas, color=GEM):
    canvas.part(shape("M-9 -12L9 -12L16 -3L0 15L-16 -3Z"), color, 0, details=[
        (shape("M-16 -3L-9 -12L9 -12L16 -3Z"), tint(color, 0.4)),
        (shape("M6 -3L16 -3L0 15Z"), mix(color, "#40107a", 0.45)),
        (shape("M9 -12L16 -3L6 -3Z"), color),
        (shape("M-6 -3L0 -12L6 -3Z"), mix(color, WHITE, 0.8)),
        (shape("M-6 -3L6 -3L0 15Z"), mix(color, WHITE, 0.2))])


def nugget(canvas):
    canvas.part(rounded(shape("M-13 -3L-6 -12L7 -11L14 -1L8 11L-8 11Z"), 1), GOLD, 0, details=[
        (shape("M-13 -3L-6 -12L7 -11L3 -1L-5 1Z"), tint(GOLD, 0.6)),
        (shape("M3 -1L14 -1L8 12L1 12Z"), DEEP_GOLD)])


def sword(canvas, blade=SILVER, edge=BLADE_SHADE, hilt=GOLD):
    canvas.part(shape("M-4.5 12Q-8 -14 -5 -23L0 -34L5 -23Q8 -14 4.5 12Z"), blade, 0, 1, details=[(rect(0, -40, 9,
                                                                                                       60), edge)])
    canvas.part(rect(-3, 14, 6, 13, 1), LEATHER, 1.5)
    canvas.part(line("M-10 11.5Q0 16 10 11.5", 5.5), hilt, 1.5)
    canvas.part(circle(0, 28.5, 4.2), hilt, 1.5)


def crossed_swords(canvas, first=GOLD, second=GOLD):
    for angle, hilt in ((-43, second), (43, first)):
        with canvas.at(angle=angle):
            sword(canvas, hilt=hilt)


def spear(canvas, head=SILVER, shaft=TIMBER, tassel=BLUE):
    canvas.part(rect(-2.4, -14, 4.8, 50, 2), shaft, 1.5)
    canvas.part(shape("M-3 -13L3 -13L7 -3L2 -6L0 -1L-2 -6L-7 -3Z"), tassel, 1.5)
    canvas.part(shape("M0 -39Q5 -28 8 -21L2.5 -13L-2.5 -13L-8 -21Q-5 -28 0 -39Z"), head, 0,
                details=[(rect(0, -40, 9, 30), BLADE_SHADE if head == SILVER else DEEP_GOLD)])


def arrow(canvas, feathers=BLUE):
    canvas.part(rect(-1.5, -14, 3, 36, 1), "#e2b878", 0)
    canvas.part(mirrored(shape("M0 7L6 12L6 24L0 19Z")), feathers, 0, details=[(rect(0, 0, 9, 30), shade(feathers))])
    canvas.part(shape("M0 -25L6.5 -11L0 -13.5L-6.5 -11Z"), SILVER, 0, details=[(rect(0, -30, 9, 30), BLADE_SHADE)])


def pick(canvas, head=SILVER):
    canvas.part(rect(-3.2, -24, 6.4, 54, 2.5), TIMBER, 2, details=[(rect(-5, 16, 10, 9), LINEN)])
    canvas.part(shape("M-28 -6Q-17 -26 0 -25Q17 -26 28 -6Q14 -16 0 -15Q-14 -16 -28 -6Z"), head, 2, 1)
    canvas.part(rect(-5, -27, 10, 14, 2), BRONZE, 2)


def round_shield(canvas, radius=26, color=BLUE):
    canvas.part(circle(0, 0, radius), GOLD, radius * 0.1, 1.3)
    canvas.part(circle(0, 0, radius * 0.77), color, radius * 0.14, details=[(star(0, 0, radius * 0.66, radius * 0.36,
                                                                                  8), GOLD)])
    canvas.part(circle(0, 0, radius * 0.22), tint(GOLD, 0.3), radius * 0.07)


def heater_shield(canvas, color=BLUE, trim=SILVER):
    outline = shape("M0 -28Q12 -20 24 -21Q26 14 0 29Q-26 14 -24 -21Q-12 -20 0 -28Z")
    canvas.part(outline, trim, 2.5, 1.2)
    canvas.part(outline.buffer(-5), tint(color, 0.12), 0, details=[(rect(0, -30, 30, 60), shade(color, 0.7))])


def helmet(canvas, metal=GOLD, crest=BLUE):
    """A crested helmet from the side, facing right."""
    plume = shape("M15 -14L21 -26C-4 -42 -34 -24 -27 12L-16 4Z")
    strands = union(*(line([(-2, -4), tip], 1) for tip in ((8, -34), (-8, -34), (-22, -26), (-31, -10))))
    canvas.part(plume, crest, 2.5, details=[(strands, shade(crest))])
    canvas.part(rect(0, -2, 17, 20, 4), "#5a3020", 0)
    canvas.part(
        shape(
            "M-21 22Q-15 14 -17 4C-20 -24 20 -24 20 2L21 14L16 12L15 3Q8 0 3 4Q6 9 12 10L16 28"
            "Q2 24 -3 14Q-10 22 -21 22Z"
        ), metal, 2.6, 1.4, details=[(line("M-19 2Q0 -9 21 -4", 2.6), shade(metal))], cast=2)


def recruit(canvas, cap=BLUE):
    """A soldier's head and shoulders."""
    canvas.part(shape("M-19 27Q-19 10 0 10Q19 10 19 27Z"), cap, 3, details=[(line("M-8 11L0 19L8 11", 3), GOLD)])
    plume = shape("M-5 -15L-13 -27Q0 -36 13 -27L5 -15Z")
    canvas.part(plume, cap, 2, details=[(mirrored(line("M1 -16L5 -32", 1)), shade(cap))])
    canvas.part(ellipse(0, 1, 12, 13), SKIN, 2.2, cast=2)
    canvas.part(mirrored(shape("M0 -19C12 -19 17 -9 15 3L11 15L6 9L10 4L10 -2L2 -1L1.5 5L0 6Z")), SILVER, 2, 1.2,
                details=[(rect(-20, -8, 40, 4.5), GOLD)], cast=2)
    canvas.fill(mirrored(ellipse(5.6, 2.6, 1.6, 2.2)))


def horned_skull(canvas):
    canvas.part(mirrored(taper("M13 -8Q30 -9 26 -29", 11, 8, 0.5)), LINEN, 2)
    canvas.part(ellipse(0, 2, 18, 16) | rect(-10, 8, 20, 19, 4), "#f4ead8", 3)
    canvas.part(mirrored(shape("M0 -22C12 -22 20 -14 20 -2L4 1L0 7Z")), IRON, 2.5, 1.2,
                details=[(rect(-3, -25, 6, 35), RED)], cast=2)
    canvas.fill(mirrored(shape("M3.5 5L14 2Q14 12 7 11Z")) | shape("M0 11L3 17L-3 17Z"))
    canvas.fill(mirrored(circle(9, 7, 1.8)), "#ff6a3a")
    for x in (-4.5, 0, 4.5):
        canvas.stroke([(x, 21.5), (x, 27)], 1.3)


def heart(canvas, color=CRIMSON):
    canvas.part(HEART, color, 3.5)
    canvas.fill(taper("M-18 -3Q-18 -13 -9 -13", 2, 4.5, 2), WHITE, 0.8)


def cross(size=10, width=7):
    return rect(-width / 2, -size, width, 2 * size, 1.8) | rect(-size, -width / 2, 2 * size, width, 1.8)


def wing(canvas, color=WHITE):
    """Its root is at the origin and it spreads up and to the left."""
    for path in ("M0 2Q-8 5 -16 2", "M0 0Q-12 0 -22 -8", "M0 -1Q-8 -12 -25 -20"):
        canvas.part(taper(path, 7, 9, 3), color, 1.6)


def hourglass(canvas, sand=GOLD):
    glass = mirrored(shape("M0 -21L15 -21Q15 -6 3 0Q15 6 15 21L0 21Z"))
    grains = rect(-20, -11, 40, 10) | rect(-1, -2, 2, 20) | shape("M-17 21L0 9L17 21Z")
    canvas.part(glass, "#d6f0fb", 2, details=[(grains, sand)])
    canvas.stroke("M-10.5 -17Q-10 -11 -7 -8", 2, WHITE)
    for y in (-27, 20):
        canvas.part(rect(-20, y, 40, 7, 3), TIMBER, 2, 1)


def lightning(canvas, color=GOLD):
    canvas.part(rounded(shape("M-1 -28L17 -28L7 -8L19 -8L-11 30L-4 4L-17 4Z"), 0.6), color, 2.8, 1.4)


def up_arrow(canvas, color=GREEN):
    canvas.part(rounded(shape("M0 -14L13 0L6 0L6 12L-6 12L-6 0L-13 0Z"), 0.8), color, 2, 1)


def blaze(canvas, color="#f4501e", core="#ffb02e"):
    tongues = shape("M0 28C-26 28 -30 4 -21 -14Q-18 -5 -13 -4Q-16 -22 -2 -32Q-2 -20 6 -15Q11 -19 11 -26Q21 -16 20 -3"
                    "Q24 -5 26 -10C30 12 22 28 0 28Z")
    canvas.part(tongues, color, 0, details=[(scale(tongues, 0.72, origin=(0, 24)), core)])


def sack(canvas, cloth="#d8a860", cord=BLUE):
    canvas.part(shape("M-8 -13L-16 -26Q-8 -29 -5 -24Q0 -31 5 -24Q9 -29 16 -26L8 -13Z"), cloth, 2.5)
    canvas.part(shape("M-8 -14L8 -14C32 0 32 27 0 27C-32 27 -32 0 -8 -14Z"), cloth, 4, 1.3)
    canvas.part(rect(-11, -17, 22, 6, 3), cord, 1.5, cast=2)


def chest_base(canvas, wood=TIMBER, metal=GOLD):
    planks = rect(-30, 7, 60, 1) | rect(-30, 15, 60, 1)
    bands = mirrored(rect(18, -4, 9, 30)) | rect(-30, -2, 60, 4.5)
    canvas.part(rounded(shape("M-27 -2L27 -2L25 23L-25 23Z"), 2), wood, 2.5, details=[(planks, shade(wood)),
                                                                                      (bands, metal)])
    canvas.fill(mirrored(circle(22, 9, 1.1) | circle(21.5, 18, 1.1)), shade(shade(metal)))


def chest_lock(canvas, metal=GOLD):
    canvas.part(shape("M-6 -6L6 -6L6 6L0 11L-6 6Z"), metal, 1.5, 0.8, cast=2)
    canvas.fill(circle(0, 0, 2) | rect(-0.9, 0, 1.8, 5.5))


def chest(canvas, wood=TIMBER, metal=GOLD):
    chest_base(canvas, wood, metal)
    canvas.part(shape("M-28 -2C-29 -18 -24 -23 -16 -23L16 -23C24 -23 29 -18 28 -2Z"), tint(wood, 0.1), 2.5, 1.2,
                details=[(rect(-30, -13, 60, 1), shade(wood)), (mirrored(rect(18, -30, 12, 30)), metal)], cast=2.5)
    chest_lock(canvas, metal)


def open_chest(canvas, contents, wood=TIMBER, metal=GOLD):
    """`contents` draws what lies in it, round the middle of its opening."""
    lid = rounded(shape("M-25 -2L-28 -30Q0 -37 28 -30L25 -2Z"), 2)
    canvas.part(lid, metal, 2, 1, details=[(lid.buffer(-3.6), shade(shade(wood)))])
    contents(canvas)
    chest_base(canvas, wood, metal)
    with canvas.at(0, 4, scale=0.9):
        chest_lock(canvas, metal)


def crown(canvas):
    canvas.part(shape("M-22 16L-27 -13L-12 -1L0 -20L12 -1L27 -13L22 16Z"), GOLD, 3, 1.4)
    for x, y in ((-27, -14), (0, -21), (27, -14)):
        canvas.part(circle(x, y, 4), tint(GOLD, 0.3), 1.2)
    canvas.part(rect(-24, 13, 48, 9, 3.5), BRONZE, 2, 1,
                details=[(mirrored(circle(14, 17.5, 2.4)) | circle(0, 17.5, 2.4), MAGIC)])
    canvas.part(shape("M0 -6L5.5 2L0 10L-5.5 2Z"), CRIMSON, 1.8)


def potion(canvas, liquid="#56d46e"):
    canvas.part(rect(-5.5, -30, 11, 10, 2), TIMBER, 1.8)
    bottle = circle(0, 8, 20) | rect(-7, -21, 14, 16)
    canvas.part(bottle, "#d9f6ee", 3, details=[(shape("M-25 0Q-10 -6 0 -1Q10 3 25 -3L25 40L-25 40Z"), liquid)])
    canvas.part(rect(-10, -23, 20, 5.5, 2.5), GOLD, 1.2)
    canvas.fill(taper(arc(0, 8, 15.5, 280, 325), 1.5, 3, 1.5), WHITE)


def club(canvas):
    for x, y, side in ((-10, -20, -1), (10, -22, 1), (-9, -6, -1), (9, -8, 1)):
        canvas.part(shape([(x, y - 4.5), (x + side * 10, y - 2), (x - side, y + 4.5)]), SILVER, 1.2)
    canvas.part(taper("M0 28L0 -20", 8, 9, 19, 24), TIMBER, 3.5, 1, details=[
        (rect(-15, -16, 30, 5), IRON), (rect(-9, 14, 18, 3) | rect(-9, 20, 18, 3), LINEN)])
    canvas.part(circle(0, 30, 5.5), TIMBER, 1.8)


def speed_lines(canvas, x, ys, length=14):
    for index, y in enumerate(ys):
        canvas.part(taper([(x - length + index % 2 * 4, y), (x, y)], 1.2, 3.6), CREAM, 0, lined=False)


def corner_mark(canvas, draw, x=17, y=16, size=0.8):
    """A small second motif over the lower right corner."""
    with canvas.at(x, y, scale=size):
        draw(canvas)


def plus_mark(canvas):
    canvas.part(cross(12, 9), GREEN, 2, 1)


def eye(canvas, x, y, radius):
    canvas.fill(circle(x, y, radius), WHITE)
    canvas.fill(circle(x + radius * 0.25, y, radius * 0.6), INK)
