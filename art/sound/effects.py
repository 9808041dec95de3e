"""The one-shot effects, each a few layers from synth.py. Variants take different pitches and fresh noise."""

from functools import partial

from sound.synth import (bell, chimes, click, coin, glide, in_room, metal, mix, noise, pebble, scattered, shaped,
                         swelling, thump, tone, twang, voice, whoosh, wood)

C5, E5, G5, A5, B5, C6, D6, E6, G6, C7 = 523, 659, 784, 880, 988, 1047, 1175, 1319, 1568, 2093


def tap():
    return mix(wood(720, 0.09), 0.6 * shaped(tone(glide(0.07, 420, 900))))


def refusal():
    def buzz(pitch):
        return mix(shaped(tone(glide(0.2, pitch, pitch * 0.93), (1, 0, 0.4, 0, 0.2))), 0.5 * wood(pitch * 1.5))

    return mix(buzz(240), (0.12, buzz(180)))


def coins(count, seconds):
    return scattered(count, seconds, coin, fade=0.5)


def recruit(make_gear):
    """The price is paid, and the recruit answers with the sound of his trade."""
    return in_room(mix(0.35 * coins(3, 0.08), (0.07, make_gear())), 0.3, 0.15)


def pick():
    return mix(0.6 * metal(1500, 0.2), (0.03, 0.6 * voice(150, 0.22, "o")))


def drawn_sword():
    return mix(0.6 * whoosh(0.22, 2500, 6000), (0.16, 0.7 * metal(1900, 0.5)))


def strung_bow():
    return mix(twang(196), (0.11, twang(262)), 0.4 * wood(900))


def grounded_spear():
    return mix(wood(260), (0.12, thump(110)), (0.12, 0.5 * metal(620, 0.4)), (0.1, 0.5 * voice(125, 0.25, "a")))


def incantation():
    return mix(0.5 * chimes([A5, C6, E6, B5 * 2], 0.05, 0.5), 0.4 * whoosh(0.4, 600, 3000))


def growl():
    return mix(thump(55, 0.4), (0.05, 0.9 * voice(72, 0.55, "o", rasp=0.8)))


def purchase():
    return in_room(mix(0.5 * coins(6, 0.15), 0.6 * wood(400), (0.1, chimes([C6, G6], 0.09))))


def upgrade():
    return in_room(mix(metal(880, 0.35), (0.16, metal(990, 0.5)), (0.3, 0.7 * chimes([G5, C6, E6], 0.07))))


def evolve():
    chord = swelling(sum(tone(glide(1.3, pitch, pitch), (1, 0.4, 0.2)) for pitch in (C5 / 2, G5 / 2, E5)), 0.25)
    run = chimes([C5, E5, G5, C6, E6, G6, C7], 0.06, 0.9)
    return in_room(mix(0.6 * whoosh(0.5, 300, 4000), (0.1, 0.6 * run), (0.4, 0.25 * chord), (0.45, thump(80))), 0.9, 0.3)


def flying_coins():
    return in_room(mix(coins(18, 0.8), 0.2 * whoosh(0.5, 1500, 4000), (0.75, 0.6 * chimes([E6, C7], 0.07, 0.5))))


def parry(pitch):
    return in_room(mix(metal(pitch, 0.35), 0.6 * wood(pitch / 3), 0.5 * thump(130, 0.12)), 0.3, 0.15)


def dropped_gold(count):
    return mix(0.7 * thump(90 + 8 * count, 0.14), (0.02, 0.6 * coins(count, 0.04 * count)))


def digging(pitch):
    return mix(0.7 * metal(pitch, 0.14), pebble(), 0.5 * thump(150, 0.08), (0.04, 0.35 * scattered(5, 0.2, pebble, 0.7)))


def sword_blow():
    return mix(0.7 * whoosh(0.14, 1200, 3200), (0.08, 0.55 * metal(1350, 0.2)), (0.08, 0.7 * thump(140, 0.12)))


def bow_shot(pitch):
    return mix(twang(pitch, 0.2), 0.4 * wood(pitch * 4, 0.05), (0.02, 0.5 * whoosh(0.25, pitch * 20, pitch * 9)))


def spear_thrust():
    return mix(0.8 * whoosh(0.17, 600, 1700), (0.11, thump(115, 0.16)), (0.11, 0.5 * wood(330)))


def fire_cast():
    flare = swelling(tone(glide(0.5, 220, 500, 1100), (1, 0.5, 0.3)))
    return in_room(mix(whoosh(0.55, 250, 900, 1800), 0.25 * flare, 0.3 * scattered(12, 0.5, click)))


def giant_swing():
    return in_room(mix(0.8 * whoosh(0.25, 180, 520), (0.17, 1.3 * thump(52, 0.5)), (0.2, 0.3 * rubble(8, 0.3))))


