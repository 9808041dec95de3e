"""The emblems of victory and defeat, and the application's icon."""

from common.canvas import Canvas
from common.paint import vertical
from common.palette import BLUE, GOLD, INK, LEATHER, NAVY, RED, TIMBER, WHITE, shade, tint
from common.shapes import circle, line, polar, rect, rim, shape, star, taper, union
from interface.materials import bronze_rim
from interface.ornaments import laurel_branch

from . import motifs


def victory():
    canvas = Canvas()
    with canvas.outlined(3.4, 1.7):
        for flip in (False, True):
            with canvas.at(flip=flip):
                for path in ("M30 24Q66 44 92 30", "M30 16Q80 26 112 4", "M30 8Q90 4 126 -26", "M30 0Q80 -16 128 -58"):
                    canvas.part(taper(path, 16, 24, 19, 4), "#fffaf0", 4)
                canvas.part(taper("M30 6Q62 0 84 -24", 34, 24, 4), tint(GOLD, 0.35), 4, 1.5)
        with canvas.at(0, -2, scale=2.75):
            motifs.crossed_swords(canvas)
        for flip in (False, True):
            with canvas.at(flip=flip):
                laurel_branch(canvas, "M2 66Q60 62 60 4", 6, "#7ec850", 1.15)
        with canvas.at(0, 6):
            motifs.round_shield(canvas, 50)
        with canvas.at(0, -58, scale=1.3):
            motifs.crown(canvas)
    for x, y, radius in ((-58, -62, 14), (30, -24, 10), (104, -30, 9)):
        motifs.twinkle(canvas, x, y, radius)
    canvas.save("Textures/Icons/emblem_victory", (-136, -96, 272, 192))


def defeat():
    canvas, faded = Canvas(), "#6a7fa8"
    crack = shape("M6 -60L-8 -24L8 -8L-8 14L6 30L-2 60L-70 60L-70 -60Z")
    with canvas.outlined(3.4, 1.7):
        with canvas.at(-42, -4, -32):
            canvas.part(
                shape("M0 -72Q-26 -76 -56 -62L-42 -54L-58 -40L-38 -38L-46 -22Q-20 -34 0 -28Z") - circle(-22, -50, 5),
                faded, 4)
            canvas.part(rect(-3.5, -78, 7, 130, 3), shade(TIMBER, 0.5), 2)
        with canvas.at(56, -20, 215, 2.3):
            motifs.sword(canvas, "#b4b8c4", "#868ca0", "#b89058")
        for x, y, angle in ((-62, 66, 0), (66, 66, 30), (86, 70, 70), (-84, 71, 50)):
            with canvas.at(x, y, angle, 1.3 if abs(x) < 70 else 0.8):
                canvas.part(shape("M-11 -4L-3 -11L9 -8L12 4L2 10L-8 7Z"), "#a09aa0", 3.5)
        for half, x, angle in ((circle(0, 0, 52) & crack, -7, -9), (circle(0, 0, 52) - crack, 8, 10)):
            with canvas.at(x, 20, angle):
                canvas.part(half, "#b89058", 4, 1.5, details=[
                    (circle(0, 0, 41.5), INK), (circle(0, 0, 40), faded), (star(0, 0, 33, 18, 8), "#c4a468"),
                    (line("M-36 -8L-20 6", 2) | line("M-38 0L-27 10", 2) | line("M22 18L34 8", 2), INK)])
        for x, y, angle in ((38, -22, 205), (-46, 4, 108)):
            with canvas.at(x, y, angle, 1.5), canvas.clipped(rect(-10, -13, 20, 40)):
                canvas.part(rect(-1.5, -12, 3, 34, 1), LEATHER, 0)
                canvas.part(shape("M0 7L6 12L6 24L0 19L-6 24L-6 12Z"), RED, 2)
    canvas.save("Textures/Icons/emblem_defeat", (-136, -96, 272, 192))


def application():
    canvas = Canvas()
    field = bronze_rim(canvas, rect(-60, -60, 120, 120, 26), 4)
    canvas.fill(field, vertical(tint(BLUE, 0.2), NAVY))
    with canvas.clipped(field):
        canvas.fill(union(*(shape([(0, 0), polar(99, a), polar(99, a + 15)]) for a in range(0, 360, 30))), WHITE, 0.14)
    canvas.glow(0, 0, 54, "#fff3c0", 0.8)
    canvas.fill(rim(field, 1, 3), INK, 0.3)
    with canvas.outlined(3, 1.5):
        with canvas.at(0, 2, scale=1.75):
            motifs.crossed_swords(canvas)
        with canvas.at(2, 5, scale=1.45):
            motifs.helmet(canvas, GOLD, motifs.CRIMSON)
    canvas.save("Textures/Icons/app", (-64, -64, 128, 128))


def build():
    victory()
    defeat()
    application()
