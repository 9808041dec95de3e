"""Textures/UI: the pieces that the widget kit is assembled from."""

from . import controls, logo, ornaments, panels

for module in (panels, controls, ornaments, logo):
    module.build()
