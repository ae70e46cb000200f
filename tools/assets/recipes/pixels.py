"""Pixel-art drawing helpers shared by every picture generator.

Everything is drawn at one pixel per design point and scaled up twice with
nearest-neighbour sampling when saved, because the game runs at a content
scale factor of 2.0 and the art should keep its chunky pixels.
"""
import os
from PIL import Image, ImageDraw, ImageFont

SCALE = 2
# Misaki, the game's own font, draws on an 8-pixel grid: small words and the tiny print of
# decoration. Its voiced marks are one pixel, so everything a player must read in a picture
# is drawn in the clear 16-dot font instead, never smaller than READABLE_SIZE.
FONT_PATH = "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf"
CLEAR_FONT_PATH = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"
READABLE_SIZE = 16

# The one palette of the game: every generator picks colours from here.
PALETTE = {
    "clear": (0, 0, 0, 0),
    "ink": (26, 28, 44, 255),
    "night": (41, 54, 111, 255),
    "plum": (93, 39, 93, 255),
    "red": (177, 62, 83, 255),
    "crimson": (140, 36, 60, 255),  # red writing on paper, where red itself is too faint
    "orange": (239, 125, 87, 255),
    "yellow": (255, 205, 117, 255),
    "lime": (167, 240, 112, 255),
    "green": (56, 183, 100, 255),
    "teal": (37, 113, 121, 255),
    "blue": (59, 93, 201, 255),
    "sky": (65, 166, 246, 255),
    "cyan": (115, 239, 247, 255),
    "white": (244, 244, 244, 255),
    "silver": (148, 176, 194, 255),
    "grey": (86, 108, 134, 255),
    "slate": (51, 60, 87, 255),
    "skin": (242, 199, 160, 255),
    "tan": (214, 160, 110, 255),
    "brown": (139, 90, 43, 255),
    "umber": (90, 58, 30, 255),
    "paper": (238, 226, 190, 255),
    "pink": (246, 160, 190, 255),
    "black": (0, 0, 0, 255),
}


def color(name):
    """A palette colour by name, or an (r, g, b[, a]) tuple passed through."""
    if isinstance(name, (list, tuple)):
        return tuple(name) + ((255,) if len(name) == 3 else ())
    if name not in PALETTE:
        raise KeyError(f"unknown colour '{name}' (palette: {', '.join(sorted(PALETTE))})")
    return PALETTE[name]


def shade(name, amount):
    """The colour moved towards black (amount < 0) or white (amount > 0)."""
    r, g, b, a = color(name)
    target = 255 if amount > 0 else 0
    k = abs(amount)
    return (int(r + (target - r) * k), int(g + (target - g) * k), int(b + (target - b) * k), a)


_fonts = {}


