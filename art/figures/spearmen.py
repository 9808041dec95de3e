"""The spearman behind his tall shield, and the spearman of legend with his lion's mane."""

from common.palette import CREAM, GOLD, LINEN, WHITE, WOOD, shade
from common.shapes import circle, ellipse, grow, line, rect, rounded, shape, star, union

from . import bodies, faces, flourishes, headgear, moves
from .faces import Face
from .livery import CLOTH, ENEMY, GILDED, HIDE, PLATE, PLAYER, ROPE, Livery, skins
from .motion import Keys, Pose
from .rigging import piece
from .skeleton import Build, assemble
from .swordsman import shield_board, shield_drill

GUARD = Face("#c4855a", "#5a3626", "square", "#3a2014", (4, 4.4), 0.6, 3.6, "broad", 0.3, beard="trim")
REAVER = Face("#f2b48c", "#b8481a", "square", "#3f6a78", (3.9, 4.2), 0.95, 4.2, "bulb", -1, "forked", "droop",
              ("scar",))
HERO = Face("#f0b07c", "#fff3d0", "square", "#18a8d8", (4.2, 4.4), 0.8, 4.2, "broad", 0.8, "trim", "droop")


def draw_spear(canvas, livery):
    shaft = GOLD if livery.tier == GILDED else WOOD
    bands = union(*(line([(-3, y), (3, y - 3)], 1.6) for y in range(-50, 36, 9)))
    canvas.part(rect(-1.9, -60, 3.8, 98, 1.9), shaft, 1.3,
                details=[(bands, livery.cloth)] if livery.tier >= PLATE else [])
    if livery.tier > CLOTH:
        canvas.part(shape("M0 -57Q-12 -56 -15 -43L-9 -46L-7 -39Q-1 -47 2 -55Z"), livery.cloth, 1.5)
    if livery.tier == GILDED:
        canvas.part(shape("M0 -57Q12 -58 12 -70Q7 -63 0 -63Q-7 -63 -12 -70Q-12 -58 0 -57Z"), GOLD, 1)
    with canvas.at(0, -59, scale=0.72 + livery.tier * 0.08):
        head = ("M-2.5 0L-9 -3L-5 -11L-8 -13L0 -32L8 -13L5 -11L9 -3L2.5 0Z" if livery.enemy
                else "M-2.5 0Q-13 -8 0 -32Q13 -8 2.5 0Z")
        metal = "#b4b2b8" if livery.tier == CLOTH else livery.blade
        canvas.part(shape(head), metal, 0, details=[(rect(0, -40, 14, 42), shade(metal, 0.7))])
    canvas.part(rect(-3.3, -60.5, 6.6, 5, 2), ROPE if livery.tier == CLOTH else livery.trim, 1)


spear = piece(draw_spear)


@piece
def tall_shield(canvas, livery):
    if livery.enemy:
        board = rounded(shape("M0 -27L15 -20L12.5 14L0 27L-12.5 14L-15 -20Z"), 1)
    elif livery.roman:
        board = rect(-14, -24, 28, 49, 5)
    elif livery.tier == CLOTH:
        board = ellipse(0, 0, 13.5, 24)
    else:
        board = grow(grow(ellipse(0, -11, 13.5, 14) | ellipse(0, 11, 14.5, 15), 3), -3)
    with canvas.at(2, 6, scale=0.88 + livery.tier * 0.04):
        shield_board(canvas, livery, board)
        if livery.tier >= PLATE:
            for y in (-16, 16):
                canvas.fill(star(0, y, 3.6, 2.2, 2), livery.trim)


