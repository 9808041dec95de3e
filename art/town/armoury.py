"""A torch-lit hall hung with arms: the backdrop of screens that are about the army."""

import random

from common.canvas import Canvas
from common.paint import fade, vertical
from common.palette import BLUE, GOLD, NAVY, mix, tint
from common.shapes import grow, line, mirrored, rect, rim, shape, star, union
from icons import motifs
from places import buildings
from places.brush import SHADOW, dim, relief, solid
from places.buildings import archway
from places.plants import BARK

from .houses import recede
from .stage import WHOLE, save

STONE = "#a48874"
FLOOR_LINE = 130


def _walls(canvas):
    chance = random.Random(6)
    canvas.fill(WHOLE, dim(STONE, 0.55))
    blocks = [
        rect(x + row % 2 * 39, FLOOR_LINE - 36 * row - 35, 75, 33, 5) for row in range(12)
        for x in range(-780, 700, 78)
    ]
    chance.shuffle(blocks)
    for index, tone in enumerate((0.1, 0.17, 0.24)):
        stones = union(*blocks[index::3])
        canvas.fill(stones, dim(STONE, tone))
        canvas.fill(rim(stones, 1, 2.5), tint(STONE, 0.1), 0.6)
    for x in (-440, 0, 440):
        niche = archway(x, FLOOR_LINE, 270, 330)
        voussoirs = (grow(niche, 24) - niche) & rect(-700, -300, 1400, 300 + FLOOR_LINE)
        canvas.fill(niche, SHADOW, 0.38)
        canvas.fill(rim(niche, 12, 16), SHADOW, 0.3)
        solid(canvas, voussoirs, tint(STONE, 0.12), 4)
        joints = [
            line([(x, -65), (x + dx, -65 + dy)], 2)
            for dx, dy in ((200, 0), (190, -70), (150, -130), (90, -180), (30, -200))
        ]
        canvas.fill(mirrored(union(*joints, rect(x, 0, 200, 2), rect(x, 64, 200, 2)), x) & voussoirs, dim(STONE, 0.4))


def _floor(canvas):
    canvas.fill(rect(-700, FLOOR_LINE, 1400, 170), "#54342c")
    for index, x in enumerate(range(-1610, 1610, 140)):
        board = shape([(x + 2, 300), (x + 138, 300), recede(x + 138, 300, 0.555), recede(x + 2, 300, 0.555)])
        canvas.fill(board & WHOLE, mix("#94603c", "#a87044", index * 7 % 3 / 2))
    for half, color in ((330, GOLD), (312, NAVY)):
        canvas.fill(shape([(-half, 300), (half, 300),
                           recede(half, 300, 0.555),
                           recede(-half, 300, 0.555)]), dim(color, 0.15))
    canvas.fill(rect(-700, FLOOR_LINE, 1400, 70), fade(SHADOW, 0.5, 0))


def _rack(canvas):
    solid(canvas, mirrored(rect(92, -120, 12, 124, 3)) | rect(-104, -104, 208, 11, 3), BARK, 4)
    for index, x in enumerate(range(-70, 71, 28)):
        with canvas.at(x, -76 if index % 2 else -60, index - 2.5, 2.1 if index % 2 else 1.6):
            (motifs.spear if index % 2 else motifs.sword)(canvas)
    solid(canvas, rect(-104, -22, 208, 16, 3), BARK, 5)
    for x in (-52, 52):
        with canvas.at(x, -218):
            motifs.round_shield(canvas, 33, BLUE if x < 0 else "#c8483c")


def _hanging(canvas):
    cloth = shape("M-36 -300L36 -300L36 -120L0 -92L-36 -120Z")
    relief(canvas, cloth, GOLD, dim(STONE, 0.6), 8)
    canvas.fill(grow(cloth, -5), vertical(NAVY, BLUE))
    canvas.fill(star(0, -166, 24, 12, 8), GOLD)


def build():
    canvas = Canvas()
    _walls(canvas)
    _floor(canvas)
    with canvas.at(0, -50, scale=2.6):
        motifs.crossed_swords(canvas)
    with canvas.at(0, -44):
        motifs.round_shield(canvas, 48)
    for side in (-1, 1):
        with canvas.at(side * 440, FLOOR_LINE + 12):
            _rack(canvas)
        with canvas.at(side * 640, FLOOR_LINE + 50, scale=1.2):
            buildings.stores(canvas)
        for x in (220, 660):
            with canvas.at(side * x):
                _hanging(canvas)
        canvas.glow(side * 220, 50, 250, "#ffa040", 0.4)
        with canvas.at(side * 220, FLOOR_LINE + 34, scale=1.1):
            buildings.brazier(canvas)
    canvas.fill(rect(-700, -300, 1400, 160), fade(SHADOW, 0.5, 0))
    save(canvas, "armoury")
