"""Dawn before a battle: two armies face each other across a valley. The logo stands in the sky between them."""

import random

from common.canvas import Canvas
from common.paint import fade, linear, radial, vertical
from common.palette import mix, tint
from common.shapes import circle, ellipse, move, polar, rect, rim, rounded, shape, taper, union
from figures import archers, casters, heavies, spearmen, swordsman
from places import buildings, distance, plants
from places.brush import dim, drawn
from places.distance import hazed

from .market import temple_front
from .stage import WHOLE, save

HAZE = "#fcdcac"
SUN = (0, 30)
RIM_LIGHT = "#ffe4a0"

# From back to front: (rig, skin, x, y, size).
PLAYER_HOST = ((heavies.giant, "Level2", -556, 140, 1.4), (archers.archer, "Level2", -660, 176, 1.05),
               (spearmen.spearman, "Level2", -392, 160, 1.1), (casters.wizard, "Level2", -478, 184, 1.12),
               (swordsman.rig, "Level3", -306, 186, 1.3))
ENEMY_HOST = ((heavies.giant, "Enemy2", -556, 140, 1.4), (casters.wizard, "Enemy2", -660, 176, 1.05),
              (spearmen.spearman, "Enemy2", -392, 160, 1.1), (archers.archer, "Enemy2", -478, 184, 1.12),
              (swordsman.rig, "Enemy3", -306, 186, 1.3))


def _sky(canvas):
    canvas.fill(WHOLE, linear((0, "#2c64c0"), (0.24, "#6cacec"), (0.44, "#fcd8ac"), (0.58, "#ffc070")))
    rays = union(*(shape([SUN, polar(800, angle -
                                     3.2, *SUN), polar(800, angle + 3.2, *SUN)]) for angle in range(0, 360, 15)))
    canvas.fill(rays, radial((0, "#fff4c8", 0.55), (0.5, "#fff4c8", 0.14), (1, "#fff4c8", 0)))
    canvas.glow(*SUN, 460, "#fff0b0", 0.9, 260)
    canvas.fill(circle(*SUN, 62), "#fffbe2")
    for seed, (x, y, size) in enumerate(((-520, -170, 1.05), (-330, -60, 0.5), (420, -200, 0.8), (330, -84, 0.55))):
        canvas.draw(drawn(distance.cloud, seed, "#fff4e4", "#f4c0b0"), x, y, scale=size)


def _valley(canvas):
    chance = random.Random(2)
    with canvas.at(0, 76):
        for x, width, height in ((-190, 200, 92), (200, 220, 100), (-420, 260, 170), (-650, 240, 200)):
            distance.peak(canvas, x, width, height, "#9c9cd0", HAZE, "#fff0e8" if height > 150 else None)
        distance.peak(canvas, 400, 220, 130, "#9c7ca8", HAZE)
        with canvas.at(590, 0, scale=0.85):
            distance.volcano(canvas, 0, 330, 215, "#7c5880", HAZE)
    for path, haze in (("M-700 60Q-400 40 -160 76Q60 60 260 70Q500 44 700 66", 0.6),
                       ("M-700 96Q-300 70 -40 104Q240 80 700 100", 0.36), ("M-700 130Q-260 110 40 146Q300 120 700 136",
                                                                           0.12)):
        color = mix("#7cb458", HAZE, haze)
        land = shape(path + "L700 300L-700 300Z")
        canvas.fill(land, vertical(color, dim(color, 0.2)))
        canvas.fill(rim(land, 0, 3), RIM_LIGHT, 0.6)
    river = taper("M0 72C60 84 -70 96 -20 118C30 136 130 150 50 190C-20 226 -120 250 -40 340", 4, 16, 40, 120)
    canvas.fill(river.buffer(4), "#e8d498")
    canvas.fill(river, linear((0, "#fff4c0"), (0.35, "#a0dcdc"), (0.8, "#3c9cc8")))
    glints = union(*(ellipse(chance.uniform(-110, 110), y, y / 12, 1.2) for y in range(110, 300, 5)))
    canvas.fill(glints & river, "#fff8dc", 0.8)
    for x, y in sorted(((side * chance.uniform(100, 330), chance.uniform(88, 190)) for side in (-1, 1) * 13),
                       key=lambda at: at[1]):
        tree = drawn(plants.cypress) if chance.random() < 0.5 else drawn(plants.oak, "#62a848")
        canvas.draw(hazed(tree, HAZE, (200 - y) / 220), x, y, scale=(y - 50) / 620)
    canvas.draw(hazed(drawn(temple_front), HAZE, 0.3), -170, 88, scale=0.42)
    canvas.draw(hazed(drawn(buildings.castle, "#6c5470", "#b84838", "#ffc050"), HAZE, 0.3), 176, 74, scale=0.3)


def _army(canvas, enemy):
    """On a bluff at the left, looking right."""
    dark = "#44283c" if enemy else "#24345c"
    turf, rock = ("#94706c", "#6c5468") if enemy else ("#6cac50", "#b08c74")
    cliff = rounded(shape("M-720 120L-244 190L-234 222L-206 240L-198 272L-160 320L-720 320Z"), 6)
    canvas.fill(cliff, vertical(rock, dim(rock, 0.6)))
    canvas.fill(
        cliff & union(*(shape([(x, 150), (x + 30, 150), (x + 52, 236), (x + 70, 320), (x + 14, 320), (x + 20, 240)])
                        for x in range(-700, -280, 84))), dark, 0.3)
    canvas.fill(rim(cliff, -6, 0), RIM_LIGHT, 0.55)
    grass = union(shape("M-720 84Q-420 96 -236 180L-246 200Q-500 204 -720 226Z"),
                  *(ellipse(x, 198 - (x + 300) * 0.06, 26, 11) for x in range(-704, -250, 34)))
    canvas.fill(move(grass, 0, 7), dark, 0.4)
    canvas.fill(grass, vertical(tint(turf, 0.2), dim(turf, 0.2)))
    canvas.fill(rim(grass, -2, 4), RIM_LIGHT, 0.7)
    for x in (-470, -640):
        with canvas.at(x, 104 + (x + 700) * 0.13, scale=0.95):
            buildings.standard(canvas, enemy)
    for rig, skin, x, y, size in ENEMY_HOST if enemy else PLAYER_HOST:
        canvas.ground_shadow(x, y, 34 * size, 0.5, dark)
        canvas.draw(rig().still(skin), x, y, scale=size)


def build():
    canvas = Canvas()
    _sky(canvas)
    _valley(canvas)
    for enemy in (False, True):
        with canvas.at(flip=enemy):
            _army(canvas, enemy)
    canvas.fill(rect(-700, 190, 1400, 110), fade("#1c2040", 0, 0.45))
    save(canvas, "launcher")
