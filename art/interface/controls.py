"""What the player presses or reads a value from: buttons, tabs, switches, bars and badges."""

from common.canvas import Canvas
from common.paint import fade, linear, vertical
from common.palette import BRONZE, CREAM, GOLD, GREEN, INK, LINEN, WHITE, shade, tint
from common.shapes import circle, ellipse, grow, move, rect, rim, ring, rounded, star

from .materials import ENAMELS, bronze_rim, enamel, save, sunken

TROUGH = "#5a3a2c"


def button(name, color):
    canvas, body = Canvas(), rect(3, 3, 114, 47, 15)
    canvas.fill(move(grow(body, 2.5), 0, 3), INK, 0.28)
    enamel(canvas, body, color)
    canvas.fill(ellipse(12.5, 10.5, 4, 2, -35), WHITE, 0.85)
    save(canvas, f"button_{name}", 120, 56, borders=(19, 18, 19, 22))


def round_button(name, color):
    canvas = Canvas()
    canvas.fill(circle(40, 42.5, 37.5), INK, 0.28)
    face = bronze_rim(canvas, circle(40, 40, 35), 4.6)
    if name == "sky":
        sunken(canvas, face, vertical("#d6f0fb", "#7cc0ec"), 3, 0.18)
    else:
        canvas.fill(face, linear((0, tint(color, 0.25)), (0.5, color), (1, shade(color, 0.6))))
        canvas.fill(rim(face, -1, -3.5), shade(shade(color)), 0.7)
        canvas.fill(rounded(grow(face, -2.5) & ellipse(35, 14, 44, 24), 2), fade(WHITE, 0.55, 0.08))
    save(canvas, f"round_{name}", 80, 80)


def round_layers():
    """A ring to lay over a portrait, and a disc to tint or sweep beneath it."""
    canvas = Canvas()
    with canvas.clipped(ring(40, 40, 34, 10)):
        bronze_rim(canvas, circle(40, 40, 35), 4.6)
    save(canvas, "round_frame", 80, 80)

    canvas = Canvas()
    canvas.fill(circle(40, 40, 40), WHITE)
    save(canvas, "round_disc", 80, 80)


def tab(name, color):
    canvas, body = Canvas(), rect(3, 3, 114, 90, 15)
    enamel(canvas, body, color, lip=0)
    canvas.fill(rect(3, 52, 114, 12), fade(INK, 0, 0.25))
    save(canvas, name, 120, 64, borders=(20, 20, 20, 4))


def bars():
    canvas, trough = Canvas(), rect(2.2, 2.2, 59.6, 17.6, 8)
    canvas.fill(grow(trough, 2.2), INK)
    sunken(canvas, trough, TROUGH)
    save(canvas, "bar_back", 64, 22, borders=(10, 10, 10, 10))
    for name in ("green", "blue", "gold", "red", "purple"):
        canvas, color = Canvas(), ENAMELS[name]
        canvas.fill(rect(0, 0, 60, 18, 7), vertical(tint(color, 0.2), color, shade(color, 0.7)))
        canvas.fill(rect(3, 2, 54, 5, 2.5), WHITE, 0.42)
        save(canvas, f"bar_{name}", 60, 18, borders=(7, 7, 7, 7))


def health_bars():
    canvas = Canvas()
    canvas.fill(rect(0, 0, 64, 12, 5), INK)
    canvas.fill(rect(2, 2, 60, 8, 3), TROUGH)
    save(canvas, "health_bar_back", 64, 12, borders=(5, 5, 5, 5))
    for name, color in (("green", "#62d23c"), ("red", "#f2522a"), ("blue", "#44a0f8"), ("trail", CREAM)):
        canvas = Canvas()
        canvas.fill(rect(0, 0, 60, 8, 2.6), color)
        canvas.fill(rect(1, 0.8, 58, 2.6, 1.3), WHITE, 0.45)
        save(canvas, f"health_bar_{name}", 60, 8, borders=(3, 3, 3, 3))


def badges():
    for name in ("red", "green", "blue", "gold"):
        canvas = Canvas()
        enamel(canvas, rect(2.5, 2.5, 23, 23, 11.5), ENAMELS[name], lip=1.5, outline=2.2)
        save(canvas, f"badge_{name}", 28, 28, borders=(13, 13, 13, 13))

    canvas = Canvas()
    with canvas.outlined():
        canvas.part(rounded(star(36, 36, 35, 27, 14), 1.2), ENAMELS["red"], 3, 1.4)
    canvas.fill(ring(36, 36, 23.5, 1.3), GOLD, 0.9)
    save(canvas, "burst", 72, 72)


def switches():
    for name, color in (("toggle_on", GREEN), ("toggle_off", "#8a7466")):
        canvas, track = Canvas(), rect(2.5, 2.5, 67, 31, 15.5)
        canvas.fill(grow(track, 2.3), INK)
        sunken(canvas, track, vertical(shade(color, 0.6), color))
        save(canvas, name, 72, 36, borders=(18, 17, 18, 17))

    canvas = Canvas()
    enamel(canvas, circle(19, 19, 16.3), LINEN, lip=2.5, outline=2.3)
    save(canvas, "toggle_knob", 38, 38)

    canvas, hollow = Canvas(), rect(2.5, 2.5, 27, 27, 7)
    canvas.fill(grow(hollow, 2.3), INK)
    sunken(canvas, hollow, LINEN, 3, 0.2)
    save(canvas, "checkbox", 32, 32)

    canvas = Canvas()
    enamel(canvas, rect(1.5, 1.5, 9, 37, 4.5), BRONZE, lip=1.5, outline=1.4)
    save(canvas, "scroll_thumb", 12, 40, borders=(5, 8, 5, 8))


def pips():
    pip = rect(1.8, 1.8, 14.4, 14.4, 4.5)
    canvas = Canvas()
    enamel(canvas, pip, GOLD, lip=1.6, outline=1.7)
    save(canvas, "pip_on", 18, 18)

    canvas = Canvas()
    canvas.fill(grow(pip, 1.7), INK)
    sunken(canvas, pip, "#7a5844", 2)
    save(canvas, "pip_off", 18, 18)


def build():
    for name, color in ENAMELS.items():
        button(name, color)
        round_button(name, color)
    round_button("sky", None)
    round_layers()
    tab("tab", ENAMELS["wood"])
    tab("tab_selected", ENAMELS["gold"])
    bars()
    health_bars()
    badges()
    switches()
    pips()
