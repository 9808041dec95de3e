"""The wizard and the healer, who carry a staff in the far hand."""

from common.palette import CREAM, GOLD, GREEN, LINEN, WHITE, WOOD, tint
from common.shapes import circle, ellipse, line, rect, ring, rounded, shape, star, taper, union

from . import bodies, faces, flourishes, headgear, moves
from .faces import Face
from .livery import BONE, CLOTH, ENEMY, GILDED, HIDE, PLATE, PLAYER, ROPE, skins
from .motion import Keys, Pose
from .rigging import piece
from .skeleton import Build, assemble

SAGE = Face(hair="#f6f3f8", iris="#3f8fd0", eye=(3.8, 4), frown=0.45, brow=4.8, nose="hook", beard="long",
            moustache="droop")
WARLOCK = Face("#cfd0bc", "#54406a", "slim", "#e07a10", (4.2, 4.2), 1, 3, "hook", 1.4, "goatee", "curl")
MENDER = Face("#bf7a4c", "#57322a", "slim", "#5a2c14", (4.5, 5.4), 0, 1.9, smile=1.3, marks=("lashes", "lips"))
WITCH = Face("#ecc8b0", "#e6e2ee", "slim", "#8a2ab0", (4.4, 4.6), 0.6, 1.9, smile=0.4, marks=("lashes", "lips"))
LIFE = "#8df0a0"
ORB = (0, -53)
LANTERN = (20, -29)
BUILD = {"arm": 28, "hem": 26, "far_hand_in_front": True}


@piece
def pointed_hat(canvas, livery):
    color = livery.deep if livery.enemy else livery.cloth
    band = "#4d4854" if livery.enemy else (ROPE, livery.hide, GOLD, GOLD)[livery.tier]
    with canvas.at(0, -15, -7):
        brim = ellipse(0, 0, 24 + livery.tier * 2.2, 5.6)
        if livery.enemy and livery.tier > CLOTH:
            headgear.horn(canvas, 11, -9, 0.35 + livery.tier * 0.18, livery.horn)
        canvas.part(brim, GOLD if livery.tier == GILDED else color, 2)
        details = [(line("M-19 -4Q0 1 19 -4", 7.5), band)]
        if livery.tier == CLOTH:
            details.append((rect(-2, -19, 7, 6, 1), tint(color, 0.4)))
        elif livery.tier == HIDE:
            details.append((circle(1, -16, 5) - circle(3.4, -17.4, 4.2), livery.trim))
        else:
            details.append((union(star(3, -17, 4.6, 2, 5), star(-6, -13, 2.6, 1.1, 4), star(-5, -27, 3, 1.2, 4)), GOLD))
        cone = "M-17 -1Q-12 -16 -12 -29Q-19 -28 -25 -21Q-22 -43 -4 -40C6 -34 9 -16 17 -1Q0 4 -17 -1Z"
        canvas.part(shape(cone), color, 4, details=details)
        if livery.tier >= PLATE:
            canvas.part(rounded(star(-26, -18, 6, 3, 5), 0.5), GOLD, 1)
        if livery.tier == GILDED:
            canvas.part(shape("M-17 -1L-18 -12L-10 -6L-5 -13L0 -6L6 -15L11 -6L18 -12L17 -1Q0 4 -17 -1Z"), GOLD, 1.5)
            bodies.jewel(canvas, 6, -4, 4.4, livery.gem)
        if livery.enemy and livery.tier > CLOTH:
            headgear.horn(canvas, -12, -6, 0.4 + livery.tier * 0.18, livery.horn, flip=True)


@piece
def long_hair(canvas, face):
    with headgear.on_head(canvas):
        canvas.part(shape("M-15 -12Q-29 4 -27 20L-20 15L-16 22L-10 15L-2 0Z"), face.hair, 2.4)


@piece
def staff(canvas, livery):
    x, y = ORB
    metal = (WOOD, WOOD, livery.trim, GOLD)[livery.tier]
    shaft = taper("M0 43L0 0Q3 -14 0 -24L0 -42", 3.2, 4.2, 4.8) if livery.tier < PLATE else rect(-2, -42, 4, 85, 2)
    canvas.part(shaft, livery.deep if livery.tier == GILDED else WOOD, 1.4)
    if livery.tier == GILDED:
        canvas.part(star(x, y, 18, 11, 8) - circle(x, y, 10), GOLD, 1)
    if livery.enemy:
        for side in (-1, 1):
            canvas.part(taper(f"M0 -40Q{side * 17} -48 {side * 6} -67", 5, 4.4, 0.8),
                        livery.horn if livery.tier else WOOD, 1.2)
    elif livery.tier == CLOTH:
        canvas.part(taper("M0 -40C-15 -46 -13 -65 1 -64Q8 -63 10 -58", 4.8, 4.4, 2.4), WOOD, 1.4)
    else:
        canvas.part(circle(x, y + 2, 11.5) - circle(x, y - 1.5, 9.6), metal, 1.4)
    canvas.part(circle(x, y, 5 + livery.tier * 0.9), livery.gem, 1.4, details=[(circle(x - 1.6, y - 1.8, 2.8), WHITE)])
    canvas.part(rect(-3.6, -41, 7.2, 4.6, 2), livery.cloth, 1)


