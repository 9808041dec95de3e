"""The giant, a tusked brute with a maul, and the boss, an armoured warlord with a double axe."""

from common.palette import CREAM, GOLD, IRON, STEEL, WOOD, shade, tint
from common.shapes import capsule, circle, ellipse, line, move, rect, rounded, scale, shape, star, taper, union

from . import bodies, faces, headgear, moves
from .faces import Face
from .livery import CLOTH, ENEMY, FUR, GILDED, HIDE, PLATE, PLAYER, ROPE, Livery, skins
from .motion import Keys, Pose
from .rigging import piece
from .skeleton import Build, assemble

BRUTE = Face("#e8b07c", "#7a3c1c", "jowled", "#4a2a18", (3.7, 3.9), 0.6, 4.6, "bulb", 0.6, marks=("tusks",))
TROLL = Face("#9fb0a8", "#33303a", "jowled", "#c8401a", (3.7, 3.7), 1, 4.6, "broad", -1, marks=("tusks", "paint"))
WARLORD = Face("#e6a476", "#d6d0d8", "square", "#f06a10", (4.1, 4), 1.05, 4.4, "hook", -1, "forked", "droop", ("scar",))
CHAMPION = Face("#d9986a", "#e8a83a", "square", "#1f78d0", (4.1, 4.2), 0.8, 4.4, "broad", 0, "forked", "droop")

BUILD = {"hip": 42, "ankle": 8, "leg_gap": 10, "arm": 42, "near_shoulder": (-22, -41), "far_shoulder": (20, -41),
         "shadow": 1.5, "bulk": 6}
LIMB = 17.4


def _great_belt(canvas, livery):
    canvas.part(line("M-22 -5Q2 1 23 -5", 7), ROPE if livery.tier == CLOTH else shade(livery.hide), 1.5)
    if livery.tier > CLOTH:
        canvas.part(star(6, -2.5, 7, 7, 3), STEEL if livery.enemy and livery.tier < GILDED else GOLD, 1.6, 1)
        canvas.fill(circle(6, -2.5, 2.6), livery.gem if livery.tier == GILDED else livery.cloth)


@piece
def belly(canvas, livery, skin):
    crease = shade(shade(skin))
    marks = union(line("M-12 -29Q-4 -23 4 -28Q13 -23 21 -29", 0.9), line("M7 -13Q9 -11 11 -13", 1))
    sash = [(line("M-22 -54L28 -8", 8), livery.cloth)]
    canvas.part(shape("M-26 -43C-20 -64 16 -62 25 -42C30 -30 34 -10 21 2L-20 2C-30 -10 -32 -30 -26 -43Z"), skin, 5,
                details=[(ellipse(7, -15, 16, 12), tint(skin, 0.22)), (marks, crease), *sash])
    if livery.tier >= HIDE:
        canvas.part(line("M20 -48L-24 -12", 5.5), livery.hide, 1.2, cast=1.5)
        bodies.rivets(canvas, STEEL, (-17, -17.7), (-10, -23.4), (12, -41.4))
    if livery.tier >= PLATE:
        radius = 9 if livery.tier == PLATE else 13
        canvas.part(circle(3, -29, radius), livery.armour, 2.4, 1.2,
                    [(star(3, -29, radius - 2, radius / 2, 8), livery.trim)],
                    cast=2)
        bodies.jewel(canvas, 3, -29, radius * 0.42, livery.gem if livery.tier == GILDED else livery.cloth)
    _great_belt(canvas, livery)


@piece
def loincloth(canvas, livery):
    hem = "M27 12L19 9L14 17L7 11L0 19L-7 11L-15 17L-19 9L-27 13"
    edge = [(line(hem, 5), livery.trim)] if livery.tier >= HIDE else []
    canvas.part(shape(f"M-22 -6L23 -6{hem.replace('M', 'L')}Z"), livery.cloth, 3.2, details=edge)
    if livery.tier >= PLATE:
        for x in (-16, 18, 5):
            with canvas.at(x, -3, -x * 0.7):
                canvas.part(shape("M-5 0L5 0L5 11L0 15L-5 11Z"), livery.armour, 1.6, 0.9)


