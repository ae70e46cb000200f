"""The grand door at the top of the tower: two cells tall, rising from its cell on the back wall
into the wall above it; an arch of dark stone in gold, two studded leaves under a crest, a glow
round it; open, its leaves swing aside on a doorway full of light."""
import math

from pixels import Canvas
from tile_art import ramp

WIDTH, HEIGHT = 32, 64
GLOW = (255, 214, 140)


def _arch(c, x, y, w, h, fill):
    """A round-headed opening: a half circle over a rectangle."""
    c.ellipse(x, y, w, w, fill=fill)
    c.rect(x, y + w // 2, w, h - w // 2, fill=fill)


def _halo(c):
    halo = Canvas(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            d = math.hypot((x - 15.5) / 16, (y - 30) / 34)
            if 0.78 < d < 0.9 or (0.9 <= d < 1.0 and (x + y) % 2 == 0):
                halo.pixel(x, y, GLOW + (90,))
    c.paste(halo, 0, 0)


def draw(frame, p):
    c = Canvas(WIDTH, HEIGHT)
    stone, gold = ramp("dark_block"), ramp("gold")
    wood = ramp(p.get("ramp", "crimson_cloth"))
    _halo(c)
    # The arch: a gold moulding round dark stone voussoirs, a keystone at its crown.
    _arch(c, 2, 6, 28, 56, gold[1])
    _arch(c, 3, 7, 26, 55, gold[2])
    c.ellipse(3, 7, 26, 26, line=gold[3])
    _arch(c, 5, 9, 22, 53, stone[1])
    c.rect(14, 6, 4, 5, fill=gold[2])
    c.rect(14, 6, 4, 1, fill=gold[3])
    # The threshold: two steps lit from above.
    c.rect(1, 60, 30, 2, fill=stone[3])
    c.rect(1, 62, 30, 2, fill=stone[1])
    if p.get("state") == "open":
        _arch(c, 7, 11, 18, 49, (255, 244, 214))
        _arch(c, 9, 15, 14, 45, (255, 255, 240))
        c.dither(7, 44, 18, 16, GLOW, 2)
        for x in (5, 23):
            c.rect(x, 24, 4, 36, fill=wood[1])
            c.rect(x, 24, 1, 36, fill=wood[2])
        return c
    # The leaves: studded planks with gold bands, rings and a crest over the seam.
    _arch(c, 7, 11, 18, 49, wood[1])
    for x in range(8, 25, 4):
        c.rect(x, 20, 1, 40, fill=wood[0])
    c.rect(8, 20, 1, 40, fill=wood[3])
    c.rect(15, 12, 2, 48, fill=wood[0])
    for y in (28, 44):
        c.rect(7, y, 18, 2, fill=gold[1])
        c.rect(7, y, 18, 1, fill=gold[2])
        for x in (9, 13, 19, 23):
            c.pixel(x, y, gold[3])
    for x in (11, 20):
        c.ellipse(x, 36, 4, 5, line=gold[2])
        c.pixel(x + 1, 36, gold[3])
    # The crest in the arch's head: a gold sun.
    c.ellipse(12, 13, 8, 8, fill=gold[2])
    c.ellipse(13, 14, 4, 3, fill=gold[3])
    for k in range(8):
        a = k * math.pi / 4
        c.pixel(16 + round(6 * math.cos(a)), 17 + round(6 * math.sin(a)), gold[2])
    return c
