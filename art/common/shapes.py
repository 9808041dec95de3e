"""Shapes to draw with. Combine them with Shapely's operators: `a | b`, `a & b` and `a - b`."""

import math
import re

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

EMPTY = Polygon()
_CURVE_STEPS = 12


def _bezier(controls):
    degree = len(controls) - 1
    for step in range(1, _CURVE_STEPS + 1):
        t = step / _CURVE_STEPS
        weights = [math.comb(degree, i) * t**i * (1 - t)**(degree - i) for i in range(degree + 1)]
        yield tuple(sum(w * point[axis] for w, point in zip(weights, controls)) for axis in (0, 1))


def points(path):
    """Flattens one SVG path of absolute M, L, Q, C and Z commands. A list of points passes through."""
    if not isinstance(path, str):
        return list(path)
    result = []
    for command, arguments in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
        numbers = [float(n) for n in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", arguments)]
        pairs = list(zip(numbers[::2], numbers[1::2]))
        if command in "ML":
            result += pairs
        elif command != "Z":
            size = 3 if command == "C" else 2
            for start in range(0, len(pairs), size):
                result += _bezier([result[-1], *pairs[start:start + size]])
    return result


def shape(path):
    """The area inside a path."""
    return Polygon(points(path)).buffer(0)


def line(path, width):
    """A stroke along a path, with round ends."""
    return LineString(points(path)).buffer(width / 2, 6)


def taper(path, *widths):
    """A stroke whose width runs through `widths` from one end to the other."""
    spine = LineString(points(path))
    steps = max(8, min(48, int(spine.length / 2)))
    discs = []
    for step in range(steps + 1):
        index, rest = divmod(step / steps * (len(widths) - 1), 1)
        first, second = widths[int(index)], widths[min(int(index) + 1, len(widths) - 1)]
        radius = max(0.02, (first + (second - first) * rest) / 2)
        discs.append(spine.interpolate(step / steps, normalized=True).buffer(radius, 6))
    return union(*((a | b).convex_hull for a, b in zip(discs, discs[1:])))


def ellipse(x, y, radius_x, radius_y=None, angle=0):
    radius_y = radius_y or radius_x
    disc = Point(0, 0).buffer(1, 24 if max(radius_x, radius_y) > 24 else 12)
    return move(rotate(scale(disc, radius_x, radius_y), angle), x, y)


def circle(x, y, radius):
    return ellipse(x, y, radius)


def ring(x, y, radius, width, radius_y=None):
    return ellipse(x, y, radius, radius_y).exterior.buffer(width / 2, 4)


def rect(x, y, width, height, radius=0):
    """A rectangle from its top left corner, with rounded corners."""
    radius = min(radius, width / 2 - 0.01, height / 2 - 0.01)
    core = box(x + radius, y + radius, x + width - radius, y + height - radius)
    return core.buffer(radius, 10) if radius > 0 else core


def capsule(start, start_radius, end, end_radius):
    """Two discs and everything between them: a limb."""
    return (circle(*start, start_radius) | circle(*end, end_radius)).convex_hull


def polar(radius, degrees, x=0, y=0):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def arc(x, y, radius, start, end):
    """The points of a circle between two angles, as `polar` measures them."""
    steps = max(2, int(abs(end - start) / 5))
    return [polar(radius, start + (end - start) * step / steps, x, y) for step in range(steps + 1)]


def star(x, y, outer, inner, tips, angle=0):
    return shape(polar(inner if i % 2 else outer, angle + i * 180 / tips, x, y) for i in range(2 * tips))


def union(*shapes):
    return unary_union(shapes) if shapes else EMPTY


def grow(geometry, distance):
    """The shape widened all round; a negative distance shrinks it."""
    return geometry.buffer(distance, 6)


def rounded(geometry, radius):
    """The shape with its outer corners rounded off."""
    return grow(grow(geometry, -radius), radius)


def move(geometry, x, y):
    return affinity.translate(geometry, x, y)


def rotate(geometry, degrees, origin=(0, 0)):
    """Turns clockwise."""
    return affinity.rotate(geometry, degrees, origin)


def scale(geometry, x, y=None, origin=(0, 0)):
    return affinity.scale(geometry, x, x if y is None else y, origin=origin)


def mirrored(geometry, x=0):
    """The shape together with its reflection in a vertical line."""
    return union(geometry, scale(geometry, -1, 1, (x, 0)))


def rim(geometry, x, y):
    """The crescent that stays uncovered when the shape moves by (x, y): lit edges and shadows."""
    return geometry - move(geometry, x, y)


def polygons(geometry):
    """The areas that a shape consists of, without the stray lines and points of an intersection."""
    if geometry.is_empty:
        return []
    if hasattr(geometry, "geoms"):
        return [polygon for member in geometry.geoms for polygon in polygons(member)]
    return [geometry] if geometry.geom_type == "Polygon" else []