@piece
def great_arm(canvas, livery, color, spikes):
    canvas.part(capsule((0, 0), 10, (0, 21), 7.6) | ellipse(1, 9, 10, 9), color, 3)
    if spikes < 0:
        canvas.part(rect(-10.5, 10, 21.5, 4.5, 2), livery.cloth, 1)
        return
    for x, y, angle in ((-9, -6, -58), (-2, -10, -16), (-12, 1, -92))[:spikes]:
        bodies.spike(canvas, x, y, angle, 11, livery.horn)
    edge = [(line("M-14 4Q0 9 14 4", 5.5), livery.cloth if livery.tier < GILDED or not livery.enemy else GOLD)]
    canvas.part(shape("M-13 5C-15 -17 15 -17 13 5Q0 10 -13 5Z"), livery.armour, 3, livery.glint, edge, cast=2)


@piece
def maul(canvas, livery):
    if livery.tier <= HIDE:
        if livery.tier == HIDE:
            for y, angle in ((-58, -72), (-44, -90), (-58, 72), (-44, 90)):
                bodies.spike(canvas, 9 if angle > 0 else -9, y, angle, 9, STEEL)
        else:
            canvas.part(taper("M4 -30L15 -40", 6, 4), WOOD, 1.2)
        grain = line("M-3 -60Q-5 -44 -1 -28", 0.9) | line("M4 -54L3 -42", 0.9)
        hoops = [(rect(-15, -53, 30, 4) | rect(-15, -37, 30, 4), IRON)] if livery.tier == HIDE else []
        canvas.part(taper("M0 12L0 -57", 7, 7, 15, 23), "#a96a35", 3.5, details=[(grain, shade(WOOD)), *hoops])
        return
    canvas.part(capsule((0, 13), 3, (0, -66), 4.4), WOOD if livery.tier == PLATE else livery.deep, 2)
    if livery.tier == PLATE:
        canvas.part(rounded(shape("M-21 -57L-11 -68L16 -66L23 -53L18 -39L-18 -40Z"), 2), "#9a97a3", 4, 1.4,
                    [(line("M14 -65L11 -57L16 -52", 0.9), IRON)])
        for side in (-1, 1):
            canvas.part(line([(-6 * side, -67), (6 * side, -40)], 3), ROPE, 1)
        return
    bodies.spike(canvas, 0, -66, 0, 11, GOLD)
    canvas.part(rect(-19, -66, 38, 24, 2), livery.armour if livery.enemy else livery.cloth, 3.5)
    for x in (-25, 15):
        canvas.part(rect(x, -69, 10, 30, 3), GOLD, 2.4, 1.2)
    bodies.jewel(canvas, 0, -54, 8.5, livery.gem)


@piece
def skullcap(canvas, livery, face):
    if livery.tier == CLOTH:
        canvas.part(shape("M-6 -18Q-17 -31 -9 -39L-4 -32L2 -41Q10 -30 5 -18Z"), face.hair, 2)
        canvas.part(line("M-7 -24L6 -25", 4), ROPE, 1)
        canvas.part(line("M-15 -10Q1 -17 17 -14", 4.6), livery.cloth, 1.2)
        return
    if livery.enemy:
        headgear.horn(canvas, 12, -19, 0.35 + 0.2 * livery.tier, livery.horn)
    if livery.tier >= PLATE:
        canvas.part(shape("M-6 -24Q-17 -38 -7 -45L-3 -38L3 -46Q11 -34 5 -24Z"), livery.cloth, 2)
    canvas.part(shape("M-18 -8C-19 -33 19 -34 19 -12Q2 -15 -18 -8Z"), livery.armour, 3.5, livery.glint)
    canvas.part(line("M-18 -9Q2 -16 19 -13", 4.2), livery.cloth if livery.tier != PLATE else livery.trim, 1)
    if livery.enemy:
        headgear.horn(canvas, -12, -17, 0.4 + 0.2 * livery.tier, livery.horn, flip=True)
    elif livery.tier == GILDED:
        headgear.wing(canvas, -11, -11, 1)