@piece
def helmet(canvas, livery, face):
    faces.shade_brow(canvas, face, line(headgear.BRIM, 5))
    if livery.enemy:
        if livery.tier >= PLATE:
            for x, angle in ((-13, -42), (14, 34)):
                bodies.spike(canvas, x, -22, angle, 7 + 3 * livery.tier, livery.horn)
        if livery.tier >= HIDE:
            canvas.part(shape("M-12 -22Q-3 -32 0 -46Q3 -32 12 -22Z"), livery.armour, 3, livery.glint)
    else:
        spread = (1, 2, 3, 3)[livery.tier]
        for index in sorted(range(-spread, spread + 1), key=abs, reverse=True):
            headgear.feather(canvas, index * 3.6, -18, index * 11, (27, 28, 29, 33)[livery.tier], livery.cloth,
                             GOLD if livery.tier == GILDED else LINEN)
    if livery.tier == CLOTH:
        quilting = union(*(line(f"M{x / 3} -30Q{x} -22 {x} -8", 0.9) for x in (-12, 0, 11)))
        cap = livery.armour if livery.enemy else ROPE
        if livery.enemy:
            bodies.spike(canvas, 0, -26, 0, 14)
        canvas.part(headgear.DOME, cap, 3.5, details=[(quilting, shade(cap))])
        canvas.part(line(headgear.BRIM, 5.4), livery.cloth, 1.4)
        return
    headgear.dome(canvas, livery)
    if livery.enemy and livery.tier >= PLATE:
        headgear.ram_horn(canvas, -11, -9, 0.62 + 0.1 * (livery.tier - PLATE), livery.horn)


@piece
def streamer(canvas, livery):
    with headgear.on_head(canvas):
        canvas.part(shape("M0 -42C-14 -52 -32 -40 -33 -12L-26 -20L-22 -13Q-18 -34 0 -36Z"), livery.cloth, 3)


def dress(livery):
    face = REAVER if livery.enemy else GUARD
    return {**bodies.soldier(livery, face.skin, 1, 1.06), **faces.pieces(face), "hat": helmet(livery, face),
            "plume": livery.enemy and livery.tier > CLOTH and streamer(livery), "weapon": spear(livery),
            "item": tall_shield(livery)}


@piece
def lion_helm(canvas, livery):
    faces.shade_brow(canvas, HERO, line(headgear.BRIM, 6))
    for x, y in ((15, -30), (-11, -29)):
        canvas.part(circle(x, y, 5.6), GOLD, 1.5, details=[(circle(x + 0.4, y, 2.8), livery.deep)])
    canvas.part(shape("M-19 -8L-22 13Q-12 18 -4 14Q-8 4 -6 -8Z"), GOLD, 2.2, 1)
    canvas.part(headgear.DOME, GOLD, 4, 1.6)
    for x in (3, 17):
        with canvas.at(x, -12, 180):
            bodies.spike(canvas, 0, 0, 0, 6.5, WHITE)
    canvas.part(ellipse(5.5, -15, 6.5, 4.6) | ellipse(16, -15.5, 6, 4.4), CREAM, 1.4)
    canvas.part(rounded(shape("M6.5 -21L15.5 -21L11 -15Z"), 1), livery.deep, 0)
    for eye in ("M-4 -25L4 -22.5L-1 -20.5Z", "M20 -25L15 -23L18.5 -21.5Z"):
        canvas.part(shape(eye), livery.gem, 0)


@piece
def mane(canvas, livery):
    with headgear.on_head(canvas):
        canvas.part(rounded(star(-4, -9, 41, 30, 13, 8), 1.2), livery.cloth, 3)
        canvas.part(rounded(star(-3, -9, 34, 25, 13, 22), 1.2), LINEN, 3)


@piece
def sun_shield(canvas, livery):
    with canvas.at(3, 3):
        canvas.part(star(0, 0, 23, 17, 12), GOLD, 1.5)
        shield_board(canvas, livery, ellipse(0, 0, 16.5, 18))


def dress_legend(side):
    livery = Livery(side, GILDED)
    return {**bodies.soldier(livery, HERO.skin, 2, 1.12), **faces.pieces(HERO), "hat": lion_helm(livery),
            "plume": mane(livery), "cape": bodies.cape(livery, 1.18), "weapon": spear(livery),
            "item": sun_shield(livery),
            "glow": flourishes.glow(livery.gem)}


STAND = Pose(hip=(0, 1), near=(-20, 12), weapon=-5, far=(9, 14), near_foot=(-11, 0), far_foot=(11, 0))
LEVELLED = {"weapon": 86, "slide": -6}
THRUST = {"hip": (9, 6), "far_foot": (22, 0), "near_toe": 25, "lean": 18, "twist": 1, "far": (3, 9), "streak": 1}


