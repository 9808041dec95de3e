"""Paints a battlefield's pictures and lays them out in the four files that the game loads."""

import itertools
import json
import random

from common.canvas import ASSETS

from . import buildings, distance, ground
from .brush import dim, drawn
from .tile import LANE_SLOPE

# In the layers, y is up and the origin is the middle of the screen while the camera is at its start.
ROAD_HEIGHT = -130
FIRST_X, LAST_X = -1900, 6500
PLAYER_CAMP_X, ENEMY_CAMP_X = -560, 3960
BEHIND_RIDGE = {"skyline": {"slope": LANE_SLOPE, "height": ROAD_HEIGHT - ground.RIDGE_BRINK}}

SWAYING = {
    "oak", "orange_tree", "olive", "cypress", "palm", "leaning_palm", "maple", "red_maple", "birch", "fir", "blossom",
    "pine", "blue_pine", "reeds", "galley", "standard_player", "standard_enemy"
}
CAMP = {"standard_player": lambda canvas: buildings.standard(canvas, False),
        "standard_enemy": lambda canvas: buildings.standard(canvas, True), "stores": buildings.stores}


def _picture(field, name):
    return f"Textures/Places/{field.name}/{name}"


def _strip(field, paint, slope=LANE_SLOPE, height=ROAD_HEIGHT, speed=0):
    name = _picture(field, paint.__name__)
    paint(field, name)
    return {"strip": name, "slope": slope, "height": height, **({"speed": speed} if speed else {})}


def _band(top, bottom, top_color, bottom_color):
    """Between two distances below the middle of the road."""
    return {
        "band": [ROAD_HEIGHT - bottom, ROAD_HEIGHT - top],
        "slope": LANE_SLOPE,
        "bottomColor": bottom_color,
        "topColor": top_color
    }


class _Props:
    """Strews a battlefield's props along the road, never twice the same way."""

    def __init__(self, field):
        self.field, self.chance, self.placed = field, random.Random(field.name), []

    def put(self, name, x, below_road, size=1.0):
        prop = {"prop": _picture(self.field, name), "at": [round(x), round(x * LANE_SLOPE + ROAD_HEIGHT - below_road)],
                "scale": round(size, 2), **({"sway": 0.014} if name in SWAYING else {})}
        self.placed.append(prop)

    def row(self, names, spacing, heights, sizes, keep_clear=(), clearance=190):
        x, name = FIRST_X, None
        while (x := x + spacing * self.chance.choice((0.45, 0.6, 1, 1.95))) < LAST_X:
            name = self.chance.choice([other for other in names if other != name] or [name])
            if all(abs(x - taken) > clearance for taken in keep_clear):
                self.put(name, x, self.chance.uniform(*heights), self.chance.uniform(*sizes))

    def take(self):
        """Those placed so far, from back to front."""
        placed, self.placed = self.placed, []
        return sorted(placed, key=lambda prop: -prop["at"][1])


def _ridge_props(field, props):
    sites = range(-170, LAST_X, 880)
    for x, name in zip(sites, itertools.cycle(field.landmarks)):
        props.put(name, x, ground.RIDGE_BRINK - 16, 0.7)
    props.row(field.trees, field.tree_spacing * 0.85, (ground.RIDGE_BACK + 24, ground.RIDGE_BRINK - 20), (0.5, 0.7),
              sites, 140)
    props.row(field.shrubs, 330, (ground.RIDGE_BACK + 26, ground.RIDGE_BRINK - 26), (0.45, 0.55), sites, 130)

    verge = ground.RIDGE_FOOT + 34
    camps = [camp + offset for camp in (PLAYER_CAMP_X, ENEMY_CAMP_X) for offset in (-330, 300)]
    props.row(field.shrubs, 300, (verge - 6, verge + 8), (0.6, 0.78), camps, 190)
    for x in camps:
        props.put("standard_player" if x < 1000 else "standard_enemy", x, verge + 8, 0.95)
        props.put("stores", x + (90 if x > 1000 else -90), verge + 10, 0.75)
    props.row(field.shrubs, 400, (ground.GORGE_BRINK - 34, ground.GORGE_BRINK - 24), (0.52, 0.7))
    return props.take()


