"""Furniture of the rooms: shelves, desks, tables, drawers, beds, boxes, barrels, cases.

Each recipe is `recipe(canvas, frame, params)` on a 32-point cell; params are
the catalogue entry with the frame's own `frame_looks` entry laid over it
(`fill` the main colour, `state` what a script switched the thing to).
"""
from pixels import shade
from sprite_parts import choice, engraved_lines, flame, glass, knob, legs, lit_box, planks, shadow
import symbols

BOOK_COLOURS = ["red", "blue", "green", "yellow", "plum", "teal", "orange", "sky"]


def bookshelf(c, frame, p):
    wood = p.get("fill", "brown")
    shadow(c, 3, 26)
    lit_box(c, 3, 1, 26, 29, wood)
    for row, y in enumerate((4, 13, 22)):
        c.rect(5, y, 22, 7, fill=shade(wood, -0.55))
        x = 5
        k = row * 3
        while x < 26:
            w = 2 + (k % 2)
            h = 7 - (k % 3 == 2)
            c.rect(x, y + 7 - h, w, h, fill=BOOK_COLOURS[k % len(BOOK_COLOURS)], line=None)
            c.pixel(x, y + 7 - h, shade(BOOK_COLOURS[k % len(BOOK_COLOURS)], 0.4))
            x += w + (1 if k % 4 == 3 else 0)
            k += 1
        c.rect(4, y + 7, 24, 2, fill=shade(wood, 0.15))


def _rack_weapons(c, wood):
    """A sword, a spear and an axe, each its own silhouette."""
    c.rect(7, 4, 3, 17, fill="silver", line="ink")               # sword: blade, guard, grip
    c.rect(8, 4, 1, 16, fill="white")
    c.rect(4, 20, 9, 2, fill="yellow", line="ink")
    c.rect(7, 22, 3, 5, fill="umber", line="ink")
    c.rect(15, 7, 2, 20, fill="brown", line="ink")               # spear: long shaft, pointed head
    c.polygon([(16, 1), (13, 8), (19, 8)], fill="silver", line="ink")
    c.rect(23, 8, 2, 19, fill="brown", line="ink")               # axe: broad curved head
    c.polygon([(24, 5), (29, 2), (30, 9), (29, 16), (24, 13)], fill="silver", line="ink")
    c.line([(28, 4), (29, 13)], "white")


def _rack_tools(c, wood):
    c.rect(6, 9, 3, 14, fill="brown", line="ink")                # hammer
    c.rect(3, 5, 9, 5, fill="silver", line="ink")
    c.polygon([(13, 5), (19, 5), (19, 20), (13, 15)], fill="silver", line="ink")   # saw
    c.line([(14, 15), (19, 20)], "ink")
    c.rect(13, 3, 6, 4, fill="brown", line="ink")
    c.line([(23, 4), (22, 22)], "ink", 3)                        # tongs
    c.line([(27, 4), (28, 22)], "ink", 3)
    c.line([(23, 4), (22, 22)], "grey")
    c.line([(27, 4), (28, 22)], "grey")


def _rack_jars(c, wood):
    for x, col in ((6, "orange"), (13, "green"), (20, "sky")):
        c.rect(x, 9, 6, 7, fill=col, line="ink")
        c.rect(x + 1, 7, 4, 2, fill="tan", line="ink")
        c.pixel(x + 1, 10, shade(col, 0.5))
    for x, col in ((6, "paper"), (14, "red"), (21, "tan")):
        c.rect(x, 21, 6, 5, fill=col, line="ink")


def shelf(c, frame, p):
    """An open wall rack or shelf; `holds` = weapons, tools or jars says what stands on it."""
    wood = p.get("fill", "brown")
    shadow(c, 3, 26)
    c.rect(3, 2, 26, 27, fill=shade(wood, -0.25), line="ink")
    c.dither(5, 5, 22, 22, shade(wood, -0.4), step=4)
    c.rect(3, 2, 2, 27, fill=wood, line="ink")
    c.rect(27, 2, 2, 27, fill=wood, line="ink")
    holds = choice(p, "holds", ("weapons", "tools", "jars"), "jars")
    for y in ((2, 27) if holds != "jars" else (2, 16, 27)):
        lit_box(c, 3, y, 26, 3, wood)
    {"weapons": _rack_weapons, "tools": _rack_tools, "jars": _rack_jars}[holds](c, wood)


