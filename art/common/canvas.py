"""A picture under construction, and the SVG file that it becomes."""

import math
from contextlib import contextmanager
from pathlib import Path
from typing import NamedTuple

from shapely import affinity

from . import palette
from .paint import radial
from .shapes import EMPTY, ellipse, grow, line, move, polygons, rim, union

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class Fill(NamedTuple):
    geometry: object
    paint: object
    opacity: float


class Canvas:
    """A stack of filled shapes, painted in the order of the calls.

        canvas = Canvas()
        with canvas.outlined():
            canvas.part(circle(0, 0, 15), GOLD, glint=1.3)
            with canvas.at(0, -20, angle=30):
                canvas.part(rect(-4, -10, 8, 20, 2), BLUE, cast=2)
        canvas.save("Textures/Icons/medal")
    """

    def __init__(self):
        self.fills = []
        self._matrix = (1, 0, 0, 1, 0, 0)
        self._parts = None
        self._inner_line = 0
        self._ink = palette.INK

    @contextmanager
    def at(self, x=0, y=0, angle=0, scale=1, flip=False):
        """Draws in a moved, turned (clockwise) and scaled frame. Light and line widths stay as they are."""
        outer = a, b, c, d, e, f = self._matrix
        cos, sin = math.cos(math.radians(angle)) * scale, math.sin(math.radians(angle)) * scale
        side = -1 if flip else 1
        self._matrix = ((a * cos + b * sin) * side, b * cos - a * sin, (c * cos + d * sin) * side, d * cos - c * sin,
                        a * x + b * y + e, c * x + d * y + f)
        yield self
        self._matrix = outer

    @contextmanager
    def outlined(self, width=2.5, inner=None, ink=palette.INK):
        """Gives the parts drawn inside one heavy line round their silhouette and thin lines between them."""
        outer = self._parts, self._inner_line, self._ink
        first = len(self.fills)
        self._parts, self._inner_line, self._ink = [], width * 0.48 if inner is None else inner, ink
        yield self
        self.fills.insert(first, Fill(grow(union(*self._parts), width), ink, 1))
        self._parts, self._inner_line, self._ink = outer

    @contextmanager
    def clipped(self, geometry):
        """Cuts everything drawn inside to a shape."""
        window, first = self._place(geometry), len(self.fills)
        yield self
        self.fills[first:] = [fill._replace(geometry=union(*polygons(fill.geometry & window)))
                              for fill in self.fills[first:]]

    def fill(self, geometry, paint=palette.INK, opacity=1):
        """A flat shape in a colour or gradient: no line, no shading, no share in the silhouette."""
        self._add(self._place(geometry), paint, opacity)

    def stroke(self, path, width=1.3, paint=palette.INK, opacity=1):
        self.fill(line(path, width), paint, opacity)

    def part(self, geometry, color, depth=3, glint=0, details=(), cast=0, lined=True):
        """A solid lit from the upper left.

        depth: width of the hard shadow on its lower right. glint: width of the highlight of metal.
        details: (shape, colour) patterns, cut to the part and shaded with it.
        cast: how far its shadow falls on the earlier parts of the same outline.
        lined: whether a thin line parts it from them.
        """
        body = self._place(geometry)
        if self._parts is not None:
            if cast:
                self._add(move(body, cast * 0.3, cast) & union(*self._parts), palette.CAST_SHADOW, 0.27)
            if lined and self._inner_line:
                self._add(grow(body, self._inner_line), self._ink)
            self._parts.append(body)
        shadow = rim(body, -depth, -depth * 0.75) if depth else EMPTY
        for area, paint in [(body, color), *((self._place(area) & body, paint) for area, paint in details)]:
            area = union(*polygons(area))
            self._add(area, paint)
            if isinstance(paint, str) and paint != self._ink:
                self._add(area & shadow, palette.shade(paint))
        if glint:
            self._add(rim(grow(body, -0.9), glint, glint) - shadow, palette.CREAM, 0.65)

    def glow(self, x, y, radius, color, opacity=0.8, radius_y=None):
        falloff = radial((0, color, opacity), (0.35, color, opacity * 0.55), (0.7, color, opacity * 0.15),
                         (1, color, 0))
        self.fill(ellipse(x, y, radius, radius_y), falloff)

    def ground_shadow(self, x, y, radius, opacity=0.45, color=palette.GROUND_SHADOW, squash=0.38):
        falloff = radial((0, color, opacity), (0.65, color, opacity * 0.8), (1, color, 0))
        self.fill(ellipse(x, y, radius, radius * squash), falloff)

    def draw(self, other, x=0, y=0, angle=0, scale=1, flip=False, opacity=1):
        """Stamps a finished canvas; its lines and shadows scale and turn with it."""
        with self.at(x, y, angle, scale, flip):
            for fill in other.fills:
                self.fill(fill.geometry, fill.paint, fill.opacity * opacity)

    def recolor(self, change):
        """Passes every plain colour through `change`: haze, stone, grey-out."""
        self.fills = [fill._replace(paint=change(fill.paint)) if isinstance(fill.paint, str) else fill
                      for fill in self.fills]
        return self

    def silhouette(self):
        return union(*(fill.geometry for fill in self.fills if fill.opacity == 1))

    def bounds(self):
        lefts, tops, rights, bottoms = zip(*(f.geometry.bounds for f in self.fills if not f.geometry.is_empty))
        return min(lefts), min(tops), max(rights), max(bottoms)

    def save(self, name, box=None, pivot=None, borders=None):
        """Writes assets/<name>.svg and returns the box.

        box: (left, top, width, height) to show; by default all that was drawn.
        pivot: the point, in drawing coordinates, that the game places and turns it by; by default the centre.
        borders: (left, top, right, bottom) widths that keep their size when the picture is stretched.
        """
        left, top, width, height = box = box or self._tight_box()
        root = f'xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
        root += f'viewBox="0 0 {width:g} {height:g}"'
        if pivot:
            root += f' data-pivot="{pivot[0] - left:g} {pivot[1] - top:g}"'
        if borders:
            root += ' data-slice="{:g} {:g} {:g} {:g}"'.format(*borders)
        path = ASSETS / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("\n".join([f"<svg {root}>", *self._elements(-left, -top), "</svg>\n"]))
        return box

    def _place(self, geometry):
        return geometry if geometry.is_empty else affinity.affine_transform(geometry, self._matrix)

    def _add(self, geometry, paint, opacity=1):
        if not geometry.is_empty:
            self.fills.append(Fill(geometry if geometry.is_valid else geometry.buffer(0), paint, opacity))

    def _tight_box(self):
        left, top, right, bottom = self.bounds()
        left, top = math.floor(left) - 1, math.floor(top) - 1
        return left, top, math.ceil(right) + 1 - left, math.ceil(bottom) + 1 - top

    def _elements(self, x, y):
        for index, (geometry, paint, opacity) in enumerate(self.fills):
            geometry = geometry if geometry.is_empty else move(geometry, x, y)
            data = _path_data(geometry)
            if not data:
                continue
            if not isinstance(paint, str):
                yield paint.markup(f"g{index}", geometry.bounds)
                paint = f"url(#g{index})"
            attributes = ' fill-rule="evenodd"' if data.count("M") > 1 else ""
            attributes += f' opacity="{opacity:.2g}"' if opacity < 1 else ""
            yield f'<path d="{data}" fill="{paint}"{attributes}/>'


def _path_data(geometry):
    data = ""
    for polygon in polygons(geometry):
        if polygon.area < 0.05:
            continue
        polygon = polygon.simplify(0.04)
        for outline in (polygon.exterior, *polygon.interiors):
            data += "M" + " ".join(f"{round(x, 1):g} {round(y, 1):g}" for x, y in outline.coords[:-1]) + "Z"
    return data
