"""A picture that the game repeats end to end along a slope."""

import math
import random

from common.canvas import Canvas
from common.paint import Radial
from common.shapes import grow, move, rect, scale, shape, union

from .brush import sheared

LANE_SLOPE = 0.5
OVERHANG = 120


class Tile(Canvas):
    """Drawn level: x runs from 0 to `period`, y is the distance below the line that it follows. The game shears it
    onto the slope, so whatever must look upright goes through `upright` or `stand`. What crosses one end comes back
    in at the other.
    """

    def __init__(self, seed, period, slope=LANE_SLOPE):
        super().__init__()
        self.period, self.slope, self.chance = period, slope, random.Random(seed)

    def upright(self, geometry, x, y):
        return move(sheared(geometry, -self.slope), x, y)

    def stand(self, drawing, x, y, size=1):
        for fill in drawing.fills:
            self.fill(self.upright(scale(fill.geometry, size), x, y), fill.paint, fill.opacity)

    def spaced(self, step, jitter=0.3):
        """Roughly even positions over one period, from far (right) to near."""
        count = max(1, round(self.period / step))
        return [(index + self.chance.uniform(-jitter, jitter)) * self.period / count for index in range(count, 0, -1)]

    def scatter(self, make, count, top, bottom):
        """The union of `count` upright shapes from `make()`, strewn between two heights."""
        return union(*(self.upright(make(), x, self.chance.uniform(top, bottom))
                       for x in self.spaced(self.period / count, 0.8)))

    def wave(self, y, height, length=500):
        """A function of x that wanders round y and meets itself after one period."""
        base = max(1, round(self.period / length))
        terms = [(base * factor + extra, self.chance.uniform(0, math.tau), weight)
                 for factor, extra, weight in ((1, 0, 0.55), (2, 1, 0.3), (4, 1, 0.15))]
        return lambda x: y + height * sum(w * math.sin(n * x * math.tau / self.period + phase) for n, phase, w in terms)

    def between(self, top, bottom):
        """The area between two heights, each a number or a function of x."""
        def edge(level):
            return [(x, level(x) if callable(level) else level)
                    for x in range(-OVERHANG, self.period + OVERHANG + 1, 10)]
        return shape(edge(top) + edge(bottom)[::-1])

    def wrapped(self, geometry):
        """The shape with its copies in the neighbouring tiles, for cutting others by it."""
        return union(*(move(geometry, shift, 0) for shift in (-self.period, 0, self.period)))

    def save_strip(self, name, top, bottom):
        """Writes what lies between two heights. The picture is as wide as one period is long on the slope."""
        width = round(self.period * math.hypot(1, self.slope))
        window = grow(rect(0, top, self.period, bottom - top), 6)
        picture = Canvas()
        for geometry, paint, opacity in self.fills:
            copies = [move(geometry, shift, 0) for shift in (-self.period, 0, self.period) if not geometry.is_empty]
            copies = [copy for copy in copies if copy.intersects(window)]
            if not isinstance(paint, Radial):
                copies = [union(*copies) & window if isinstance(paint, str) else union(*copies)]
            for copy in copies:
                if not copy.is_empty:
                    picture.fill(scale(copy, width / self.period, 1), paint, opacity)
        picture.save(name, (0, top, width, bottom - top), pivot=(0, 0))