def cupboard(c, frame, p):
    """A tall cupboard with two panelled doors; `state = "open"` swings them out on their hinges
    and shows the empty shelves inside."""
    wood = p.get("fill", "brown")
    shadow(c, 3, 26)
    if choice(p, "state", ("closed", "open"), "closed") == "open":
        lit_box(c, 6, 1, 20, 29, wood)
        c.rect(8, 3, 16, 25, fill="ink")
        for y in (11, 19):
            c.rect(8, y, 16, 2, fill=shade(wood, -0.3))
        for x0, x1 in ((6, 1), (26, 31)):
            c.polygon([(x0, 2), (x1, 5), (x1, 27), (x0, 29)], fill=shade(wood, 0.1), line="ink")
        knob(c, 2, 15)
        knob(c, 28, 15)
        return
    lit_box(c, 4, 1, 24, 29, wood)
    for x in (6, 16):
        c.rect(x, 3, 10, 25, fill=wood, line=shade(wood, -0.45))
        c.rect(x + 2, 5, 6, 9, line=shade(wood, -0.3))
        c.rect(x + 2, 17, 6, 9, line=shade(wood, -0.3))
    knob(c, 13, 15)
    knob(c, 17, 15)


def _table_top(c, wood, y=12, h=5):
    lit_box(c, 2, y, 28, h, wood)


def desk(c, frame, p):
    """A desk with a drawer; `top` = papers, book, cup (a cup beside a book) or puzzle says what lies on it."""
    wood = p.get("fill", "tan")
    shadow(c, 2, 28)
    legs(c, 2, 16, 28, 13, wood)
    lit_box(c, 8, 17, 16, 6, shade(wood, -0.1))
    knob(c, 15, 19)
    _table_top(c, wood)
    top = p.get("top", "papers")
    if top == "papers":
        c.polygon([(6, 13), (14, 9), (18, 12), (10, 15)], fill="paper", line="ink")
        c.rect(21, 8, 3, 5, fill="ink")
        c.line([(22, 8), (26, 2)], "white")
    elif top == "book":
        c.polygon([(7, 12), (15, 9), (16, 12)], fill="paper", line="ink")
        c.polygon([(16, 12), (17, 9), (25, 12)], fill="paper", line="ink")
        c.rect(14, 12, 4, 1, fill="red")
    elif top == "cup":
        c.polygon([(6, 13), (13, 10), (16, 13), (9, 15)], fill="red", line="ink")
        c.line([(8, 13), (13, 11)], "paper")
        c.rect(19, 7, 5, 6, fill="paper", line="ink")
        c.rect(24, 8, 2, 3, line="ink")
        c.rect(20, 7, 3, 1, fill="umber")
    elif top == "puzzle":
        c.rect(9, 6, 14, 7, fill="plum", line="ink")
        for x, col in ((10, "yellow"), (14, "cyan"), (18, "pink")):
            c.rect(x, 7, 4, 5, fill=col, line="ink")


def workbench(c, frame, p):
    """A heavy bench with a vice at one end and tools on it."""
    wood = p.get("fill", "tan")
    shadow(c, 2, 28)
    c.rect(4, 20, 24, 2, fill=shade(wood, -0.3), line="ink")
    legs(c, 2, 14, 28, 15, wood)
    planks(c, 2, 10, 28, 6, wood, step=7)
    c.rect(24, 5, 6, 6, fill="grey", line="ink")
    c.rect(22, 7, 3, 2, fill="silver", line="ink")
    c.rect(5, 7, 10, 3, fill="silver", line="ink")
    c.rect(14, 8, 7, 2, fill="brown", line="ink")


