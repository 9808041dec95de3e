"""Boosters, skills, level modes, defeat bonuses, empires and their talents."""

from common.palette import (BLUE, BRONZE, GOLD, GREEN, IRON, LEATHER, LINEN, MAGIC, RED, SILVER, STONE, TIMBER, WHITE,
                            shade, tint)
from common.shapes import arc, circle, ellipse, line, mirrored, move, rect, rounded, shape, star, taper, union
from interface.ornaments import laurel_branch

from . import motifs
from .motifs import CRIMSON, DEEP_GOLD, corner_mark
from .sheet import Sheet

sheet = Sheet()
icon, build = sheet.icon, sheet.build

IMPERIAL_RED = "#c42c3c"


@icon("booster_MinerHarder")
def miner_harder(canvas):
    canvas.part(star(12, 14, 21, 12, 9), "#fff0a0", 0)
    with canvas.at(12, 15, scale=0.95):
        motifs.nugget(canvas)
    with canvas.at(-7, -2, 40, 0.92):
        motifs.pick(canvas)


@icon("booster_SwordRage")
def sword_rage(canvas):
    motifs.blaze(canvas)
    with canvas.at(0, 0, 35):
        motifs.sword(canvas)


@icon("booster_Healer")
def healer(canvas):
    motifs.potion(canvas)
    canvas.fill(move(motifs.cross(9, 6.5), 0, 12), WHITE)
    canvas.part(star(22, -15, 8, 3, 4), "#d4ffb8", 0)


@icon("booster_RainArrow")
def rain_arrow(canvas):
    for x, y in ((-16, 6), (16, 6), (0, 11)):
        with canvas.at(x + 2, y, 162, 0.92):
            motifs.arrow(canvas)
    cloud = union(circle(-18, -17, 9), circle(-5, -23, 11), circle(9, -21, 9.5), circle(19, -16, 8),
                  rect(-18, -18, 37, 10))
    canvas.part(cloud, "#eef6ff", 3, cast=2)


@icon("booster_SpearMadness")
def spear_madness(canvas):
    with canvas.at(0, 3, scale=0.85):
        motifs.blaze(canvas, "#9a44e0", "#e88cff")
    for angle in (-32, 32, 0):
        with canvas.at(0, 12, angle), canvas.at(0, -10, scale=0.85):
            motifs.spear(canvas, tassel=CRIMSON)


@icon("booster_GoldenSpear")
def golden_spear(canvas):
    canvas.part(star(3, -3, 27, 17, 10), "#ff9a26", 0, details=[(circle(3, -3, 15), "#fff0a0")])
    with canvas.at(0, 0, 42, 1.12):
        motifs.spear(canvas, tint(GOLD, 0.45), GOLD)
    motifs.twinkle(canvas, 13, -21, 7)


@icon("booster_StatueTurret")
def statue_turret(canvas):
    with canvas.at(-10, 0):
        canvas.part(star(0, -5, 23, 17, 11), BRONZE, 2)
        canvas.part(rect(-17, 19, 34, 9, 2), STONE, 2)
        canvas.part(shape("M-12 -10L13 -10L13 12L3 23L-10 16Z"), "#c4c8cc", 3,
                    details=[(line("M-4 10L-3 17", 1) | line("M3 11L3 20", 1) | line("M9 9L8 15", 1), IRON)])
        canvas.part(shape("M-15 8C-20 -26 18 -26 15 -6L-6 -6L-6 11Z"), GOLD, 2.2, 1.2, cast=2)
    beam = shape("M-6 -3L25 4L25 16L-6 1Z") | star(24, 10, 12, 6.5, 8)
    canvas.part(beam, "#3cd0f4", 0, details=[(taper("M-6 -1L24 10", 1.5, 5) | circle(24, 10, 5), WHITE)])
    motifs.twinkle(canvas, -6, -1, 7)


