"""Packs named frames onto one texture and writes the sheet's property list.

Sheet format (read by the engine's sprite-frame cache): a dictionary with
"frames" (frame name -> {"frame": "{{x,y},{w,h}}" in texture pixels,
"rotated": false}) and "metadata" ({"textureFileName": "<sheet>.png",
"size": "{w,h}"}).
"""
import os
import plistlib
from PIL import Image

from pixels import SCALE, saved_texts

MAX_WIDTH = 2048
GAP = 2  # texture pixels between frames, so that filtering never bleeds


def pack(frames):
    """Shelf packing, tallest first; returns (width, height, {name: (x, y, w, h)})."""
    order = sorted(frames, key=lambda n: (-frames[n].h, n))
    widest = max((frames[n].w * SCALE for n in order), default=1)
    width = max(min(MAX_WIDTH, _shelf_width(frames)), widest)
    x = y = shelf = 0
    placed = {}
    for name in order:
        w, h = frames[name].w * SCALE, frames[name].h * SCALE
        if x + w > width:
            x, y, shelf = 0, y + shelf + GAP, 0
        placed[name] = (x, y, w, h)
        x += w + GAP
        shelf = max(shelf, h)
    return width, max(1, y + shelf), placed


def _shelf_width(frames):
    area = sum((f.w * SCALE + GAP) * (f.h * SCALE + GAP) for f in frames.values())
    side = int(area ** 0.5) + 1
    return 1 << max(6, (side - 1).bit_length())


def write_sheet(out_dir, sheet_name, frames):
    """Writes <sheet_name>.plist and <sheet_name>.png from {frame name: Canvas}."""
    width, height, placed = pack(frames)
    texture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    entries = {}
    for name in sorted(placed):
        x, y, w, h = placed[name]
        texture.alpha_composite(frames[name].scaled(), (x, y))
        saved_texts.setdefault(sheet_name + ".png", []).extend(frames[name].texts_at(x, y))
        entries[name] = {"frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h), "rotated": False}
    png = sheet_name + ".png"
    texture.save(os.path.join(out_dir, png), compress_level=6)
    plist = {"frames": entries, "metadata": {"textureFileName": png, "size": "{%d,%d}" % (width, height)}}
    with open(os.path.join(out_dir, sheet_name + ".plist"), "wb") as f:
        plistlib.dump(plist, f, fmt=plistlib.FMT_XML, sort_keys=False)