def drawer(c, frame, p):
    """A chest of drawers; `state = "open"` pulls the top drawer out, empty."""
    wood = p.get("fill", "umber")
    shadow(c, 3, 26)
    lit_box(c, 4, 6, 24, 23, wood)
    for k, y in enumerate((8, 15, 22)):
        if k == 0 and p.get("state") == "open":
            c.rect(3, y - 3, 26, 9, fill=shade(wood, 0.1), line="ink")
            c.rect(5, y - 2, 22, 4, fill=shade(wood, -0.65))
            knob(c, 15, y + 3)
        else:
            c.rect(6, y, 20, 6, fill=wood, line=shade(wood, -0.45))
            knob(c, 15, y + 2)


def bed(c, frame, p):
    cover = p.get("fill", "pink")
    shadow(c, 2, 28)
    planks(c, 3, 2, 26, 6, "brown", step=8)
    c.rect(4, 6, 24, 22, fill="white", line="ink")
    c.rect(7, 8, 18, 5, fill="white", line="ink")
    c.rect(8, 9, 8, 1, fill="silver")
    c.rect(4, 14, 24, 14, fill=cover, line="ink")
    c.rect(5, 15, 22, 1, fill=shade(cover, 0.4))
    c.dither(6, 18, 20, 8, shade(cover, -0.2), step=4)
    c.rect(3, 27, 26, 3, fill="brown", line="ink")


def dresser(c, frame, p):
    """A low chest with a mirror standing on it."""
    wood = p.get("fill", "plum")
    shadow(c, 3, 26)
    c.ellipse(9, 1, 14, 15, fill="yellow", line="ink")
    c.ellipse(11, 3, 10, 11, fill="cyan")
    c.line([(13, 6), (15, 4)], "white")
    c.line([(13, 9), (18, 4)], "white")
    lit_box(c, 4, 15, 24, 14, wood)
    for y in (17, 23):
        c.rect(6, y, 20, 5, fill=wood, line=shade(wood, -0.45))
        knob(c, 15, y + 2)


def coat_rack(c, frame, p):
    shadow(c, 9, 14)
    c.rect(15, 3, 3, 25, fill="brown", line="ink")
    c.rect(10, 27, 13, 3, fill="brown", line="ink")
    c.line([(16, 5), (10, 3)], "ink", 2)
    c.line([(17, 5), (23, 3)], "ink", 2)
    c.polygon([(9, 5), (14, 5), (15, 20), (7, 20)], fill=p.get("fill", "red"), line="ink")
    c.ellipse(18, 1, 9, 5, fill="tan", line="ink")
    c.rect(20, 0, 5, 3, fill="tan", line="ink")


def crate(c, frame, p):
    """A nailed wooden crate; `state = "broken"` leaves its boards apart and what it hid."""
    wood = p.get("fill", "brown")
    shadow(c, 3, 26)
    if p.get("state") == "broken":
        for pts in ([(3, 29), (5, 20), (11, 22), (10, 29)], [(19, 29), (22, 19), (28, 21), (28, 29)],
                    [(11, 29), (13, 25), (19, 26), (18, 29)]):
            c.polygon(pts, fill=wood, line="ink")
        inside = p.get("inside")
        if inside == "nest":
            c.ellipse(8, 14, 16, 10, fill="tan", line="ink")
            c.ellipse(11, 15, 10, 5, fill="umber")
            for x, y in ((9, 16), (21, 17), (14, 22), (19, 22)):
                c.line([(x, y), (x + 3, y - 1)], "yellow")
        return
    planks(c, 4, 6, 24, 23, wood, across=True, step=6)
    c.line([(5, 7), (26, 27)], shade(wood, -0.35), 2)
    c.rect(4, 6, 24, 23, line="ink")
    for x, y in ((6, 8), (25, 8), (6, 26), (25, 26)):
        c.pixel(x, y, "silver")


