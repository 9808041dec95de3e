"""The raw material of the effects. A sound is a mono array of samples; times are in seconds, pitches in hertz."""

import numpy as np
from scipy import signal

RATE = 44100

_chance = np.random.default_rng()


def reseed(name):
    """Makes what follows depend on `name` alone, so that editing one clip never changes another."""
    global _chance
    _chance = np.random.default_rng(list(name.encode()))


def between(low, high):
    return _chance.uniform(low, high)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def normalised(sound):
    return sound / np.abs(sound).max()


def shaped(sound, attack=0.002):
    """Rises over `attack` and dies away by its end."""
    share = np.linspace(0, 1, len(sound))
    return sound * np.minimum(np.arange(len(sound)) / (attack * RATE), 1) * np.exp(-5 * share) * (1 - share)


def swelling(sound, peak=0.5):
    """Swells to the share `peak` of its length and sinks again."""
    return sound * np.sin(np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound)


def noise(seconds, low, high):
    return normalised(band(_chance.standard_normal(len(times(seconds))), low, high))


def tone(pitch, harmonics=(1,)):
    """`pitch` has one value for each sample."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(phase * number) for number, level in enumerate(harmonics, 1))


def mix(*layers):
    """Each layer is a sound, or a pair of a starting time and a sound."""
    placed = [(round(layer[0] * RATE), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def scattered(count, seconds, make, fade=0.0):
    """`count` fresh results of `make` at random times; with `fade`, the later are the quieter."""
    starts = [between(0, seconds) for _ in range(count)]
    return mix(*((start, make() * between(0.5, 1) * (1 - fade * start / seconds)) for start in starts))


def in_room(sound, seconds=0.5, wet=0.2):
    echo = shaped(noise(seconds, 200, 5000), attack=0.015)
    return mix(sound, wet * signal.fftconvolve(sound, echo / np.linalg.norm(echo)))


def struck(pitch, seconds, modes):
    """A body that rings at these multiples of its pitch; the higher ones are weaker and die first."""
    def partial(index, ratio):
        length = seconds / (1 + 0.45 * index)
        return shaped(np.sin(2 * np.pi * pitch * ratio * times(length)), 0.001) / (1 + 0.6 * index)

    return normalised(mix(*(partial(index, ratio) for index, ratio in enumerate(modes) if pitch * ratio < 16000)))


def click(low=2000, high=9000, seconds=0.02):
    return shaped(noise(seconds, low, high), 0.0005)


def metal(pitch, seconds=0.4):
    modes = [ratio * between(0.98, 1.02) for ratio in (1, 1.51, 2.32, 2.76, 3.93, 5.4)]
    return mix(struck(pitch, seconds, modes), 0.6 * click())


def wood(pitch, seconds=0.12):
    return mix(struck(pitch, seconds, (1, 2.57, 4.21, 6.1)), 0.4 * click(800, 4000))


def bell(pitch, seconds=0.8):
    return struck(pitch, seconds, (1, 2, 3.01, 4.17, 5.43))


def coin():
    return struck(between(2600, 4200), between(0.15, 0.3), (1, 1.73, 2.33, 3.1))


def thump(pitch, seconds=0.25):
    body = tone(pitch * (1 + 1.5 * np.exp(-times(seconds) * 35)), (1, 0.35, 0.15))
    return mix(shaped(body), 0.4 * shaped(noise(seconds / 2, 120, 900)))


def pebble():
    low = between(300, 1500)
    return shaped(noise(between(0.03, 0.1), low, low * 2.5), 0.001)


def whoosh(seconds, *pitches):
    """Air around something that moves: a narrow band of noise whose middle follows the pitches."""
    return swelling(normalised(noise(seconds, 20, np.mean(pitches) * 0.45) * tone(glide(seconds, *pitches))))


def twang(pitch, seconds=0.25):
    return shaped(normalised(tone(pitch * glide(seconds, 1.15, 1, 0.97), (1, 0.8, 0.6, 0.5, 0.3, 0.2, 0.15))))


def chimes(pitches, step, seconds=0.7):
    return mix(*((index * step, bell(pitch, seconds)) for index, pitch in enumerate(pitches)))


VOWELS = {"a": (760, 1180, 2600), "e": (500, 1850, 2550), "i": (310, 2200, 2950), "o": (480, 850, 2500),
          "u": (340, 750, 2400)}


def voice(pitch, seconds, vowel="a", rasp=0.3):
    """A call that rises and falls: a buzzing, breathy source through the three resonances of a vowel."""
    waver = 1 + 0.03 * noise(seconds + 0.2, 4, 30)[-len(times(seconds)):]
    source = tone(pitch * glide(seconds, 0.85, 1.05, 1, 0.95, 0.8) * waver, [1 / n for n in range(1, 22)])
    source += rasp * noise(seconds, 300, 4000)
    formants = zip(VOWELS[vowel], (1, 0.7, 0.4))
    return swelling(normalised(sum(level * band(source, at * 0.88, at * 1.12) for at, level in formants)), 0.2)


def any_vowel():
    return _chance.choice(list(VOWELS))


def looped(sound, seconds):
    """Folds what sounds on after `seconds` back over the start, which leaves no seam. Mono or stereo."""
    length = round(seconds * RATE)
    loop = np.zeros((length, *sound.shape[1:]))
    for start in range(0, len(sound), length):
        piece = sound[start:start + length]
        loop[:len(piece)] += piece
    return loop


def bed(seconds, low, high):
    """Steady noise for `looped`: its last half second fades out as its first fades in."""
    ramp = np.interp(times(seconds + 0.5), [0, 0.5, seconds, seconds + 0.5], [0, 1, 1, 0])
    return noise(seconds + 0.5, low, high) * np.sqrt(ramp)
