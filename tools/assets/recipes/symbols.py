"""The marks the puzzles use, drawn as small pictures at any size.

    draw(canvas, name, x, y, size, fill=None)   draws mark `name` into the square
                                                 (x, y, size, size) of a Canvas
    picture(name, size, fill=None) -> Canvas     the mark alone on a clear square
    name_of(mark) -> name or None                 the mark a text character stands for
                                                 ("★" or "星" -> "star", "日" -> "sun")
    NAMES                                         every mark name

Marks: star, circle, square, triangle, ring, cross, note, heart, sun, moon,
flower, bird, cloud, apple, crest, bell, light; the signs of the menus' buttons: bulb
(hint), house (home), book (how to play), bubble, thumb and megaphone (sharing),
apps (recommended apps). Each has a palette colour of its own (`fill` overrides
it), one dark outline and a highlight on its top-left, like the sprites. Below 8
points the details are dropped but the silhouette stays. The times of day
(sunrise, noon, sunset, night) are small framed skies in their own colours, so
they ignore `fill`.
"""
import math

from PIL import Image, ImageDraw

from pixels import Canvas, color, shade

OUTLINE = "ink"

# Text characters the catalogues use for marks, and the mark each one stands for.
_CHARACTERS = {
    "★": "star", "☆": "star", "星": "star", "●": "circle", "○": "ring", "■": "square",
    "▲": "triangle", "×": "cross", "♪": "note", "♥": "heart", "日": "sun", "月": "moon",
    "花": "flower", "鳥": "bird", "雲": "cloud", "紋": "crest", "鐘": "bell", "光": "light",
    "朝": "sunrise", "昼": "noon", "夕": "sunset", "夜": "night",
}


def name_of(mark):
    """The mark name a text character (or a mark name) stands for, or None."""
    if mark in _DRAW:
        return mark
    return _CHARACTERS.get(mark)


def picture(name, size, fill=None):
    c = Canvas(size, size)
    draw(c, name, 0, 0, size, fill)
    return c


def draw(c, name, x, y, size, fill=None):
    recipe = _DRAW.get(name_of(name) or "")
    if recipe is None:
        raise KeyError(f"unknown mark '{name}' (marks: {', '.join(NAMES)})")
    colour, fn = recipe
    fn(_Frame(c, x, y, size), fill or colour)


