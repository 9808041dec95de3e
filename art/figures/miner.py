"""The miner: short, round and bearded, with a basket on his back and a light on his head."""

from common.palette import CREAM, GOLD, LINEN, WOOD
from common.shapes import circle, ellipse, line, rect, shape, union

from . import bodies, faces, headgear, moves, swordsman
from .faces import Face
from .livery import CLOTH, GILDED, HIDE, PLATE, ROPE, skins
from .motion import Keys, Pose
from .rigging import piece
from .skeleton import Build, assemble

DIGGER = Face(hair="#c8641f", eye=(3.6, 4.2), frown=0, brow=4.4, nose="bulb", beard="bushy", moustache="droop")
GRUBBER = Face("#d9ab8a", "#57505a", "jowled", "#7a2a14", (3.6, 3.9), 0.8, 4.4, "hook", -1, marks=("stubble", "scar"))


def nugget(canvas, x, y, radius, angle=0):
    facets = [(shape("M-12 2L-6 -10L4 -11L4 -1L-3 3Z"), "#ffe566"), (shape("M4 -1L12 -3L9 10L-5 10L-3 3Z"), "#dc8a14"),
              (shape("M-7 -1L-4.5 -6L0 -7Z"), CREAM)]
    with canvas.at(x, y, angle, radius / 10):
        canvas.part(shape("M-10 2L-6 -8L4 -10L11 -2L8 8L-4 9Z"), "#f9b423", 0, details=facets)


@piece
def load(canvas):
    for x, y, radius in ((-35, -54, 8), (-27, -46, 8), (-42, -44, 7.5), (-44, -35, 7), (-22, -36, 8), (-33, -37, 9)):
        nugget(canvas, x, y, radius, x * 3 % 50 - 25)


@piece
def basket(canvas, livery):
    body = shape("M-44 -31L-10 -31L-12 0Q-27 5 -39 -1Z")
    if livery.tier < PLATE:
        weave = union(*(line(f"M-46 {y}Q-28 {y + 4} -8 {y}", 0.9) for y in (-23, -16, -9)),
                      *(line([(x, -32), (x + 1.5, 4)], 0.9) for x in (-36, -28, -20)))
        stripe = [(line("M-46 -19.5Q-28 -15.5 -8 -19.5", 6), livery.cloth)] if livery.tier == HIDE else []
        canvas.part(body, "#d9ac60", 4, details=[*stripe, (weave, WOOD)])
    else:
        hoops = union(*(line(f"M-46 {y}Q-28 {y + 4} -8 {y}", 3.4) for y in (-20, -6)))
        canvas.part(body, livery.deep if livery.tier == GILDED else WOOD, 4, details=[(hoops, livery.trim)])
    canvas.part(rect(-46, -33, 38, 5, 2.4), WOOD if livery.tier < PLATE else livery.trim, 1)


@piece
def pick(canvas, livery):
    canvas.part(rect(-2.2, -42, 4.4, 56, 2), WOOD, 1.5)
    metal = ("#9c9aa4", "#c8ccd6", livery.blade if livery.enemy else livery.armour, GOLD)[livery.tier]
    tips = [(rect(-40, -50, 22, 40) | rect(19, -50, 22, 40), livery.gem)] if livery.tier == GILDED else []
    with canvas.at(0, -38, scale=0.78 + livery.tier * 0.07), canvas.at(0, 42):
        canvas.part(shape("M-26 -31Q-16 -50 0 -49Q18 -50 29 -29Q14 -40 0 -38Q-14 -40 -26 -31Z"), metal, 2.4, 1.1, tips)
    canvas.part(rect(-4, -46, 8, 14, 2), ROPE if livery.tier == CLOTH else livery.cloth, 1.4)


def _candle(canvas, x, y):
    with canvas.at(x, y):
        canvas.part(rect(-3.2, -11, 6.4, 12, 2), LINEN, 1.6)
        canvas.part(shape("M0 -12Q-6.5 -16 0.5 -24Q6.5 -16 0 -12Z"), "#ffb52e", 0,
                    details=[(ellipse(0, -14.5, 1.7, 3), CREAM)])
        canvas.part(rect(-5.5, -1.5, 11, 4.5, 2), GOLD, 1)


