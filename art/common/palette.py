"""The game's colours as "#rrggbb" strings, and the rules that derive shadows and highlights from them."""

INK = "#33190f"
WHITE = "#ffffff"
CREAM = "#fffbe2"

# The player's side.
BLUE = "#2f7fe8"
NAVY = "#1f4ea3"
GOLD = "#ffcb3d"
BRONZE = "#dd9440"

# The enemy's side.
RED = "#e8501e"
IRON = "#4d4854"
STEEL = "#a9a9b6"

SKIN = "#ffc493"
TAN = "#b9774c"
LEATHER = "#96582f"
LINEN = "#fbefd2"
MAGIC = "#8ff4ff"
SILVER = "#dfe6ee"
STONE = "#c9c6b8"
TIMBER = "#a96a35"

WOOD = "#8a5129"
PARCHMENT = "#fbeecb"
GREEN = "#6cc636"
GEM = "#c455f0"

CAST_SHADOW = "#5a2030"
GROUND_SHADOW = "#4a2a20"


def channels(color):
    return [int(color[start:start + 2], 16) for start in (1, 3, 5)]


def from_channels(values):
    return "#" + "".join(f"{max(0, min(255, round(value))):02x}" for value in values)


def mix(first, second, amount=0.5):
    return from_channels(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def shade(color, amount=1.0):
    """The colour on the side turned away from the light. It loses most green, which keeps shadows warm."""
    red, green, blue = channels(color)
    return mix(color, from_channels((red * 0.80, green * 0.69, blue * 0.74)), amount)


def tint(color, amount=0.55):
    """The colour in full sunlight."""
    return mix(color, CREAM, amount)
