"""The swordsman: an eager youth under a sweeping crest, or a scowling raider under horns."""

from common.palette import GOLD, LINEN, STEEL, WHITE, WOOD, shade, tint
from common.shapes import circle, ellipse, grow, line, move, rect, rounded, scale, shape, star, union

from . import bodies, faces, headgear, moves
from .faces import Face
from .livery import CLOTH, GILDED, HIDE, PALE_WOOD, PLATE, skins
from .motion import Keys, Pose
from .rigging import piece
from .skeleton import Build, assemble

YOUTH = Face(iris="#2f6fc4", frown=0.62, brow=3.2, smile=1.2)
RAIDER = Face("#f0b285", "#33262b", "square", "#7a2a14", (4.1, 4.4), 0.9, 3.6, "broad", -1, marks=("paint", "stubble"))


def face_of(livery):
    return RAIDER if livery.enemy else YOUTH


def _crest(canvas, livery):
    with canvas.at(0, -21, scale=1 if livery.tier == PLATE else 1.18):
        bristles = union(*(line(path, 1)
                           for path in ("M6 -8L8 -19", "M-2 -9L-4 -21", "M-10 -7L-16 -17", "M-16 -2L-25 -7")))
        edge = [(line("M20 -16C5 -30 -23 -26 -29 -2", 6), LINEN)] if livery.tier == GILDED else []
        canvas.part(shape("M13 -5L20 -16C5 -30 -23 -26 -29 -2L-17 3Z"), livery.cloth, 3,
                    details=[(bristles, livery.deep), *edge])
        canvas.part(line("M11 -5Q-4 -13 -16 0", 4), GOLD, 1)


@piece
def hat(canvas, livery):
    face = face_of(livery)
    faces.shade_brow(canvas, face, line(headgear.BRIM, 5))
    if livery.tier == CLOTH:
        tufts = ("M-19 -4L-21 -16L-13 -20L-15 -31L-7 -26L-4 -38L2 -28L9 -37L10 -25L19 -28L16 -19L19 -11Z"
                 if livery.enemy else
                 "M-19 -3Q-25 -8 -25 -15L-20 -15Q-22 -22 -18 -27L-13 -23Q-9 -31 -1 -32L-2 -27Q7 -32 15 -28L12 -25"
                 "Q21 -25 26 -18L20 -17L19 -11Z")
        shine = line("M-12 -18Q-2 -25 9 -22", 1.6)
        canvas.part(shape(tufts), face.hair, 3, details=[(shine, tint(face.hair, 0.22))])
        canvas.part(line("M-17 -7Q0 -16 18.5 -12.5", 5.4), livery.cloth, 1.5)
        return
    horn_size = (0, 0.55, 0.9, 1.2)[livery.tier]
    if livery.enemy:
        headgear.horn(canvas, 13, -20, horn_size * 0.9, livery.horn)
        if livery.tier >= PLATE:
            canvas.part(shape("M-9 -23L-10 -36L-4 -32L0 -43L4 -32L10 -36L9 -23Z"), livery.cloth, 2)
    elif livery.tier >= PLATE:
        _crest(canvas, livery)
    else:
        canvas.part(circle(-3, -29, 3.6), livery.trim, 1)
    headgear.dome(canvas, livery)
    if livery.enemy:
        headgear.horn(canvas, -13, -18, horn_size, livery.horn, flip=True)
    elif livery.tier == GILDED:
        headgear.wing(canvas, -11, -8, 0.9)


@piece
def plume(canvas, livery):
    with headgear.on_head(canvas):
        if livery.tier == CLOTH:
            headgear.ribbons(canvas, livery.cloth)
        elif not livery.enemy:
            headgear.horsetail(canvas, livery.cloth, LINEN if livery.tier == GILDED else None)


@piece
def sword(canvas, livery):
    canvas.part(rect(-2.2, -8, 4.4, 16, 1), shade(livery.hide), 0)
    fitting = (WOOD, livery.hide, STEEL if livery.enemy else GOLD, GOLD)[livery.tier]
    canvas.part(circle(0, 8.5, 3.2), fitting, 1)
    with canvas.at(0, -6, scale=(0.76, 0.8, 0.88, 0.98)[livery.tier]):
        if livery.enemy:
            blade = "M-4 0L-5 -18L-9 -22L-6 -26L-9 -43L8 -54Q12 -28 4.5 0Z"
        elif livery.roman or livery.tier == HIDE:
            blade = "M-5.5 0L-5.5 -41L0 -53L5.5 -41L5.5 0Z"
        else:
            blade = "M-4.5 0C-3 -14 -13 -30 0 -54C13 -30 3 -14 4.5 0Z"
        details = [(rect(0.4, -60, 14, 62), shade(livery.blade, 0.7)), (line("M-2.8 -22L-3 -36", 1.3), WHITE)]
        if livery.tier == GILDED:
            details.append((shape("M0 -40L2.2 -26L1.5 0L-1.5 0L-2.2 -26Z"), livery.cloth))
        canvas.part(shape(blade), livery.blade, 0, details=details[:1] if livery.tier == CLOTH else details)
    spread = 7.5 + livery.tier
    canvas.part(line(f"M{-spread} {-7 - livery.tier}Q0 -4.5 {spread} {-7 - livery.tier}", 3.8), fitting, 1.2)
    if livery.tier == GILDED:
        bodies.jewel(canvas, 0, -8, 3.6, livery.gem)


