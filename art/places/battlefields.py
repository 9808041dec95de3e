"""The six battlefields: what each is made of and in which colours."""

from dataclasses import dataclass
from functools import partial as using
from typing import Callable

from . import buildings, cliffs, distance, ground, plants, stones
from .plants import SNOW


@dataclass(frozen=True)
class Water:
    deep: str
    shallow: str
    foam: str
    under_cliff: str
    surface: Callable = ground.ripples
    speed: int = -36
    glows: bool = False


@dataclass(frozen=True)
class View:
    """All that is seen beyond the ridge."""
    sky: tuple  # At the horizon and overhead.
    haze: str
    light: Callable
    light_at: tuple
    cloud_colors: tuple
    mountain_color: str
    plain: str
    hill_color: str
    hill: Callable = distance.knoll
    at_sea: bool = False
    horizon: int = 170
    hill_tree: Callable = None
    landmarks: tuple = ()  # (drawing, size)
    mountain: Callable = distance.peak
    snow: str = None
    # Two ranks of (x, width, height).
    summits: tuple = (((180, 300, 190), (700, 320, 230), (1060, 260, 210), (1460, 300, 240), (1780, 240, 170)),
                      ((440, 280, 170), (900, 250, 150), (1240, 290, 215), (1640, 260, 160)))


@dataclass(frozen=True)
class Battlefield:
    name: str
    ground: str
    ground_shade: str
    road: str
    rock: str
    shore: str
    ridge_face: Callable
    gorge_face: Callable
    road_marks: tuple
    water: Water
    view: View
    trees: dict  # Tall things, for the ridge and the near bank. These four map a picture's name to its drawing.
    shrubs: dict  # Low things, which hide nobody.
    landmarks: dict
    afloat: dict
    grass: str = None
    flowers: tuple = ()
    has_bank: bool = True
    tree_spacing: int = 190
    weather: dict = None


def _weather(picture, color, rate, size, speed, direction, spin=0):
    return dict(picture=f"Textures/Effects/{picture}", color=color, rate=rate, size=size, speed=speed,
                direction=direction, spin=spin)


MEADOW = Battlefield(
    name="meadow",
    ground="#95c456",
    ground_shade="#62a048",
    road="#ecd29a",
    rock="#d8b488",
    shore="#ecd9a4",
    grass="#5f9c44",
    flowers=("#fffbe2", "#ffe27a", "#f4806c"),
    ridge_face=cliffs.boulders,
    gorge_face=cliffs.boulders,
    road_marks=(ground.ruts, ground.paving),
    water=Water("#2c92bc", "#5cd0d4", "#e8fcf6", "#1c5c8c"),
    view=View(
        sky=("#eef6dc", "#5cb4f0"),
        haze="#d4ecdc",
        light=distance.sun,
        light_at=(-900, 430),
        cloud_colors=("#ffffff", "#d4e6f6"),
        mountain_color="#94b4dc",
        snow="#f4f9fc",
        plain="#a4d0a0",
        hill=distance.farmland,
        hill_color="#7cbc68",
        hill_tree=plants.cypress,
        landmarks=((buildings.windmill, 0.72), (buildings.temple, 0.34)),
    ),
    trees={
        "oak": using(plants.oak, color="#62a848"),
        "cypress": plants.cypress,
        "orange_tree": using(plants.oak, color="#4c9850", fruit="#ff9c30"),
        "olive": using(plants.oak, color="#94b850"),
    },
    shrubs={
        "bush": using(plants.bush, color="#58a048"),
        "rocks": using(stones.rocks, color="#c4bcac"),
        "roses": using(plants.bush, color="#448c50", blossom="#ffb0c4"),
        "fence": buildings.fence,
    },
    landmarks={"temple": buildings.temple, "ruin": buildings.ruin, "farm": buildings.cottage},
    afloat={"river_rocks": using(stones.awash, color="#b0aca8", foam="#e8fcf6")},
    weather=_weather("leaf", "#ffe4ec", 3, [11, 16], [50, 90], [195, 215], 120),
)