def _limbs(livery, skin, legs):
    return {"forearm": bodies.forearm(livery, skin, 21, 1.75), "hand": bodies.hand(skin, 1.85),
            "thigh": bodies.thigh(legs, LIMB, 1.55), "shin": bodies.shin(livery, legs, LIMB, 1.5),
            "foot": bodies.foot(livery, skin, 1.45)}


def dress_giant(livery):
    face = TROLL if livery.enemy else BRUTE
    return {**_limbs(livery, face.skin, face.skin), **faces.pieces(face), "torso": belly(livery, face.skin),
            "skirt": loincloth(livery), "arm": great_arm(livery, face.skin, livery.tier - 1), "weapon": maul(livery),
            "hat": skullcap(livery, face)}


def _plated(livery):
    """A boss is in plate from the first tier on."""
    return Livery(livery.side, max(PLATE, livery.tier))


def _mail(livery):
    return (("#6a6272", "#575062", "#484254", "#332e3c") if livery.enemy
            else ("#b8bfcc", "#d6dde8", "#e6a24c", GOLD))[livery.tier]


@piece
def cuirass(canvas, livery):
    trim = GOLD if livery.tier >= PLATE and _mail(livery) != GOLD else livery.cloth
    lames = line("M-20 -17Q3 -10 24 -17", 0.9) | line("M-20 -11Q3 -5 24 -11", 0.9)
    canvas.part(shape("M-24 -47Q0 -55 24 -47Q30 -26 19 0L-19 0Q-29 -26 -24 -47Z"), _mail(livery), 4.5, 1.3,
                [(lames, shade(shade(_mail(livery)))), (line("M-22 -33L4 -21L26 -33", 4), trim)])
    if livery.tier >= HIDE:
        bodies.jewel(canvas, 4, -22, 4 + livery.tier, livery.gem)
    canvas.part(move(scale(star(0, 0, 30, 24, 13), 1, 0.45), 0, -47), FUR, 2.5, cast=2)
    _great_belt(canvas, _plated(livery))


@piece
def war_crown(canvas, livery, face):
    size = 0.95 + livery.tier * 0.14
    helm = shape("M-22 13C-29 -33 24 -38 22 -9L12 -9L9.5 -2L6 -9L-6 -10L-4 13L-13 10Z")
    faces.shade_brow(canvas, face, helm)
    if livery.enemy:
        headgear.horn(canvas, 13, -16, size, livery.horn)
    else:
        with canvas.at(14, -15, flip=True):
            headgear.wing(canvas, 0, 0, size, angle=20)
    points = "M-15 -21L-15 -37L-7 -29L1 -44L8 -29L16 -37L16 -21Z"
    canvas.part(shape(points), livery.cloth if livery.tier < PLATE else GOLD, 2.4, 1)
    canvas.part(helm, _mail(livery), 3, 1.4, [(line("M-24 -11Q0 -20 23 -15", 4.4), livery.cloth)])
    bodies.jewel(canvas, 9, -17, 5.5, livery.gem)
    if livery.enemy:
        headgear.horn(canvas, -14, -15, size * 1.1, livery.horn, flip=True)
    else:
        headgear.wing(canvas, -13, -12, size * 1.15, angle=15)