class _Frame:
    """Unit coordinates (0..1 across the mark's square) mapped onto the canvas."""

    def __init__(self, c, x, y, size):
        self.c, self.x, self.y, self.s = c, x, y, size

    def p(self, u, v):
        # Clamped, so that outlines of shapes touching the edge stay inside the square.
        u, v = min(1.0, max(0.0, u)), min(1.0, max(0.0, v))
        return (self.x + round(u * (self.s - 1)), self.y + round(v * (self.s - 1)))

    def poly(self, pts, fill, line=OUTLINE):
        if line is None:
            self.c.polygon([self.p(u, v) for u, v in pts], fill=fill)
            return
        # An outline drawn along thin points would cover their fill (and spike past their tips),
        # so the fill goes inside the square less a pixel each side and the outline round it.
        inner = _Frame(self.c, self.x + 1, self.y + 1, self.s - 2)
        corners = [inner.p(u, v) for u, v in pts]
        mask = Image.new("1", (self.s, self.s), 0)
        ImageDraw.Draw(mask).polygon([(px - self.x, py - self.y) for px, py in corners], fill=1)
        inside = mask.load()
        for j in range(self.s):
            for i in range(self.s):
                if not inside[i, j] and any(0 <= i + di < self.s and 0 <= j + dj < self.s and inside[i + di, j + dj]
                                            for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    self.c.pixel(self.x + i, self.y + j, line)
        self.c.polygon(corners, fill=fill)

    def oval(self, u, v, w, h, fill, line=OUTLINE):
        x0, y0 = self.p(u, v)
        x1, y1 = self.p(u + w, v + h)
        self.c.ellipse(x0, y0, max(1, x1 - x0 + 1), max(1, y1 - y0 + 1), fill=fill, line=line)

    def box(self, u, v, w, h, fill, line=OUTLINE):
        x0, y0 = self.p(u, v)
        x1, y1 = self.p(u + w, v + h)
        self.c.rect(x0, y0, max(1, x1 - x0 + 1), max(1, y1 - y0 + 1), fill=fill, line=line)

    def band(self, u, v, w, h, thickness, fill):
        """An outlined ring: the oval's edge drawn `thickness` wide, its middle left as it was."""
        x0, y0 = self.p(u, v)
        x1, y1 = self.p(u + w, v + h)
        t = max(1, round(thickness * self.s))
        self.c.d.ellipse([x0, y0, x1, y1], outline=color(OUTLINE), width=t + 2)
        if x1 - x0 > 2:
            self.c.d.ellipse([x0 + 1, y0 + 1, x1 - 1, y1 - 1], outline=color(fill), width=t)

    def stroke(self, pts, fill=OUTLINE, width=0.1):
        self.c.line([self.p(u, v) for u, v in pts], fill, max(1, round(width * self.s)))

    def blob(self, ovals, fill):
        """Overlapping ovals as one shape: every outline first, then every fill over them."""
        px = 1 / max(1, self.s - 1)
        for u, v, w, h in ovals:
            self.oval(u - px, v - px, w + 2 * px, h + 2 * px, OUTLINE, line=None)
        for u, v, w, h in ovals:
            self.oval(u, v, w, h, fill, line=None)

    @property
    def detailed(self):
        return self.s >= 8


def _star_points(cx, cy, outer, inner, n=5, turn=-math.pi / 2):
    pts = []
    for k in range(2 * n):
        r = outer if k % 2 == 0 else inner
        a = turn + k * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def _star(f, fill):
    f.poly(_star_points(0.5, 0.54, 0.5, 0.21), fill)
    if f.detailed:
        f.poly([(0.5, 0.14), (0.42, 0.38), (0.5, 0.38)], shade(fill, 0.5), line=None)


def _circle(f, fill):
    f.oval(0.06, 0.06, 0.88, 0.88, fill)
    if f.detailed:
        f.oval(0.22, 0.2, 0.2, 0.16, shade(fill, 0.5), line=None)


def _square(f, fill):
    f.box(0.1, 0.1, 0.8, 0.8, fill)
    if f.detailed:
        f.box(0.2, 0.2, 0.25, 0.08, shade(fill, 0.5), line=None)


def _triangle(f, fill):
    f.poly([(0.5, 0.06), (0.96, 0.9), (0.04, 0.9)], fill)
    if f.detailed:
        f.poly([(0.5, 0.24), (0.34, 0.56), (0.42, 0.56)], shade(fill, 0.5), line=None)


def _ring(f, fill):
    f.band(0.06, 0.06, 0.88, 0.88, 0.2, fill)


def _cross(f, fill):
    for a, b in (((0.14, 0.14), (0.86, 0.86)), ((0.86, 0.14), (0.14, 0.86))):
        f.stroke([a, b], OUTLINE, 0.3)
    for a, b in (((0.16, 0.16), (0.84, 0.84)), ((0.84, 0.16), (0.16, 0.84))):
        f.stroke([a, b], fill, 0.16)


def _note(f, fill):
    f.box(0.56, 0.08, 0.1, 0.68, fill)
    f.poly([(0.62, 0.08), (0.92, 0.26), (0.92, 0.42), (0.62, 0.26)], fill)
    f.oval(0.18, 0.6, 0.46, 0.34, fill)


def _heart(f, fill):
    f.blob([(0.06, 0.1, 0.48, 0.48), (0.46, 0.1, 0.48, 0.48)], fill)
    f.poly([(0.1, 0.46), (0.5, 0.94), (0.9, 0.46), (0.5, 0.3)], fill, line=None)
    f.stroke([(0.08, 0.44), (0.5, 0.94), (0.92, 0.44)], OUTLINE, 0.04)
    if f.detailed:
        f.oval(0.18, 0.2, 0.14, 0.12, shade(fill, 0.5), line=None)


def _sun(f, fill):
    for k in range(8):
        a = k * math.pi / 4
        tip = (0.5 + 0.48 * math.cos(a), 0.5 + 0.48 * math.sin(a))
        l = (0.5 + 0.3 * math.cos(a - 0.35), 0.5 + 0.3 * math.sin(a - 0.35))
        r = (0.5 + 0.3 * math.cos(a + 0.35), 0.5 + 0.3 * math.sin(a + 0.35))
        f.poly([tip, l, r], "yellow" if fill != "yellow" else "orange")
    f.oval(0.22, 0.22, 0.56, 0.56, fill)
    if f.detailed:
        f.oval(0.32, 0.3, 0.16, 0.12, shade(fill, 0.5), line=None)


def _arc(cx, cy, r, a0, a1, steps=14):
    return [(cx + r * math.cos(a0 + (a1 - a0) * k / steps), cy + r * math.sin(a0 + (a1 - a0) * k / steps))
            for k in range(steps + 1)]


def _moon(f, fill):
    # A crescent opening to the right: the outer circle's left arc, then the
    # cutting circle's left arc back, between the two circles' crossing points.
    (ox, oy, orad), (ix, iy, irad) = (0.46, 0.5, 0.44), (0.68, 0.4, 0.36)
    d = math.hypot(ix - ox, iy - oy)
    a = (orad * orad - irad * irad + d * d) / (2 * d)
    h = math.sqrt(orad * orad - a * a)
    base = math.atan2(iy - oy, ix - ox)
    spread = math.atan2(h, a)
    outer = _arc(ox, oy, orad, base + spread, base - spread + 2 * math.pi)
    p_top, p_bottom = outer[-1], outer[0]
    i_start = math.atan2(p_top[1] - iy, p_top[0] - ix)
    i_end = math.atan2(p_bottom[1] - iy, p_bottom[0] - ix)
    if i_end > i_start:
        i_end -= 2 * math.pi
    f.poly(outer + _arc(ix, iy, irad, i_start, i_end), fill)


def _flower(f, fill):
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        cx, cy = 0.5 + 0.27 * math.cos(a), 0.5 + 0.27 * math.sin(a)
        f.oval(cx - 0.2, cy - 0.2, 0.4, 0.4, fill)
    f.oval(0.33, 0.33, 0.34, 0.34, "yellow" if fill != "yellow" else "orange")


def _bird(f, fill):
    # Side view facing right: tail, body, head, beak, a wing on top, one eye.
    f.poly([(0.02, 0.34), (0.3, 0.5), (0.3, 0.64), (0.04, 0.66)], shade(fill, -0.25))
    f.blob([(0.18, 0.38, 0.56, 0.42), (0.56, 0.2, 0.34, 0.34)], fill)
    f.poly([(0.88, 0.32), (1.0, 0.4), (0.86, 0.44)], "orange")
    f.poly([(0.3, 0.48), (0.48, 0.3), (0.62, 0.52), (0.44, 0.62)], shade(fill, -0.25))
    if f.detailed:
        f.box(0.72, 0.3, 0.06, 0.06, OUTLINE, line=None)
        f.stroke([(0.44, 0.8), (0.44, 0.94)], OUTLINE, 0.06)
        f.stroke([(0.56, 0.8), (0.56, 0.94)], OUTLINE, 0.06)


def _cloud(f, fill):
    f.blob([(0.04, 0.42, 0.38, 0.34), (0.24, 0.22, 0.44, 0.44), (0.54, 0.36, 0.42, 0.4),
            (0.16, 0.5, 0.66, 0.26)], fill)
    if f.detailed:
        f.oval(0.34, 0.3, 0.14, 0.1, "white" if fill != "white" else shade("silver", 0.6), line=None)


def _apple(f, fill):
    f.blob([(0.08, 0.22, 0.46, 0.7), (0.46, 0.22, 0.46, 0.7)], fill)
    f.stroke([(0.5, 0.28), (0.54, 0.06)], "umber", 0.08)
    f.poly([(0.56, 0.16), (0.8, 0.04), (0.9, 0.12), (0.66, 0.24)], "green")
    if f.detailed:
        f.oval(0.2, 0.34, 0.14, 0.18, shade(fill, 0.5), line=None)


def _crest(f, fill):
    # A shield bearing a small star: the family crest the pedestals and halves show.
    f.poly([(0.12, 0.06), (0.88, 0.06), (0.88, 0.5), (0.5, 0.96), (0.12, 0.5)], fill)
    if f.detailed:
        f.poly([(0.18, 0.12), (0.5, 0.12), (0.5, 0.18), (0.18, 0.18)], shade(fill, 0.45), line=None)
        f.poly(_star_points(0.5, 0.46, 0.24, 0.1), "yellow")


def _bell(f, fill):
    f.poly([(0.32, 0.22), (0.68, 0.22), (0.76, 0.66), (0.92, 0.8), (0.08, 0.8), (0.24, 0.66)], fill)
    f.oval(0.42, 0.06, 0.16, 0.18, fill)
    f.oval(0.4, 0.78, 0.2, 0.18, shade(fill, -0.35))
    if f.detailed:
        f.box(0.34, 0.3, 0.06, 0.3, shade(fill, 0.5), line=None)


def _light(f, fill):
    # A four-pointed glint with short rays between its points: light itself, not the sun.
    f.poly(_star_points(0.5, 0.5, 0.5, 0.12, n=4), fill)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        f.stroke([(0.5 + 0.22 * math.cos(a), 0.5 + 0.22 * math.sin(a)),
                  (0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a))], fill, 0.07)


