"""Stone things: rocks, statues, pedestals, steles, altars, fountains, basins and tubs.

Each recipe is `recipe(canvas, frame, params)` on a 32-point cell; the frame's
`frame_looks` entry (its `state`, `holds`, `jet` …) is laid over the params.
"""
from pixels import shade
from sprite_parts import flame, lit_box, shadow, water
import symbols


def rock(c, frame, p):
    stone = p.get("fill", "umber")
    shadow(c, 2, 28)
    c.polygon([(2, 29), (3, 16), (9, 6), (19, 3), (27, 9), (30, 20), (29, 29)], fill=stone, line="ink")
    c.polygon([(9, 8), (18, 5), (14, 12), (6, 17)], fill=shade(stone, 0.35))
    c.polygon([(25, 12), (29, 21), (28, 28), (22, 28)], fill=shade(stone, -0.3))
    c.line([(14, 18), (19, 22), (17, 27)], shade(stone, -0.45))


def statue(c, frame, p):
    """A stone figure on a plinth; `state = "moved"` shifts it aside, showing the floor it stood on."""
    stone = p.get("fill", "silver")
    dx = 6 if p.get("state") == "moved" else 0
    shadow(c, 4 + dx, 24)
    if dx:
        c.rect(3, 22, 14, 8, fill="slate", line="ink")
    lit_box(c, 6 + dx, 24, 20, 6, stone)
    c.polygon([(10 + dx, 24), (11 + dx, 13), (21 + dx, 13), (22 + dx, 24)], fill=stone, line="ink")
    c.rect(12 + dx, 14, 2, 9, fill=shade(stone, 0.4))
    c.rect(7 + dx, 13, 4, 8, fill=stone, line="ink")
    c.rect(21 + dx, 8, 4, 7, fill=stone, line="ink")
    c.rect(22 + dx, 2, 2, 7, fill=shade(stone, -0.2), line="ink")
    c.ellipse(11 + dx, 3, 10, 11, fill=stone, line="ink")
    c.pixel(14 + dx, 8, shade(stone, -0.5))
    c.pixel(18 + dx, 8, shade(stone, -0.5))


def pedestal(c, frame, p):
    """A stone column; `holds` a mark name sets a small figure of that mark on top."""
    stone = p.get("fill", "silver")
    shadow(c, 5, 22)
    lit_box(c, 6, 25, 20, 5, stone)
    c.rect(9, 14, 14, 12, fill=stone, line="ink")
    c.rect(11, 14, 2, 12, fill=shade(stone, 0.4))
    c.rect(19, 14, 2, 12, fill=shade(stone, -0.25))
    lit_box(c, 6, 11, 20, 4, stone)
    mark = p.get("holds")
    if mark:
        symbols.draw(c, mark, 8, 0, 12, p.get("mark_fill"))
    else:
        c.rect(12, 9, 8, 2, fill=shade(stone, -0.3))


