"""Poses of a two-legged figure, and the curves that lead from one to the next."""

import bisect
import math
from dataclasses import dataclass, fields, replace
from typing import Callable


@dataclass(frozen=True)
class Pose:
    """The figure faces right, so its near side is on the left of the picture. Angles are clockwise.

    Distances are those of a common soldier, whose arm is 24 long; the skeleton scales them to each build.
    """
    hip: tuple = (0, 0)             # From where it is in a plain stand.
    spin: float = 0                 # Of the whole figure, about the hip.
    lean: float = 0                 # Of the trunk; forward is positive.
    nod: float = 0
    twist: float = 0                # 1 brings the near shoulder right round to the front.
    stretch: float = 1              # Of the trunk.

    near: tuple = (-5, 21)          # The hands, each from its shoulder.
    far: tuple = (8, 19)
    weapon: float = 0               # What the near hand holds; 0 points straight up.
    item: float = 0                 # What the far hand holds.
    slide: float = 0                # How far the weapon is pushed out through the fist.
    grip: float = 0                 # 1 puts the far hand on the weapon's shaft.
    draw: float = 0                 # How far the bowstring is pulled.
    nock: float = 0                 # 1 puts the near hand on the string.
    arrow: float = 0

    near_foot: tuple = (-10, 0)     # The soles, on the ground.
    far_foot: tuple = (10, 0)
    near_toe: float = 0             # Positive lifts the heel.
    far_toe: float = 0
    air: float = 0                  # 1 makes the feet travel and spin with the hip.

    drop: float = 0                 # 1 takes weapon and item from the hands to these places on the ground.
    toss: float = 0                 # The same for the weapon alone.
    weapon_at: tuple = (0, 0)
    weapon_lie: float = 90
    item_at: tuple = (0, 0)
    item_lie: float = 90

    face: str = "calm"
    wind: float = 0                 # Degrees by which cape and plume stream back.
    trail: float = 0                # The arc behind a swung weapon; negative for a backhand.
    streak: float = 0               # The lines round a thrust.
    glow: float = 0
    load: float = 0                 # The gold in a miner's basket.
    stars: float = 0
    dust: float = 0                 # Runs from 0 to 1 as a cloud rises and thins.
    dust_at: float = 0

    def but(self, **changes):
        return replace(self, **changes)

    def moved(self, **offsets):
        """With each offset added to what is there."""
        def add(old, offset):
            return tuple(a + b for a, b in zip(old, offset)) if isinstance(old, tuple) else old + offset
        return replace(self, **{name: add(getattr(self, name), offset) for name, offset in offsets.items()})


@dataclass
class Move:
    """`pose(seconds)` over a duration. `hits` are the moments of contact."""
    duration: float
    pose: Callable
    hits: tuple = ()
    loop: bool = False
    fade: float = 0.1
    stride: float = 0


def wave(phase, offset=0):
    """A sine with a period of 1."""
    return math.sin(2 * math.pi * (phase + offset))


def progress(time, start, end):
    """0 before `start`, 1 after `end`."""
    return min(1, max(0, (time - start) / (end - start)))


def smooth(share):
    return share * share * (3 - 2 * share)


def slowing(share):
    return 1 - (1 - share) ** 3


def curve(time, times, values, sudden=()):
    """A smooth curve through the keys that never overshoots one. It gathers speed right into a `sudden` key."""
    if not times[0] < time < times[-1]:
        return values[0 if time <= times[0] else -1]
    index = bisect.bisect_right(times, time) - 1
    span = times[index + 1] - times[index]
    share, rise = (time - times[index]) / span, values[index + 1] - values[index]
    if index + 1 in sudden:
        return values[index] + rise * share ** 1.8

    def tangent(key):
        if key in (0, len(times) - 1):
            return 0
        before, after = ((values[i + 1] - values[i]) / (times[i + 1] - times[i]) for i in (key - 1, key))
        return 2 * before * after / (before + after) * span if before * after > 0 else 0

    return (values[index] + rise * smooth(share) + tangent(index) * share * (1 - share) ** 2
            - tangent(index + 1) * share ** 2 * (1 - share))


def track(time, *keys):
    """`curve` through (time, value) pairs."""
    return curve(time, *zip(*keys))


class Keys:
    """A move given by its key poses. Each key names only what changes.

        Keys(stand).at(0.3, lean=-10).hit(0.4, lean=20).to(0.8, stand).move()
    """

    def __init__(self, pose):
        self.times, self.poses, self.sudden, self.hits, self.clouds = [0], [pose], set(), [], []

    def to(self, time, pose, **changes):
        self.times.append(time)
        self.poses.append(pose.but(**changes))
        return self

    def at(self, time, **changes):
        return self.to(time, self.poses[-1], **changes)

    def slam(self, time, **changes):
        """A key that is reached at full speed: a landing."""
        self.sudden.add(len(self.times))
        return self.at(time, **changes)

    def hit(self, time, **changes):
        """A `slam` at which the blow counts."""
        self.hits.append(time)
        return self.slam(time, **changes)

    def dust(self, x):
        """Raises a cloud at the last key."""
        self.clouds.append((self.times[-1], x))
        return self

    def move(self, slower=1, loop=False, fade=0.07):
        hits = tuple(time * slower for time in self.hits)
        return Move(round(self.times[-1] * slower, 3), lambda time: self._pose(time / slower), hits, loop, fade)

    def _pose(self, time):
        index = bisect.bisect_right(self.times, time + 1e-6) - 1
        values = {field.name: self._value(field.name, time, index) for field in fields(Pose)}
        for start, x in self.clouds:
            if time >= start:
                values.update(dust=progress(time, start, min(start + 0.4, self.times[-1])), dust_at=x)
        return Pose(**values)

    def _value(self, name, time, index):
        values = [getattr(pose, name) for pose in self.poses]
        if isinstance(values[0], str):
            return values[index]
        if not isinstance(values[0], tuple):
            return curve(time, self.times, values, self.sudden)
        x, y = (curve(time, self.times, axis, self.sudden) for axis in zip(*values))
        if name.endswith("_foot") and index + 1 < len(values):
            (from_x, from_y), (to_x, to_y) = values[index:index + 2]
            if from_y == to_y == 0 and from_x != to_x:  # A foot steps to its new place; it is not dragged.
                y -= min(6, 0.4 * abs(to_x - from_x)) * math.sin(math.pi * (x - from_x) / (to_x - from_x))
        return x, y
