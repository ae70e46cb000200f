"""Carved stone in the close-ups: the altar block, the stone guardian's face, a wall panel
cracked or broken open, and the fire a hearth burns. Each op takes its box as `at`.

    OPS          op name -> drawing function(canvas, step)
    fire(c, cx, base, w, h)   flames standing on (cx, base) with their glow
"""
from pixels import shade


def _box(s):
    x, y, w, h = s["at"]
    return int(x), int(y), int(w), int(h)


def _chisel(c, x, y, w, h, stone):
    """A dressed block: lit top and left, shaded bottom and right, a chip off one corner."""
    c.rect(x, y, w, h, fill=stone, line="ink")
    c.rect(x + 1, y + 1, w - 2, 2, fill=shade(stone, 0.3))
    c.rect(x + 1, y + 1, 2, h - 2, fill=shade(stone, 0.2))
    c.rect(x + 1, y + h - 4, w - 2, 3, fill=shade(stone, -0.3))
    c.rect(x + w - 4, y + 3, 3, h - 6, fill=shade(stone, -0.2))
    c.polygon([(x + w - 8, y), (x + w, y), (x + w, y + 6)], fill="ink")


def fire(c, cx, base, w, h):
    """Flames with a warm glow round them and embers at their foot: red tongues outside, orange,
    and a yellow-white heart."""
    for k, (gw, gh) in enumerate(((w * 3 // 2, h * 6 // 5), (w * 5 // 4, h))):
        c.dither(cx - gw // 2, base - gh, gw, gh, shade("orange", -0.45 + 0.15 * k), step=3 - k)
    tongues = ((-w * 3 // 8, h * 3 // 5), (w * 3 // 8, h * 2 // 3), (0, h))
    for dx, th in tongues:
        left, right = cx + dx - w // 4, cx + dx + w // 4
        c.polygon([(left, base), (left - 2, base - th // 2), (cx + dx - 2, base - th), (cx + dx + 3, base - th * 2 // 3),
                   (right + 2, base - th // 2), (right, base)], fill="red", line=shade("red", -0.4))
    c.polygon([(cx - w * 3 // 8, base), (cx - w // 4, base - h * 2 // 3), (cx + 2, base - h * 5 // 6),
               (cx + w // 4, base - h // 2), (cx + w * 3 // 8, base)], fill="orange")
    c.polygon([(cx - w // 5, base), (cx - 2, base - h // 2), (cx + 3, base - h * 2 // 5), (cx + w // 5, base)],
              fill="yellow")
    c.polygon([(cx - w // 10, base), (cx, base - h // 4), (cx + w // 10, base)], fill="white")
    for k in range(5):
        c.rect(cx - w // 2 + k * w // 4, base - 2, 3, 2, fill="orange" if k % 2 else "yellow")


def altar(c, s):
    """An altar block: a slab overhanging a carved body, a hollow cut in its front that holds
    an offering (`holds = "stone"`) or stands empty."""
    x, y, w, h = _box(s)
    stone = s.get("fill", "grey")
    _chisel(c, x + 6, y + 8, w - 12, h - 8, stone)
    _chisel(c, x, y, w, 10, shade(stone, 0.15))
    for k in range(x + 12, x + w - 12, 12):
        c.rect(k, y + h - 8, 6, 2, fill=shade(stone, -0.45))
    hx, hy, hw, hh = x + w // 2 - 22, y + 12, 44, h - 22
    c.ellipse(hx, hy, hw, hh, fill="ink")
    c.ellipse(hx + 2, hy + 2, hw - 4, hh // 2, fill=shade(stone, -0.7))
    if s.get("holds") == "stone":
        c.ellipse(hx + 6, hy + 4, hw - 12, hh - 6, fill="silver", line="ink")
        c.ellipse(hx + 10, hy + 6, 10, 5, fill="white")


def guardian(c, s):
    """The stone guardian: a great carved face, brows over deep eye sockets with a glint in
    each, a broad nose, its mouth open in the box `mouth`, weathered by cracks and moss."""
    x, y, w, h = _box(s)
    stone = s.get("fill", "silver")
    c.ellipse(x, y, w, h // 2, fill=stone, line="ink")
    c.rect(x, y + h // 4, w, h * 3 // 4, fill=stone, line="ink")
    c.rect(x + 1, y + h // 4, w - 2, 1, fill=stone)
    c.rect(x + w - 10, y + h // 4, 9, h * 3 // 4 - 1, fill=shade(stone, -0.25))
    c.ellipse(x + 8, y + 4, w // 3, h // 6, fill=shade(stone, 0.35))
    eye_y = y + h * 3 // 10
    for ex in (x + w // 4, x + w * 3 // 4):
        c.polygon([(ex - 20, eye_y - 6), (ex + 20, eye_y - 10), (ex + 22, eye_y - 2), (ex - 22, eye_y + 2)],
                  fill=shade(stone, -0.15), line="ink")
        c.ellipse(ex - 12, eye_y + 4, 24, 16, fill="ink")
        c.ellipse(ex - 3, eye_y + 8, 6, 6, fill="yellow")
    nx, ny = x + w // 2, eye_y + 10
    c.polygon([(nx - 4, ny), (nx + 4, ny), (nx + 12, ny + 26), (nx - 12, ny + 26)], fill=shade(stone, 0.1), line="ink")
    c.rect(nx + 2, ny + 2, 4, 22, fill=shade(stone, -0.3))
    mx, my, mw, mh = s["mouth"]
    c.rect(mx - 6, my - 6, mw + 12, mh + 12, fill=shade(stone, -0.3), line="ink")
    c.rect(mx, my, mw, mh, fill="ink")
    for k in range(mx + 4, mx + mw - 4, 10):
        c.rect(k, my, 6, 4, fill=shade(stone, 0.2), line="ink")
    c.line([(x + 12, y + h - 10), (x + 24, y + h - 30), (x + 20, y + h - 44)], shade(stone, -0.5), 2)
    c.line([(x + w - 24, y + h // 3), (x + w - 16, y + h // 3 + 16)], shade(stone, -0.5), 2)
    for k, (mx2, my2, mw2) in enumerate(((x + 2, y + h - 8, w // 3), (x + 2, y + h - 14, w // 5), (x + 2, y + h - 20, w // 10))):
        c.dither(mx2, my2, mw2, 6, shade("green", -0.2 * k), step=2)


def broken_panel(c, s):
    """A stone wall panel: `state = "cracked"` split by cracks running out from a blow,
    `broken` knocked open into a dark hole with its shards on the sill."""
    x, y, w, h = _box(s)
    stone = s.get("fill", "slate")
    _chisel(c, x, y, w, h, stone)
    c.rect(x + 8, y + 8, w - 16, h - 16, line=shade(stone, -0.4))
    cx, cy = x + w // 2, y + h // 2
    rays = [(-0.9, -0.8), (0.7, -0.9), (0.95, 0.3), (0.2, 0.95), (-0.8, 0.6)]
    if s.get("state", "cracked") == "broken":
        hole = [(cx - w // 4, cy - h // 5), (cx - w // 12, cy - h // 3), (cx + w // 5, cy - h // 4),
                (cx + w // 4, cy), (cx + w // 6, cy + h // 4), (cx - w // 8, cy + h // 3), (cx - w // 3, cy + h // 8)]
        c.polygon([(px + 3, py + 3) for px, py in hole], fill=shade(stone, 0.3))
        c.polygon(hole, fill="ink", line=shade(stone, -0.6))
        for k, (px, py) in enumerate(hole):
            dx, dy = rays[k % len(rays)]
            c.line([(px, py), (px + int(dx * 18), py + int(dy * 14))], "ink", 2)
        for k in range(4):
            sx = x + 14 + k * (w - 28) // 4
            c.polygon([(sx, y + h - 4), (sx + 6, y + h - 12), (sx + 13, y + h - 5)], fill=shade(stone, 0.2), line="ink")
        return
    for dx, dy in rays:
        ex, ey = cx + int(dx * w * 0.42), cy + int(dy * h * 0.42)
        mid = ((cx + ex) // 2 + int(dy * 6), (cy + ey) // 2 - int(dx * 6))
        c.line([(cx, cy), mid, (ex, ey)], "ink", 2)
        c.line([(cx + 1, cy + 1), (mid[0] + 1, mid[1] + 1)], shade(stone, 0.3))
    c.ellipse(cx - 5, cy - 5, 10, 10, fill=shade(stone, -0.5), line="ink")


OPS = {"altar": altar, "guardian": guardian, "broken_panel": broken_panel}
