"""The wizard's blast and the healer's blessing. Each appears on the ground under its target."""

import math

from common.paint import linear
from common.palette import CREAM, WHITE, tint
from common.shapes import circle, line, polar, rect, ring, rounded, shape, star, taper, union

from .casters import LIFE
from .motion import progress, slowing, track, wave
from .rigging import Animation, Rig, unlined

SPARKS = 9
GROUND_SQUASH = 0.48


@unlined
def orb(canvas, color):
    canvas.glow(0, 0, 44, color, 0.9)
    canvas.fill(circle(0, 0, 16), color)
    canvas.fill(circle(-1, -1, 12), tint(color, 0.6))
    canvas.fill(star(0, 0, 26, 5, 4) | circle(0, 0, 7.5), WHITE)


@unlined
def sigil(canvas, color):
    marks = union(*(line([polar(69, angle), polar(76, angle + 5)], 2.4) for angle in range(0, 360, 15)))
    lines = union(ring(0, 0, 82, 4), ring(0, 0, 63, 2), marks, star(0, 0, 62, 30, 7).exterior.buffer(1.2))
    canvas.fill(circle(0, 0, 82), color, 0.2)
    canvas.fill(lines.buffer(1.5), color, 0.85)
    canvas.fill(lines, CREAM)


@unlined
def shockwave(canvas, color):
    canvas.fill(ring(0, 0, 90, 18), color, 0.55)
    canvas.fill(ring(0, 0, 96, 6), WHITE, 0.95)


@unlined
def burst(canvas, color):
    flare = shape("M0 14C-40 14 -62 -4 -78 -46L-48 -30L-56 -92L-26 -58L-14 -138L6 -78L32 -120L34 -52"
                  "L70 -80L54 -24L82 -34C62 2 36 14 0 14Z")
    canvas.glow(0, -30, 110, color, 0.7)
    for inset, paint in ((0, color), (7, tint(color, 0.6)), (16, WHITE)):
        canvas.fill(flare.buffer(-inset), paint)


@unlined
def spark(canvas, color):
    canvas.fill(star(0, 0, 13, 4.4, 4), color)
    canvas.fill(star(0, 0, 8, 2.4, 4), WHITE)


@unlined
def column(canvas):
    beam = rect(-46, -170, 92, 170) | circle(0, -18, 46) & rect(-46, -18, 92, 40)
    canvas.fill(beam, linear((0, LIFE, 0), (0.8, LIFE, 0.5), (1, CREAM, 0.6)))
    for x in (-30, -6, 24):
        canvas.fill(taper([(x, -130 + abs(x)), (x, 0)], 0.4, 4, 1), WHITE, 0.55)


@unlined
def cross(canvas):
    plus = rounded(rect(-4.5, -12, 9, 24) | rect(-12, -4.5, 24, 9), 2)
    canvas.fill(plus.buffer(2.2), "#2c9a48")
    canvas.fill(plus, "#d6ffd0")


def _sized(size, alpha):
    return {"scale_x": size, "scale_y": size, "alpha": alpha}


def _gathering(time):
    """The moment before the spell takes effect."""
    return {"orb": _sized(1 + 0.15 * wave(time * 4), 1) | {"angle": 180 * time}, "sigil": {"angle": 360 / 7 * time * 2}}


def _blast(time):
    spread = slowing(progress(time, 0, 0.55))
    frame = {
        "orb": _sized(track(time, (0, 1.2), (0.08, 2.6), (0.25, 0.2)), 1 - progress(time, 0.12, 0.25)),
        "sigil": _sized(1 + 0.5 * spread, 1 - progress(time, 0.2, 0.6)) | {"angle": 60 * spread},
        "shockwave": _sized(0.3 + 1.9 * spread, 1 - progress(time, 0.2, 0.55)),
        "burst": {"scale_x": track(time, (0, 0.4), (0.12, 1.25), (0.42, 1.5)),
                  "scale_y": track(time, (0, 0.2), (0.1, 1.55), (0.42, 1.1)), "alpha": 1 - progress(time, 0.16, 0.42)},
    }
    for index in range(SPARKS):
        heading, speed = math.radians(-72 + 18 * index), 330 + 110 * (index * 5 % 3)
        flight = 0.55 * slowing(time / 0.7)
        frame[f"spark_{index}"] = _sized(1.3 - 1.5 * time, 1 - progress(time, 0.45, 0.7)) | {
            "x": speed * math.sin(heading) * flight, "y": -30 - speed * math.cos(heading) * flight + 220 * time ** 2}
    return frame


def _blessing(time):
    fading = 1 - progress(time, 0.45, 0.85)
    frame = {"orb": _sized(1 + 3 * time, 1 - progress(time, 0, 0.2)),
             "sigil": _sized(0.7 + 0.15 * slowing(time / 0.9), fading) | {"angle": 70 * time},
             "column": {"scale_y": 0.2 + slowing(progress(time, 0, 0.4)), "scale_x": 1 - 0.3 * time, "alpha": fading}}
    for index in range(5):
        share = progress(time, 0.07 * index, 0.07 * index + 0.6)
        frame[f"spark_{index}"] = _sized(0.7 + 0.5 * math.sin(math.pi * share),
                                         min(1, 3 * math.sin(math.pi * share))) | {
            "x": (index * 3 % 5 - 2) * 22, "y": -30 - 150 * share}
    return frame


def _rig(name, sigil_size, flashes, sparks, **contents):
    rig = Rig(name, **contents)
    rig.bone("ground", scale_y=GROUND_SQUASH)
    rig.part("sigil", "ground", scale_x=sigil_size, scale_y=sigil_size)
    for flash, parent in flashes.items():
        rig.part(flash, parent, alpha=0)
    rig.part("orb", y=-70)
    for index in range(sparks):
        rig.bone(f"spark_{index}")
        rig.slot(f"spark_{index}", piece="spark", alpha=0)
    return rig


def magic():
    looks = {skin: {draw.__name__: draw(color) for draw in (orb, sigil, shockwave, burst, spark)}
             for skin, color in (("Level0", "#48c8ff"), ("Enemy0", "#ff7a2a"))}
    return _rig("magic", 1, {"shockwave": "ground", "burst": None}, SPARKS, skins=looks,
                animations={"Idle": Animation(0.5, _gathering, fade=0), "Magic": Animation(0.7, _blast, fade=0)})


def heal():
    look = {"orb": orb("#5fdc78"), "sigil": sigil("#5fdc78"), "column": column(), "spark": cross()}
    return _rig("heal", 0.7, {"column": None}, 5, skins={"Level0": look, "Enemy0": look},
                animations={"Idle": Animation(0.5, _gathering, fade=0), "Healing": Animation(0.9, _blessing, fade=0)})