@icon("booster_Griffon")
def griffon(canvas):
    canvas.part(shape("M-6 -14L-24 -30L-21 -8Z"), BRONZE, 2)
    canvas.part(shape("M-20 -2L-31 22L-21 19L-19 30L-9 24L-1 32L5 22L15 26L10 2Z"), BRONZE, 3)
    canvas.part(shape("M14 -16C2 -27 -14 -22 -28 -12L-20 -9L-28 3L-19 2L-21 15L-11 10L-6 20L1 12L10 17L14 0Z"),
                "#fffaf0", 3, cast=2)
    canvas.part(shape("M6 1L24 2Q18 11 8 8Z"), DEEP_GOLD, 1)
    canvas.part(shape("M12 -15C28 -16 34 -2 27 11Q25 2 18 2L3 2Q11 -5 12 -15Z"), GOLD, 2, 1.2)
    canvas.fill(shape("M-7 -13L8 -8Q3 0 -3 -3Q-7 -6 -7 -13Z"))
    canvas.fill(circle(0.5, -6.5, 3), "#ffa81e")
    canvas.fill(circle(1, -6.8, 1.5))
    canvas.stroke("M-10 -15L9 -8.5", 2.6)


@icon("booster_Ambush")
def ambush(canvas):
    for x, angle, draw in ((-14, -24, motifs.spear), (15, 24, motifs.sword)):
        with canvas.at(x, -4, angle, 0.8):
            draw(canvas)
    leaves = union(circle(-19, 15, 11), circle(19, 15, 11), circle(-11, 1, 12), circle(9, -1, 13), rect(-19, 4, 38, 22))
    dapples = union(*(ellipse(x, y, 3.4, 1.8, -25) for x, y in ((-14, -4), (5, -7), (13, -4), (-23, 12), (-8, 21))))
    canvas.part(leaves, "#58ac48", 3.5, details=[(dapples, "#a4dc68")])
    canvas.fill(rect(-17, 4, 34, 13, 6.5), "#1c3020")
    for flip in (False, True):
        with canvas.at(flip=flip):
            canvas.fill(shape("M2.5 10.5L13 6.5Q13 15 6 14Z"), WHITE)
            canvas.fill(circle(7.5, 11, 2.1), "#1c3020")


@icon("booster_Training")
def training(canvas):
    with canvas.at(-7, -2, -10, 0.95):
        motifs.hourglass(canvas, "#4aa4f4")
    for x in (7, 19):
        canvas.part(rounded(shape([(x, 2), (x + 17, 16), (x, 30)]), 1.2), GREEN, 2, 1)


@icon()
def skill_health(canvas):
    motifs.heart(canvas)
    corner_mark(canvas, motifs.plus_mark, 15, 13)


@icon()
def skill_gold(canvas):
    for x, y in ((-2, -11), (-14, 7), (9, 7)):
        with canvas.at(x, y, x * 3):
            motifs.nugget(canvas)
    corner_mark(canvas, motifs.up_arrow, 19, 12)


@icon()
def skill_damage(canvas):
    canvas.part(star(7, -7, 24, 12, 8, 10), "#ff7a26", 0, details=[(star(7, -7, 15, 8, 8, 10), GOLD)])
    with canvas.at(angle=45):
        motifs.sword(canvas)


@icon()
def skill_defense(canvas):
    motifs.heater_shield(canvas)
    canvas.part(star(0, 0, 12, 5.5, 4), GOLD, 1.5)


@icon()
def skill_range(canvas):
    canvas.part(circle(-3, 3, 25), CRIMSON, 3,
                details=[(circle(-3, 3, 18.5) - circle(-3, 3, 12), LINEN), (circle(-3, 3, 6), GOLD)])
    with canvas.at(13, -13, 225):
        motifs.arrow(canvas)