def _time_of_day(sky, body, body_fill, u, v, size, ground=None, companion=None):
    """A framed bit of sky with the sun or moon where it stands at that time of day; the ground
    is drawn after the body, so a low sun is half hidden by it."""

    def draw_sky(f, _fill):
        f.box(0.04, 0.04, 0.92, 0.92, sky)
        for name, bu, bv, bsize, bfill in [(body, u, v, size, body_fill)] + ([companion] if companion else []):
            side = round(bsize * f.s)
            if side >= 3:
                # Kept inside the square even where rounding would push it past the edge.
                x, y = f.p(min(bu, 1 - side / f.s), min(bv, 1 - side / f.s))
                _DRAW[name][1](_Frame(f.c, x, y, side), bfill)
        if ground:
            f.box(0.04, 0.68, 0.92, 0.28, ground)

    return draw_sky


# --- signs of the menus' buttons ------------------------------------------------

def _bulb(f, fill):
    """A light bulb: the hint."""
    f.poly([(0.34, 0.56), (0.66, 0.56), (0.62, 0.74), (0.38, 0.74)], fill)
    f.oval(0.16, 0.04, 0.68, 0.62, fill)
    f.box(0.36, 0.74, 0.28, 0.2, "silver")
    if f.detailed:
        f.oval(0.3, 0.16, 0.14, 0.14, "white", line=None)
        f.stroke([(0.38, 0.84), (0.62, 0.84)], OUTLINE, 0.05)


