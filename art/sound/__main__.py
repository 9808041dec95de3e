"""Writes assets/Audio/ and prints what it measured in each file; with --measure, only measures the files there."""

import re
import sys
from collections import defaultdict
from pathlib import Path

from sound import ambience, effects, mastering, music, synth

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Audio"


def _as_loop(score):
    return synth.looped(score.render(), score.seconds)


# The makers, how their result becomes samples, their level in decibels, and whether they loop.
GROUPS = [
    (music.TRACKS, _as_loop, -18, True),
    (music.JINGLES, lambda score: score.render(), -14, False),
    (ambience.LOOPS, lambda sound: sound, -28, True),
    (effects.INTERFACE, lambda sound: sound, -19, False),
    (effects.SKIRMISH, lambda sound: sound, -24, False),
    (effects.HEAVY, lambda sound: sound, -17, False),
]


def main():
    only_measure = "--measure" in sys.argv[1:]
    FOLDER.mkdir(exist_ok=True)
    for makers, finish, level, loops in GROUPS:
        for name, make in makers.items():
            path = FOLDER / f"{name}.ogg"
            if only_measure:
                channels = mastering.channels(path)
            else:
                synth.reseed(name)
                channels = mastering.write(path, finish(make()), level, loops)
            print(mastering.check(path, channels, level, loops))
    variants = defaultdict(list)
    for path in sorted(FOLDER.glob("*_[0-9].ogg")):
        variants[re.sub(r"_\d$", "", path.stem)].append(path)
    for name, paths in variants.items():
        if len(paths) > 1:
            print(f"{name:30}{len(paths)} numbered files, the closest two {mastering.likeness(paths):.2f} alike")


main()
