"""What shows round a figure for a moment: its shadow, dust, stars, and the air that a weapon cuts."""

from common.paint import linear
from common.palette import CREAM, GOLD, WHITE
from common.shapes import arc, circle, polar, rim, rounded, shape, star, taper, union

from .rigging import PICTURES, piece, unlined


@unlined
def shadow(canvas):
    canvas.ground_shadow(0, -1, 31)


@unlined
def dust(canvas):
    puffs = [(-36, -5, 6), (-27, -7, 9), (-16, -3, 6), (15, -3, 6), (26, -8, 9.5), (36, -5, 6.5), (-43, -13, 2.5),
             (42, -15, 3), (-20, -19, 2), (18, -20, 2.5)]
    cloud = union(*(circle(*puff) for puff in puffs))
    canvas.fill(cloud, "#fbf0d6")
    canvas.fill(rim(cloud, -2, -2.5), "#dcc39a")


@piece
def stars(canvas):
    for x, y, size in ((-19, 1, 5), (1, -5, 4), (19, 2, 5.5)):
        canvas.part(rounded(star(x, y, size * 1.3, size * 0.62, 5, x), 0.5), GOLD, 1)


@unlined
def trail(canvas, length):
    """Follows a weapon that points up and swings clockwise."""
    def band(outer, inner, sweep):
        middle = length * 0.3
        steps = 20
        back = [polar(outer + (inner - outer) * (step / steps) ** 1.6, sweep * (1 - step / steps), 0, middle)
                for step in range(steps + 1)]
        return shape(arc(0, middle, outer, 0, sweep) + back)

    fading = linear((0, WHITE, 0.05), (1, WHITE, 0.85), start=(0, 1), end=(1, 0.3))
    canvas.fill(band(length * 1.34, length * 0.72, -78), fading)
    canvas.fill(band(length * 1.34, length * 1.2, -70), CREAM, 0.9)


@unlined
def streak(canvas):
    for x, top, length in ((-9, 2, 34), (9, 6, 30), (-15, 16, 24), (15, 20, 20)):
        canvas.fill(taper([(x * 0.6, top), (x, top + length)], 0.4, 2.8, 0.2), WHITE, 0.9)
    canvas.fill(shape("M0 -12Q9 -3 12 10Q6 -1 0 -5Q-6 -1 -12 10Q-9 -3 0 -12Z"), WHITE, 0.9)


@unlined
def glow(canvas, color):
    canvas.glow(0, 0, 26, color, 0.9)
    canvas.fill(star(0, 0, 17, 2.6, 4), WHITE, 0.95)
    canvas.fill(star(0, 0, 9, 2.2, 4, 45), WHITE, 0.8)


_SHARED = {"shadow": shadow, "dust": dust, "stars": stars}


def shared():
    return {name: f"{PICTURES}/{name}" for name in _SHARED}


def save_shared():
    for name, path in shared().items():
        _SHARED[name]().save(path, pivot=(0, 0))