@piece
def axe(canvas, livery):
    grip = union(*(line([(-3, y), (3, y - 2)], 1.4) for y in range(-36, 22, 6)))
    canvas.part(rect(-2.4, -72, 4.8, 96, 2), shade(WOOD), 1.4, details=[(grip, livery.cloth)])
    edge = "M16 -19C29 -8 29 8 16 19"
    for flip in (False, True):
        with canvas.at(0, -55, scale=(0.85 + livery.tier * 0.07) * (0.7 if flip and livery.tier == CLOTH else 1),
                       flip=flip):
            canvas.part(shape(f"M2 -5Q11 -6 16 -19{edge[7:]}Q11 6 2 5Z"), _mail(livery), 0,
                        details=[(line(edge, 9), livery.gem if livery.tier > CLOTH else STEEL),
                                 (line(edge, 3.4), CREAM)])
    bodies.spike(canvas, 0, -71, 0, 10, STEEL)
    canvas.part(rect(-4.5, -63, 9, 16, 2), GOLD if livery.tier >= PLATE else livery.cloth, 1.8)


def dress_boss(livery):
    face = WARLORD if livery.enemy else CHAMPION
    plated = _plated(livery)
    return {**_limbs(plated, face.skin, livery.deep), **faces.pieces(face), "torso": cuirass(livery),
            "skirt": loincloth(plated), "arm": great_arm(plated, livery.deep, min(3, livery.tier + 1)),
            "weapon": axe(livery), "hat": war_crown(livery, face), "cape": bodies.cape(livery, 1.65)}


STAND = Pose(hip=(0, 2), lean=5, nod=-2, near=(-13, 17), weapon=-22, far=(9, 20), near_foot=(-14, 0), far_foot=(14, 0))
RAISED = {"hip": (-5, -1), "lean": -14, "nod": -5, "twist": -0.15, "near": (-7, -22), "weapon": -68, "far": (17, 4),
          "stretch": 1.05, "face": "shout"}
OVERHEAD = {"near": (11, -20), "weapon": 5, "twist": 0.5, "lean": 5, "trail": 1}
SMASHED = {"hip": (7, 9), "lean": 27, "nod": -8, "twist": 0.85, "near": (11, 21), "weapon": 101, "far": (-7, 15),
           "far_foot": (21, 0), "near_toe": 18, "stretch": 0.95, "trail": 1}
LANDING = 60


def smash(stand):
    return (Keys(stand).at(0.15, hip=(1, 5), lean=9).at(0.5, **RAISED).at(0.62, weapon=-82, lean=-17)
            .at(0.72, **OVERHEAD, hip=(2, 0), far_foot=(18, -6)).hit(0.8, **SMASHED).dust(LANDING)
            .at(0.88, weapon=90, hip=(7, 7), trail=0, stretch=1).at(1.08, weapon=101, hip=(7, 8), face="calm")
            .to(1.55, stand).move())


def sweep(stand):
    """Drags the weapon back and brings it through from below."""
    return (Keys(stand).at(0.42, hip=(-7, 7), lean=14, twist=-0.4, near=(-21, 4), weapon=-82, far=(18, 8), face="shout")
            .at(0.56, hip=(-9, 8), near=(-22, 0), weapon=-70, trail=-0.01)
            .at(0.68, hip=(0, 5), near=(-2, 16), weapon=-150, twist=0.4, lean=8, far_foot=(18, -5), trail=-1, slide=-18)
            .hit(0.77, hip=(8, 5), near=(20, 10), weapon=-266, twist=1, lean=10, far=(-10, 15), far_foot=(21, 0),
                 near_toe=20, slide=0).dust(LANDING * 0.8)
            .at(0.98, hip=(7, 0), near=(17, -16), weapon=-335, lean=-9, nod=-8, trail=0, stretch=1.05)
            .at(1.08, face="calm").to(1.5, stand, weapon=stand.weapon - 360).move())


def stamp(stand):
    return (Keys(stand).at(0.2, hip=(-2, 7), lean=12)
            .at(0.6, hip=(-9, -1), lean=-15, nod=-6, far_foot=(17, -27), far_toe=-18, near=(-20, -8), weapon=-30,
                far=(16, -15), face="shout", stretch=1.06)
            .at(0.75, far_foot=(16, -31), lean=-18)
            .hit(0.86, hip=(4, 10), lean=19, nod=0, far_foot=(20, 0), far_toe=0, near=(-16, 14), weapon=-48,
                 far=(12, 19),
                 stretch=0.92).dust(20)
            .at(1.15, hip=(3, 8), stretch=1, face="calm").to(1.6, stand).move())


