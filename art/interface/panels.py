"""Backgrounds that stretch: frames, sheets, bars, cells and the speech bubble."""

from common.canvas import Canvas
from common.paint import linear, radial, vertical
from common.palette import BRONZE, CREAM, GOLD, INK, PARCHMENT, WHITE, shade, tint
from common.shapes import grow, move, rect, rim, shape, star

from .materials import ENAMELS, POLISHED_BRONZE, bronze_rim, save, stud, sunken, wood

PARCHMENT_EDGE = "#c9985a"


def _corners(width, height, inset):
    """The frames of the four corners, each with x and y pointing inwards."""
    return [dict(x=inset, y=inset), dict(x=width - inset, y=inset, flip=True),
            dict(x=inset, y=height - inset, angle=180, flip=True), dict(x=width - inset, y=height - inset, angle=180)]


def frame():
    canvas, body = Canvas(), rect(4, 4, 292, 246, 20)
    canvas.fill(move(grow(body, 3), 0, 6), INK, 0.3)
    inside = bronze_rim(canvas, body, 5)
    wood(canvas, inside)
    canvas.fill(rim(inside, 1, 3), INK, 0.35)
    bracket = rect(0, 0, 80, 80, 20) & shape("M0 0L41 0L35 7L38 13Q15 13 13 38L7 35L0 41Z")
    for corner in _corners(300, 254, 4):
        with canvas.at(**corner):
            with canvas.outlined(2):
                canvas.part(bracket, "#f3b648", 1.8, 1.3)
            stud(canvas, 12, 12, 3.2)
    save(canvas, "frame", 300, 260, borders=(48, 48, 48, 54))


def parchment():
    canvas, sheet = Canvas(), rect(2.5, 2.5, 195, 155, 12)
    canvas.fill(grow(sheet, 2.2), INK)
    canvas.fill(sheet, vertical("#fef5da", "#f8e7bd", "#efd5a0"))
    for width in (2, 4.5, 8):
        canvas.fill(sheet - grow(sheet, -width), PARCHMENT_EDGE, 0.13)
    canvas.fill(rim(sheet, 1, 4), "#8a5129", 0.22)
    for corner in _corners(200, 160, 10):
        with canvas.at(**corner):
            canvas.stroke("M0 16L0 5Q0 0 5 0L16 0", 1.3, PARCHMENT_EDGE, 0.7)
            canvas.fill(star(5.5, 5.5, 2.8, 1.5, 4), PARCHMENT_EDGE, 0.7)
    save(canvas, "parchment", 200, 160, borders=(30, 30, 30, 30))


def card(name, top, bottom, edge):
    canvas, body = Canvas(), rect(3, 3, 90, 87, 11)
    canvas.fill(move(grow(body, 2), 0, 3), "#6a3818", 0.28)
    canvas.fill(grow(body, 2), edge)
    canvas.fill(body, shade(bottom, 0.6))
    canvas.fill(body & move(body, 0, -3), vertical(top, bottom))
    canvas.fill(rim(grow(body, -1), 0.5, 1.6), WHITE, 0.8)
    save(canvas, name, 96, 96, borders=(18, 18, 18, 20))


def wells():
    for name, color, lip, opacity in (("well", "#e6c994", "#fff8e2", 0.16), ("well_dark", "#4a2816", "#b4763c", 0.5),
                                      ("field", "#fffdf4", PARCHMENT_EDGE, 0.12)):
        canvas, hollow = Canvas(), rect(2, 2, 60, 43, 10)
        canvas.fill(grow(hollow, 2) if name == "field" else move(hollow, 0, 1.8), lip)
        sunken(canvas, hollow, color, 3, opacity)
        save(canvas, name, 64, 48, borders=(15, 15, 15, 15))


def plank():
    canvas = Canvas()
    canvas.fill(rect(0, 0, 800, 64), INK)
    wood(canvas, rect(0, 8, 800, 48), seed=4)
    canvas.fill(rect(0, 8, 800, 2.5), INK, 0.3)
    for y in (2.2, 57.2):
        canvas.fill(rect(0, y, 800, 4.6), POLISHED_BRONZE)
    save(canvas, "plank", 800, 64, borders=(2, 12, 2, 12))


def hud_tray():
    canvas = Canvas()
    inside = bronze_rim(canvas, rect(3, 3, 294, 74, 14), 4)
    wood(canvas, inside, seed=9)
    canvas.fill(rim(inside, 1, 2.5), INK, 0.35)
    save(canvas, "hud_tray", 300, 80, borders=(22, 22, 22, 22))