def _house(f, fill):
    """A house with a red roof: back to the title."""
    f.box(0.16, 0.46, 0.68, 0.48, fill)
    f.poly([(0.5, 0.04), (0.96, 0.5), (0.04, 0.5)], "red")
    f.box(0.42, 0.64, 0.16, 0.3, "brown")


def _book(f, fill):
    """An open book: how to play."""
    f.poly([(0.02, 0.16), (0.5, 0.26), (0.5, 0.92), (0.02, 0.82)], fill)
    f.poly([(0.98, 0.16), (0.5, 0.26), (0.5, 0.92), (0.98, 0.82)], fill)
    if f.detailed:
        for v in (0.42, 0.56, 0.7):
            f.stroke([(0.14, v - 0.06), (0.4, v)], "grey", 0.05)
            f.stroke([(0.6, v), (0.86, v - 0.06)], "grey", 0.05)


def _bubble(f, fill):
    """A speech bubble with three dots: a message to friends."""
    f.poly([(0.2, 0.6), (0.12, 0.96), (0.46, 0.66)], fill)
    f.blob([(0.02, 0.08, 0.96, 0.64)], fill)
    for u in (0.28, 0.46, 0.64):
        f.box(u, 0.34, 0.1, 0.1, OUTLINE, line=None)


def _thumb(f, fill):
    """A thumb raised over a fist: a like."""
    f.box(0.04, 0.44, 0.22, 0.5, "blue")
    f.poly([(0.3, 0.46), (0.4, 0.06), (0.58, 0.1), (0.56, 0.44)], fill)
    f.box(0.3, 0.42, 0.6, 0.52, fill)
    if f.detailed:
        for v in (0.56, 0.7, 0.82):
            f.stroke([(0.6, v), (0.88, v)], OUTLINE, 0.05)