def stele(c, frame, p):
    """A carved stone tablet: a square-shouldered slab with a border cut round its rows of
    writing, standing in a plinth."""
    stone = p.get("fill", "silver")
    shadow(c, 4, 24)
    c.polygon([(6, 27), (6, 5), (9, 2), (23, 2), (26, 5), (26, 27)], fill=stone, line="ink")
    c.rect(7, 5, 1, 21, fill=shade(stone, 0.4))
    c.rect(24, 5, 1, 21, fill=shade(stone, -0.3))
    c.rect(9, 5, 14, 19, line=shade(stone, -0.4))
    for y in (8, 12, 16, 20):
        c.rect(11, y, 10 - (y % 8) // 2, 2, fill=shade(stone, -0.45))
    lit_box(c, 3, 25, 26, 5, shade(stone, -0.2))


def altar(c, frame, p):
    """A stone altar under a cloth bearing its mark; `state = "lit"` kindles its two candles."""
    stone = p.get("fill", "silver")
    cloth = p.get("cloth", "plum")
    shadow(c, 2, 28)
    lit_box(c, 3, 12, 26, 17, stone)
    lit_box(c, 1, 9, 30, 4, shade(stone, 0.15))
    c.rect(9, 12, 14, 13, fill=cloth, line="ink")
    c.rect(9, 23, 14, 2, fill="yellow", line="ink")
    symbols.draw(c, p.get("mark", "star"), 11, 13, 10, "yellow")
    lit = p.get("state") == "lit"
    for x in (3, 26):
        if lit:
            c.ellipse(x - 3, -1, 9, 9, fill=shade("yellow", 0.55))
        c.rect(x, 3, 3, 7, fill="white", line="ink")
        if lit:
            flame(c, x + 1, 4, 6, 4)
        else:
            c.rect(x + 1, 1, 1, 2, fill="ink")


def fountain(c, frame, p):
    """A stone basin with a spout. `jet` 0 to 3 is how high the water leaps; `glint` moves the
    ripples; `state = "moved"` has it stopped and slid aside from the opening it covered."""
    moved = p.get("state") == "moved"
    dx = 7 if moved else 0
    if moved:
        c.rect(1, 16, 14, 14, fill="ink", line="slate")
        c.rect(2, 17, 12, 3, fill="slate")
    shadow(c, 2 + dx, 26)
    c.ellipse(2 + dx, 16, 26, 14, fill="grey", line="ink")
    c.ellipse(4 + dx, 17, 22, 9, fill="slate" if moved else "blue")
    if not moved:
        water(c, 6 + dx, 19, 18, 5, p.get("glint", 0) % 2, "sky")
    c.rect(13 + dx, 8, 4, 13, fill="silver", line="ink")
    c.ellipse(9 + dx, 6, 12, 5, fill="silver", line="ink")
    jet = int(p.get("jet", 0))
    if jet and not moved:
        top = 6 - jet * 2
        c.rect(14 + dx, top, 2, 8, fill="white")
        for side in (-1, 1):
            x0 = 15 + dx + side * 2
            reach = 4 + jet * 2
            c.line([(x0, top + 1), (x0 + side * reach // 2, top), (x0 + side * reach, 16)], "cyan", 1)
            c.pixel(x0 + side * reach, 17, "white")
    elif not moved:
        c.ellipse(13 + dx, 4 + p.get("glint", 0) % 2, 4, 3, fill="cyan", line="ink")
    else:
        c.rect(15 + dx, 11 + 3 * (p.get("glint", 0) % 2), 1, 2, fill="cyan")   # the last drops


def basin(c, frame, p):
    """A low stone basin of clear water (or a wooden tub, `fill = "brown"`)."""
    rim = p.get("fill", "grey")
    shadow(c, 2, 28)
    c.ellipse(2, 10, 28, 19, fill=rim, line="ink")
    c.rect(2, 17, 28, 6, fill=rim)
    c.rect(2, 17, 1, 6, fill="ink")
    c.rect(29, 17, 1, 6, fill="ink")
    c.ellipse(2, 16, 28, 13, fill=shade(rim, -0.2), line="ink")
    c.ellipse(2, 6, 28, 14, fill=rim, line="ink")
    c.ellipse(5, 8, 22, 9, fill="blue")
    water(c, 7, 10, 18, 5, 0, "sky")
    if rim == "brown":
        for y in (18, 23):
            c.rect(3, y, 26, 1, fill="grey")


def stone_lid(c, frame, p):
    """A round stone lid in a ring of flagstones: a chiselled rim round rows of carved writing,
    a lifting ring at its edge."""
    stone = p.get("fill", "silver")
    c.ellipse(1, 5, 30, 24, fill=shade(stone, -0.55), line="ink")
    c.ellipse(3, 6, 26, 20, fill=shade(stone, -0.25), line="ink")
    c.ellipse(3, 5, 26, 19, fill=stone, line="ink")
    c.ellipse(6, 7, 20, 15, line=shade(stone, -0.35))
    for y, w in ((11, 12), (14, 14), (17, 10)):
        c.rect(16 - w // 2, y, w, 1, fill=shade(stone, -0.5))
    c.ellipse(7, 7, 7, 3, fill=shade(stone, 0.45))
    c.ellipse(24, 18, 5, 5, line="grey")


def floor_mark(c, frame, p):
    """A stone slab set in the floor with a coloured mark inlaid."""
    slab = p.get("fill", "tan")
    lit_box(c, 2, 4, 28, 24, slab)
    c.rect(4, 6, 24, 20, line=shade(slab, -0.3))
    symbols.draw(c, p.get("mark", "star"), 8, 7, 17, p.get("mark_fill"))


RECIPES = {"floor_mark": floor_mark, "rock": rock, "statue": statue, "pedestal": pedestal, "stele": stele, "altar": altar,
           "fountain": fountain, "basin": basin, "stone_lid": stone_lid}
