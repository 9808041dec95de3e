"""Trunks, skirts, capes and limbs. A limb hangs straight down from its joint at the origin."""

from common.canvas import Canvas
from common.palette import GOLD, STEEL, shade, tint
from common.shapes import capsule, circle, ellipse, line, rect, rounded, shape, star, union

from .livery import BONE, BOOT, CLOTH, FUR, GILDED, HIDE, PLATE, ROPE
from .rigging import OUTLINE, piece


def open_joint(drawing, radius):
    """The limb without its outline round the joint, so that it runs on from the limb above."""
    joint = circle(0, 0, radius + OUTLINE + 0.4) & rect(-30, -30, 60, 30.5)
    result = Canvas()
    result.fills = [fill._replace(geometry=fill.geometry - joint) if index < 2 else fill
                    for index, fill in enumerate(drawing.fills)]
    return result


def spike(canvas, x, y, angle, length=9, color=BONE):
    with canvas.at(x, y, angle):
        canvas.part(shape(f"M-3 2Q-2.4 {-length / 2} 0 {-length}Q2.4 {-length / 2} 3 2Z"), color, 1.2)


def jewel(canvas, x, y, size, color):
    facet = shape([(x, y - size), (x, y), (x - size * 0.75, y)])
    canvas.part(shape([(x, y - size), (x + size * 0.75, y), (x, y + size), (x - size * 0.75, y)]), color, size * 0.3,
                details=[(facet, tint(color, 0.8))])


def rivets(canvas, color, *points):
    for x, y in points:
        canvas.fill(circle(x, y, 0.95), tint(color, 0.8))


@piece
def upper_arm(canvas, livery, skin, length=12, girth=1.0, sleeve=None, pauldron=True):
    canvas.part(capsule((0, 0), 5 * girth, (0, length), 4.3 * girth), skin, 1.8)
    with canvas.at(scale=girth):
        if sleeve:
            hem = [(rect(-9, 5.6, 18, 4), livery.trim)] if livery.tier < PLATE or not pauldron else []
            canvas.part(shape("M-6 0C-6 -8 6 -8 6 0L6.2 7.5Q0 9 -6.2 7.5Z"), sleeve, 2.2, details=hem)
        if not pauldron or livery.tier < PLATE:
            return
        if livery.enemy:
            spike(canvas, -4.5, -4, -55, 5 + livery.tier * 1.5, livery.horn)
        if livery.tier == GILDED:
            canvas.part(shape("M-7.5 0L7.5 0L7 6.5Q0 9 -7 6.5Z"), livery.armour, 2, 1)
        edge = [(line("M-9 2Q0 5.5 9 2", 3.6), livery.trim)]
        canvas.part(shape("M-8 2C-9 -10 9 -10 8 2Q0 5.5 -8 2Z"), livery.armour, 2.2, 1.1, edge)


@piece
def _forearm(canvas, skin, bracer, trim, length, girth):
    canvas.part(capsule((0, 0), 4.3 * girth, (0, length - 2), 4 * girth), skin, 1.8)
    if bracer:
        top, half = length * 0.22, 4.8 * girth
        canvas.part(rect(-half, top, 2 * half, length * 0.6, 1.6), bracer, 1.8,
                    details=[(rect(-9, top, 18, 1.6), trim)])


def forearm(livery, skin, length=12, girth=1.0):
    bracer = livery.armour if livery.tier > CLOTH else None
    return open_joint(_forearm(skin, bracer, bracer and livery.trim, length, girth), 4.3 * girth)


@piece
def hand(canvas, skin, girth=1.0):
    with canvas.at(scale=girth):
        canvas.part(rect(-4.9, -4.7, 9.8, 9.4, 3.9), skin, 1.6)
        for y in (-1.5, 1.5):
            canvas.stroke([(1, y), (4.4, y)], 0.75, shade(shade(skin)))


@piece
def thigh(canvas, color, length=12.4, girth=1.0):
    canvas.part(capsule((0, 0), 5.8 * girth, (0, length), 4.9 * girth), color, 2)


@piece
def _shin(canvas, livery, color, length, girth):
    leg = capsule((0, 0), 4.9 * girth, (0, length), 4 * girth)
    laces = union(*(line([(-7, y), (7, y + slope)], 1.3) for y, slope in ((5, 3.5), (8.5, -3.5))))
    canvas.part(leg, color, 2, details=[(laces, BOOT)] if livery.tier == CLOTH else [])
    if livery.tier == HIDE:
        canvas.part(capsule((0, 6), 4.9 * girth, (0, length), 4.3 * girth), BOOT, 2)
        canvas.part(rect(-5.8 * girth, 2, 11.6 * girth, 4, 2), FUR if livery.enemy else livery.armour, 1.2)
    elif livery.tier >= PLATE:
        canvas.part(capsule((0.4, 4), 5.2 * girth, (0, length), 4.3 * girth), livery.armour, 2, 1)
        canvas.part(ellipse(1.8 * girth, 1, 3.7 * girth, 3.4 * girth), livery.trim, 1.2)


