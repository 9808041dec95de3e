"""The archer, a freckled huntress in a long hood, and the tower bowman, a veteran under a broad hat."""

from common.palette import GOLD, INK, LINEN, WOOD, shade, tint
from common.shapes import circle, ellipse, line, rect, scale, shape, taper

from . import bodies, faces, headgear, moves
from .faces import Face
from .livery import BONE, CLOTH, GILDED, HIDE, PLATE, skins
from .motion import Keys, Pose
from .rigging import piece, unlined
from .skeleton import Build, assemble

HUNTRESS = Face("#ffd0a6", "#d4581c", "slim", "#2f9a4a", (4.4, 5.2), 0.5, 2.3, marks=("freckles", "lashes"))
STALKER = Face("#e6b898", "#2c2233", "slim", "#b03018", (4.3, 4.2), 0.95, 2.4, smile=-0.5,
               marks=("lashes", "scar", "lips"))
VETERAN = Face("#f2b688", "#d9d2c8", "square", "#56708c", (3.7, 4), 0.55, 4.2, "bulb", moustache="curl")
LOOKOUT = Face("#d9a07a", "#3a2a2a", "slim", "#7a2a14", (4, 4.2), 0.9, 3.2, "hook", -1, moustache="droop",
               marks=("patch",))

ARM = 28
BUILD = {"arm": ARM, "far_hand_in_front": True}
BOW_TIP = (-8, 31)
LONGBOW_TIP = (-8, 36)


def draw_arrow(canvas, color, length=46):
    canvas.part(rect(0, -1, length, 2), "#e9c68a", 0)
    canvas.part(shape([(length - 2, -3.4), (length + 8, 0), (length - 2, 3.4)]), "#f4f1ea", 1)
    canvas.part(shape("M-1 -3.8L7 -3.4L11 0L7 3.4L-1 3.8L2 0Z"), color, 1)


@unlined
def arrow(canvas, color):
    with canvas.outlined(1.1, 0.6):
        draw_arrow(canvas, color)


@unlined
def string(canvas, length):
    canvas.fill(rect(-0.65, 0, 1.3, length + 0.4), INK)


@piece
def bow(canvas, livery, tip):
    x, y = tip
    if livery.tier == CLOTH:
        limb = taper(f"M{x} {-y}Q4 {-y * 0.6} 2 0", 2.4, 3.8, 4.6)
    else:
        limb = taper(f"M{x + 4} {-y - 7}Q{x - 3} {-y - 3} {x + 1} {-y + 2}C7 {-y * 0.68} 8 {-y * 0.3} 1 0",
                     2.2, 3.4, 4.4 + livery.tier * 0.5, 4)
    if livery.tier >= PLATE:
        for side in (-1, 1):
            if livery.enemy:
                bodies.spike(canvas, 5, side * y * 0.45, 90 + side * 25, 8, livery.horn)
            elif livery.tier == GILDED:
                canvas.part(scale(shape("M4 6Q16 10 15 26Q11 22 10 19Q9 24 6 26Z"), 1, side), LINEN, 1.2)
    wood = (WOOD, "#a8562a" if not livery.enemy else livery.hide, livery.armour, GOLD)[livery.tier]
    ends = [(rect(-20, -y - 12, 40, 17) | rect(-20, y - 5, 40, 17), livery.cloth)] if livery.tier > CLOTH else []
    canvas.part(limb | scale(limb, 1, -1), wood, 1.4, details=ends)


@piece
def quiver(canvas, livery):
    with canvas.at(-17, -17, -42):
        for x in (-4, 4, 0):
            canvas.part(shape(f"M{x} -10L{x - 3} -17L{x - 2} -26L{x + 2} -26L{x + 3} -17Z"), LINEN, 1,
                        details=[(rect(-9, -22, 18, 3), livery.cloth)])
        bands = rect(-8, -12, 16, 3) | rect(-8, 8, 16, 3)
        canvas.part(rect(-6.5, -14, 13, 30, 3), livery.hide, 3, details=[(bands, livery.trim)])


def _hood_color(livery):
    return (livery.armour if livery.tier > HIDE else "#4d4854") if livery.enemy else livery.cloth


