"""The two statues: the marble guardian of the sun and the basalt idol. Both are seen from the front."""

import math
from dataclasses import dataclass

from common.palette import BRONZE, CREAM, GOLD, INK, shade, tint
from common.shapes import circle, ellipse, grow, line, mirrored, move, rect, rounded, shape, star, taper, union

from . import bodies, flourishes, headgear, swordsman
from .livery import BONE, ENEMY, PLATE, PLAYER, Livery, Side
from .motion import progress, slowing, track, wave
from .rigging import Animation, Rig, piece, unlined

FLOOR = -33     # The top of the plinth.
GRAVITY = 620


@dataclass(frozen=True)
class Cut:
    side: Side
    stone: str
    plinth: str
    metal: str

    @property
    def enemy(self):
        return self.side is ENEMY


GUARDIAN = Cut(PLAYER, "#f1ece0", "#ddd6c4", GOLD)
IDOL = Cut(ENEMY, "#7d7689", "#8b8490", "#d9772e")


def _block(canvas, half, top, height, color):
    """A square step, seen over its front corner."""
    rise = half * 0.42
    for side, face in ((-1, shade(color, 0.35)), (1, shade(color))):
        joints = union(*(line([(side * half * share, top + rise * (1 - share)),
                               (side * half * share, top + rise + height)], 0.7)
                         for share in (0.33, 0.66)))
        wall = shape([(0, top + rise), (side * half, top), (side * half, top + height), (0, top + rise + height)])
        canvas.part(wall, face, 0, details=[(joints, shade(face))])
    canvas.part(shape([(-half, top), (0, top - rise), (half, top), (0, top + rise)]), tint(color, 0.3), 0)


@piece
def plinth(canvas, cut):
    _block(canvas, 72, -10, 10, cut.plinth)
    _block(canvas, 54, FLOOR, 21, cut.plinth)
    canvas.part(line([(-54, FLOOR + 2), (0, FLOOR + 24.6), (54, FLOOR + 2)], 3), cut.metal, 0.8)
    for side in (-1, 1):
        with canvas.at(side * 27, FLOOR + 12, flip=side < 0):
            canvas.part(shape("M-11 4L11 -5L11 17L0 29L-11 26Z"), cut.side.cloth, 2.4,
                        details=[(move(swordsman.blazon(Livery(cut.side, PLATE), 8.5), 0, 12), GOLD)])


@piece
def brazier(canvas, cut):
    canvas.part(mirrored(shape("M0 0L7 0Q2 -4 2 -14L0 -14Z")), shade(cut.metal), 1)
    canvas.part(shape("M-10 -21L10 -21Q9 -11 0 -11Q-9 -11 -10 -21Z"), cut.metal, 2, 0.9)


@unlined
def flame(canvas):
    canvas.glow(0, -8, 22, "#ffb52e", 0.5)
    canvas.fill(shape("M-8 0C-13 -9 -4 -13 -3 -25Q3 -20 3 -13Q6 -14 7 -18C12 -9 10 -4 8 0Z"), "#ff7a1f")
    canvas.fill(shape("M-5 0C-8 -6 -2 -8 -1 -15C6 -9 7 -4 5 0Z"), "#ffd54a")
    canvas.fill(ellipse(0, -2, 2.4, 3.4), CREAM)


@piece
def halo(canvas, cut):
    canvas.part(star(0, 0, 54, 34, 9) if cut.enemy else star(0, 0, 50, 38, 16), cut.side.deep if cut.enemy else BRONZE,
                0)
    canvas.part(star(0, 0, 45, 33, 9, 20) if cut.enemy else star(0, 0, 46, 36, 16, 11.25), cut.metal, 0)
    studs = union(*(circle(30 * math.sin(step * math.pi / 9), 30 * math.cos(step * math.pi / 9), 1.5)
                    for step in range(18)))
    canvas.part(circle(0, 0, 35), cut.side.cloth, 0, details=[(circle(0, 0, 26), cut.side.deep), (studs, cut.metal)])