def _near(field):
    for name, draw in {**CAMP, **field.trees, **field.shrubs, **field.landmarks, **field.afloat}.items():
        drawn(draw).save(_picture(field, name), pivot=(0, 0))
    water, props, out_of_sight = field.water, _Props(field), 2400
    if field.has_bank:
        pieces = [_band(ground.WATERLINE - 40, ground.FAR_SHORE + 40, water.deep, water.shallow)]
    else:
        pieces = [
            _band(ground.WATERLINE - 40, 1000, water.shallow, water.deep),
            _band(1000, out_of_sight, water.deep, water.deep)
        ]
    pieces += [
        _strip(field, ground.current, speed=water.speed),
        _strip(field, ground.ridge),
        _strip(field, ground.road)
    ]
    pieces += _ridge_props(field, props)

    if field.has_bank:
        pieces += [
            _band(ground.BANK_FRONT, out_of_sight, field.ground_shade, dim(field.ground_shade, 0.5)),
            _strip(field, ground.bank)
        ]
        props.row(field.afloat, 480, (ground.WATERLINE + 110, ground.FAR_SHORE - 70), (0.6, 0.78))
        # The corner that every battle opens on is not left to chance.
        opening = ((800, 790, 0.86), (1000, 800, 0.95))
        for name, place in zip(reversed(field.trees), opening):
            props.put(name, *place)
        props.row(field.shrubs, 190, (ground.FAR_SHORE + 50, ground.FAR_SHORE + 110), (0.8, 1.05))
        props.row(field.trees, field.tree_spacing * 1.9, (ground.FAR_SHORE + 150, ground.BANK_FRONT + 30), (0.8, 1),
                  [x for x, _, _ in opening])
        props.row(field.shrubs, 210, (ground.BANK_FRONT + 30, 1350), (0.9, 1.1))
        props.row(field.trees, field.tree_spacing * 1.1, (ground.BANK_FRONT + 130, 1450), (0.95, 1.1))
    else:
        props.row(field.afloat, 560, (ground.WATERLINE + 250, ground.FAR_SHORE + 120), (0.85, 1.08))
        props.row(field.afloat, 900, (1050, 1250), (0.95, 1.1))
    return {"parallax": 0, "pieces": pieces + props.take()}


def _far(field):
    if field.view.at_sea:
        return {
            "parallax": 0.93,
            **BEHIND_RIDGE, "pieces": [_strip(field, distance.islands, 0, field.view.horizon - 110)]
        }
    return {"parallax": 0.62, **BEHIND_RIDGE, "pieces": [_strip(field, distance.hills)]}


def _faraway(field):
    foot, plain = field.view.horizon - distance.HORIZON_FOOT, field.view.plain
    pieces = [{"band": [-700, foot + 2], "bottomColor": plain, "topColor": plain},
              _strip(field, distance.horizon, 0, field.view.horizon)]
    return {"parallax": 0.96, **BEHIND_RIDGE, "pieces": pieces}


def _sky(field):
    view = field.view
    drawn(view.light).save(_picture(field, "light"), pivot=(0, 0))
    low, high = view.sky
    pieces = [{"band": [0, view.horizon], "bottomColor": low, "topColor": low},
              {"band": [view.horizon, 640], "bottomColor": low, "topColor": high},
              {"prop": _picture(field, "light"), "at": list(view.light_at)}]
    if view.cloud_colors:
        pieces.append(_strip(field, distance.clouds, 0, 265 + view.horizon // 2, -9))
    return {"parallax": 1, **BEHIND_RIDGE, **({"weather": field.weather} if field.weather else {}), "pieces": pieces}


def _write(path, layer):
    """One line for each piece."""
    pieces = ",\n".join(f"    {json.dumps(piece)}" for piece in layer.pop("pieces"))
    members = "".join(f"  {json.dumps(key)}: {json.dumps(value)},\n" for key, value in layer.items())
    path.parent.mkdir(exist_ok=True)
    path.write_text(f'{{\n{members}  "pieces": [\n{pieces}\n  ]\n}}\n')


def build(number, field):
    for name, layer in (("near", _near), ("far", _far), ("faraway", _faraway), ("farfaraway", _sky)):
        _write(ASSETS / "Backgrounds" / f"{name}{number}.json", layer(field))
