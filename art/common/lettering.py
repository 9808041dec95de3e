"""Words as shapes, for the few pictures that carry a text which is never translated."""

import functools
import re
import subprocess

from .shapes import EMPTY, move, scale, shape


@functools.cache
def _outline(text):
    # A stroked text is the one kind that the converter writes out as plain paths.
    source = ('<svg xmlns="http://www.w3.org/2000/svg" width="3000" height="300"><text x="20" y="200" '
              f'font-family="\'M PLUS 1\'" font-weight="900" font-size="100" fill="none" '
              f'stroke="#000">{text}</text></svg>')
    converted = subprocess.run(["rsvg-convert", "-f", "svg"], input=source, text=True, capture_output=True, check=True)
    result = EMPTY
    for data in re.findall(r' d="([^"]+)"', converted.stdout):
        contours = [shape("M" + contour) for contour in data.split("M") if "Z" in contour]
        for contour in sorted(contours, key=lambda area: -area.area):
            result = result - contour if result.contains(contour) else result | contour
    return result


def lettering(text, x, y, height):
    """The text in the game's font, centred on a point."""
    outline = _outline(text)
    left, top, right, bottom = outline.bounds
    centred = move(outline, -(left + right) / 2, -(top + bottom) / 2)
    return move(scale(centred, height / (bottom - top)), x, y)