def stab(stand):
    return (Keys(stand).at(0.24, **LEVELLED, hip=(-5, 4), lean=-5, twist=-0.4, near=(-16, 11), far=(16, 9),
                           face="shout")
            .at(0.33, hip=(-8, 5), near=(-19, 9), slide=-10)
            .hit(0.42, **THRUST, near=(21, 7), slide=-18)
            .at(0.56, hip=(11, 7), streak=0).at(0.7, near=(0, 14), twist=0.3, hip=(3, 4), lean=6, face="calm")
            .to(0.95, stand).move())


def overarm_stab(stand):
    return (Keys(stand).at(0.24, hip=(-4, -1), lean=-10, twist=-0.3, near=(-15, -17), weapon=66, slide=-6, far=(17, 6),
                           face="shout", stretch=1.05)
            .at(0.34, hip=(-6, -2), near=(-19, -14), weapon=76, lean=-13)
            .hit(0.44, **THRUST | {"lean": 24}, near=(21, -4), weapon=103, slide=-18, stretch=0.97)
            .at(0.58, hip=(11, 8), streak=0, weapon=107).at(0.72, near=(2, 12), weapon=72, twist=0.3, lean=8,
                                                            face="calm")
            .to(1.0, stand).move())


def plunge(stand):
    """Leaps and drives the spear down."""
    return (Keys(stand).at(0.15, hip=(-3, 10), lean=16, near=(-18, 6), weapon=20, slide=-4, face="shout", stretch=0.94)
            .at(0.38, hip=(2, -28), lean=-12, twist=-0.3, near=(-16, -17), weapon=108, slide=-6, far=(19, 0),
                stretch=1.06, near_foot=(-16, -28), far_foot=(13, -38), near_toe=45)
            .hit(0.54, **THRUST | {"hip": (10, 9), "lean": 27}, near=(20, 2), weapon=106, near_foot=(-11, 0), slide=-22,
                 stretch=0.94).dust(18)
            .at(0.7, streak=0, stretch=1).at(0.76, face="calm").to(1.05, stand).move())


def block(stand):
    braced = {"hip": (-5, 8), "lean": 12, "nod": 9, "far": (15, -5), "item": -8, "weapon": -20, "face": "hurt"}
    return (Keys(stand).at(0.07, **braced).at(0.17, hip=(-8, 9), far=(10, -4), item=-15)
            .at(0.3, hip=(-4, 7), far=(16, -2), item=-2, face="calm").to(0.55, stand).move(fade=0.03))


def doze(stand):
    """Nods off against the spear and wakes with a start."""
    return (Keys(stand).at(0.3, face="blink").at(1.0, nod=15, lean=7, hip=(1, 3), weapon=5, far=(6, 19))
            .at(1.3, nod=10).at(1.8, nod=24, lean=15, hip=(3, 5), weapon=14, face="shout")
            .at(1.92, nod=-12, lean=-6, hip=(0, -3), weapon=-8, far=(13, 8), stretch=1.07)
            .at(2.15, face="calm").to(2.5, stand).move())


def _moves(stand):
    running = stand.but(hip=(0, 0), lean=10, near=(-13, 15), weapon=-22, slide=-4, far=(11, 11))
    charging = running.but(**LEVELLED, lean=20, nod=-6, near=(3, 17), far=(14, 6), face="shout")
    return {
        **moves.common(stand), **shield_drill(stand, {**LEVELLED, "near": (-6, 12)}),
        "Run": moves.gait(running, 0.6, swing=(4, 3)),
        "Running": moves.gait(charging, 0.5, travel=35, contact=0.31, lift=16, swing=(2, 1), sway=2, wind=36),
        "Stab": stab(stand), "Stab2": overarm_stab(stand), "Attack_Running": plunge(stand), "Defend": block(stand),
        "Cheer": moves.cheer(stand, weapon=-8, near=(-20, -11)),
    }


def spearman():
    build = Build(scale=1.66, weapon_length=84)
    return assemble("spear", build, STAND, skins(dress), _moves(STAND) | {"Relax": doze(STAND)})


def legend():
    stand = STAND.but(lean=-2, nod=-2, near=(-21, 8), weapon=-7, near_foot=(-13, 0), far_foot=(12, 0), glow=0.3)
    build = Build(scale=1.85, weapon_length=88, glow_at=(3, 3), plume_swing=0.2)
    looks = {"Legend": dress_legend(PLAYER), "Enemy0": dress_legend(ENEMY)}
    return assemble("spear_legend", build, stand, looks, _moves(stand))
