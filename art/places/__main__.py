"""The battlefields (Textures/Places and Backgrounds); with names as arguments, only those."""

import sys

from . import layers
from .battlefields import BATTLEFIELDS

for number, field in enumerate(BATTLEFIELDS, 1):
    if field.name in sys.argv[1:] or not sys.argv[1:]:
        layers.build(number, field)