def cell(name, color):
    canvas = Canvas()
    inside = bronze_rim(canvas, rect(3, 3, 74, 74, 14), 3.6)
    canvas.fill(inside, vertical(tint(color, 0.22), shade(color)))
    canvas.glow(40, 38, 31, tint(color, 0.8), 0.75)
    canvas.fill(rim(inside, 1, 2.5), INK, 0.25)
    save(canvas, f"cell_{name}", 80, 80, borders=(19, 19, 19, 19))


def selection():
    canvas, border = Canvas(), rect(9, 9, 62, 62, 14).exterior
    for width in (8.5, 7, 5.5, 4):
        canvas.fill(border.buffer(width), GOLD, 0.2)
    canvas.fill(border.buffer(2.6), GOLD)
    canvas.fill(border.buffer(1.2), CREAM)
    save(canvas, "selection", 80, 80, borders=(26, 26, 26, 26))

    # Pale, so that its tint shows as a soft glow: cream on parchment, or the colour of a choice.
    canvas, border = Canvas(), rect(9, 9, 62, 62, 14).exterior
    for width in (8.5, 7, 5.5, 4):
        canvas.fill(border.buffer(width), WHITE, 0.18)
    canvas.fill(border.buffer(2.4), "#f4f4e8")
    canvas.fill(border.buffer(1), WHITE)
    save(canvas, "choice", 80, 80, borders=(26, 26, 26, 26))


def labels():
    canvas = Canvas()
    sunken(canvas, bronze_rim(canvas, rect(3, 3, 94, 32, 16), 2.4), vertical("#3f2214", "#5a321c"))
    save(canvas, "pill", 100, 38, borders=(19, 18, 19, 18))

    canvas, tag = Canvas(), rect(2.5, 2.5, 59, 21, 10)
    canvas.fill(grow(tag, 2.2), INK)
    canvas.fill(tag, vertical("#6e4024", "#4a2816"))
    canvas.fill(rim(tag, 0, 1.3), BRONZE, 0.7)
    save(canvas, "price_tag", 64, 26, borders=(13, 12, 13, 12))


def speech_bubble():
    paper = tint(PARCHMENT, 0.7)
    canvas, body = Canvas(), rect(3, 3, 114, 70, 18)
    canvas.fill(move(grow(body, 2.5), 0, 4), INK, 0.25)
    with canvas.outlined():
        canvas.part(body, paper, 0)
    canvas.fill(rim(body, -2, -1) - rect(22, 0, 76, 80), PARCHMENT_EDGE, 0.35)
    save(canvas, "bubble", 120, 80, borders=(24, 24, 24, 28))

    # Its pivot lies on the bubble's lower edge, and it hides the outline there.
    canvas, tail = Canvas(), shape("M5 0L31 0L31 4Q24 20 8 27Q13 14 5 4Z")
    canvas.fill(grow(tail, 2.5) & rect(0, 4, 40, 40), INK)
    canvas.fill(tail, paper)
    save(canvas, "bubble_tail", 36, 31, pivot=(18, 11))


def plain_pieces():
    canvas = Canvas()
    canvas.fill(rect(0, 0, 32, 32, 10), WHITE)
    save(canvas, "rounded", 32, 32, borders=(11, 11, 11, 11))

    canvas = Canvas()
    canvas.fill(rect(0, 0, 128, 128), radial((0, "#000000", 0), (0.8, "#000000", 0), (1, "#000000", 1)))
    save(canvas, "spotlight", 128, 128)

    canvas = Canvas()
    canvas.fill(rect(0, 4, 200, 2), linear((0, PARCHMENT_EDGE, 0), (0.15, PARCHMENT_EDGE), (0.85, PARCHMENT_EDGE),
                                           (1, PARCHMENT_EDGE, 0), end=(1, 0)))
    save(canvas, "divider", 200, 10, borders=(32, 0, 32, 0))


def build():
    frame()
    parchment()
    card("card", "#fffaea", "#fbeac2", "#a8703f")
    card("card_gold", "#fff2ac", "#ffc94e", "#a8601c")
    wells()
    plank()
    hud_tray()
    for name, color in {**ENAMELS, "blue": "#3c94ea"}.items():
        if name != "wood":
            cell(name, color)
    selection()
    labels()
    speech_bubble()
    plain_pieces()
