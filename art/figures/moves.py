"""The moves that every figure has, each built on the figure's own stand."""

import math

from .motion import Keys, Move, smooth, wave


def idle(stand, duration=2.4, depth=1.0):
    """Two breaths and a blink. The arms follow the chest a little late."""
    def pose(time):
        phase = time / duration
        breath, late = wave(phase * 2) * depth, wave(phase * 2, -0.15) * depth
        breathing = stand.moved(hip=(0.7 * wave(phase), 0.7 - 0.7 * breath), stretch=0.022 * breath, nod=-1.6 * late,
                                lean=0.8 * wave(phase), near=(0, -0.9 * late), far=(0, -0.9 * late),
                                weapon=-2.2 * late, item=1.2 * late, wind=3 + 3 * wave(phase))
        return breathing.but(face="blink") if 0.62 < phase < 0.62 + 0.11 / duration else breathing
    return Move(duration, pose, loop=True, fade=0.16)


def _step(phase, travel, contact, lift):
    """A foot's place and toe angle. For the share `contact` of the cycle it moves back exactly as the ground does."""
    phase %= 1
    if phase < contact:
        share = phase / contact
        return (travel * (0.5 - share), 0), -12 * max(0, 1 - share * 4) + 28 * max(0, share * 3 - 2)
    share = (phase - contact) / (1 - contact)
    kick = (0.5 - contact) * 2.2 * travel * -wave(share) * 0.5
    height = lift * math.sin(math.pi * share ** 0.8)
    return (travel * (smooth(share) - 0.5) + kick,
            -height), 28 - 40 * share + lift * 2.6 * wave(share * 0.5) * (1 - share)


def gait(carry, duration, travel=33, contact=0.35, lift=14, bounce=3.0, swing=(7, 4), sway=3.0, wind=26):
    """A run, or a walk when each foot is down for half the cycle or more. `swing` is that of the near and far hand."""
    walks = contact >= 0.5

    def pose(time):
        phase = time / duration
        near_foot, near_toe = _step(phase, travel, contact, lift)
        far_foot, far_toe = _step(phase + 0.5, travel, contact, lift)
        dip = math.cos(4 * math.pi * (phase - (0.06 if walks else contact / 2)))
        late = math.cos(4 * math.pi * (phase - 0.1 - (0.06 if walks else contact / 2)))
        arms = wave(phase, 0.27)
        legs = carry.but(near_foot=(near_foot[0] - 4, near_foot[1]), far_foot=(far_foot[0] + 4, far_foot[1]),
                         near_toe=near_toe, far_toe=far_toe)
        return legs.moved(hip=(0, (2.6 if walks else 1.2) + bounce * dip), lean=sway * 0.5 * dip, nod=sway * 0.7 * late,
                          stretch=-0.008 * bounce * dip, twist=-0.022 * swing[0] * arms,
                          near=(-swing[0] * arms, bounce * 0.4 * late), far=(swing[1] * arms, bounce * 0.4 * late),
                          weapon=sway * late + swing[0] * arms, item=sway * 0.7 * late, wind=wind + 5 * wave(phase * 2))
    return Move(duration, pose, loop=True, fade=0.12, stride=travel / contact)


def walk(carry, duration=0.7, **style):
    return gait(carry, duration, **{"travel": 28, "contact": 0.5, "lift": 7, "bounce": 1.6, "wind": 12} | style)


def _flung(stand):
    """Off its feet, with the arms thrown up."""
    return stand.but(air=1, face="hurt", lean=-8, nod=-12, twist=0, near=(-14, -14), far=(16, -13), weapon=-50, item=25,
                     near_foot=(4, -7), far_foot=(17, -9), near_toe=-25, far_toe=-30, grip=0, nock=0, draw=0, arrow=0,
                     glow=0)


def knocked_down(stand):
    """On to its back, and up again."""
    flung = _flung(stand)
    return (Keys(stand.but(face="hurt"))
            .to(0.13, flung, hip=(-8, -11), spin=-38)
            .slam(0.3, hip=(-15, 19), spin=-80, nod=8, near_foot=(10, -10), far_foot=(22, -14), weapon=-10).dust(-28)
            .at(0.4, hip=(-16, 15), spin=-86, near_foot=(16, -14), far_foot=(24, -12), nod=16, near=(0, -18))
            .slam(0.52, hip=(-16, 20), spin=-78, near_foot=(-1, -2), far_foot=(8, -1), near=(-4, 18), far=(8, 16),
                  weapon=60, item=50)
            .to(0.72, stand, hip=(-13, 19), spin=-12, lean=14, nod=10, face="hurt", near=(-10, 18), near_foot=(1, 0),
                near_toe=-20, far_toe=-20)
            .to(0.9, stand, hip=(-3, 11), lean=26, nod=-4)
            .to(1.1, stand).move(fade=0.04))


def thrown(stand):
    """A backward somersault. The flight itself is the battle's; this lasts as long."""
    return (Keys(stand.but(face="hurt"))
            .to(0.08, _flung(stand), spin=-50, hip=(0, -6))
            .at(0.3, spin=-200, hip=(0, -38), lean=20, nod=14, near_foot=(2, -12), far_foot=(12, -14), near=(2, 12))
            .at(0.48, spin=-325, hip=(0, -8), lean=10, near=(-18, 2), far=(18, -4), weapon=stand.weapon)
            .to(0.6, stand, spin=-360, hip=(0, 4), lean=16, air=1).move(fade=0.03))


def stunned(stand):
    def pose(time):
        phase = time / 1.25
        return stand.but(face="out", stars=1, near=(-4, 22), far=(6, 21), grip=0, nock=0, arrow=0).moved(
            hip=(4 * wave(phase), 4 + wave(phase * 2)), lean=6 + 8 * wave(phase, -0.12),
            nod=6 + 11 * wave(phase, -0.25),
            weapon=8 * wave(phase, -0.3))
    return Move(1.25, pose, loop=True)