def kick(stand):
    return (Keys(stand).at(0.34, hip=(-5, 3), lean=15, far_foot=(-8, -10), far_toe=45, far=(15, 12), face="shout")
            .hit(0.48, hip=(3, -1), lean=-19, nod=10, far_foot=(34, -24), far_toe=-68, near=(-20, 4), weapon=-45,
                 far=(22, -6))
            .at(0.64, far_foot=(30, -33), lean=-22).slam(0.92, hip=(1, 5), lean=8, nod=0, far_foot=(14, 0), far_toe=0,
                                                         far=(10, 18), face="calm")
            .to(1.2, stand).move())


def punch(stand):
    return (Keys(stand).at(0.34, hip=(-6, 3), lean=-9, twist=0.45, far=(-4, 9), near=(-4, 17), weapon=-8, face="shout")
            .at(0.42, hip=(-7, 4), far=(-7, 7))
            .hit(0.53, hip=(5, 8), lean=24, nod=-8, twist=-0.2, far=(20, 13), item=25, near=(-18, 8), weapon=-42,
                 far_foot=(20, 0), near_toe=20)
            .at(0.72, hip=(6, 9), lean=26).at(0.8, face="calm").to(1.2, stand).move())


def leaping_smash(stand):
    return (Keys(stand).at(0.25, hip=(-2, 11), lean=20, near=(-18, 10), weapon=-60, stretch=0.94)
            .at(0.58, **RAISED | {"hip": (1, -24)}, near_foot=(-18, -24), far_foot=(16, -31), near_toe=40)
            .at(0.72, **OVERHEAD, hip=(5, -15), near_foot=(-15, -16), far_foot=(19, -18))
            .hit(0.82, **SMASHED | {"hip": (7, 11)}, near_foot=(-14, 0)).dust(LANDING)
            .at(0.92, weapon=91, trail=0, stretch=1).at(1.15, weapon=101, face="calm").to(1.65, stand).move())


def roar(stand):
    keys = Keys(stand).at(0.3, hip=(0, 6), lean=13, nod=8, far=(2, 12))
    for beat in (0.55, 0.85, 1.15):
        keys.at(beat, hip=(0, 0), lean=-9, nod=-14, far=(17, -12), near=(-17, -5), face="shout", stretch=1.05)
        keys.at(beat + 0.14, far=(17, -3), near=(-17, 1), lean=-5, stretch=1.01)
    return keys.to(1.9, stand).move(loop=True)


def _moves(stand):
    heavy = {"travel": 30, "contact": 0.5, "lift": 9, "bounce": 2.2, "swing": (4, 7), "sway": 4}
    charging = stand.but(lean=17, nod=-9, near=(-13, -16), weapon=-52, far=(13, 10), face="shout")
    return {
        **moves.common(stand, 1.4, light=False), "Cheer": roar(stand),
        "Walk": moves.walk(stand.but(hip=(0, 0), lean=8), 1.3, **heavy),
        "Running": moves.gait(charging, 1.1, contact=0.4, lift=12, swing=(2, 7)),
        "Attack1": smash(stand), "Attack2": sweep(stand), "Attack3": stamp(stand), "Attack1_1": kick(stand),
        "Attack1_2": punch(stand), "Attack_Running": leaping_smash(stand),
    }


def giant():
    build = Build(scale=2.45, neck=(11, -44), head_scale=0.9, weapon_length=68, **BUILD)
    return assemble("giant", build, STAND, skins(dress_giant), _moves(STAND))


def boss():
    stand = STAND.but(lean=0, nod=0, near=(-15, 15), weapon=-22)
    build = Build(scale=2.6, neck=(4, -47), head_scale=0.92, weapon_length=74, **BUILD)
    return assemble("boss", build, stand, skins(dress_boss, (PLAYER, ENEMY)), _moves(stand))
