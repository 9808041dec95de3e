"""Contact sheets of finished rigs, drawn from the files in assets/.

    cd art && /usr/bin/python3 -m figures.review skins.png sword archer
    cd art && /usr/bin/python3 -m figures.review strips.png sword --play Run Slash --skin Level2
    cd art && /usr/bin/python3 -m figures.review outlines.png miner sword archer --skin Level0 --silhouette
"""

import argparse
import functools
import json
import re

import numpy
from PIL import Image, ImageColor, ImageDraw

from common.canvas import ASSETS
from common.preview import rasterise

GROUND = "#ecd29a"
OVERSAMPLING = 2


def _matrix(x=0, y=0, angle=0, scale_x=1, scale_y=1, **_):
    cos, sin = numpy.cos(numpy.radians(angle)), numpy.sin(numpy.radians(angle))
    return numpy.array([[cos * scale_x, -sin * scale_y, x], [sin * scale_x, cos * scale_y, y], [0, 0, 1]])


@functools.cache
def _picture(name, scale):
    """The raster, and the mapping from its pixels to its bone."""
    path = ASSETS / f"{name}.svg"
    text, image = path.read_text(), rasterise(path, scale)
    width, height = (float(re.search(f'{side}="([\\d.]+)"', text)[1]) for side in ("width", "height"))
    pivot = re.search(r'data-pivot="(\S+) (\S+)"', text)
    x, y = map(float, pivot.groups()) if pivot else (width / 2, height / 2)
    return image, _matrix(-x, y, 0, width / image.width, -width / image.width)


def _posed(record, tracks, time):
    pose = dict(record)
    for prop, keys in tracks.get(record["name"], {}).items():
        if prop == "piece":
            pose |= {"piece": piece for at, piece in zip(keys[::2], keys[1::2]) if at <= time}
        else:
            pose[prop] = numpy.interp(time, keys[::2], keys[1::2])
    return pose


def render(rig, skin, animation, time, size, zoom):
    """One frame, with the origin low in the middle."""
    size, zoom = tuple(side * OVERSAMPLING for side in size), zoom * rig["scale"] * OVERSAMPLING
    frame = Image.new("RGBA", size, GROUND)
    ImageDraw.Draw(frame).line([(0, size[1] * 0.88), (size[0], size[1] * 0.88)], "#cdb078", OVERSAMPLING)
    places = {None: _matrix(size[0] / 2, size[1] * 0.88, 0, zoom, -zoom)}
    for bone in rig["bones"]:
        places[bone["name"]] = places[bone.get("parent")] @ _matrix(**_posed(bone, animation.get("bones", {}), time))
    pictures = rig["pieces"] | rig["skins"].get(skin, {})
    for slot in rig["slots"]:
        slot = _posed(slot, animation.get("slots", {}), time)
        name, alpha, place = pictures.get(slot.get("piece", slot["name"])), slot.get("alpha", 1), places[slot["bone"]]
        if name and alpha > 0 and abs(numpy.linalg.det(place)) > 1e-6:
            image, to_bone = _picture(name, zoom)
            layer = image.transform(size, Image.AFFINE, numpy.linalg.inv(place @ to_bone)[:2].flatten(), Image.BILINEAR)
            if alpha < 1:
                layer.putalpha(layer.getchannel("A").point(lambda value: value * alpha))
            frame.alpha_composite(layer)
    return frame.reduce(OVERSAMPLING)


def silhouette(frame):
    """The figure as one flat shape, shadow and ground left out: each must be known by this alone."""
    pixels = numpy.asarray(frame.convert("RGB")).astype(int)
    figure = numpy.abs(pixels - numpy.array(ImageColor.getrgb(GROUND))).sum(axis=2) > 30
    figure[round(frame.height * 0.86):] = False
    return Image.fromarray(numpy.where(figure[..., None], (60, 40, 30), ImageColor.getrgb(GROUND)).astype("uint8"))


def _rows(options):
    """Rows of (caption, rig, skin, animation, time)."""
    for name in options.rigs:
        rig = json.loads((ASSETS / "Rigs" / f"{name}.json").read_text())
        skins = [skin for skin in rig["skins"] if re.match(options.skin, skin)] or [""]
        if options.play is None:
            yield [(skin, rig, skin, {}, 0) for skin in skins]
            continue
        for title in options.play or rig["animations"]:
            if animation := rig["animations"].get(title):
                times = list(numpy.linspace(0, animation["duration"], options.frames + 1)[1:])
                hits = animation.get("events", [])[::2]
                for hit in hits:
                    times[min(range(len(times)), key=lambda index: abs(times[index] - hit))] = hit
                yield [(f"{title} {time:.2f}" + " HIT" * (time in hits), rig, skins[0], animation, time)
                       for time in times]


def main():
    parser = argparse.ArgumentParser(description="Shows the skins of rigs, or strips of their animations.")
    parser.add_argument("output")
    parser.add_argument("rigs", nargs="+")
    parser.add_argument("--play", nargs="*", help="animations; all of them if none is named")
    parser.add_argument("--skin", default="", help="a pattern for the skins' names")
    parser.add_argument("--frames", type=int, default=10)
    parser.add_argument("--cell", type=int, nargs=2, default=(200, 170))
    parser.add_argument("--zoom", type=float, default=0.6)
    parser.add_argument("--silhouette", action="store_true", help="draw each figure as one flat shape")
    options = parser.parse_args()

    rows, (width, height) = list(_rows(options)), options.cell
    sheet = Image.new("RGB", (width * max(map(len, rows)), height * len(rows)), GROUND)
    for y, row in enumerate(rows):
        for x, (caption, *frame) in enumerate(row):
            picture = render(*frame, options.cell, options.zoom)
            sheet.paste(silhouette(picture) if options.silhouette else picture, (x * width, y * height))
            ImageDraw.Draw(sheet).text((x * width + 3, y * height + 2), caption, fill="black")
    sheet.save(options.output)


if __name__ == "__main__":
    main()