def _falls_backwards(stand):
    return (Keys(stand.but(face="hurt", weapon_at=(-10, -45), item_at=(20, -45)))
            .at(0.07, hip=(-4, 1), lean=-16, nod=-18, stretch=1.06)
            .to(0.27, _flung(stand), hip=(-16, -18), spin=-48, weapon_at=(-22, -92), item_at=(12, -76), drop=1,
                weapon_lie=-150, item_lie=30)
            .slam(0.5, hip=(-27, 19), spin=-84, nod=10, near_foot=(12, -10), far_foot=(24, -14), near=(-2, -20),
                  weapon_at=(-14, -50), item_at=(16, -34), weapon_lie=-215, item_lie=60, face="out").dust(-40)
            .slam(0.62, hip=(-31, 13), spin=-92, nod=18, weapon_at=(-14, 7), item_at=(18, -7), weapon_lie=-264,
                  item_lie=84)
            .slam(0.78, hip=(-33, 20), spin=-84, nod=0, lean=0, near=(-12, 8), far=(12, 6), near_foot=(2, -5),
                  far_foot=(14, -5), weapon_at=(-11, 7), weapon_lie=-268)
            .at(1.0, near_foot=(-6, 0), far_foot=(3, 0), near_toe=12, far_toe=0, nod=-8, near=(-9, -19), far=(-1, 22))
            .at(1.2, stretch=0.97))


def _sinks_forwards(stand):
    kneel = {"near_foot": (-19, 0), "far_foot": (-8, 0), "near_toe": 70, "far_toe": 70}
    return (Keys(stand.but(face="hurt", weapon_at=(-22, -36), item_at=(26, -36), weapon_lie=stand.weapon, item_lie=0))
            .at(0.1, hip=(-3, -1), lean=-14, nod=-20, near=(-17, 4), far=(18, 2), grip=0, nock=0, draw=0, arrow=0,
                glow=0)
            .slam(0.42, hip=(1, 13), lean=10, nod=14, near=(0, 22), far=(4, 22), drop=1, weapon_at=(-8, 8),
                  weapon_lie=-93, item_at=(34, -10), item_lie=82, **kneel)
            .at(0.72, hip=(-1, 11), lean=-7, nod=-12, face="out")
            .slam(1.05, hip=(13, 20), spin=78, lean=6, nod=-12, air=1, near=(-2, 21), far=(10, -18),
                  near_foot=(-16, -7),
                  far_foot=(-10, -10), near_toe=30, far_toe=30).dust(38)
            .at(1.16, hip=(15, 17), spin=86, near_foot=(-22, -14), nod=-20)
            .slam(1.34, hip=(15, 20), spin=81, nod=-6, near=(7, 20), near_foot=(-1, 0), far_foot=(4, 0))
            .at(1.45, stretch=0.97))


def _flips_over(stand):
    return (Keys(stand.but(face="hurt", weapon_at=(-10, -45), item_at=(20, -45)))
            .to(0.12, _flung(stand), hip=(-9, -27), spin=-55, drop=0.6, weapon_at=(0, -80), item_at=(20, -64),
                weapon_lie=60, item_lie=-40)
            .at(0.34, hip=(-26, -62), spin=-170, drop=1, lean=-18, near_foot=(-14, -5), far_foot=(10, -10),
                weapon_at=(14, -112), weapon_lie=260, item_at=(16, -74), item_lie=-150)
            .slam(0.62, hip=(-48, 20), spin=-278, lean=4, near=(4, -20), far=(10, -18), near_foot=(-20, -12),
                  far_foot=(-12, -12), near_toe=30, far_toe=30, weapon_at=(22, -50), weapon_lie=390, item_at=(-2, 2),
                  item_lie=-275, face="out").dust(-30)
            .slam(0.74, hip=(-52, 14), spin=-284, nod=-22, weapon_at=(14, 6), weapon_lie=446)
            .slam(0.9, hip=(-54, 20), spin=-279, nod=-6, near=(8, -12))
            .at(1.15, near_foot=(-1, 0), far_foot=(4, 0), near=(9, 19))
            .at(1.25, stretch=0.97))


def deaths(stand, slower=1, flips=True):
    falls = [_falls_backwards, _sinks_forwards] + [_flips_over] * flips
    return {f"Die{number}": fall(stand).move(slower, fade=0.03) for number, fall in enumerate(falls, 1)}


def cheer(stand, slower=1, **raised):
    """A leap with the weapon held high."""
    glad = stand.but(face="glad", grip=0, nock=0, draw=0, arrow=0)
    high = glad.but(**{"near": (-15, -17), "weapon": -14, "far": (18, -9), "item": 12, "lean": -6, "nod": -9} | raised)
    return (Keys(glad)
            .to(0.16, glad.moved(hip=(0, 7), lean=9, stretch=-0.06))
            .to(0.4, high, hip=(0, -19), stretch=1.06, near_foot=(-13, -24), far_foot=(9, -27), near_toe=35, far_toe=30)
            .slam(0.62, hip=(0, 5), stretch=0.95, near_foot=stand.near_foot, far_foot=stand.far_foot, near_toe=0,
                  far_toe=0)
            .to(0.78, high)
            .to(1.1, glad).move(slower, loop=True))


def common(stand, slower=1, light=True):
    """Standing, falling and dying. Only a `light` figure can be thrown."""
    moves = {"Idle": idle(stand, 2.4 * slower), "Stun": stunned(stand), **deaths(stand, slower, flips=light)}
    return moves | ({"Fall": knocked_down(stand), "Thrown": thrown(stand)} if light else {})