def healing():
    return in_room(mix(0.6 * chimes([E5, A5, B5, E6], 0.08, 0.8), 0.2 * whoosh(0.7, 2000, 5000)), 0.8, 0.4)


def catapult_shot():
    ratchet = mix(*((0.045 * index, 0.4 * wood(500 + 40 * index, 0.04)) for index in range(5)))
    return mix(ratchet, (0.25, twang(70, 0.4)), (0.27, wood(140, 0.25)), (0.3, 0.7 * whoosh(0.45, 700, 250)))


def charging_strike():
    return in_room(mix(voice(175, 0.5, "a", rasp=0.6), (0.25, 0.7 * whoosh(0.25, 700, 3500)), (0.44, 0.7 * metal(1100))))


def summoning():
    rise = swelling(tone(glide(0.55, 110, 140, 330), (1, 0.6, 0.4, 0.3)), 0.8)
    pop = shaped(tone(glide(0.12, 300, 1100)))
    return in_room(mix(0.4 * rise, 0.5 * whoosh(0.6, 200, 1500), (0.5, pop), (0.52, 0.4 * bell(D6))), 0.6, 0.3)


def arrow_in_flesh():
    return mix(thump(170, 0.1), 0.6 * click(900, 3500, 0.04), (0.01, 0.25 * twang(95, 0.18)))


def arrow_on_stone():
    return mix(click(), 0.7 * wood(1250, 0.07), (0.06, 0.35 * wood(1500, 0.05)), (0.02, 0.4 * scattered(3, 0.12, pebble)))


def rubble(count, seconds):
    return mix(1.6 * scattered(count, seconds, pebble, fade=0.7), 0.6 * shaped(noise(seconds * 1.3, 50, 400), 0.02))


def hammer_on_stone(pitch):
    return in_room(mix(1.4 * thump(pitch, 0.55), click(500, 5000, 0.08), (0.03, 0.45 * rubble(14, 0.5))), 0.7)


def explosion():
    blast = mix(shaped(noise(0.9, 50, 700)), 0.5 * shaped(noise(0.35, 600, 5000)))
    return in_room(mix(thump(60, 0.5), 1.3 * blast, (0.08, 0.2 * scattered(16, 0.6, click, 0.8))), 0.8)


def cracking(pitch):
    return in_room(mix(click(700, 7000, 0.07), 0.6 * wood(pitch), 0.7 * thump(pitch / 3), (0.05, 0.9 * rubble(20, 0.45))))


def falling_statue():
    groan = swelling(noise(1.4, 40, 220), 0.8)
    crash = mix(1.6 * thump(42, 1.1), shaped(noise(1.3, 80, 2500)), 0.6 * rubble(45, 1.4))
    return in_room(mix(cracking(210), (0.45, 0.7 * cracking(160)), (0.1, 0.7 * groan), (1.2, crash)), 1.2, 0.3)


def _variants(pattern, digits, make, arguments):
    return {pattern.format(digit): partial(make, argument) for digit, argument in zip(digits, arguments, strict=True)}


INTERFACE = {
    "UISFX_Tap": tap,
    "UISFX_Tap_Error": refusal,
    "SFX_Buy_Item": purchase,
    "SFX_Upgrade": upgrade,
    "SFX_Evolve": evolve,
    "soundCoinFly": flying_coins,
    **_variants("SFX_Buy_{}", "123456", recruit, [pick, drawn_sword, strung_bow, grounded_spear, incantation, growl]),
}

# Heard many at a time.
SKIRMISH = {
    "SFX_attack_2": sword_blow,
    "SFX_attack_3": partial(bow_shot, 185),
    "SFX_attack_4": spear_thrust,
    "SFX_attack_5": fire_cast,
    "SFX_attack_7": partial(bow_shot, 130),
    "SFX_attack_8": healing,
    "SFX_Hit_By_Arrow_1": arrow_in_flesh,
    "SFX_Hit_By_Arrow_2": arrow_on_stone,
    **_variants("SFX_Defense_{}", "1234", parry, [620, 780, 930, 1120]),
    **_variants("SFX_DropGold_{}", "123", dropped_gold, [4, 6, 9]),
    **_variants("SFX_Miner_{}", "123", digging, [1450, 1750, 2050]),
    **_variants("SFX_Break_Tower_{}", "1234", cracking, [190, 240, 300, 370]),
}

HEAVY = {
    "SFX_attack_6": giant_swing,
    "SFX_attack_9": catapult_shot,
    "SFX_Sword_Charge": charging_strike,
    "SFX_Summon_Minion": summoning,
    "SFX_Fireball_Explotion": explosion,
    "SFX_Destroy_Statue": falling_statue,
    **_variants("SFX_Giant_Hit_Tower_{}", "123", hammer_on_stone, [46, 55, 66]),
}