@icon()
def skill_bag(canvas):
    for x, y in ((0, -19), (-12, -11), (12, -11)):
        with canvas.at(x, y, x * 2, 0.8):
            motifs.nugget(canvas)
    weave = union(*(rect(x + row % 2 * 6, row * 7 + 1, 6, 5.5, 2) for x in range(-24, 24, 12) for row in range(4)))
    canvas.part(rounded(shape("M-23 -5L23 -5L17 28L-17 28Z"), 4), "#c08a48", 3.5, details=[(weave, "#e6b870")])
    canvas.part(rect(-26, -8, 52, 8, 4), LEATHER, 2, cast=2)


@icon()
def skill_speed_attack(canvas):
    for radius, start, end in ((40, -38, 22), (29, -36, 18), (18, -32, 12)):
        canvas.part(taper(arc(-8, 16, radius, start, end), 0.5, 4, 7), "#bfeaff", 0, lined=False)
    with canvas.at(5, 2, 42):
        motifs.sword(canvas)


@icon()
def skill_speed_move(canvas):
    boot = shape("M-10 -22L11 -22L10 2Q28 6 28 20L-13 20Q-8 4 -10 -22Z")
    laces = union(*(line([(4, y), (13, y)], 2) for y in (-10, -4, 2)))
    canvas.part(boot, TIMBER, 3, 1.2, details=[(laces, LINEN)])
    canvas.part(rect(-14, 18, 44, 6.5, 3), shade(LEATHER), 1.2)
    canvas.part(rect(-13, -25, 27, 8, 3), BLUE, 2, cast=2)
    with canvas.at(-5, 2):
        motifs.wing(canvas)


@icon()
def skill_speed_buy(canvas):
    with canvas.at(-6, -2):
        motifs.recruit(canvas)
    corner_mark(canvas, motifs.hourglass, 17, 12, 0.6)


@icon()
def skill_minion(canvas):
    with canvas.at(0, -19, scale=0.42):
        motifs.blaze(canvas, "#48d8f4", WHITE)
    canvas.part(mirrored(ellipse(10, 25, 7, 4.5)), "#a8623c", 1.5)
    canvas.part(ellipse(0, 7, 21, 19), "#cf7f4c", 3.5, 1.2, details=[(rect(-25, 14, 50, 6), BLUE)])
    canvas.part(rect(-12, -14, 24, 7, 3), BLUE, 1.5, cast=2)
    for flip in (False, True):
        with canvas.at(flip=flip):
            canvas.part(shape("M3 4L14 -1Q14 9 6 8Z"), MAGIC, 0)


@icon()
def mode_dual(canvas):
    motifs.crossed_swords(canvas, BLUE, RED)


@icon()
def mode_defense(canvas):
    joints = union(*(rect(-30, y, 60, 1) for y in (-2, 8, 18)),
                   *(rect(x, y, 1, 10) for x, y in ((-9, -2), (9, -2), (-14, 8))))
    canvas.part(shape("M-17 -10L17 -10L21 28L-21 28Z"), STONE, 4, details=[(joints, shade(STONE))])
    battlement = rect(-23, -27, 46, 18, 2) - mirrored(rect(5.5, -30, 7, 10))
    canvas.part(battlement, tint(STONE, 0.3), 2.5, cast=3)
    with canvas.at(0, 12, scale=0.56):
        motifs.heater_shield(canvas, trim=GOLD)


icon("mode_boss")(motifs.horned_skull)


@icon()
def bonus_MinerArmy(canvas):
    for angle in (-35, 35):
        with canvas.at(0, 2, angle, 0.9):
            motifs.pick(canvas)
    with canvas.at(0, 17, scale=0.95):
        motifs.nugget(canvas)


@icon()
def bonus_Reinforcement(canvas):
    for x, y, size in ((-17, -6, 0.72), (17, -6, 0.72), (0, 5, 0.9)):
        with canvas.at(x, y, scale=size):
            motifs.recruit(canvas)


def _phalanx(count, color):
    def draw(canvas):
        spacing = min(22, 44 / max(1, count - 1))
        places = [(index - (count - 1) / 2) * spacing for index in range(count)]
        for x in places:
            with canvas.at(x * 0.8 + 2, -3, 8, 0.78):
                motifs.spear(canvas, tassel=color)
        for x in sorted(places, key=abs, reverse=True):
            with canvas.at(x * 0.8, 13):
                motifs.round_shield(canvas, 17 - count, color)
    return draw