@piece
def hood(canvas, livery, face):
    fringe = shape("M-10 -15L20 -17L20 -8Q13 -9 10 -13Q5 -7 -2 -9Q-5 -3 -9 2Z")
    faces.shade_brow(canvas, face, fringe)
    if livery.tier == CLOTH:
        canvas.part(shape("M-19 4C-27 -30 20 -36 21 -10L-10 -4Z") | fringe, face.hair, 2.5,
                    details=[(line("M-9 -19Q1 -24 11 -21", 1.6), tint(face.hair, 0.3))])
        canvas.part(line("M-18 -5Q-6 -22 15 -20", 4.6), livery.cloth, 1.4)
        return
    if livery.enemy:
        headgear.horn(canvas, 10, -23, 0.35 + livery.tier * 0.15, livery.horn)
    canvas.part(fringe, face.hair, 1.5)
    cowl = shape("M-20 15C-31 -6 -22 -33 2 -31Q19 -29 23 -13Q0 -21 -8 -5Q-11 8 -4 19Z")
    canvas.part(cowl, _hood_color(livery), 3.5)
    edge = livery.cloth if livery.enemy else livery.trim
    canvas.part(line("M22 -13Q0 -22 -8 -6Q-12 8 -5 18", 3 + livery.tier * 0.6), edge, 1)
    canvas.part(line("M-24 -17Q-22 -26 -14 -31", 3.6), edge, 1)
    if livery.enemy:
        headgear.horn(canvas, -12, -20, 0.4 + livery.tier * 0.17, livery.horn, flip=True)
    elif livery.tier == PLATE:
        headgear.feather(canvas, -8, -13, -22, 36, GOLD)
    elif livery.tier == GILDED:
        canvas.part(shape("M-3 -16L-3 -28L4 -23L10 -35L15 -23L21 -26L21 -14Q9 -20 -3 -16Z"), GOLD, 1.6, 1)
        headgear.wing(canvas, -9, -9, 1.05, angle=12)
    if livery.tier >= PLATE:
        bodies.jewel(canvas, 10, -19.5, 4.4, livery.gem)


@piece
def hood_tail(canvas, livery, face):
    with headgear.on_head(canvas):
        if livery.tier == CLOTH:
            canvas.part(shape("M-14 -20C-30 -32 -42 -14 -36 2Q-35 12 -41 18Q-24 18 -23 0Q-22 -8 -16 -8Z"), face.hair, 3,
                        details=[(line("M-26 -18Q-33 -8 -30 8", 0.9), shade(face.hair))])
            canvas.part(ellipse(-20, -16, 3, 5.4, 25), livery.cloth, 1)
            return
        for step in range(4):
            canvas.part(ellipse(-21 - step * 2.6, 9 + step * 5.5, 4.8 - step * 0.5, 4.2), face.hair, 1.4)
        canvas.part(taper("M-14 -22Q-36 -36 -43 -8", 15, 10, 2), _hood_color(livery), 2.5)
        canvas.part(circle(-43, -6, 3.4), livery.cloth if livery.enemy else livery.trim, 1)


@piece
def kettle_hat(canvas, livery, face):
    color = ("#e2bd6a" if not livery.enemy else "#8a7468", livery.armour, livery.armour, livery.armour)[livery.tier]
    brim = ellipse(1, -15, 30, 6, -7)
    faces.shade_brow(canvas, face, brim)
    canvas.part(brim, color, 2, livery.glint * 0.7)
    if livery.enemy:
        bodies.spike(canvas, -2, -34, -7, 8 + 3 * livery.tier, livery.horn)
    band = [(line("M-20 -16Q0 -15 20 -21", 8), livery.cloth)]
    canvas.part(shape("M-17 -15C-20 -43 15 -45 17 -19Q2 -13 -17 -15Z"), color, 3.5, livery.glint, band)
    for index in range(livery.tier):
        headgear.feather(canvas, -13, -18, -22 - 24 * index, 30 - 2 * index, livery.cloth)
    if livery.tier >= PLATE:
        bodies.jewel(canvas, 7, -21, 5, livery.gem if livery.tier == GILDED else BONE)


def _bowman(livery, face, tip, **body):
    return {**bodies.soldier(livery, face.skin, arm=ARM, **body), **faces.pieces(face), "item": bow(livery, tip),
            "string": string(tip[1]), "arrow": arrow(livery.cloth), "pack": quiver(livery)}


def dress_archer(livery):
    face = STALKER if livery.enemy else HUNTRESS
    return _bowman(livery, face, BOW_TIP, belly=-2, girth=0.88, pauldron=False) | {
        "hat": hood(livery, face), "plume": hood_tail(livery, face)}


def dress_bowman(livery):
    face = LOOKOUT if livery.enemy else VETERAN
    return _bowman(livery, face, LONGBOW_TIP, belly=4) | {"hat": kettle_hat(livery, face)}