def barrel(c, frame, p):
    """A hooped barrel; `state = "broken"` leaves its staves on the floor."""
    wood = p.get("fill", "brown")
    shadow(c, 4, 24)
    if p.get("state") == "broken":
        for x0, lean in ((4, -2), (10, 1), (17, -1), (23, 2)):
            c.polygon([(x0, 29), (x0 + lean, 21), (x0 + 4 + lean, 20), (x0 + 5, 29)], fill=wood, line="ink")
        c.rect(3, 27, 11, 2, fill="silver", line="ink")
        return
    c.ellipse(5, 4, 22, 26, fill=wood, line="ink")
    c.rect(6, 8, 20, 18, fill=wood)
    c.rect(5, 8, 1, 18, fill="ink")
    c.rect(26, 8, 1, 18, fill="ink")
    for x in (10, 16, 21):
        c.rect(x, 6, 1, 22, fill=shade(wood, -0.3))
    c.rect(9, 8, 1, 16, fill=shade(wood, 0.35))
    for y in (9, 22):
        c.rect(5, y, 22, 2, fill="grey", line="ink")
    c.ellipse(7, 3, 18, 6, fill=shade(wood, 0.2), line="ink")


def showcase(c, frame, p):
    """A glass case on legs; `state = "open"` lifts its lid, a lock hangs on it while closed."""
    shadow(c, 3, 26)
    legs(c, 3, 22, 26, 7, "brown")
    lit_box(c, 3, 19, 26, 5, "brown")
    if p.get("state") == "open":
        c.rect(4, 10, 24, 9, fill=shade("sky", 0.3), line="ink")
        c.polygon([(4, 10), (28, 10), (30, 2), (6, 2)], fill="cyan", line="ink")
    else:
        glass(c, 4, 6, 24, 13, "cyan")
        c.rect(14, 14, 5, 5, fill="yellow", line="ink")
        c.rect(15, 11, 3, 3, line="ink")
        c.pixel(16, 16, "ink")
    c.rect(11, 15, 10, 4, fill="red", line="ink")   # the cushion the case shows things on


