"""Shows pictures as the game will: through SDL2_image.

    cd art && /usr/bin/python3 -m common.preview sheet.png ../assets/Textures/Icons/*.svg --scale 2
"""

import argparse
import ctypes
import ctypes.util
import functools
import re
from pathlib import Path

from PIL import Image, ImageDraw


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


@functools.cache
def _library():
    library = ctypes.CDLL(ctypes.util.find_library("SDL2_image-2.0"))
    library.SDL_RWFromConstMem.restype = ctypes.c_void_p
    library.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(_Surface)
    return library


def rasterise(path, scale=1.0):
    """An SVG file as an RGBA Pillow image."""
    library, data = _library(), Path(path).read_bytes()
    width = float(re.search(rb'width="([\d.]+)"', data)[1])
    stream = ctypes.c_void_p(library.SDL_RWFromConstMem(data, len(data)))
    pointer = library.IMG_LoadSizedSVG_RW(stream, max(1, round(width * scale)), 0)
    surface = pointer.contents
    pixels = ctypes.string_at(surface.pixels, surface.pitch * surface.height)
    image = Image.frombytes("RGBA", (surface.width, surface.height), pixels, "raw", "RGBA", surface.pitch)
    library.SDL_FreeSurface(pointer)
    library.SDL_RWclose(stream)
    return image


def contact_sheet(paths, scale=1.0, width=1800, background="#7d9a8c"):
    """The pictures in rows, each above its name."""
    gap, caption = 10, 14
    x, y, row_height, cells = gap, gap, 0, []
    for path in paths:
        image, name = rasterise(path, scale), Path(path).stem
        cell_width = max(image.width, 6 * len(name))
        if x > gap and x + cell_width > width:
            x, y, row_height = gap, y + row_height + gap, 0
        cells.append((image, name, x, y))
        x, row_height = x + cell_width + gap, max(row_height, image.height + caption)
    sheet = Image.new("RGBA", (width, y + row_height + gap), background)
    for image, name, x, y in cells:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), name, fill="black")
    return sheet.convert("RGB")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Writes a contact sheet of SVG pictures.")
    parser.add_argument("output")
    parser.add_argument("pictures", nargs="+")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--background", default="#7d9a8c")
    options = parser.parse_args()
    contact_sheet(options.pictures, options.scale, options.width, options.background).save(options.output)