@piece
def legs(canvas, cut):
    """From the floor up to the waist."""
    folds = mirrored(line("M27 -56L33 -8", 0.9))
    canvas.part(mirrored(shape("M0 -70L29 -70Q36 -36 42 -4Q30 2 22 -4L0 -8Z")), shade(cut.stone, 0.8), 4,
                details=[(folds, shade(shade(cut.stone))), (mirrored(line("M42 -4Q30 2 22 -4", 6)), cut.side.cloth)])
    for x in (-13, 13):
        canvas.part(taper([(x, -40), (x, -4)], 20, 18, 15), cut.stone, 3)
        canvas.part(rounded(shape([(x - 8, -25), (x, -31), (x + 8, -25), (x + 6.5, -5), (x - 6.5, -5)]), 2), cut.metal,
                    2.4, 1)
        canvas.part(rect(x * 1.1 - 10, -6, 20, 11, 5), cut.stone, 2.4)
    pleats = union(*(line([(x * 0.8, -64), (x, -32)], 0.9) for x in range(-21, 22, 7)))
    canvas.part(shape("M-22 -70L22 -70L29 -35Q0 -26 -29 -35Z"), cut.stone, 4, cast=3,
                details=[(pleats, shade(cut.stone)), (line("M-30 -35Q0 -26 30 -35", 7), cut.side.cloth)])


@piece
def chest(canvas, cut):
    """About its middle, with the arms folded over the weapon's hilt."""
    muscles = mirrored(line("M0 -20L0 -4Q10 2 20 -6", 1))
    canvas.part(mirrored(shape("M0 -28L27 -26Q30 -4 21 22L0 22Z")), cut.stone, 4.5,
                details=[(muscles, shade(shade(cut.stone)))])
    canvas.part(rect(-23, 17, 46, 8, 3), cut.metal, 2)
    for side in (-1, 1):
        canvas.part(taper([(side * 31, -16), (side * 35, 7)], 19, 16), cut.stone, 3)
        canvas.part(taper([(side * 34, 8), (side * 9, 9)], 16, 13), cut.stone, 2.6, cast=2.5,
                    details=[(rect(side * 18 - 5, -4, 10, 26), cut.metal)])
        with canvas.at(side * 31, -19, side * 22):
            if cut.enemy:
                for x in (-7, 5):
                    bodies.spike(canvas, x, -10, x * 3, 14, BONE)
            canvas.part(shape("M-16 6C-18 -18 18 -18 16 6Q0 11 -16 6Z"), cut.metal, 3, 1.4, cast=2.5,
                        details=[(line("M-17 6Q0 11 17 6", 6), cut.side.cloth)])
    for x, y in ((-4, 11), (4, 5)):
        canvas.part(rect(x - 8.5, y - 6, 17, 12, 5), cut.stone, 2)


@piece
def weapon(canvas, cut):
    """Stands on its point, which is the origin."""
    canvas.part(rect(-2.8, -78, 5.6, 70 if cut.enemy else 16), shade(cut.metal), 1)
    if cut.enemy:
        edge = "M19 -47C34 -35 34 -15 19 -3"
        canvas.part(mirrored(shape(f"M0 -31Q13 -32 19 -47{edge[7:]}Q13 -18 0 -19Z")), "#4d4854", 0, cast=3,
                    details=[(mirrored(line(edge, 9)), "#ff8a2a"), (mirrored(line(edge, 3.4)), "#ffe9a0")])
        canvas.part(shape("M-5 -36L5 -36L5 -12L0 2L-5 -12Z"), cut.metal, 2, 1)
    else:
        canvas.part(mirrored(shape("M0 -62L6 -62Q11 -24 0 2Z")), "#ffe9a8", 0, cast=3,
                    details=[(rect(0, -70, 14, 80), GOLD), (taper("M0 -60L0 -16", 3.4, 1), cut.side.gem)])
        canvas.part(taper("M-19 -59Q0 -68 19 -59", 4, 7, 4), GOLD, 1.6)
    bodies.jewel(canvas, 0, -25 if cut.enemy else -63, 5.5, cut.side.gem)


def _eyes(cut):
    return mirrored(shape("M3 1L13 -3.5L12 3L5 4Z") if cut.enemy else shape("M3.5 0Q8 -3 13 -1Q11 4 4.5 3Z"))


