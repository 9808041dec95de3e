"""Rig files (docs/rigs.md) from bones, drawn pieces and animations.

Everything here is in drawing coordinates: y down and angles clockwise. Only the file has them the other way round.
"""

import functools
import json
import re
from contextlib import ExitStack
from dataclasses import dataclass, field
from typing import Callable

from common.canvas import ASSETS, Canvas

PICTURES = "Textures/Figures"
OUTLINE = 1.7
SAMPLES_PER_SECOND = 60

# For each property: its value unless given, its sign in the file, and how far the baked keys may stray.
_PROPERTIES = {"x": (0, 1, 0.25), "y": (0, -1, 0.25), "angle": (0, -1, 0.9), "scale_x": (1, 1, 0.008),
               "scale_y": (1, 1, 0.008), "alpha": (1, 1, 0.04)}


def piece(draw):
    """Turns `draw(canvas, ...)` into a function that returns the outlined drawing. Its origin goes on the bone."""
    @functools.cache
    @functools.wraps(draw)
    def drawn(*args, **options):
        canvas = Canvas()
        with canvas.outlined(OUTLINE, inner=0.8):
            draw(canvas, *args, **options)
        return canvas
    return drawn


def unlined(draw):
    """As `piece`, for light, dust and whatever else has no outline round it."""
    @functools.cache
    @functools.wraps(draw)
    def drawn(*args, **options):
        canvas = Canvas()
        draw(canvas, *args, **options)
        return canvas
    return drawn


@dataclass
class Animation:
    """`frame(seconds)` answers {bone or slot name: {property: value}} for whatever is not at rest."""
    duration: float
    frame: Callable
    hits: tuple = ()
    fade: float = 0.1
    stride: float = 0


@dataclass
class Rig:
    name: str
    scale: float = 1
    tilt: float = 1
    bones: dict = field(default_factory=dict)
    slots: dict = field(default_factory=dict)
    pieces: dict = field(default_factory=dict)
    skins: dict = field(default_factory=dict)
    animations: dict = field(default_factory=dict)

    def bone(self, name, parent=None, **rest):
        self.bones[name] = {"parent": parent, **rest}

    def slot(self, name, bone=None, **rest):
        self.slots[name] = {"bone": bone or name, "piece": name, **rest}

    def part(self, name, parent=None, alpha=1, additive=False, **rest):
        """A bone with a slot of the same name, in front of the earlier ones."""
        self.bone(name, parent, **rest)
        self.slot(name, alpha=alpha, additive=additive)

    def still(self, skin, without=()):
        """The figure at rest, as one drawing."""
        canvas, pieces = Canvas(), self.pieces | self.skins[skin]
        for name, slot in self.slots.items():
            drawing = pieces.get(slot["piece"])
            if isinstance(drawing, Canvas) and slot.get("alpha", 1) > 0.5 and name not in without:
                with ExitStack() as frames:
                    for bone in self._lineage(slot["bone"]):
                        place = (bone.get(prop, _PROPERTIES[prop][0]) for prop in ("x", "y", "angle", "scale_y"))
                        frames.enter_context(canvas.at(*place))
                    canvas.draw(drawing)
        return canvas

    def _lineage(self, name):
        return [*self._lineage(self.bones[name]["parent"]), self.bones[name]] if name else []

    def save(self):
        pictures = _Pictures(f"{PICTURES}/{self.name}")
        document = {
            "scale": self.scale,
            **({"tilt": self.tilt} if self.tilt != 1 else {}),
            "bones": [_bone_record(name, bone) for name, bone in self.bones.items()],
            "slots": [_slot_record(name, slot) for name, slot in self.slots.items()],
            "pieces": pictures.save(self.pieces),
            "skins": {skin: pictures.save(pieces, f"_{skin}") for skin, pieces in self.skins.items()},
            "animations": {name: self._bake(animation) for name, animation in self.animations.items()},
        }
        path = ASSETS / "Rigs" / f"{self.name}.json"
        path.parent.mkdir(exist_ok=True)
        path.write_text(_layout(document))

    def _bake(self, animation):
        count = round(animation.duration * SAMPLES_PER_SECOND)
        times = [round(animation.duration * index / count, 3) for index in range(count + 1)]
        frames = [animation.frame(time) for time in times]
        record = {"duration": animation.duration, "fade": animation.fade, "bones": {}, "slots": {}}
        if animation.stride:
            record["stride"] = round(animation.stride, 1)
        if animation.hits:
            record["events"] = [item for time in animation.hits for item in (round(time, 3), "hit")]

        tracks = dict.fromkeys((name, prop) for frame in frames for name, props in frame.items() for prop in props)
        for name, prop in tracks:
            group, owners = ("slots", self.slots) if prop in ("alpha", "piece") else ("bones", self.bones)
            if name not in owners:
                continue
            rest = owners[name][prop] if prop in owners[name] else _PROPERTIES[prop][0]
            values = [frame.get(name, {}).get(prop, rest) for frame in frames]
            keys = _swap_keys(times, values, rest) if prop == "piece" else _curve_keys(times, values, rest, prop)
            if keys:
                record[group].setdefault(name, {})[prop] = keys
        return record