def safe(c, frame, p):
    """A steel safe on short feet: one big dial, or up to four small `dials`, and a handle;
    `state = "open"` swings its door out to the right, showing the empty dark inside."""
    metal = p.get("fill", "grey")
    shadow(c, 3, 26)
    lit_box(c, 4, 4, 24, 25, metal)
    if choice(p, "state", ("shut", "open"), "shut") == "open":
        c.rect(7, 7, 18, 19, fill="ink")
        c.rect(8, 17, 16, 1, fill=shade(metal, -0.45))         # the shelf inside
        c.polygon([(24, 6), (30, 9), (30, 29), (24, 27)], fill=shade(metal, 0.15), line="ink")
        c.rect(27, 16, 2, 4, fill="yellow", line="ink")
        c.rect(6, 28, 4, 2, fill="ink")
        c.rect(22, 28, 4, 2, fill="ink")
        return
    c.rect(7, 7, 18, 19, fill=shade(metal, -0.1), line="ink")
    dials = min(p.get("dials", 1), 4)
    if dials > 1:
        # Up to four small dials, two by two, beside the handle.
        for k in range(dials):
            x, y = 9 + (k % 2) * 6, 9 + (k // 2) * 7
            c.ellipse(x, y, 6, 6, fill="silver", line="ink")
            c.pixel(x + 2, y + 1, "ink")
            c.pixel(x + 2, y + 2, "ink")
        c.rect(21, 14, 2, 4, fill="yellow", line="ink")
    else:
        c.ellipse(11, 11, 10, 10, fill="silver", line="ink")
        c.rect(15, 12, 2, 4, fill="ink")
        c.rect(21, 14, 2, 4, fill="yellow", line="ink")
    c.rect(6, 28, 4, 2, fill="ink")
    c.rect(22, 28, 4, 2, fill="ink")


def armor(c, frame, p):
    """A suit of armour on its stand."""
    metal = p.get("fill", "silver")
    shadow(c, 6, 20)
    c.rect(10, 27, 12, 3, fill="brown", line="ink")
    c.rect(11, 21, 4, 7, fill=metal, line="ink")
    c.rect(17, 21, 4, 7, fill=metal, line="ink")
    c.polygon([(8, 11), (24, 11), (22, 22), (10, 22)], fill=metal, line="ink")
    c.rect(5, 11, 4, 9, fill=metal, line="ink")
    c.rect(23, 11, 4, 9, fill=metal, line="ink")
    c.rect(12, 13, 2, 6, fill=shade(metal, 0.5))
    c.ellipse(10, 1, 12, 12, fill=metal, line="ink")
    c.rect(12, 6, 8, 2, fill="ink")
    c.rect(15, 0, 2, 3, fill="red")


def clock(c, frame, p):
    """A long-case clock: a face with its hands over a pendulum window."""
    wood = p.get("fill", "brown")
    shadow(c, 6, 20)
    lit_box(c, 8, 10, 16, 20, wood)
    c.rect(12, 15, 8, 12, fill=shade(wood, -0.55), line="ink")
    c.line([(16, 15), (16, 22)], "yellow")
    c.ellipse(13, 21, 6, 5, fill="yellow", line="ink")
    c.ellipse(6, 0, 20, 16, fill=wood, line="ink")
    c.ellipse(8, 2, 16, 12, fill="white", line="ink")
    for x, y in ((16, 3), (16, 12), (9, 8), (22, 8)):
        c.pixel(x, y, "ink")
    c.line([(16, 8), (16, 4)], "ink")
    c.line([(16, 8), (20, 9)], "ink")


def yarn(c, frame, p):
    wool = p.get("fill", "pink")
    shadow(c, 7, 18)
    c.ellipse(7, 12, 18, 17, fill=wool, line="ink")
    for pts in ([(9, 16), (20, 27)], [(8, 21), (15, 28)], [(13, 13), (24, 22)], [(18, 13), (10, 27)]):
        c.line(pts, shade(wool, -0.3))
    c.pixel(11, 15, shade(wool, 0.5))
    c.line([(24, 22), (28, 27), (25, 30)], shade(wool, -0.1))


def lectern(c, frame, p):
    """A reading stand holding an open book (a diary on its desk)."""
    wood = p.get("fill", "brown")
    shadow(c, 8, 16)
    c.rect(14, 15, 4, 13, fill=wood, line="ink")
    c.rect(9, 27, 14, 3, fill=wood, line="ink")
    c.polygon([(4, 16), (28, 16), (25, 8), (7, 8)], fill=wood, line="ink")
    c.polygon([(7, 14), (15, 15), (15, 7), (9, 6)], fill=p.get("page", "paper"), line="ink")
    c.polygon([(17, 15), (25, 14), (23, 6), (17, 7)], fill=p.get("page", "paper"), line="ink")
    engraved_lines(c, 10, 9, 4, 2, "grey")
    engraved_lines(c, 18, 9, 4, 2, "grey")


def stand(c, frame, p):
    """A low stand or table a thing is laid on; `mark` carves its sign, `holds` what lies on it."""
    stone = p.get("fill", "silver")
    shadow(c, 3, 26)
    wide = p.get("size") == "large"
    x, w = (2, 28) if wide else (6, 20)
    c.rect(x + 2, 18, w - 4, 10, fill=shade(stone, -0.15), line="ink")
    lit_box(c, x, 13, w, 6, stone)
    lit_box(c, x - 1, 27, w + 2, 3, stone)
    mark = p.get("mark")
    if mark:
        c.rect(10, 18, 12, 10, fill=shade(stone, -0.35), line="ink")
        symbols.draw(c, mark, 11, 18, 10, p.get("mark_fill"))
    holds = p.get("holds")
    if holds == "handle":
        c.rect(9, 10, 14, 3, fill="brown", line="ink")
        c.rect(20, 8, 4, 6, fill="yellow", line="ink")
    elif holds == "gem":
        c.polygon([(16, 3), (21, 8), (16, 13), (11, 8)], fill="cyan", line="ink")
        c.pixel(15, 6, "white")
    elif holds == "both":
        c.rect(5, 10, 12, 3, fill="brown", line="ink")
        c.rect(3, 8, 4, 6, fill="yellow", line="ink")
        c.polygon([(22, 3), (27, 8), (22, 13), (17, 8)], fill="cyan", line="ink")
        for x0, y0, x1, y1 in ((22, 0, 22, 2), (29, 8, 31, 8), (27, 2, 29, 0), (16, 2, 14, 0)):
            c.line([(x0, y0), (x1, y1)], "yellow")


def lantern(c, frame, p):
    """A lantern hanging from a post: a metal frame round a glass box with a flame inside."""
    metal = p.get("fill", "slate")
    shadow(c, 9, 14)
    c.rect(22, 3, 3, 27, fill="brown", line="ink")
    c.rect(10, 3, 14, 2, fill="brown", line="ink")
    c.rect(12, 5, 1, 3, fill="ink")
    c.polygon([(7, 12), (12, 7), (13, 7), (18, 12)], fill=metal, line="ink")
    c.rect(8, 12, 10, 11, fill="yellow", line="ink")
    flame(c, 13, 21, 7, 4)
    c.rect(8, 12, 1, 11, fill=metal)
    c.rect(17, 12, 1, 11, fill=metal)
    c.rect(7, 22, 12, 3, fill=metal, line="ink")


def rug(c, frame, p):
    """A flat woven mat the hero walks over: a border, a field with a woven band and fringed ends;
    `shape = "round"` for an oval mat."""
    wool = p.get("fill", "red")
    edge = p.get("border", "yellow")
    if p.get("shape") == "round":
        c.ellipse(2, 7, 28, 20, fill=edge, line="ink")
        c.ellipse(5, 9, 22, 16, fill=wool)
        c.ellipse(11, 13, 10, 8, fill=shade(wool, 0.3), line=shade(wool, -0.35))
        return
    # Seen from above at a slant, a mat lying flat is wider than it is deep.
    for x in range(4, 29, 3):
        c.line([(x, 8), (x, 9)], "paper")
        c.line([(x, 25), (x, 26)], "paper")
    c.rect(2, 10, 28, 15, fill=edge, line="ink")
    c.rect(4, 12, 24, 11, fill=wool)
    c.rect(4, 16, 24, 3, fill=shade(wool, 0.25))
    for x in (8, 15, 22):
        c.rect(x, 17, 2, 1, fill=edge)
    c.rect(4, 12, 24, 1, fill=shade(wool, 0.2))

def sack(c, frame, p):
    """A tied grain sack slumped on the floor."""
    cloth = p.get("fill", "tan")
    shadow(c, 5, 22)
    c.polygon([(7, 29), (5, 20), (9, 11), (13, 8), (19, 8), (23, 11), (27, 20), (25, 29)],
              fill=cloth, line="ink")
    c.polygon([(9, 27), (8, 20), (11, 13), (13, 12)], fill=shade(cloth, 0.25))
    c.line([(20, 14), (24, 25)], shade(cloth, -0.3))
    c.rect(13, 6, 6, 3, fill="brown", line="ink")
    c.polygon([(13, 6), (11, 2), (16, 5), (21, 2), (19, 6)], fill=cloth, line="ink")


def stool(c, frame, p):
    """A round three-legged stool."""
    wood = p.get("fill", "brown")
    shadow(c, 7, 18)
    for x0, x1 in ((10, 8), (16, 16), (22, 24)):
        c.line([(x0, 19), (x1, 28)], shade(wood, -0.3), 2)
    c.ellipse(7, 14, 18, 7, fill=wood, line="ink")
    c.rect(10, 15, 7, 1, fill=shade(wood, 0.35))


def bench(c, frame, p):
    """A long plank bench on two trestles."""
    wood = p.get("fill", "brown")
    shadow(c, 1, 30)
    for x in (4, 24):
        c.rect(x, 20, 4, 9, fill=shade(wood, -0.3), line="ink")
    lit_box(c, 1, 15, 30, 6, wood)
    c.rect(2, 16, 28, 1, fill=shade(wood, 0.35))


RECIPES = {"lantern": lantern, "bookshelf": bookshelf, "shelf": shelf, "cupboard": cupboard, "desk": desk,
           "workbench": workbench, "drawer": drawer, "bed": bed, "dresser": dresser,
           "coat_rack": coat_rack, "crate": crate, "barrel": barrel, "showcase": showcase,
           "safe": safe, "armor": armor, "clock": clock, "yarn": yarn, "lectern": lectern, "stand": stand,
           "rug": rug, "sack": sack, "stool": stool, "bench": bench}