FOREST = Battlefield(
    name="forest",
    ground="#a8ac4c",
    ground_shade="#748440",
    road="#dfbe90",
    rock="#9c6c48",
    shore="#94744c",
    grass="#78843c",
    flowers=("#e8842c", "#cc5430"),
    tree_spacing=120,
    ridge_face=cliffs.palisade,
    gorge_face=cliffs.earth,
    road_marks=(ground.ruts, ground.fallen_leaves),
    water=Water("#2c7074", "#58a894", "#cce8cc", "#1c3c4c", ground.lilies, -7),
    view=View(
        sky=("#ffe8b4", "#8cb8d8"),
        haze="#f4dcb0",
        light=using(distance.sun, color="#fff0b8"),
        light_at=(-820, 370),
        cloud_colors=("#fff6e4", "#ecd0c0"),
        mountain_color="#a49cc0",
        plain="#ccb87c",
        hill=distance.woodland,
        hill_color="#b89c58",
        landmarks=((using(buildings.castle, color="#d8ccc4", roof="#5c78b0"), 0.62),),
    ),
    trees={
        "maple": using(plants.oak, color="#e8802c", bark="#7c5038"),
        "birch": using(plants.birch, color="#ecb838"),
        "red_maple": using(plants.oak, color="#d05034", bark="#7c5038"),
        "fir": using(plants.pine, color="#4c8050"),
    },
    shrubs={
        "bush": using(plants.bush, color="#d88c34"),
        "mushrooms": plants.mushrooms,
        "log": plants.log,
        "rocks": using(stones.rocks, color="#a8a4a4", cap="#8cac48"),
    },
    landmarks={"watchtower": buildings.watchtower, "lodge": using(buildings.cottage, roof="#c8a050")},
    afloat={"reeds": plants.reeds, "pond_rocks": using(stones.awash, color="#989898", foam="#cce8cc", cap="#8cac48")},
    weather=_weather("leaf", "#f08c30", 7, [16, 25], [70, 120], [215, 250], 170),
)

DESERT = Battlefield(
    name="desert",
    ground="#ecb86c",
    ground_shade="#d09254",
    road="#f6dfae",
    rock="#d8804c",
    shore="#8cb858",
    grass="#b8944c",
    ridge_face=cliffs.strata,
    gorge_face=cliffs.strata,
    tree_spacing=300,
    road_marks=(ground.cracks, using(ground.paving, patches=3)),
    water=Water("#20a0a8", "#68dcc4", "#f0fff0", "#186474", speed=-18),
    view=View(
        sky=("#ffecc0", "#58bcd8"),
        haze="#fce4b8",
        light=using(distance.sun, radius=62),
        light_at=(-640, 400),
        cloud_colors=("#fffaf0", "#f8e0c8"),
        mountain=distance.mesa,
        mountain_color="#dc9470",
        plain="#f0c888",
        summits=(
            ((200, 260, 130), (820, 300, 150), (1150, 130, 170), (1560, 320, 120)),
            ((520, 240, 160), (980, 200, 130), (1420, 110, 180)),
        ),
        hill=distance.dune,
        hill_color="#eeb868",
        landmarks=((using(buildings.pyramid, color="#f0c484"), 0.72),),
    ),
    trees={
        "palm": plants.palm,
        "cactus": plants.cactus,
        "leaning_palm": using(plants.palm, lean=-46, color="#78b048"),
        "needle": using(stones.spire, color="#d88c58"),
    },
    shrubs={
        "agave": plants.agave,
        "rocks": using(stones.rocks, color="#d8945c"),
        "scrub": using(plants.bush, color="#a8a850"),
    },
    landmarks={"tent": using(buildings.tent, color="#3c8c9c"), "obelisk": buildings.obelisk, "ribs": stones.ribs},
    afloat={"reeds": plants.reeds, "river_rocks": using(stones.awash, color="#d8945c", foam="#f0fff0")},
    weather=_weather("streak", "#fff2d0", 3, [50, 110], [300, 420], [186, 192]),
)

COAST = Battlefield(
    name="coast",
    ground="#a4c060",
    ground_shade="#74a054",
    road="#e8d0ac",
    rock="#f0dcbc",
    shore="#f4e0b0",
    grass="#6c9c4c",
    flowers=("#fffbe2", "#d890e8"),
    has_bank=False,
    tree_spacing=260,
    ridge_face=cliffs.masonry,
    gorge_face=cliffs.masonry,
    road_marks=(ground.pavement,),
    water=Water("#2468b4", "#38bcd0", "#effcf8", "#1c5c94", speed=14),
    view=View(
        sky=("#ffd08c", "#8c84d0"),
        haze="#ffd0a8",
        light=using(distance.sun, color="#ffe8a0", radius=70),
        light_at=(-660, 335),
        cloud_colors=("#ffe0c8", "#e8a0ac"),
        mountain_color="#a888b8",
        plain="#4c9ccc",
        summits=(((300, 320, 110), (880, 240, 90)), ((620, 200, 80), (1660, 220, 100))),
        at_sea=True,
        horizon=300,
        hill_color="#78a868",
        landmarks=((buildings.temple, 0.3), (buildings.lighthouse, 0.46)),
    ),
    trees={
        "palm": plants.palm,
        "cypress": plants.cypress,
        "blossom": using(plants.oak, color="#e880b0"),
        "leaning_palm": using(plants.palm, lean=-46),
    },
    shrubs={
        "oleander": using(plants.bush, color="#4c9458", blossom="#ff9cc8"),
        "stores": buildings.stores,
        "agave": plants.agave,
    },
    landmarks={
        "villa": using(buildings.cottage, wall="#fff6e4", roof="#4c8ccc"),
        "ruin": buildings.ruin,
        "temple": buildings.temple,
    },
    afloat={"galley": buildings.galley, "reef": using(stones.awash, color="#b8a49c", foam="#effcf8")},
)

