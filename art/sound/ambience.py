"""The sounds that loop: crowds built from many single voices, and the statue's beam."""

import numpy as np

from sound.synth import (any_vowel, band, bed, between, coin, glide, in_room, looped, metal, mix, scattered, swelling,
                         thump, times, tone, voice, whoosh, wood)


def _phrase():
    pitch = between(105, 240)
    syllables = range(round(between(3, 8)))
    return mix(*((0.17 * index, voice(pitch * between(0.9, 1.15), between(0.12, 0.22), any_vowel(), 0.15))
                 for index in syllables))


def _birdsong():
    pitch = between(2800, 4200)
    chirp = swelling(tone(glide(0.07, pitch, pitch * 1.3, pitch * 1.1)))
    return mix(*((0.11 * index, chirp) for index in range(round(between(2, 5)))))


def _shout(longest):
    return voice(between(130, 260), between(longest / 3, longest), "a" if between(0, 1) < 0.7 else "o", rasp=0.7)


def _clash():
    return metal(between(650, 1900), between(0.15, 0.4))


def market(seconds=18):
    chatter = band(scattered(110, seconds, _phrase), 150, 2200)
    smithy = mix(*((start, metal(1040, 0.5)) for start in (3, 3.6, 4.2, 11.5, 12.1)))
    trade = mix(scattered(9, seconds, coin), scattered(14, seconds, lambda: wood(between(200, 500))))
    street = mix(0.3 * chatter, 0.12 * smithy, 0.1 * trade, 0.06 * scattered(7, seconds, _birdsong))
    return looped(mix(in_room(street, 1.1, 0.9), 0.12 * bed(seconds, 100, 700)), seconds)


def melee(seconds=10):
    blows = mix(scattered(55, seconds, _clash), scattered(35, seconds, lambda: thump(between(90, 170), 0.15)))
    fight = mix(0.45 * scattered(60, seconds, lambda: _shout(0.9)), 0.35 * blows)
    return looped(mix(in_room(fight, 0.9, 0.7), 0.25 * bed(seconds, 150, 1200)), seconds)


def ambush(seconds=8):
    whoops = scattered(36, seconds, lambda: voice(between(280, 430), between(0.2, 0.5), any_vowel()))
    drums = mix(*((bar + beat, thump(pitch, 0.25)) for bar in range(seconds)
                  for beat, pitch in ((0, 85), (0.375, 85), (0.625, 130), (0.75, 130))))
    blades = mix(scattered(30, seconds, _clash), scattered(24, seconds, lambda: whoosh(0.2, 1200, 3000)))
    return looped(in_room(mix(0.4 * whoops, 0.7 * drums, 0.3 * blades), 0.8, 0.5), seconds)


def charge(seconds=8):
    roar = scattered(90, seconds, lambda: _shout(2.2))
    feet = scattered(260, seconds, lambda: thump(between(60, 110), 0.1))
    armour = scattered(70, seconds, lambda: metal(between(2200, 3600), 0.08))
    return looped(mix(in_room(mix(0.3 * roar, 0.35 * feet, 0.1 * armour), 1, 0.7), 0.3 * bed(seconds, 60, 500)), seconds)


def beam(seconds=2):
    # Every pitch fits the loop a whole number of times.
    steady = np.ones(len(times(seconds)))
    hum = sum(tone(pitch * steady, (1, 0.6, 0.5, 0.3, 0.25, 0.15)) for pitch in (110, 111.5, 165))
    shimmer = tone(1320 + 40 * tone(9 * steady)) * (1 + 0.5 * tone(6 * steady))
    loop = looped(mix(0.25 * hum, 0.12 * shimmer, 0.3 * bed(seconds, 2500, 7000)), seconds)
    return np.roll(loop, len(loop) // 7)  # Away from the start, where all the waves rise together and most steeply.


LOOPS = {
    "sfx_medieval_market_ambient": market,
    "Ambience_crowd": melee,
    "Ambience_ambush": ambush,
    "Ambience_charge": charge,
    "SFX_laser_loop": beam,
}
