"""Textures/UI: the pieces that the widget kit is assembled from."""

from . import battle, controls, logo, ornaments, panels

for module in (panels, controls, ornaments, logo, battle):
    module.build()