@piece
def cap(canvas, livery, face):
    brim = line("M-23 -7Q0 -16 25 -12.5", 4.4)
    faces.shade_brow(canvas, face, brim)
    if livery.enemy and livery.tier > CLOTH:
        headgear.horn(canvas, 12, -21, 0.3 + 0.1 * livery.tier, livery.horn)
    if livery.tier == CLOTH:
        canvas.part(shape("M-19 -7Q-22 -18 -21 -22Q-27 -20 -29 -13C-36 -36 18 -42 20 -13Z"), livery.cloth, 3.5)
        canvas.part(line("M-18 -7Q0 -16 19 -13", 5.6), livery.trim, 1.4)
    else:
        band = [(line("M-20 -13Q0 -21 22 -17", 5.5), livery.cloth)]
        canvas.part(shape("M-19 -8C-20 -36 19 -37 20 -12Z"), livery.armour, 4, livery.glint, band)
        canvas.part(brim, livery.trim if livery.tier >= PLATE else livery.armour, 1.4)
    if livery.enemy and livery.tier > CLOTH:
        headgear.horn(canvas, -12, -19, 0.35 + 0.12 * livery.tier, livery.horn, flip=True)
    if livery.tier < PLATE:
        _candle(canvas, 9, -21)
        return
    if livery.tier == GILDED and not livery.enemy:
        headgear.wing(canvas, -11, -14, 0.7, angle=15)
    canvas.part(ellipse(11, -23, 8, 8.6), GOLD, 1.6, cast=2)
    lens = livery.gem if livery.tier == GILDED else "#fff2a8"
    canvas.part(ellipse(12, -23, 5, 5.8), lens, 0, details=[(circle(11, -24.5, 2.4), CREAM)])


def dress(livery):
    face = GRUBBER if livery.enemy else DIGGER
    return {**bodies.soldier(livery, face.skin, 6, 1.1, pauldron=False, arm=26), **faces.pieces(face), "cape": None,
            "hat": cap(livery, face), "weapon": pick(livery), "pack": basket(livery), "load": load()}


STAND = Pose(hip=(0, 2), lean=3, twist=0.5, near=(15, 16), weapon=70, grip=1, near_foot=(-11, 0), far_foot=(11, 0))
RAISED = {"hip": (-4, 0), "lean": -12, "nod": -5, "twist": -0.1, "near": (-10, -21), "weapon": -48, "grip": 0,
          "far": (15, 2), "stretch": 1.05}
STRUCK = {"hip": (4, 7), "lean": 24, "nod": 0, "twist": 1, "near": (17, 8), "weapon": 92, "grip": 0, "far": (4, 16),
          "stretch": 0.95, "trail": 1}
OVERHEAD = {"near": (10, -20), "weapon": 8, "twist": 0.5, "lean": 4, "hip": (0, 1), "trail": 1}


def dig():
    """One long, full swing."""
    return (Keys(STAND).at(0.2, near=(-8, 12), weapon=-5, grip=0, twist=0, lean=-2).at(0.45, **RAISED)
            .at(0.55, weapon=-62, lean=-14).at(0.63, **OVERHEAD).hit(0.69, **STRUCK, face="hurt")
            .at(0.76, weapon=80, near=(17, 4), trail=0).at(0.9, weapon=88, near=(16, 9), face="calm")
            .to(1.15, STAND).move(loop=True))


def chip():
    """Two short taps, bent over the seam."""
    bent = STAND.but(hip=(2, 6), lean=17, twist=0.8, near=(15, 10), weapon=80, grip=0, far=(8, 16))
    keys = Keys(bent)
    for start in (0, 0.55):
        keys.at(start + 0.27, near=(17, -9), weapon=30, lean=3, hip=(0, 2), nod=-3, trail=0)
        keys.hit(start + 0.38, near=(18, 9), weapon=93, lean=22, hip=(4, 7), nod=4, trail=0.7)
        keys.at(start + 0.45, weapon=82, trail=0)
    return keys.to(1.2, bent).move(loop=True, fade=0.15)


def strike():
    return (Keys(STAND).at(0.25, **RAISED, face="shout").at(0.34, **OVERHEAD, far_foot=(16, -5))
            .hit(0.4, **STRUCK | {"hip": (10, 6), "near": (22, 0), "weapon": 76}, far_foot=(22, 0), near_toe=25)
            .at(0.52, near=(15, 15), weapon=112, trail=0).at(0.6, face="calm").to(0.9, STAND).move())


def rig():
    marching = STAND.but(hip=(0, 0), lean=8, near=(17, 13), weapon=64)
    laden = STAND.but(hip=(0, 1), lean=14, nod=-7, twist=0.2, near=(11, 18), weapon=76, grip=0, far=(8, 12), load=1)
    build = Build(scale=1.56, hip=26, shaft_grip=13, weapon_length=46, arm=26, near_shoulder=(-13, -21), neck=(1, -27),
                  shadow=1.1, far_hand_in_front=True)
    # The battle turns a working miner by 30 degrees; he shows a little of that and keeps his feet on the ground.
    return assemble("miner", build, STAND, skins(dress), {
        **moves.common(STAND), "Go out": moves.gait(marching, 0.5, travel=35, swing=(2, 0)),
        "Go back": moves.gait(laden, 0.52, travel=35, contact=0.42, lift=9, bounce=2.6, sway=5, swing=(4, 5)),
        "Working": dig(), "Working1": chip(), "Attack": strike(), "Slash_combo": swordsman.combo(STAND.but(grip=0)),
        "Cheer": moves.cheer(STAND.but(load=1), weapon=-24),
    }, tilt=0.12)