def font(size):
    """The clear font from READABLE_SIZE up, Misaki below it (both on their pixel grids)."""
    size = max(8, int(size) // 8 * 8)  # other sizes blur
    if size not in _fonts:
        _fonts[size] = ImageFont.truetype(CLEAR_FONT_PATH if size >= READABLE_SIZE else FONT_PATH, size)
    return _fonts[size]


def _lift(size):
    """How far the font's ink starts below the point it is drawn at: the clear font leaves room
    above its letters that Misaki does not, so it is drawn that much higher to sit the same."""
    f = font(size)
    return f.getbbox("あ", anchor="la")[1] if f.path == CLEAR_FONT_PATH else 0


def contrast(a, b):
    """The contrast ratio of two colours (1 to 21), as the web's accessibility guidelines
    define it from relative luminance."""
    def luminance(c):
        def channel(v):
            v /= 255
            return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
        r, g, b = (channel(v) for v in color(c)[:3])
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


class Canvas:
    """An RGBA picture in design points with a few pixel-art primitives."""

    def __init__(self, w, h, fill="clear"):
        self.w, self.h = int(w), int(h)
        self.img = Image.new("RGBA", (self.w, self.h), color(fill))
        self.d = ImageDraw.Draw(self.img)
        self.d.fontmode = "1"  # hard-edged glyphs, no anti-aliasing
        # Every text drawn, for the validator's size and contrast checks: text, ink box in
        # points, size, colour and whether it is decoration (nobody needs to read it).
        self.texts = []

    def rect(self, x, y, w, h, fill=None, line=None):
        if w <= 0 or h <= 0:
            return
        self.d.rectangle([x, y, x + w - 1, y + h - 1],
                         fill=color(fill) if fill else None,
                         outline=color(line) if line else None)

    def box(self, x, y, w, h, fill, line="ink", bevel=True):
        """A filled box with a dark outline, a light top edge and a dark bottom edge."""
        self.rect(x, y, w, h, fill=fill, line=line)
        if bevel and w > 4 and h > 4:
            self.d.line([x + 1, y + 1, x + w - 2, y + 1], fill=shade(fill, 0.35))
            self.d.line([x + 1, y + h - 2, x + w - 2, y + h - 2], fill=shade(fill, -0.3))

    def ellipse(self, x, y, w, h, fill=None, line=None):
        self.d.ellipse([x, y, x + w - 1, y + h - 1],
                       fill=color(fill) if fill else None,
                       outline=color(line) if line else None)

    def line(self, points, fill="ink", width=1):
        flat = [c for p in points for c in p]
        self.d.line(flat, fill=color(fill), width=width)

    def polygon(self, points, fill=None, line=None):
        self.d.polygon([tuple(p) for p in points],
                       fill=color(fill) if fill else None,
                       outline=color(line) if line else None)

    def pixel(self, x, y, fill):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.img.putpixel((int(x), int(y)), color(fill))

    def text_size(self, text, size):
        l, t, r, b = self.d.textbbox((0, 0), text, font=font(size))
        return r - l, b - t

    def text_box(self, x, y, text, size=8):
        """(left, top, right, bottom) of the ink text() would draw at (x, y)."""
        return self.d.textbbox((x, y - _lift(size)), text, font=font(size), anchor="la")

    def text_center_box(self, cx, cy, text, size=8):
        return self.d.textbbox((cx, cy), text, font=font(size), anchor="mm")

    def text(self, x, y, text, size=8, fill="ink", anchor="la", decoration=False):
        at = (x, y - _lift(size)) if anchor[1] == "a" else (x, y)
        self._write(at, text, size, fill, anchor, decoration)

    def text_center(self, cx, cy, text, size=8, fill="ink", shadow=None, decoration=False):
        if shadow:
            self.d.text((cx + 1, cy + 1), text, font=font(size), fill=color(shadow), anchor="mm")
        self._write((cx, cy), text, size, fill, "mm", decoration)

    def _write(self, at, text, size, fill, anchor, decoration):
        self.d.text(at, text, font=font(size), fill=color(fill), anchor=anchor)
        if text.strip():
            box = self.d.textbbox(at, text, font=font(size), anchor=anchor)
            self.texts.append({"text": text, "box": list(box), "size": int(size),
                               "color": list(color(fill)), "decoration": bool(decoration)})

    def paste(self, other, x, y):
        """Another picture over this one at (x, y); its texts come with it."""
        src = other.img if isinstance(other, Canvas) else other
        self.img.alpha_composite(src, (int(x), int(y)))
        if isinstance(other, Canvas):
            self.texts += moved(other.texts, int(x), int(y))

    def dither(self, x, y, w, h, fill, step=2):
        """A checker of single pixels: the palette's way to suggest texture or shade."""
        c = color(fill)
        for j in range(y, y + h):
            for i in range(x + (j % step), x + w, step):
                if 0 <= i < self.w and 0 <= j < self.h:
                    self.img.putpixel((i, j), c)

    def flipped(self):
        c = Canvas(self.w, self.h)
        c.img = self.img.transpose(Image.FLIP_LEFT_RIGHT)
        c.d = ImageDraw.Draw(c.img)
        c.d.fontmode = "1"
        c.texts = [{**t, "box": [self.w - t["box"][2], t["box"][1], self.w - t["box"][0], t["box"][3]]}
                   for t in self.texts]
        return c

    def scaled(self):
        return self.img.resize((self.w * SCALE, self.h * SCALE), Image.NEAREST)

    def save(self, path):
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        self.scaled().save(path, optimize=False, compress_level=6)
        saved_texts.setdefault(os.path.basename(path), []).extend(self.texts_at(0, 0))

    def texts_at(self, x, y):
        """The texts' records in the pixels of a saved picture placed at (x, y) of its texture."""
        return [{**t, "box": [x + l * SCALE, y + top * SCALE, x + r * SCALE, y + b * SCALE]}
                for t in self.texts for l, top, r, b in [t["box"]]]


# Saved file name -> the records of the texts drawn into it (texture pixels); the build writes
# them beside the pack for the validator.
saved_texts = {}


def moved(texts, dx, dy):
    """Text records moved by (dx, dy) points, as when their picture is pasted into another."""
    return [{**t, "box": [t["box"][0] + dx, t["box"][1] + dy, t["box"][2] + dx, t["box"][3] + dy]} for t in texts]


def rng(seed):
    """A small deterministic generator so that rebuilt art is byte-identical."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def next_int(n):
        x = state[0]
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        state[0] = x
        return x % n
    return next_int
