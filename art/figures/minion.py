"""The minion: a clay jar that a wizard has filled with fire and armed with a kitchen knife."""

from common.canvas import Canvas
from common.palette import CREAM, GOLD, INK, shade
from common.shapes import capsule, ellipse, grow, line, rect, ring, shape

from . import faces, moves, swordsman
from .livery import ENEMY, HIDE, PLAYER, Livery
from .motion import Pose
from .rigging import piece, unlined
from .skeleton import Build, assemble

MOUTH_OF_JAR = (0, -20)

# The shapes of the two eyes and the mouth, which the fire shines through.
_EYES = ("M-6 -8L4 -4Q3 2 -2 2Q-7 1 -6 -8Z", "M17 -8L9 -4Q10 2 14 1.5Q18 0 17 -8Z")
_SLITS = ("M-6 -3L4 -1L-5 0Z", "M17 -3L9 -1L16 0Z")
_GRIN = "M-1 5L3 6.5L5.5 5L8 7L11 5L13.5 5.5L11 9L8 8.5L5.5 10L2 8.5Z"
_GAPE = "M-1 4.5L3 6L5.5 4L8 6L11 4L14 4.5Q12 14 6 13.5Q0 13 -1 4.5Z"
HOLES = {"calm": (*_EYES, _GRIN), "blink": (*_SLITS, _GRIN), "shout": (*_EYES, _GAPE), "hurt": (*_SLITS, _GAPE),
         "glad": (*_SLITS, _GRIN), "out": (*_EYES, _GAPE)}


@piece
def jar(canvas, side, clay):
    canvas.part(ring(-17, -7, 6, 3.2, 7), clay, 1)
    zigzag = line("M-18 12L-13 11L-9 16L-4 13L0 18L5 13L9 17L14 11L18 12", 1.1)
    canvas.part(shape("M-9 -18L9 -18L9 -14C27 -9 24 16 9 20L-9 20C-24 16 -27 -9 -9 -14Z"), clay, 4.2, 1.2,
                [(line("M-22 11Q0 20 22 11", 7), side.cloth), (zigzag, GOLD)])
    canvas.stroke("M-13 -10L-11 -5L-14 -2", 0.8)
    canvas.part(rect(-13, -22, 26, 6, 3), side.cloth, 1.5, cast=2)


@unlined
def holes(canvas, side, mood):
    for hole in map(shape, HOLES[mood]):
        canvas.fill(grow(hole, 1))
        canvas.fill(hole, INK if mood == "out" else side.gem)
        if mood != "out":
            canvas.fill(grow(hole, -1.5), CREAM)


@piece
def fire(canvas, side):
    canvas.part(shape("M-8 2C-16 -9 -6 -12 -6 -22Q1 -18 2 -12Q7 -14 7 -19C15 -10 11 -3 8 2Z"), side.gem, 0,
                details=[(ellipse(0, -2, 4.6, 7.5), CREAM)])


@piece
def limb(canvas, clay, length, radius):
    canvas.part(capsule((0, 0), radius, (0, length), radius), shade(clay, 0.6), 1)


@piece
def lump(canvas, clay, x, y, radius_x, radius_y):
    canvas.part(ellipse(x, y, radius_x, radius_y), clay, 1.3)


def dress(side, clay):
    knife = Canvas()
    knife.draw(swordsman.sword(Livery(side, HIDE)), scale=0.72)
    return {"head": jar(side, clay), **{f"face_{mood}": holes(side, mood) for mood in faces.EXPRESSIONS},
            "plume": fire(side), "arm": limb(clay, 7.5, 2.3), "forearm": limb(clay, 7.5, 2.3),
            "hand": lump(clay, 0, 0, 4, 4), "shin": limb(clay, 5, 2.6), "thigh": limb(clay, 5, 2.6),
            "foot": lump(clay, 2, 1, 6.4, 3.4), "weapon": knife}


def rig():
    stand = Pose(near=(-17, 12), weapon=-24, far=(16, 14), near_foot=(-16, 0), far_foot=(15, 0))
    build = Build(scale=1.6, hip=15, ankle=4, leg_gap=6, arm=15, near_shoulder=(-16, -13), far_shoulder=(16, -13),
                  neck=(0, -1), weapon_length=36, shadow=0.75, bulk=9, plume_root=MOUTH_OF_JAR, plume_swing=-0.8,
                  flame=True)
    looks = {"Level0": dress(PLAYER, "#e09a60"), "Enemy": dress(ENEMY, "#77707f")}
    return assemble("minion", build, stand, looks, {
        **moves.common(stand), "Slash": swordsman.slash(stand), "Cheer": moves.cheer(stand),
        "Run": moves.gait(stand.but(lean=16, nod=3), 0.36, travel=38, contact=0.22, lift=17, bounce=6, sway=7),
    })
