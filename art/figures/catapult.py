"""The catapult, for its card."""

from common.palette import GOLD, IRON, STEEL, TIMBER, WOOD, shade
from common.shapes import circle, line, polar, rect, ring, rounded, shape, star, taper, union

from . import bodies, flourishes, swordsman
from .livery import CLOTH, GILDED, HIDE, PLATE, ROPE, skins
from .motion import curve, progress, slowing, track, wave
from .rigging import Animation, Rig, piece

COCKED = -68
WHEEL = 14


def _fitting(livery):
    return (ROPE, IRON, STEEL if livery.enemy else livery.armour, GOLD)[livery.tier]


@piece
def carriage(canvas, livery):
    wood = livery.deep if livery.tier == GILDED else TIMBER
    canvas.part(line("M42 -20L17 -55", 6), shade(wood, 0.5), 1.6)
    canvas.part(rect(10, -63, 10, 46, 2), wood, 2.4, details=[(rect(0, -48, 30, 4), _fitting(livery))])
    canvas.part(rect(4, -68, 17, 13, 5), livery.cloth, 2.4)
    straps = union(*(rect(x, -30, 4, 20) for x in (-42, -12, 13, 41)))
    canvas.part(rect(-48, -26, 98, 12, 3), wood, 2.6, details=[(line("M-36 -21L-16 -21", 0.8), shade(wood)),
                                                               (straps, _fitting(livery))], cast=2)
    canvas.part(circle(0, -24, 8), ROPE, 2, details=[(ring(0, -24, 4.6, 0.8), shade(ROPE))])
    if livery.tier >= PLATE:
        bodies.spike(canvas, 51, -20, 90, 7 + 3 * livery.tier, _fitting(livery))
    if livery.tier > CLOTH:
        with canvas.at(27, -42):
            swordsman.shield_board(canvas, livery, rect(-9, -12, 18, 24, 5), 2.2)


@piece
def arm(canvas, livery):
    canvas.part(taper("M0 4L0 -52", 8, 5.5), WOOD, 1.8,
                details=[(rect(-6, -22, 12, 4) | rect(-6, -44, 12, 4), _fitting(livery))])
    canvas.part(circle(4, -61, 12) & rect(-12, -80, 17, 40), WOOD if livery.tier < HIDE else _fitting(livery), 2,
                livery.glint)


@piece
def stone(canvas, livery):
    veins = [(line("M-7 -3L-1 0L2 -6", 1.6) | line("M-1 0L3 6", 1.6), "#ff9d3a")] if livery.tier == GILDED else []
    canvas.part(rounded(star(0, 0, 9 + livery.tier * 0.6, 8 + livery.tier * 0.6, 4, 10), 2), "#9a97a3", 2.6, 1, veins)


@piece
def wheel(canvas, livery):
    spokes = union(*(line([(0, 0), polar(WHEEL - 2, angle)], 2.6) for angle in range(0, 360, 60)))
    canvas.part(circle(0, 0, WHEEL - 2), shade(shade(WOOD)), 0, details=[(spokes, TIMBER)])
    canvas.part(ring(0, 0, WHEEL - 2, 4), TIMBER if livery.tier == CLOTH else _fitting(livery), 0)
    canvas.part(circle(0, 0, 3.8), livery.cloth, 0)


@piece
def pennant(canvas, livery):
    canvas.part(shape("M0 -32Q-12 -35 -26 -27L-17 -24L-24 -17Q-10 -22 0 -19Z"), livery.cloth, 2)
    canvas.part(rect(-1.2, -35, 2.4, 36, 1), WOOD, 0)


def dress(livery):
    return {"carriage": carriage(livery), "arm": arm(livery), "stone": stone(livery), "wheel": wheel(livery),
            "pennant": pennant(livery)}


def idle(time):
    return {"arm": {"angle": COCKED + 1.5 * wave(time / 2)},
            "pennant": {"scale_x": 1 + 0.1 * wave(time), "angle": 2 * wave(time / 2)}}


def roll(time):
    turning = {"angle": 360 * time}
    return idle(time * 2) | {"rear_wheel": turning, "front_wheel": turning,
                             "carriage": {"y": 0.9 * wave(time * 4), "angle": 0.8 * wave(time * 2)}}


def throw(time):
    swing = curve(time, (0, 0.4, 0.52, 0.6, 0.7, 0.95, 1.7), (COCKED, COCKED - 9, 4, -9, 0, 0, COCKED), sudden={2})
    flight = progress(time, 0.52, 0.9) if time < 1.2 else 0
    return {"arm": {"angle": swing}, "pennant": {"angle": track(time, (0.5, 0), (0.62, 14), (0.85, -7), (1.1, 0))},
            "carriage": {"angle": track(time, (0.5, 0), (0.6, 5), (0.78, -1), (0.9, 0))},
            "stone": {"x": 10 + 130 * flight, "y": -61 - 60 * flight,
                      "alpha": 1 - progress(time, 0.75, 0.9) + progress(time, 1.5, 1.7)}}


def break_down(time):
    fall, away = progress(time, 0.1, 0.4) ** 2, slowing(progress(time, 0.1, 1.1))
    cloud = progress(time, 0.4, 1)
    return {"carriage": {"y": 11 * fall, "angle": 5 * fall}, "arm": {"angle": COCKED - 32 * fall},
            "pennant": {"angle": 80 * fall}, "stone": {"alpha": 1 - fall},
            "front_wheel": {"x": 29 + 42 * away, "angle": 170 * away},
            "rear_wheel": {"x": -29 - 14 * away, "angle": -57 * away},
            "dust": {"alpha": 1 - cloud if cloud else 0, "scale_x": 1 + cloud, "scale_y": 1 + cloud}}


def rig():
    catapult = Rig("catapult", 1.9, skins=skins(dress), pieces=flourishes.shared())
    catapult.part("shadow", scale_x=2)
    catapult.bone("carriage")
    catapult.part("pennant", "carriage", x=17, y=-64)
    catapult.bone("arm", "carriage", y=-24, angle=COCKED)
    catapult.part("stone", "arm", x=10, y=-61)
    catapult.slot("arm")
    catapult.slot("carriage")
    for name, x in (("rear_wheel", -29), ("front_wheel", 29)):
        catapult.bone(name, x=x, y=-WHEEL)
        catapult.slot(name, piece="wheel")
    catapult.part("dust", alpha=0)
    attack, wreck = Animation(1.7, throw, hits=(0.52,)), Animation(1.1, break_down)
    catapult.animations = {"Idle": Animation(2, idle), "Appear": Animation(1, roll, stride=88), "Attack": attack,
                           "Cheer": attack, "Broken": wreck, "Die": wreck}
    return catapult