def shin(livery, color, length=12.4, girth=1.0):
    return open_joint(_shin(livery, color, length, girth), 4.9 * girth)


@piece
def _foot(canvas, color, toes, girth):
    with canvas.at(scale=girth):
        boot = shape("M-4.4 -1.5L4.2 -1.5Q12 -0.5 12 5.6L-5.2 5.6Q-6 2 -4.4 -1.5Z")
        toe = [(ellipse(10.5, 1.5, 4.6, 4), toes)] if toes else []
        canvas.part(boot, color, 1.2, details=[*toe, (rect(-9, 4, 24, 3), shade(BOOT))])


def foot(livery, skin, girth=1.0):
    return _foot(BOOT, (skin, None, livery.armour, livery.armour)[livery.tier], girth)


def belt(canvas, livery, half=14.5, y=-7):
    if livery.tier == CLOTH:
        twists = union(*(line([(x, y - 3), (x - 2, y + 3)], 0.7) for x in range(-20, 22, 4)))
        canvas.part(rect(-half, y - 2, 2 * half, 4.2, 2), ROPE, 1, details=[(twists, shade(ROPE))])
        canvas.part(circle(4, y, 2.8), ROPE, 1)
        return
    canvas.part(rect(-half, y - 3, 2 * half, 6, 2), shade(livery.hide), 1)
    canvas.part(circle(3.5, y, 3.9), STEEL if livery.enemy and livery.tier < GILDED else GOLD, 1.2)
    if livery.tier == GILDED:
        canvas.fill(circle(3.4, y - 0.1, 1.9), livery.cloth)


def _breastplate(canvas, livery, belly):
    plate = shape(f"M-11 -28Q0 -24 11 -28Q{17 + belly} -18 13 -6L-12.5 -6Q{-15 - belly} -18 -11 -28Z")
    if livery.tier == HIDE:
        canvas.part(plate, livery.armour, 3)
        canvas.stroke("M1 -23L6 -20L1 -17L6 -14L1 -11", 1, livery.trim)
        rivets(canvas, livery.trim, (-7, -20), (-7, -13), (11, -19), (11, -13))
        return
    seam = livery.trim if livery.enemy else shade(shade(livery.armour))
    if livery.roman:
        pattern = union(*(line(f"M-18 {y}Q2 {y + 3} 20 {y}", 0.9) for y in (-21, -17, -13)))
    elif livery.enemy:
        pattern = line("M-12 -20L3 -13L16 -20", 1.6)
    else:
        pattern = line("M-8 -17Q-2 -13 3 -17Q8 -13 14 -17", 1) | line("M3 -22L3 -10", 0.9)
    canvas.part(plate, livery.armour, 3.2, 1.3, [(pattern, seam)])


@piece
def torso(canvas, livery, skin, belly=0):
    body = shape(f"M-12 -28Q0 -32 12 -28Q{18 + belly} -17 13.5 -3L-13.5 -3Q{-17 - belly} -17 -12 -28Z")
    plain = [(shape("M-4 -32L11 -32L4 -20Z"), livery.trim), (shape("M-1.5 -32L8.5 -32L4 -23.5Z"), skin),
             (line("M-11 -29L13 -7", 3.6), livery.hide)]
    canvas.part(body, livery.cloth, 3.6, details=plain if livery.tier == CLOTH else [])
    if livery.tier > CLOTH:
        _breastplate(canvas, livery, belly)
    if livery.tier > CLOTH and livery.enemy:
        canvas.part(shape("M-14 -31L14 -31L15 -25L10 -25L8 -21L3 -24L-2 -20L-6 -24L-12 -22Z"),
                    livery.cloth if livery.tier == HIDE else FUR, 1.6, cast=1.5)
    elif livery.tier > CLOTH:
        canvas.part(shape("M-13 -30L13 -30Q12 -22 3 -20.5Q-9 -21 -13 -30Z"), livery.cloth, 2, cast=1.5)
    if livery.tier == GILDED:
        jewel(canvas, 3.5, -19, 4.2, livery.gem)
    belt(canvas, livery, 14.5 + belly * 0.3)


