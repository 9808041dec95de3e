"""Gradients. A stop is (offset, colour) or (offset, colour, opacity); positions are fractions of the bounds.

They are written in user space, the one form that the game's SVG reader draws as other viewers do.
"""

from dataclasses import dataclass


def _stops(stops):
    markup = ""
    for offset, color, *opacity in stops:
        markup += f'<stop offset="{offset:g}" stop-color="{color}"'
        markup += f' stop-opacity="{opacity[0]:.3g}"/>' if opacity else "/>"
    return markup


@dataclass(frozen=True)
class Linear:
    stops: tuple
    start: tuple = (0, 0)
    end: tuple = (0, 1)

    def markup(self, name, bounds):
        left, top, right, bottom = bounds
        (x1, y1), (x2, y2) = ((left + u * (right - left), top + v * (bottom - top)) for u, v in (self.start, self.end))
        return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{x1:.1f}" y1="{y1:.1f}" '
                f'x2="{x2:.1f}" y2="{y2:.1f}">{_stops(self.stops)}</linearGradient>')


@dataclass(frozen=True)
class Radial:
    """Runs from the centre of the bounds to the ellipse that touches their sides."""
    stops: tuple

    def markup(self, name, bounds):
        left, top, right, bottom = bounds
        matrix = (f"{(right - left) / 200:.4f} 0 0 {(bottom - top) / 200:.4f} "
                  f"{(left + right) / 2:.1f} {(top + bottom) / 2:.1f}")
        return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100" '
                f'gradientTransform="matrix({matrix})">{_stops(self.stops)}</radialGradient>')


def linear(*stops, start=(0, 0), end=(0, 1)):
    return Linear(stops, start, end)


def radial(*stops):
    return Radial(stops)


def vertical(*colors):
    """Evenly spaced colours from top to bottom."""
    return Linear(tuple((index / (len(colors) - 1), color) for index, color in enumerate(colors)))


def fade(color, top, bottom):
    """One colour whose opacity changes from top to bottom."""
    return linear((0, color, top), (1, color, bottom))