@piece
def head(canvas, cut):
    if cut.enemy:
        for side in (-1, 1):
            headgear.horn(canvas, side * 15, -12, 1.45, BONE, flip=side < 0)
    else:
        for side in (-1, 1):
            with canvas.at(side * 17, -8, flip=side > 0):
                headgear.wing(canvas, 0, 0, 1.15, cut.stone, 14)
        canvas.part(mirrored(shape("M0 -46Q8 -46 9 -40L5 -22L0 -22Z")), cut.side.cloth, 2.5)
    canvas.part(rect(-17, -16, 34, 36, 13), cut.stone, 3)
    if cut.enemy:
        canvas.part(mirrored(shape("M0 9L19 7Q21 26 10 30L0 31Z")), cut.stone, 3, cast=2)
        canvas.part(mirrored(shape("M0 14L12 12L10 22L0 24Z")), "#ff7a1f", 0,
                    details=[(mirrored(shape("M0 10L0 18L3 14L5 18L8 10Z")), INK)])
        for x in (-11, 11):
            bodies.spike(canvas, x, 21, x, 13, BONE)
    else:
        curls = mirrored(line("M4 20Q8 26 4 34", 0.9) | line("M11 16Q15 22 10 28", 0.9))
        canvas.part(mirrored(shape("M0 9Q9 8 17 4Q22 24 9 33Q5 40 0 42Z")), cut.stone, 3, cast=2.5,
                    details=[(curls, shade(shade(cut.stone)))])
        canvas.part(mirrored(shape("M0 8Q10 6 14 17Q6 17 0 12.5Z")), cut.stone, 1.4)
    canvas.part(_eyes(cut), cut.side.gem, 0)
    helm = mirrored(shape("M0 -29C16 -29 24 -16 22 14L15 11L15 -5L3 -3L2.5 7L0 9Z"))
    metal = "#4d4854" if cut.enemy else cut.metal
    canvas.part(helm, metal, 3, 1.5, [(line("M-24 -8Q0 -15 24 -8", 4.6), cut.metal if cut.enemy else cut.side.cloth)],
                cast=2)
    bodies.jewel(canvas, 0, -14, 7.5, cut.side.gem)


@unlined
def gaze(canvas, cut):
    canvas.glow(0, -14, 19, cut.side.gem, 0.7)
    canvas.fill(grow(_eyes(cut), 1.6), cut.side.gem, 0.35)
    canvas.fill(grow(_eyes(cut), -0.8), CREAM)


@unlined
def cracks(canvas, cut):
    for path in ("M-6 -28L-2 -18L-9 -10L-3 -2", "M-2 -18L8 -14L12 -5L20 -3", "M2 20L-4 30L3 40L-3 52",
                 "M-4 30L-16 36L-19 46"):
        canvas.stroke(path, 3.2)
        canvas.stroke(path, 1.4, cut.side.gem)


@piece
def rubble(canvas, cut, large):
    stones = ((-26, -3, 11), (25, -2, 12), (-9, -12, 14), (10, -9, 12), (-1, 4, 11),
              (-38, 3, 5)) if large else ((0, 0, 6.5),)
    for x, y, radius in stones:
        canvas.part(rounded(star(x, y, radius * 1.15, radius * 0.92, 3, x * 7 + 12), 1), cut.stone, radius * 0.3)


@unlined
def shadow(canvas):
    canvas.ground_shadow(6, 2, 92)


# Each falling part: when it breaks loose, where it comes to lie, and how far it turns.
FALLS = {"halo": (0.62, (22, -62), 70), "head": (0.55, (62, -6), 105), "chest": (0.8, (-14, -52), -74),
         "weapon": (0.7, (-4, -12), -98)}
CHIPS = ((-70, 16), (-42, 28), (30, 27), (78, 10), (-84, -4), (8, 34))


def _falling(time, start, origin, goal, turns, toss=40):
    """Thrown a little upwards, down under gravity, and one bounce."""
    flight = (toss + math.sqrt(toss ** 2 + 2 * GRAVITY * (goal[1] - origin[1]))) / GRAVITY
    elapsed = max(0, time - start)
    bounce = 9 * math.sin(math.pi * progress(elapsed, flight, flight + 0.24))
    y = origin[1] - toss * elapsed + GRAVITY * elapsed ** 2 / 2 if elapsed < flight else goal[1] - bounce
    share = 0.85 * progress(elapsed, 0, flight) + 0.15 * slowing(progress(elapsed, flight, flight + 0.45))
    return {"x": origin[0] + (goal[0] - origin[0]) * share, "y": y, "angle": turns * share}