def dress_wizard(livery):
    face = WARLOCK if livery.enemy else SAGE
    cloth, panel = (livery.cloth, "#4d4854") if livery.enemy else (livery.cloth, livery.deep)
    if livery.tier == GILDED and not livery.enemy:
        panel = LINEN
    return {**bodies.robed(livery, face.skin, cloth, panel), **faces.pieces(face), "hat": pointed_hat(livery),
            "plume": long_hair(face), "item": staff(livery), "glow": flourishes.glow(livery.gem)}


@piece
def coiffure(canvas, livery, face):
    hair = shape("M-19 6C-28 -30 22 -38 22 -7Q14 -9 9 -16Q2 -8 -8 -7L-10 0Z")
    faces.shade_brow(canvas, face, hair)
    if livery.enemy:
        for x, flip in ((11, False), (-10, True)):
            with canvas.at(x, -20, scale=0.6 + 0.16 * livery.tier, flip=flip):
                antler = taper("M0 0Q12 -8 11 -26", 5, 3.6, 1.6) | taper("M7 -8L19 -13", 3.4,
                                                                         1.4) | taper("M10 -15L3 -23", 3, 1.4)
                canvas.part(antler, livery.horn, 1)
    else:
        if livery.tier == GILDED:
            canvas.part(star(0, -16, 29, 21, 14) & rect(-40, -60, 80, 46), GOLD, 1.2)
        canvas.part(circle(-13, -25, 10.5), face.hair, 2.5)
    canvas.part(hair, face.hair, 2, details=[(line("M-5 -22Q4 -26 12 -22", 1.5), tint(face.hair, 0.25))])
    if livery.tier == CLOTH:
        canvas.part(line("M-18 -6Q-6 -21 17 -19", 4.2), livery.cloth, 1.2)
    else:
        headgear.wreath(canvas, (livery.cloth, BONE) if livery.enemy else (GREEN, GOLD if livery.tier > HIDE else LIFE))
    if livery.tier >= PLATE:
        bodies.jewel(canvas, 9.5, -17, 4.6, LIFE)
    if not livery.enemy:
        canvas.part(rounded(star(-15, -8, 6.4, 4, 5), 1.3), "#ffd9e6", 1, details=[(circle(-15, -8, 1.9), GOLD)])
    canvas.part(ring(-13, 10.5, 2.6, 1.4), GOLD, 0)


@piece
def braid(canvas, livery, face):
    with headgear.on_head(canvas):
        for step in reversed(range(5)):
            canvas.part(circle(-19 - step * 2.4, 2 + step * 7, 7.4 - step * 0.9), face.hair, 1.8)
        canvas.part(ellipse(-27.5, 26.5, 4.4, 1.9, 18), livery.cloth, 0.6)


@piece
def crook(canvas, livery):
    x, y = LANTERN
    canvas.part(line([(x, -46), (x, y - 8)], 0.8), ROPE, 0)
    canvas.part(taper("M0 43L0 -38C0 -60 23 -60 20.5 -45", 3.4, 4, 4.2, 3), GOLD if livery.tier == GILDED else WOOD,
                1.3)
    for leaf in ((-5.5, -42, 30), (-2, -54, 55), (9, -61, -75), (21, -58, -40))[:livery.tier + 1]:
        canvas.part(ellipse(*leaf[:2], 5.6, 2.7, leaf[2]), livery.cloth if livery.enemy else GREEN, 1)
    with canvas.at(x, y, scale=0.85 + livery.tier * 0.08):
        flask = shape("M-3 -10L3 -10L3 -6C12 -1 8 10 0 10C-8 10 -12 -1 -3 -6Z")
        canvas.part(flask, LIFE, 1.8, details=[(rect(-9, -11, 18, 4.6), GOLD), (star(0, 2.5, 5, 1.7, 4), CREAM)])


def dress_healer(livery):
    face = WITCH if livery.enemy else MENDER
    cloth = "#6a5a70" if livery.enemy else LINEN
    return {**bodies.robed(livery, face.skin, cloth, livery.cloth), **faces.pieces(face), "hat": coiffure(livery, face),
            "plume": braid(livery, face), "item": crook(livery), "glow": flourishes.glow(LIFE)}


