"""What the armies wear. Each has four tiers: cloth, leather, plate and gold."""

from dataclasses import dataclass

from common.palette import BLUE, BRONZE, GOLD, LEATHER, LINEN, MAGIC, NAVY, RED, SILVER, STEEL

CLOTH, HIDE, PLATE, GILDED = range(4)

ROPE = "#d9b97a"
BONE = "#f3e6c8"
PALE_WOOD = "#cf9d5c"
DARK_HIDE = "#634235"
BOOT = "#7a4526"
FUR = "#e7d8c0"


@dataclass(frozen=True)
class Side:
    """`armour`, `trim` and `blade` have a colour for each tier."""
    prefix: str
    cloth: str
    deep: str
    gem: str
    hide: str
    armour: tuple
    trim: tuple
    blade: tuple


PLAYER = Side("Level", BLUE, NAVY, MAGIC, LEATHER, armour=(LINEN, "#a9652f", BRONZE, GOLD),
              trim=(LINEN, "#f3d28a", GOLD, "#fff6d8"), blade=(PALE_WOOD, "#c8ccd6", "#ffe2a0", "#e6fbff"))
ENEMY = Side("Enemy", RED, "#a52c1a", "#ffb52e", DARK_HIDE, armour=("#8a7468", DARK_HIDE, "#666173", "#3f3949"),
             trim=("#4d4854", BONE, STEEL, GOLD), blade=("#a98a66", "#9a96a3", "#d0d1dc", "#ffd9a0"))
ROMAN = Side("lama", "#9b45cc", "#642c94", "#7dffb0", LEATHER, armour=(LINEN, "#a9652f", "#c3ccd9", GOLD),
             trim=(LINEN, "#f3d28a", GOLD, "#fff6d8"), blade=(PALE_WOOD, "#c8ccd6", SILVER, "#f4fff8"))
SIDES = (PLAYER, ENEMY, ROMAN)


@dataclass(frozen=True)
class Livery:
    side: Side
    tier: int

    def __getattr__(self, name):
        """The side's colours, for this tier."""
        color = getattr(self.side, name)
        return color[self.tier] if isinstance(color, tuple) else color

    @property
    def enemy(self):
        return self.side is ENEMY

    @property
    def roman(self):
        return self.side is ROMAN

    @property
    def glint(self):
        """The width of the highlight on its armour."""
        return 1.3 if self.tier >= PLATE else 0

    @property
    def horn(self):
        return GOLD if self.tier == GILDED else BONE


def skins(dress, sides=SIDES):
    """{skin name: pieces} for every tier of these sides."""
    return {f"{side.prefix}{tier}": dress(Livery(side, tier)) for side in sides for tier in range(4)}
