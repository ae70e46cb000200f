"""Small parts the thing recipes share: shadows, planks, legs, knobs, glass, flames, water.

Every part keeps the sprites' one style: an ink outline, flat fill, light
from the top left (light top edge, dark right and bottom edges).
"""
from pixels import contrast, shade

# The groove of a carved letter: dark enough to read on any of the stones.
CARVED = shade("umber", -0.45)


def label_ink(ground):
    """White or ink, whichever reads better on the ground colour (for writing on caps and plates)."""
    return "white" if contrast("white", ground) >= contrast("ink", ground) else "ink"


def choice(p, key, options, default):
    """The parameter `key`, which must be one of `options` (a KeyError names the choices)."""
    value = p.get(key, default)
    if value not in options:
        raise KeyError(f"{key} = '{value}' is not one of: {', '.join(options)}")
    return value


def shadow(c, x=5, w=22, y=27):
    """The soft ground shadow under a thing standing on the floor: a faint rim falling down
    and to the right, away from the light, and a darker core where the thing touches."""
    c.ellipse(x + 1, y, w + 2, 5, fill=(16, 12, 36, 60))
    c.ellipse(x + 2, y + 1, w - 3, 3, fill=(16, 12, 36, 110))


def lit_box(c, x, y, w, h, fill):
    """A bevelled box with its right edge darkened too, so light falls from the top left."""
    c.box(x, y, w, h, fill)
    if w > 4 and h > 4:
        c.rect(x + w - 2, y + 1, 1, h - 2, fill=shade(fill, -0.3))


def planks(c, x, y, w, h, wood, across=False, step=5):
    """A wooden face: a lit box with the seams of its boards."""
    lit_box(c, x, y, w, h, wood)
    seam = shade(wood, -0.35)
    if across:
        for yy in range(y + step, y + h - 2, step):
            c.rect(x + 1, yy, w - 2, 1, fill=seam)
    else:
        for xx in range(x + step, x + w - 2, step):
            c.rect(xx, y + 1, 1, h - 2, fill=seam)


def legs(c, x, y, w, h, wood, inset=1):
    c.rect(x + inset, y, 3, h, fill=shade(wood, -0.2), line="ink")
    c.rect(x + w - 3 - inset, y, 3, h, fill=shade(wood, -0.2), line="ink")


def knob(c, x, y, metal="yellow"):
    c.rect(x, y, 2, 2, fill=metal)
    c.pixel(x + 1, y + 1, shade(metal, -0.4))


def glass(c, x, y, w, h, fill="sky"):
    """A pane: its colour, a light glint along the top-left diagonal."""
    c.rect(x, y, w, h, fill=fill, line="ink")
    for k in range(2, min(w, h) - 2, 1):
        if k < min(w, h) // 2:
            c.pixel(x + k + 1, y + min(w, h) // 2 - k, shade(fill, 0.6))


def flame(c, cx, base, height, width=8):
    """A flame standing on (cx, base): red outside, orange, a yellow heart."""
    c.polygon([(cx - width // 2, base), (cx - width // 2 - 1, base - height // 2), (cx - 1, base - height),
               (cx + 1, base - height * 2 // 3), (cx + width // 2 + 1, base - height // 2),
               (cx + width // 2, base)], fill="orange", line="red")
    inner = max(2, width // 2)
    c.polygon([(cx - inner // 2, base), (cx, base - height // 2), (cx + inner // 2, base)], fill="yellow")


def water(c, x, y, w, h, glint=0, fill="sky"):
    """A water surface with two glints whose places move with `glint` (0 or 1)."""
    c.rect(x, y, w, h, fill=fill)
    for gx, gy in ((3 + glint * 4, 1), (w - 8 - glint * 3, h // 2 + 1)):
        if gy < h and gx + 4 < w:
            c.rect(x + gx, y + gy, 4, 1, fill="white")


def engraved_lines(c, x, y, w, rows, fill, gap=3):
    """Lines of carved or written text, shown as strokes (at 32 points letters would not read)."""
    for k in range(rows):
        length = w - (k % 2) * 4 - (3 if k == rows - 1 else 0)
        c.rect(x, y + k * gap, length, 1, fill=fill)
