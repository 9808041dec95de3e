"""Textures/Icons, and the flags, talents and house banners that are drawn like them."""

from . import army, banners, emblems, flags, symbols, treasure

for module in (symbols, army, treasure, emblems, flags, banners):
    module.build()