def _burning(time, strength=1):
    return {f"flame_{side}": {"scale_y": strength * (1 + 0.16 * wave(time * 3, offset) + 0.07 * wave(time * 7, offset)),
                              "scale_x": strength * (1 - 0.08 * wave(time * 3, offset)),
                              "angle": 6 * wave(time * 2, offset)}
            for side, offset in (("left", 0), ("right", 0.4))}


def idle(time):
    return _burning(time) | {"halo": {"angle": 4 * wave(time / 4)}, "gaze": {"alpha": 0.65 + 0.35 * wave(time / 2)}}


def collapse(rig, time):
    tremor = track(time, (0, 0.3), (0.55, 1), (1.3, 0.6), (1.7, 0))
    sunk = progress(time, 0.85, 1.35) ** 2
    frame = _burning(time, 1 - progress(time, 1.1, 1.5)) | {
        "figure": {"x": 2.6 * tremor * wave(time * 14)},
        "gaze": {"alpha": track(time, (0, 1), (0.5, 1), (0.8, 0))},
        "cracks": {"alpha": track(time, (0.1, 0), (0.25, 1), (0.8, 1), (0.9, 0))},
        "legs": {"scale_y": 1 - 0.72 * sunk, "scale_x": 1 + 0.1 * sunk, "alpha": 1 - progress(time, 1.3, 1.4)},
        "heap": {"alpha": progress(time, 1.15, 1.3), "scale_y": 0.4 + 0.6 * slowing(progress(time, 1.15, 1.5))},
    }
    for name, (start, goal, turns) in FALLS.items():
        frame[name] = _falling(time, start, (rig.bones[name].get("x", 0), rig.bones[name]["y"]), goal, turns)
    for index, goal in enumerate(CHIPS):
        start = 0.5 + 0.09 * index
        frame[f"chip_{index}"] = _falling(time, start, (0, -130 + 11 * index), goal, 9 * goal[0], 130) | {
            "alpha": float(time >= start)}
    for index, start in enumerate((1.1, 1.25, 1.35)):
        share = progress(time, start, start + 0.85)
        size = 0.9 + 1.3 * slowing(share)
        frame[f"dust_{index}"] = {"scale_x": size, "scale_y": size * 1.3, "alpha": 1 - share ** 2 if share else 0}
    return frame


def dress(cut):
    return {"plinth": plinth(cut), "halo": halo(cut), "legs": legs(cut), "weapon": weapon(cut), "chest": chest(cut),
            "head": head(cut), "gaze": gaze(cut), "cracks": cracks(cut), "brazier": brazier(cut),
            "heap": rubble(cut, True), "chip": rubble(cut, False)}


def rig():
    statue = Rig("statue", 2.1, skins={"Level0": dress(GUARDIAN), "statue1": dress(IDOL)},
                 pieces={"shadow": shadow(), "flame": flame(), "dust": flourishes.shared()["dust"]})
    statue.part("shadow")
    statue.part("plinth")
    statue.bone("figure")
    statue.part("halo", "figure", y=-172)
    statue.part("legs", "figure", y=FLOOR)
    statue.part("heap", y=FLOOR, alpha=0)
    statue.part("weapon", "figure", y=FLOOR + 9)
    statue.part("chest", "figure", y=-118)
    statue.part("cracks", "chest", alpha=0)
    statue.part("head", "figure", y=-163)
    statue.part("gaze", "head", alpha=0.65)
    for side, x in (("left", -62), ("right", 62)):
        statue.bone(f"brazier_{side}", x=x, y=-8)
        statue.bone(f"flame_{side}", f"brazier_{side}", y=-20)
        statue.slot(f"flame_{side}", piece="flame")
        statue.slot(f"brazier_{side}", piece="brazier")
    for index in range(len(CHIPS)):
        statue.bone(f"chip_{index}")
        statue.slot(f"chip_{index}", piece="chip", alpha=0)
    for index, (x, y) in enumerate(((0, -28), (30, 10), (-26, 16))):
        statue.bone(f"dust_{index}", x=x, y=y)
        statue.slot(f"dust_{index}", piece="dust", alpha=0)
    statue.animations = {"Idle": Animation(4, idle), "Die": Animation(2.3, lambda time: collapse(statue, time), fade=0)}
    return statue