STAND = Pose(hip=(0, 1), lean=2, twist=0.4, far=(23, 6), item=14, near=(12, 12), nock=1, draw=9, arrow=1)
DRAWN = STAND.but(hip=(-2, 3), lean=-7, nod=1, twist=0, far=(24, -1), item=-9, draw=29, near=(6, 3),
                  near_foot=(-14, 0), far_foot=(12, 0))
RUNNING = STAND.but(hip=(0, 0), lean=13, twist=0, nock=0, draw=0, arrow=0, near=(-3, 16), far=(19, 8), item=22)
LOOSED = {"nock": 0, "arrow": 0, "near": (-15, -3), "far": (24, -3), "lean": -10}


def _loose(keys, time):
    """The string snaps forward and hums."""
    return keys.hit(time + 0.03, **LOOSED, draw=-6).at(time + 0.08, draw=4).at(time + 0.13, draw=-2, item=2)


def shot():
    return _loose(Keys(DRAWN).at(0.02), 0.02).at(0.3, draw=0, near=(-17, 2), lean=-4, item=6).move(fade=0.02)


def reload():
    """Takes an arrow from the quiver, sets it and draws."""
    return (Keys(shot().pose(0.3)).at(0.16, near=(-14, -13), lean=-3, nod=-5, far=(20, 5), item=14)
            .at(0.22, near=(-11, -19)).at(0.33, near=(14, 2), twist=0.5, lean=4, nod=5, nock=0.6)
            .at(0.37, nock=1, arrow=1, draw=2).to(0.7, DRAWN).move())


def aim():
    return Keys(STAND).at(0.12, far=(21, 2), item=2, lean=4).to(0.5, DRAWN).move()


def leaping_shot():
    """The arrow flies half a second in."""
    keys = (Keys(STAND).at(0.13, hip=(0, 10), lean=15, stretch=0.94, face="shout")
            .to(0.38, DRAWN, hip=(-2, -26), near_foot=(-17, -27), far_foot=(9, -36), near_toe=40, item=4, draw=30,
                face="shout")
            .at(0.47, hip=(-3, -27)))
    return (_loose(keys, 0.47).slam(0.74, hip=(-3, 9), lean=10, draw=0, near_foot=(-14, 0), far_foot=(12, 0),
                                    near_toe=0)
            .dust(0).to(1.0, shot().pose(0.3)).move())


def stretch():
    """A yawn, and a shake of the head to be rid of it."""
    easy = STAND.but(nock=0, draw=0, arrow=0, twist=0)
    return (Keys(STAND).to(0.3, easy, hip=(0, 4), lean=8, nod=8, near=(-10, 12), face="blink")
            .at(0.8, hip=(-1, -3), lean=-10, nod=-12, near=(-18, -15), far=(21, -11), item=-4, near_toe=30, far_toe=25,
                stretch=1.08, face="glad")
            .at(1.3, lean=-14, near=(-21, -11)).to(1.65, easy, hip=(0, 4), lean=7, nod=9, face="blink")
            .at(1.78, nod=-6).at(1.9, nod=5, face="calm").to(2.3, STAND).move())


def _moves():
    return {
        **moves.common(STAND), "Run": moves.gait(RUNNING, 0.54, swing=(12, 4)),
        "Shot": shot(), "Aim1": aim(), "Aim2": reload(), "Relax": stretch(),
        "Cheer": moves.cheer(STAND, far=(19, -14), item=-24, near=(-17, -14)),
    }


def archer():
    charging = RUNNING.but(lean=22, nod=-7, near=(-17, 9), far=(18, 6), face="shout")
    return assemble("archer", Build(**BUILD, scale=1.58, far_shoulder=(13, -22.5), bow_tip=BOW_TIP), STAND,
                    skins(dress_archer), _moves() | {
        "Running": moves.gait(charging, 0.47, travel=35, contact=0.31, lift=16, swing=(4, 3), wind=36),
        "Move_slowly": moves.walk(STAND.but(hip=(0, 2), lean=9, draw=15, item=8), 0.6, swing=(0, 1)),
        "Attack_Running": leaping_shot(),
    })


def bowman():
    alert = STAND.but(hip=(-1, 2), far=(22, 4), item=6, draw=13)
    return assemble("archer_tower", Build(**BUILD, far_shoulder=(14, -22.5), bow_tip=LONGBOW_TIP), STAND,
                    skins(dress_bowman),
                    _moves() | {"Idle2": moves.idle(alert, 2.8, 0.7)})