def blazon(livery, radius):
    """The device on a shield: a sun, chevrons or a thunderbolt."""
    if livery.enemy:
        device = union(*(line([(-0.55, y - 0.4), (0, y), (0.55, y - 0.4)], 0.22) for y in (-0.05, 0.5)))
    elif livery.roman:
        device = union(star(0, 0, 0.85, 0.2, 4, 45), line([(0, -0.9), (0, 0.9)], 0.14))
    else:
        device = scale(star(0, 0, 0.88, 0.45, 8), 0.88, 1)
    return scale(device, radius)


def shield_board(canvas, livery, board, rim_width=3):
    """A shield of any outline, with its thickness, rim, field and boss."""
    rim = (WOOD, livery.armour, livery.armour if livery.enemy else GOLD, GOLD)[livery.tier]
    canvas.part(move(board, -2, 0), shade(rim), 0)
    canvas.part(board, rim, 1.6, livery.glint * 0.8)
    field = grow(board, -rim_width)
    radius = (field.bounds[2] - field.bounds[0]) * 0.52
    if livery.tier == CLOTH:
        planks = union(*(line([(x, -40), (x, 40)], 0.7) for x in (-6.5, 6.5)))
        canvas.part(field, PALE_WOOD, 2, details=[(planks, WOOD), (rect(-3.6, -40, 7.2, 80), livery.cloth)])
    else:
        ink = "#3a3542" if livery.enemy else livery.trim if livery.tier == HIDE else GOLD
        halved = [(rect(0, -40, 40, 80), livery.deep)] if livery.tier == HIDE else [(blazon(livery, radius), ink)]
        canvas.part(field, livery.cloth, 2.6, details=halved)
    if livery.tier == GILDED:
        bodies.jewel(canvas, 0.2, 0, 4.2, livery.gem)
    else:
        canvas.part(ellipse(0.2, 0, 2.8, 3.1), STEEL if livery.enemy or livery.tier < PLATE else GOLD, 1.1)


@piece
def shield(canvas, livery):
    radius = (12, 13.5, 15, 16.5)[livery.tier]
    if livery.enemy:
        board = rounded(scale(star(0, 0, radius * 1.15, radius * 1.15, 3), 0.88, 1), 1)
    elif livery.roman:
        board = rect(-radius * 0.78, -radius * 1.1, radius * 1.56, radius * 2.2, 4)
    else:
        board = ellipse(0, 0, radius * 0.86, radius)
    with canvas.at(2, 0):
        shield_board(canvas, livery, board, 2.4 + livery.tier * 0.35)


def dress(livery):
    face = face_of(livery)
    return {**bodies.soldier(livery, face.skin), **faces.pieces(face), "hat": hat(livery), "weapon": sword(livery),
            "plume": (livery.tier == CLOTH or not livery.enemy) and plume(livery), "item": shield(livery)}


STAND = Pose(hip=(0, 1), lean=3, near=(-15, 15), weapon=-20, far=(9, 14), near_foot=(-11, 0), far_foot=(11, 0))
LUNGE = {"hip": (9, 6), "far_foot": (23, 0), "near_toe": 25, "far": (-3, 14), "item": -14}
WOUND_UP = {"hip": (-4, 2), "lean": -9, "twist": -0.25, "near": (-12, -20), "weapon": -50, "far": (17, 6),
            "face": "shout"}
CUT = {**LUNGE, "lean": 18, "twist": 1, "near": (23, 1), "weapon": 82, "trail": 1}
CUT_THROUGH = {"hip": (10, 8), "lean": 24, "near": (14, 17), "weapon": 128, "trail": 0}


def slash(stand):
    return (Keys(stand).at(0.22, **WOUND_UP).at(0.28, weapon=-62, lean=-11)
            .at(0.34, near=(9, -20), weapon=-5, twist=0.4, lean=2, hip=(2, 2), far_foot=(17, -5), trail=1)
            .hit(0.39, **CUT).at(0.5, **CUT_THROUGH).at(0.58, face="calm").to(0.85, stand).move())


def stab(stand):
    return (Keys(stand).at(0.24, hip=(-6, 4), lean=-6, twist=-0.4, near=(-15, 8), weapon=84, far=(17, 8), face="shout")
            .at(0.3, hip=(-7, 5), near=(-17, 7))
            .hit(0.39, **LUNGE, lean=20, twist=1, near=(23, 2), weapon=88, streak=1)
            .at(0.52, hip=(11, 7), streak=0).at(0.58, face="calm").to(0.85, stand).move())


