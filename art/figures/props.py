"""Figures without joints: mines, towers and missiles."""

from common.canvas import Canvas
from common.palette import GOLD, TIMBER, WHITE, WOOD, shade, tint
from common.shapes import ellipse, line, move, rect, rounded, shape, star, union

from . import archers, bodies, miner, spearmen, swordsman
from .livery import BONE, ENEMY, GILDED, PLATE, PLAYER, ROPE, Livery
from .rigging import PICTURES, piece

ROCK = "#948ea0"


@piece
def boulders(canvas):
    for x, y, radius, angle in ((-14, -24, 21, 5), (17, -20, 19, 40), (-37, -8, 15, 20), (39, -6, 14, 0),
                                (-12, -2, 16, 50),
                                (14, 1, 14, 15), (-52, 3, 5, 0), (30, 10, 5, 30)):
        rock = rounded(star(x, y, radius * 1.1, radius * 0.98, 3, angle), 1.5) & rect(-80, -80, 160,
                                                                                      80 + y + radius * 0.7)
        top = ellipse(x - radius * 0.25, y - radius * 0.75, radius * 0.9, radius * 0.5, -15)
        canvas.part(rock, ROCK, radius * 0.28, details=[(top, tint(ROCK, 0.3))], cast=2)


@piece
def gold(canvas):
    for x, y, radius in ((1, -49, 13), (-16, -38, 12), (18, -35, 12), (0, -28, 14), (-31, -21, 9), (32, -18, 9),
                         (-14, -14, 9), (15, -11, 8), (-30, 7, 5), (1, 9, 5.5), (45, 7, 4.5)):
        miner.nugget(canvas, x, y, radius, x * 5 % 60 - 30)
    for x, y, size in ((-9, -56, 8), (27, -40, 6), (-6, -30, 5)):
        canvas.fill(star(x, y, size, size * 0.2, 4), WHITE)


@piece
def tower(canvas, side):
    """A stone foot under a timber gallery."""
    livery = Livery(side, PLATE)
    stone = "#7d7689" if livery.enemy else "#e3dcc9"
    courses = union(*(line(f"M-40 {y}Q0 {y + 12} 40 {y}", 0.8) for y in range(-60, 0, 13)),
                    *(line([(x + row % 2 * 9, -55 + row * 13), (x + row % 2 * 9, -43 + row * 13)], 0.8)
                      for row in range(5) for x in (-22, -4, 14)))
    canvas.part(shape("M-28 -74L28 -74L34 0Q0 18 -34 0Z"), stone, 10, details=[(courses, shade(stone))])
    canvas.part(rect(-10, -22, 20, 42, 10) & rect(-20, -30, 40, 38), WOOD, 2.5,
                details=[(line("M0 -22L0 9", 0.9), shade(WOOD))])
    canvas.part(rect(-1.3, -168, 2.6, 30, 1), WOOD, 0)
    canvas.part(shape("M1 -167Q14 -171 29 -163L20 -160L27 -153Q12 -157 1 -154Z"), side.cloth, 2)
    canvas.part(rect(-27, -116, 54, 30), shade(shade(WOOD)), 0)
    for x in (-31, -3, 25):
        canvas.part(rect(x, -116, 6, 30), TIMBER, 1.6)
    planks = union(*(line([(x, -100), (x, -56)], 0.8) for x in range(-27, 30, 9)))
    canvas.part(shape("M-37 -96Q0 -86 37 -96L35 -72Q0 -60 -35 -72Z"), TIMBER, 5, cast=5,
                details=[(planks, shade(WOOD)), (line("M-38 -94Q0 -84 38 -94", 4), ROPE)])
    tiles = union(*(line([(0, -148), (x, -104)], 0.9) for x in (-28, -10, 10, 28)))
    canvas.part(shape("M0 -148Q16 -126 45 -115Q0 -98 -45 -115Q-16 -126 0 -148Z"), side.cloth, 6, cast=4,
                details=[(tiles, side.deep), (line("M-45 -115Q0 -98 45 -115", 6), "#4d4854" if livery.enemy else GOLD)])
    if livery.enemy:
        for x in (-40, 40):
            bodies.spike(canvas, x, -116, x, 15, BONE)
    canvas.part(shape("M-11 -88L11 -88L11 -52L0 -43L-11 -52Z"), side.cloth, 2.4, cast=2,
                details=[(move(swordsman.blazon(livery, 9), 0, -67), GOLD)])


def _save(name, drawing, scale, shadow=0, **place):
    canvas = Canvas()
    if shadow:
        canvas.ground_shadow(3 * scale, 2 * scale, shadow * scale)
    canvas.draw(drawing, scale=scale, **place)
    canvas.save(f"{PICTURES}/{name}", pivot=(0, 0))


def save():
    _save("mine_rock", boulders(), 1.62, shadow=66)
    _save("mine_gold", gold(), 1.62)
    _save("tower_player", tower(PLAYER), 2.1, shadow=50)
    _save("tower_enemy", tower(ENEMY), 2.1, shadow=50)
    _save("arrow", archers.arrow(PLAYER.cloth), 1.58, x=-42)
    _save("arrow_enemy", archers.arrow(ENEMY.cloth), 1.58, x=-42)
    _save("spear", spearmen.spear(Livery(PLAYER, GILDED)), 1.5, angle=90, x=-38)