GLACIER = Battlefield(
    name="glacier",
    ground="#f0f6fd",
    ground_shade="#bcd0ee",
    road="#d2e0f4",
    rock="#94d0f0",
    shore="#b4e0f8",
    ridge_face=cliffs.ice,
    gorge_face=cliffs.ice,
    road_marks=(ground.ruts, ground.footprints),
    tree_spacing=150,
    water=Water("#24548c", "#3c8cc0", "#dcf2ff", "#182c5c", ground.floes, -20),
    view=View(
        sky=("#f0c8d8", "#2c3c8c"),
        haze="#c4ccf0",
        light=distance.northern_lights,
        light_at=(-620, 480),
        cloud_colors=None,
        mountain_color="#7888c4",
        snow="#f0f0ff",
        plain="#d0dcf6",
        hill_color="#d8e2f8",
        hill_tree=using(plants.pine, snowy=True),
        landmarks=((using(buildings.castle, color="#9ca4c4", roof=SNOW, windows=buildings.LAMPLIGHT), 0.58),),
    ),
    trees={
        "pine": using(plants.pine, snowy=True),
        "blue_pine": using(plants.pine, color="#3c7488", snowy=True),
        "bare_tree": using(plants.dead_tree, color="#80687c"),
    },
    shrubs={
        "rocks": using(stones.rocks, color="#949cb8", cap=SNOW),
        "ice": using(stones.crystals, color="#8cdcf8"),
        "fence": using(buildings.fence, color="#94705c"),
    },
    landmarks={
        "cabin": using(buildings.cottage, wall="#b07c50", roof=SNOW, logs=True),
        "runestone": using(buildings.obelisk, color="#9ca4bc", glyphs="#8ff4ff"),
        "watchtower": using(buildings.watchtower, roof=SNOW),
    },
    afloat={"river_rocks": using(stones.awash, color="#949cb8", foam="#dcf2ff", cap=SNOW)},
    weather=_weather("glow", "#ffffff", 46, [12, 26], [70, 130], [240, 262]),
)

CALDERA = Battlefield(
    name="caldera",
    ground="#746068",
    ground_shade="#504050",
    road="#bca49c",
    rock="#585064",
    shore="#382830",
    flowers=("#ff9440",),
    ridge_face=cliffs.basalt,
    gorge_face=cliffs.basalt,
    tree_spacing=250,
    road_marks=(using(ground.paving, patches=4), ground.hot_cracks),
    water=Water("#f0541c", "#ffa42c", "#ffe880", "#ffd040", ground.crust, -13, glows=True),
    view=View(
        sky=("#ffa058", "#48284c"),
        haze="#d87058",
        light=using(distance.sun, color="#ffc890", radius=40),
        light_at=(-960, 360),
        cloud_colors=("#744458", "#a8545c"),
        mountain=distance.volcano,
        mountain_color="#5c3c54",
        plain="#94505c",
        summits=(
            ((180, 300, 150), (700, 320, 170), (1000, 260, 160), (1600, 300, 180)),
            ((440, 280, 140), (1290, 330, 215)),
        ),
        hill=distance.crag,
        hill_color="#604458",
        hill_tree=plants.dead_tree,
        landmarks=((using(buildings.castle, color="#443848", roof="#a83c30", windows="#ffc050"), 0.6),),
    ),
    trees={
        "dead_tree": using(plants.dead_tree, color="#40343f"),
        "needle": using(stones.spire, color="#645870", veins="#ff8c34"),
    },
    shrubs={
        "rocks": using(stones.rocks, color="#746878"),
        "fire_crystals": using(stones.crystals, color="#ff7840"),
        "cinders": using(stones.rocks, color="#585060"),
    },
    landmarks={
        "ribs": stones.ribs,
        "brazier": buildings.brazier,
        "monolith": using(buildings.obelisk, color="#5c5468", glyphs="#ff8c34"),
        "ruin": using(buildings.ruin, color="#a4949c", ivy=None),
    },
    afloat={"lava_rocks": using(stones.awash, color="#585060", foam="#ffe880")},
    weather=_weather("ember", "#ffffff", 16, [12, 26], [50, 110], [70, 115], 90),
)

BATTLEFIELDS = (MEADOW, FOREST, DESERT, COAST, GLACIER, CALDERA)
