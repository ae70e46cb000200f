"""Whether the texts drawn into the pack's pictures can be read: their size and contrast.

The build lists every text it draws (texts/<job>.json in the pack: picture file -> records of
text, ink box in texture pixels, size in points, colour, decoration). A text that is not
decoration is must-read: it must be at least the clear font's size, and its colour must stand
out from the pixels round its letters by the contrast ratio the web's accessibility
guidelines ask of body text.
"""
import glob
import json
import os

from PIL import Image

from pixels import READABLE_SIZE, SCALE, contrast

MIN_CONTRAST = 4.5
# A colour round the letters counts as their background from this share of the edge pixels
# (a dithered ground has two, each about half).
BACKGROUND_SHARE = 0.25


def check_texts(root, report):
    for path in sorted(glob.glob(os.path.join(root, "texts", "*.json"))):
        try:
            with open(path, encoding="utf-8") as f:
                pictures = json.load(f)
        except (OSError, ValueError) as e:
            report.add(os.path.relpath(path, root), "file", f"not a readable text list: {e}")
            continue
        for picture, records in sorted(pictures.items()):
            must_read = [r for r in records if not r.get("decoration")]
            if not must_read:
                continue
            if not os.path.exists(os.path.join(root, picture)):
                report.add(picture, "file", "has a text list but is missing from the pack")
                continue
            with Image.open(os.path.join(root, picture)) as im:
                pixels = im.convert("RGBA")
            for r in must_read:
                check_text(picture, r, pixels, report)


def check_text(picture, record, pixels, report):
    entry = f"text '{record['text']}'"
    if record["size"] < READABLE_SIZE:
        report.add(picture, entry, f"size {record['size']} is below {READABLE_SIZE}, the smallest a player can "
                                   "read; draw it larger, or mark it decoration if nobody needs to read it")
        return
    ratio, behind = text_contrast(pixels, record["box"], tuple(record["color"]))
    if ratio is None:
        report.add(picture, entry, "is hidden: none of its letters' pixels show in the picture")
    elif ratio < MIN_CONTRAST:
        report.add(picture, entry, f"contrast {ratio:.1f}:1 against {behind} behind it is below "
                                   f"{MIN_CONTRAST}:1; change its colour or the ground under it")


def text_contrast(pixels, box, colour):
    """(the lowest contrast against a colour behind the letters, that colour); (None, None)
    when no letter pixel shows; (21, None) when only transparency is behind them, since the
    picture then does not decide what shows there."""
    left, top, right, bottom = (max(0, v) for v in box)
    # The pictures are drawn at SCALE pixels a point: look at one pixel of each point.
    region = pixels.crop((left - SCALE, top - SCALE, right + SCALE, bottom + SCALE)).resize(
        ((right - left) // SCALE + 2, (bottom - top) // SCALE + 2), Image.NEAREST)
    w, h = region.size
    data = list(region.getdata())
    ink = colour[:3]
    letters = [i for i, p in enumerate(data) if p[3] > 0 and p[:3] == ink]
    if not letters:
        return None, None
    edge = {}
    for i in letters:
        x, y = i % w, i // w
        for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if 0 <= nx < w and 0 <= ny < h:
                p = data[ny * w + nx]
                if p[:3] != ink and p[3] >= 128:
                    edge[p[:3]] = edge.get(p[:3], 0) + 1
    total = sum(edge.values())
    grounds = [c for c, n in edge.items() if n >= BACKGROUND_SHARE * total]
    if not grounds:
        return 21.0, None
    worst = min(grounds, key=lambda c: contrast(c, ink))
    return contrast(worst, ink), "#%02x%02x%02x" % worst