icon("bonus_Spearmen")(_phalanx(3, BLUE))


@icon()
def bonus_Giant(canvas):
    canvas.part(star(8, -8, 26, 16, 9), "#ffb82e", 0)
    with canvas.at(angle=40):
        motifs.club(canvas)


@icon(size=96, folder="UI")
def empire_base(canvas):
    with canvas.at(scale=1.4):
        motifs.crossed_swords(canvas)
    for flip in (False, True):
        with canvas.at(flip=flip):
            laurel_branch(canvas, "M3 39Q38 34 37 -8", 6, "#7ec850", 0.72)
    motifs.round_shield(canvas, 28)


@icon(size=96, folder="UI")
def empire_roman(canvas):
    for flip in (False, True):
        with canvas.at(flip=flip):
            laurel_branch(canvas, "M3 41Q38 36 37 -8", 6, GOLD, 0.72)
    canvas.part(rect(-24, -38, 48, 72, 9), GOLD, 2.5, 1.3)
    canvas.part(rect(-19.5, -33.5, 39, 63, 5), IMPERIAL_RED, 4)
    feathers = union(*(taper([(3, -4), tip], 5, 5, 2) for tip in ((15, -22), (17, -13), (16, -4), (13, 3))))
    eagle = mirrored(feathers | shape("M0 -10L5 -6L4 8L9 20L0 17Z")) | taper("M0 -6L0 -19L6 -18", 6, 7, 1)
    canvas.part(eagle, GOLD, 1.2)


@icon(folder="UI")
def talent_embargo(canvas):
    crate = rect(-23, -21, 46, 44, 3)
    canvas.part(crate, TIMBER, 3, details=[(crate - crate.buffer(-6), tint(TIMBER, 0.3))])
    for y in (-1, 1):
        for index in range(-3, 4):
            link = ellipse(index * 8, index * 7 * y, 6.5, 4 if index % 2 else 2.4, 41 * y)
            canvas.part(link, "#b4bacb", 1)
    canvas.part(rect(-9, -7, 18, 17, 4), CRIMSON, 2)
    canvas.fill(circle(0, -0.5, 2.5) | rect(-1, 0, 2, 6))


@icon(folder="UI")
def talent_corruption(canvas):
    with canvas.at(-4, -2):
        motifs.sack(canvas, "#7a58a8", GOLD)
        canvas.part(taper("M6 -4C-14 -8 -12 6 0 7C12 8 10 21 -8 19", 7, 5, 4.5, 1), GREEN, 1.2)
        canvas.fill(circle(5, -5, 1.1))
    with canvas.at(20, 17):
        motifs.coin(canvas, 10)


for rank in (1, 2, 3):
    icon(f"talent_phalanx_{rank}", folder="UI")(_phalanx(rank + 1, IMPERIAL_RED))


@icon(folder="UI")
def troop_catapult(canvas):
    canvas.part(line("M10 14L-17 -15", 5.5), tint(TIMBER, 0.2), 1.5)
    canvas.part(circle(-18, -23, 7.5), STONE, 2.2)
    canvas.part(shape("M-30 -19L-10 -21Q-10 -9 -20 -9Q-28 -10 -30 -19Z"), IRON, 1.5)
    canvas.part(line("M4 14L12 -12L24 14", 5.5), TIMBER, 1.5)
    canvas.part(circle(12, -12, 5), IMPERIAL_RED, 1.5)
    canvas.part(rect(-28, 11, 58, 8, 2), TIMBER, 2)
    for x in (-15, 17):
        canvas.part(circle(x, 20, 9), LEATHER, 2, details=[(circle(x, 20, 3.2), GOLD)])


@icon(folder="UI")
def troop_legion(canvas):
    motifs.helmet(canvas, SILVER, IMPERIAL_RED)