@piece
def skirt(canvas, livery):
    if livery.enemy:
        cloth = shape("M-13 -7L13 -7L18 8L12 7L9 12L4 8L-1 12.5L-6 8L-11 11.5L-13 7L-18 8Z")
        hem = []
    else:
        cloth = shape("M-13 -7L13 -7L17.5 8Q0 13.5 -17.5 8Z")
        hem = [(line("M-20 7Q0 13.5 20 7", 5), livery.trim)]
    folds = union(*(line([(x, -4), (x * 1.35, 6.5)], 0.8) for x in (-7, 0, 7)))
    canvas.part(cloth, livery.cloth, 3, details=[*hem, (folds, shade(livery.cloth))])
    if livery.tier > CLOTH:
        for x in (-11, 11, -3.7, 3.7) if livery.tier > HIDE else (-8.5, 9.5):
            with canvas.at(x, -6, -x * 1.1):
                canvas.part(rect(-2.5, 0, 5, 11.5, 2), livery.armour, 1.2)
                rivets(canvas, livery.trim, (0, 8.6))


@piece
def robe_top(canvas, livery, cloth, panel):
    body = shape("M-11 -28Q0 -32 11 -28Q16 -17 13 -3L-13 -3Q-15 -17 -11 -28Z")
    canvas.part(body, cloth, 3.6, details=[(shape("M0 -32L8 -32L8 0L0 0Z"), panel)])
    if livery.tier >= HIDE:
        edge = [(line("M-17 -19Q2 -11 17 -20", 4), livery.trim)]
        canvas.part(shape("M-12 -30L12 -30L16 -20Q2 -11 -16 -19Z"), panel, 2.5, details=edge, cast=1.5)
    if livery.tier >= PLATE:
        jewel(canvas, 3.5, -17, 3.8, livery.gem)
    belt(canvas, livery, 14)


@piece
def robe(canvas, livery, cloth, panel):
    outline = "M-13 -7L13 -7C16 4 18 12 22 21Q0 28 -23 21C-18 12 -16 4 -13 -7Z"
    details = [(shape("M0 -8L8 -8L12 28L-1 28Z"), panel), (line("M-8 0L-12 17", 0.9), shade(cloth))]
    if livery.tier == CLOTH:
        details.append((rect(-15, 9, 7, 6, 1), ROPE))
    else:
        details.append((line("M-24 20Q0 27 23 20", 4 + livery.tier * 1.6), GOLD if livery.tier > HIDE else livery.trim))
    if livery.tier >= PLATE:
        details.append((union(*(star(x, 22.3 - x * x / 150, 1.9, 1.9, 2) for x in range(-18, 20, 6))), livery.deep))
        details.append((star(5, 3, 3.4, 1.3, 4) | star(5.5, 12, 4, 1.5, 4), GOLD))
    canvas.part(shape(outline), cloth, 5, details=details)


@piece
def wide_sleeve(canvas, cloth, trim):
    canvas.part(rounded(shape("M-4.6 -5L4.6 -5L6 11L-9 12.5Z"), 1.6), cloth, 2,
                details=[(line("M-10 12L7 10.5", 5), trim)])


@piece
def cape(canvas, livery, size=1.0):
    """Hangs from the nape."""
    hem = "M-29 40L-22 37L-18 46L-11 40L-4 47L2 40L11 44" if livery.enemy else "M-29 40Q-20 48 -12 43Q-2 50 11 43"
    with canvas.at(scale=size):
        cloth = shape(f"M8 -2L-4 -3C-18 4 -18 24 -29 40{hem.replace('M', 'L')}Z")
        folds = line("M-7 8Q-11 24 -15 38", 1)
        canvas.part(cloth, livery.deep, 4, details=[(line(hem, 5), GOLD), (folds, shade(livery.deep))])


def soldier(livery, skin, belly=0, girth=1.0, pauldron=True, arm=24):
    """Everything below the neck of a figure in a tunic."""
    legs = "#5a4a4e" if livery.enemy else skin
    return {
        "torso": torso(livery, skin, belly), "skirt": skirt(livery), "cape": livery.tier == GILDED and cape(livery),
        "arm": upper_arm(livery, skin, arm / 2, girth, sleeve=livery.cloth, pauldron=pauldron),
        "forearm": forearm(livery, skin, arm / 2, girth), "hand": hand(skin, girth),
        "thigh": thigh(legs), "shin": shin(livery, legs), "foot": foot(livery, skin),
    }


def robed(livery, skin, cloth, panel):
    """Everything below the neck of a figure in a long robe, whose arms are 28 long."""
    return {
        "torso": robe_top(livery, cloth, panel), "skirt": robe(livery, cloth, panel),
        "cape": livery.tier >= PLATE and cape(livery, 0.8 if livery.tier == PLATE else 1.12),
        "arm": thigh(cloth, 14, 0.9), "forearm": wide_sleeve(cloth, panel if livery.tier < PLATE else GOLD),
        "hand": hand(skin, 0.9), "thigh": thigh(panel, girth=0.8), "shin": thigh(panel, girth=0.75),
        "foot": foot(livery, skin, 0.9),
    }