STAND = Pose(near=(-6, 21), far=(21, 7), item=5, near_foot=(-8, 0), far_foot=(10, 0), glow=0.3)


def cast():
    return (Keys(STAND).at(0.3, hip=(-5, 1), lean=-13, nod=-6, far=(19, -12), item=-8, near=(-20, 2), glow=1,
                           stretch=1.05)
            .at(0.44, hip=(-6, 2), far=(16, -16), item=-15, glow=1.6, face="shout", wind=15)
            .hit(0.55, hip=(7, 4), lean=17, nod=-2, far=(23, 3), item=52, near=(-19, -2), glow=2.6, far_foot=(18, 0),
                 stretch=1, wind=40)
            .at(0.74, hip=(8, 5), item=58, glow=0.6, wind=15).at(0.8, face="calm").to(1.1, STAND).move())


def summon():
    """Lifts the staff high and strikes the ground with it."""
    return (Keys(STAND).at(0.18, hip=(0, 5), lean=10, nod=10, near=(6, 14), face="blink")
            .at(0.5, hip=(0, -6), lean=-9, nod=-14, far=(19, -15), item=8, near=(-18, -15), glow=1.8, stretch=1.07,
                near_foot=(-8, -5), far_foot=(10, -5), near_toe=35, far_toe=35, wind=30, face="shout")
            .at(0.6, hip=(0, -8))
            .hit(0.7, hip=(3, 6), lean=7, nod=4, far=(24, 0), item=6, near=(-17, 10), glow=2.8, stretch=0.95,
                 near_foot=(-8, 0), far_foot=(10, 0), near_toe=0, far_toe=0).dust(36)
            .at(0.92, glow=0.5, stretch=1, face="calm").to(1.25, STAND).move())


def great_spell():
    """Rises into the air to gather it."""
    aloft = {"near_foot": (-9, -22), "far_foot": (6, -26), "near_toe": 45, "far_toe": 45}
    return (Keys(STAND).at(0.15, hip=(0, 6), lean=10, face="blink")
            .at(0.5, **aloft, hip=(-3, -24), lean=-14, nod=-10, far=(18, -15), item=-10, near=(-19, -13), glow=2.2,
                wind=45, face="shout")
            .at(0.62, hip=(-5, -26), item=-20, glow=2.6)
            .hit(0.73, hip=(5, -21), lean=22, nod=0, far=(23, 2), item=66, near=(-20, -4), glow=3.8)
            .at(0.9, glow=0.8, hip=(3, -17))
            .to(1.12, STAND.moved(hip=(0, 6), lean=8)).to(1.35, STAND).move())


def heal():
    return (Keys(STAND).at(0.25, hip=(-2, 4), lean=7, nod=13, near=(12, 8), twist=0.3, item=-3, face="blink", glow=0.9)
            .at(0.4, glow=1.4, hip=(-3, 5))
            .hit(0.55, hip=(4, -3), lean=5, nod=-11, far=(20, -12), item=20, near=(-20, 4), twist=0, near_toe=35,
                 far_toe=25, glow=2.8, face="glad", wind=25, stretch=1.05)
            .at(0.8, item=26, far=(21, -10), glow=0.8).to(1.1, STAND).move())


def stroke_beard():
    keys = Keys(STAND).at(0.35, near=(16, 2), twist=0.4, nod=-7, lean=-3)
    for start in (0.4, 1.1):
        keys.at(start + 0.4, near=(17, 14), nod=2, face="blink").at(start + 0.65, near=(16, 2), nod=-7, face="calm")
    return keys.to(2.2, STAND).move()


def _moves():
    walking = STAND.but(lean=7, near=(-3, 20), far=(21, 5), item=10)
    return {**moves.common(STAND), "Cheer": moves.cheer(STAND, glow=1.6, far=(20, -11)),
            "Walk": moves.gait(walking, 0.56, travel=30, contact=0.42, lift=7, bounce=1.8, swing=(8, 2), wind=20)}


def wizard():
    hurrying = STAND.but(lean=19, nod=-6, near=(-17, 9), far=(21, 4), item=34, face="shout", glow=0.9)
    return assemble("wizard", Build(scale=1.58, **BUILD, far_shoulder=(12, -22.5), glow_at=ORB), STAND,
                    skins(dress_wizard), _moves() | {
        "Running": moves.gait(hurrying, 0.46, lift=10, swing=(3, 2), wind=38),
        "Magic": cast(), "Magic2": summon(), "Attack_Running": great_spell(), "Relax": stroke_beard(),
    })


def healer():
    return assemble("healer", Build(scale=1.56, **BUILD, glow_at=LANTERN), STAND,
                    skins(dress_healer, (PLAYER, ENEMY)),
                    _moves() | {"Healing": heal()})
