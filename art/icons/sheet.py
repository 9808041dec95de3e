"""Collects drawing functions and writes each as a square icon."""

from common.canvas import Canvas


class Sheet:
    """Icons are drawn round the origin at roughly their size, then outlined and fitted to their square."""

    def __init__(self):
        self._icons = []

    def icon(self, name=None, size=64, folder="Icons"):
        """Marks a function that draws an icon; by default the icon takes the function's name."""
        def register(draw):
            self._icons.append((f"Textures/{folder}/{name or draw.__name__}", size, draw))
            return draw
        return register

    def build(self):
        for path, size, draw in self._icons:
            drawing = Canvas()
            with drawing.outlined(2.5 if size <= 64 else 3, 1.25 if size <= 64 else 1.5):
                draw(drawing)
            left, top, right, bottom = drawing.bounds()
            fit = min((size - 2) / max(right - left, bottom - top), 1.25)
            icon = Canvas()
            icon.draw(drawing, -(left + right) / 2 * fit, -(top + bottom) / 2 * fit, scale=fit)
            icon.save(path, (-size / 2, -size / 2, size, size))