def combo(stand):
    """A cut, a rising backhand, and a leaping blow."""
    return (Keys(stand).at(0.17, **WOUND_UP)
            .at(0.24, near=(9, -20), weapon=-5, twist=0.4, lean=2, hip=(2, 2), far_foot=(17, -5), trail=1)
            .hit(0.29, **CUT).at(0.4, **CUT_THROUGH)
            .at(0.5, near=(2, 20), weapon=168, twist=0.5, hip=(6, 9), trail=-0.1)
            .hit(0.61, near=(23, -3), weapon=66, twist=1, lean=4, hip=(10, 3), trail=-1)
            .at(0.72, near=(6, -21), weapon=-20, twist=0.3, lean=-8, hip=(6, 6), trail=0, near_toe=0)
            .at(0.9, hip=(5, -20), near=(-11, -20), weapon=-95, lean=-16, twist=-0.2, far=(18, -2), item=10,
                near_foot=(-9, -22), far_foot=(17, -28), near_toe=40, stretch=1.06)
            .at(0.98, hip=(9, -13), near=(10, -20), weapon=0, lean=4, twist=0.5, near_foot=(-9, -16), trail=1)
            .hit(1.05, **CUT | {"hip": (11, 9), "lean": 26, "weapon": 98, "near": (21, 8)}, near_foot=(-11, 0),
                 stretch=0.94).dust(18)
            .at(1.2, near=(17, 14), weapon=116, trail=0, stretch=1).at(1.26, face="calm").to(1.5, stand).move())


def leaping_slash(stand, height=24, slower=1.0):
    return (Keys(stand).at(0.14, hip=(-3, 9), lean=16, near=(-19, 8), weapon=-70, face="shout", stretch=0.94)
            .at(0.34, hip=(3, -height), lean=-15, twist=-0.2, near=(-11, -20), weapon=-100, far=(19, -3), stretch=1.06,
                near_foot=(-14, -height), far_foot=(14, -height - 9), near_toe=45)
            .at(0.43, hip=(8, -height * 0.6), near=(10, -20), weapon=0, lean=5, twist=0.5, trail=1,
                near_foot=(-10, -height * 0.7))
            .hit(0.5, **CUT | {"hip": (10, 9), "lean": 26, "weapon": 96}, near_foot=(-11, 0), stretch=0.94).dust(18)
            .at(0.63, **CUT_THROUGH, stretch=1).at(0.69, face="calm").to(0.95, stand).move(slower))


def show_off(stand):
    """Tosses the sword, watches it spin and catches it."""
    return (Keys(stand.but(weapon_at=(-30, -48), weapon_lie=-20))
            .at(0.3, near=(-13, 19), weapon=-40, hip=(0, 4), nod=5, weapon_lie=-40, weapon_at=(-26, -30))
            .at(0.45, near=(-17, -4), hip=(0, 0), toss=1, weapon_at=(-40, -78), weapon_lie=40, nod=-10)
            .at(0.85, near=(-15, 8), weapon_at=(-48, -150), weapon_lie=350, nod=-22, lean=-6)
            .slam(1.25, near=(-18, -2), weapon_at=(-31, -55), weapon_lie=700, weapon=700, nod=-4)
            .at(1.27, toss=0, face="glad").at(1.4, near=(-15, 17), hip=(0, 4), lean=4, nod=4)
            .at(1.9, hip=(0, 1), nod=-6).to(2.2, stand, weapon=700, weapon_lie=700).move())


def shield_drill(stand, guard):
    """Standing and marching in close order: the front rank behind its shields, the others with theirs raised."""
    front = stand.but(hip=(0, 5), lean=11, nod=-3, far=(15, 6), near_foot=(-14, 0), far_foot=(13, 0), **guard)
    rear = stand.but(hip=(0, 3), lean=2, far=(23, -5), item=-18)
    return {"Defense_idle1": moves.idle(front, depth=0.6), "Defense_idle2": moves.idle(rear, depth=0.6),
            "Defense_run1": moves.walk(front.but(hip=(0, 2)), 0.5, swing=(1, 1)),
            "Defense_run2": moves.walk(rear.but(hip=(0, 1)), 0.5, swing=(3, 0))}


def rig():
    running = STAND.but(hip=(0, 0), lean=12, near=(-12, 13), weapon=-38, far=(10, 12))
    charging = running.but(lean=20, nod=-6, near=(-16, -13), weapon=-48, far=(16, 7), face="shout")
    return assemble("sword", Build(), STAND, skins(dress), {
        **moves.common(STAND), **shield_drill(STAND, {"near": (-4, 13), "weapon": 78}),
        "Run": moves.gait(running, 0.56),
        "Running": moves.gait(charging, 0.48, travel=35, contact=0.31, lift=16, swing=(3, 2), wind=36),
        "Slash": slash(STAND), "Stab": stab(STAND), "Slash_combo": combo(STAND),
        "Jump_slash": leaping_slash(STAND, 15, 0.92), "Attack_Running": leaping_slash(STAND),
        "Relax": show_off(STAND), "Cheer": moves.cheer(STAND),
    })