def _megaphone(f, fill):
    """A megaphone with its sound: telling everyone."""
    f.box(0.3, 0.56, 0.12, 0.3, "grey")
    f.poly([(0.06, 0.36), (0.66, 0.08), (0.66, 0.8), (0.06, 0.56)], fill)
    f.box(0.66, 0.06, 0.1, 0.76, "silver")
    if f.detailed:
        f.stroke([(0.86, 0.26), (0.96, 0.18)], OUTLINE, 0.06)
        f.stroke([(0.86, 0.44), (0.98, 0.44)], OUTLINE, 0.06)
        f.stroke([(0.86, 0.62), (0.96, 0.7)], OUTLINE, 0.06)


def _apps(f, fill):
    """Four app tiles: the recommended apps."""
    for (u, v), colour in zip(((0.04, 0.04), (0.54, 0.04), (0.04, 0.54), (0.54, 0.54)),
                              ("red", "sky", "green", "yellow")):
        f.box(u, v, 0.42, 0.42, colour)


_DRAW = {
    "star": ("yellow", _star), "circle": ("blue", _circle), "square": ("orange", _square),
    "triangle": ("red", _triangle), "ring": ("red", _ring), "cross": ("red", _cross),
    "note": ("plum", _note), "heart": ("red", _heart), "sun": ("orange", _sun),
    "moon": ("yellow", _moon), "flower": ("pink", _flower), "bird": ("sky", _bird),
    "cloud": ("white", _cloud), "apple": ("red", _apple), "crest": ("red", _crest),
    "bell": ("yellow", _bell), "light": ("yellow", _light),
    "sunrise": ("sky", _time_of_day("sky", "sun", "yellow", 0.06, 0.3, 0.6, ground="green")),
    "noon": ("sky", _time_of_day("sky", "sun", "orange", 0.25, 0.08, 0.5, ground="green")),
    "sunset": ("orange", _time_of_day("orange", "sun", "red", 0.34, 0.34, 0.6, ground="plum")),
    "night": ("night", _time_of_day("night", "moon", "yellow", 0.14, 0.16, 0.56,
                                    companion=("star", 0.64, 0.12, 0.24, "yellow"))),
    "bulb": ("yellow", _bulb), "house": ("white", _house), "book": ("white", _book),
    "bubble": ("white", _bubble), "thumb": ("white", _thumb), "megaphone": ("white", _megaphone),
    "apps": ("white", _apps),
}
NAMES = tuple(_DRAW)