class _Pictures:
    """A rig's folder of pictures. A drawing that several skins use is stored once."""

    def __init__(self, folder):
        self.folder, self.paths = folder, {}
        for stale in (ASSETS / folder).glob("*.svg"):
            stale.unlink()

    def save(self, pieces, suffix=""):
        return {name: self._path(name + suffix, drawing) for name, drawing in pieces.items() if drawing}

    def _path(self, name, drawing):
        if isinstance(drawing, str):
            return drawing
        content = tuple((fill.geometry.wkb, fill.paint, fill.opacity) for fill in drawing.fills)
        if content and content not in self.paths:
            self.paths[content] = f"{self.folder}/{name}"
            drawing.save(self.paths[content], pivot=(0, 0))
        return self.paths.get(content, "")


def _number(value, prop):
    value = round(value * _PROPERTIES[prop][1], 1 if prop in ("x", "y", "angle") else 3)
    return int(value) if value == int(value) else value


def _bone_record(name, bone):
    record = {"name": name, **({"parent": bone["parent"]} if bone["parent"] else {})}
    return record | {prop: _number(value, prop) for prop, value in bone.items()
                     if prop in _PROPERTIES and abs(value - _PROPERTIES[prop][0]) > 1e-3}


def _slot_record(name, slot):
    usual = {"piece": name, "alpha": 1, "additive": False}
    return {"name": name} | {key: value for key, value in slot.items() if key not in usual or value != usual[key]}


def _swap_keys(times, pieces, rest):
    changes = [(time, now) for time, now, before in zip(times, pieces, [rest, *pieces]) if now != before]
    return [item for change in changes for item in change]


def _curve_keys(times, values, rest, prop):
    tolerance = _PROPERTIES[prop][2]
    if prop == "angle":
        values = _unwound(values)
    if max(values) - min(values) < tolerance:
        return [0, _number(values[0], prop)] if abs(values[0] - rest) > tolerance else []

    def needed(first, last):
        """The samples between two keys that a straight line would miss."""
        slope = (values[last] - values[first]) / (last - first)
        error, worst = max((abs(values[first] + slope * (i - first) - values[i]), i) for i in range(first, last))
        return [*needed(first, worst), worst, *needed(worst, last)] if error > tolerance else []

    end = len(values) - 1
    return [item for index in (0, *needed(0, end), end) for item in (times[index], _number(values[index], prop))]


def _unwound(angles):
    """Without the jumps of a whole turn that would spin a bone between two keys."""
    result = [angles[0]]
    for angle in angles[1:]:
        result.append(result[-1] + (angle - result[-1] + 180) % 360 - 180)
    return result


def _layout(document):
    """JSON with a line for each bone, slot, piece and track."""
    text = json.dumps(document, indent=1)
    text = re.sub(r"\[\n[^\[\]{}]*\]", lambda keys: re.sub(r"\s+", "", keys[0]), text)
    return re.sub(r'\{\n\s+("name"[^{}]*?)\s+\}', lambda record: "{" + re.sub(r"\s+", " ", record[1]) + "}",
                  text) + "\n"
