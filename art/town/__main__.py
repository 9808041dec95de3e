"""Textures/Menu: the market town behind the main menu, the launcher's picture and the armoury."""

from . import armoury, launcher, market

for module in (market, launcher, armoury):
    module.build()
