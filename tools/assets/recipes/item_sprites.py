"""The items of the item strip, each a 32-point picture of the thing itself.

Each recipe is `recipe(canvas, params)`; params are the catalogue entry
(`fill` the main colour, `mark` a sign from symbols.py, `part`, `state` …).
"""
import math

from pixels import shade
from sprite_parts import CARVED, choice, engraved_lines, flame
import symbols


def note(c, p):
    paper = p.get("fill", "paper")
    c.polygon([(7, 4), (25, 4), (25, 28), (7, 28)], fill=paper, line="ink")
    c.polygon([(20, 28), (25, 23), (25, 28)], fill=shade(paper, -0.25), line="ink")
    engraved_lines(c, 10, 9, 12, 4, "grey", gap=4)


def letter(c, p):
    """An envelope with its flap and seal."""
    c.rect(3, 8, 26, 17, fill=p.get("fill", "white"), line="ink")
    c.polygon([(3, 8), (16, 18), (29, 8)], fill=shade(p.get("fill", "white"), -0.12), line="ink")
    c.ellipse(13, 15, 6, 6, fill="red", line="ink")


def letter_half(c, p):
    """One half of a torn letter: its tear runs down the side `side` names the other half on."""
    left = p.get("side", "left") == "left"
    tear = [(19, 3), (16, 8), (20, 13), (16, 18), (20, 23), (17, 29)]
    edge = [(5, 29), (5, 3)] if left else [(27, 29), (27, 3)]
    pts = tear + edge if left else [(x - 8, y) for x, y in tear] + edge
    c.polygon(pts, fill=p.get("fill", "paper"), line="ink")
    x = 8 if left else 15
    engraved_lines(c, x, 8, 8, 5, "grey", gap=4)


def scroll(c, p):
    c.rect(6, 8, 20, 16, fill=p.get("fill", "paper"), line="ink")
    engraved_lines(c, 9, 12, 14, 3, "grey", gap=3)
    for x in (3, 24):
        c.rect(x, 6, 5, 20, fill="brown", line="ink")
        c.rect(x + 1, 4, 3, 2, fill="yellow", line="ink")
        c.rect(x + 1, 26, 3, 2, fill="yellow", line="ink")
    c.rect(4, 7, 1, 18, fill=shade("brown", 0.4))


def page(c, p):
    """A page torn from a diary, its holes along the torn edge."""
    c.polygon([(8, 3), (26, 4), (25, 29), (7, 28), (9, 22), (6, 16), (9, 9)], fill=p.get("fill", "paper"),
              line="ink")
    for y in (7, 14, 21):
        c.rect(10, y, 2, 2, fill="tan")
    engraved_lines(c, 14, 8, 9, 5, "night", gap=4)


def book(c, p):
    """A bound book; `lock = true` straps it shut with a little padlock."""
    cover = p.get("fill", "plum")
    c.rect(6, 4, 20, 24, fill=cover, line="ink")
    c.rect(22, 5, 3, 22, fill="paper")
    c.rect(7, 5, 2, 22, fill=shade(cover, 0.35))
    c.rect(11, 8, 9, 4, fill="yellow", line="ink")
    if p.get("lock"):
        c.rect(5, 15, 22, 3, fill="brown", line="ink")
        c.rect(22, 13, 7, 7, fill="yellow", line="ink")
        c.rect(24, 10, 3, 4, line="ink")
        c.pixel(25, 16, "ink")


def boot(c, p):
    """A tall leather boot seen from the side, toe to the right: a cuff turned down over the
    shaft, laces up the front, a heel and a dark sole."""
    leather = p.get("fill", "brown")
    c.polygon([(8, 6), (18, 6), (19, 17), (26, 20), (29, 24), (29, 27), (7, 27), (7, 18)], fill=leather, line="ink")
    c.rect(7, 3, 13, 5, fill=shade(leather, 0.25), line="ink")
    c.rect(9, 9, 2, 14, fill=shade(leather, 0.35))
    c.rect(7, 26, 23, 3, fill="ink")
    c.rect(7, 24, 7, 3, fill=shade(leather, -0.45), line="ink")
    for y in (10, 13, 16):
        c.line([(16, y), (19, y + 1)], "yellow")
    c.line([(21, 19), (27, 22)], shade(leather, 0.35))


def key(c, p):
    metal = p.get("fill", "yellow")
    c.ellipse(3, 9, 13, 13, fill=metal, line="ink")
    c.ellipse(7, 13, 5, 5, fill="ink")
    c.pixel(6, 12, shade(metal, 0.6))
    c.rect(15, 14, 14, 4, fill=metal, line="ink")
    c.rect(22, 18, 3, 5, fill=metal, line="ink")
    c.rect(26, 18, 3, 4, fill=metal, line="ink")
    c.rect(16, 15, 10, 1, fill=shade(metal, 0.5))


def key_part(c, p):
    """One piece of a key to be put together: `part` = head, shaft, tip or half (head and shaft)."""
    metal = p.get("fill", "umber")
    part = choice(p, "part", ("head", "shaft", "tip", "half"), "head")
    if part in ("head", "half"):
        c.ellipse(3, 9, 13, 13, fill=metal, line="ink")
        c.ellipse(7, 13, 5, 5, fill="ink")
        c.pixel(6, 12, shade(metal, 0.6))
    if part == "head":
        c.rect(15, 14, 5, 4, fill=metal, line="ink")
        c.line([(20, 13), (21, 15), (20, 18)], "ink")
    if part == "shaft":
        # The shaft alone, held slanting, as its close-up shows it: a peg at each end, one for
        # the head's socket and one for the tip's.
        c.line([(6, 26), (26, 6)], "ink", 7)
        c.line([(6, 26), (26, 6)], metal, 4)
        c.line([(9, 22), (23, 8)], shade(metal, 0.5))
        for px, py in ((25, 3), (3, 25)):
            c.polygon([(px, py + 2), (px + 2, py), (px + 5, py + 3), (px + 3, py + 5)], fill=shade(metal, -0.2), line="ink")
        return
    if part == "half":
        x0 = 15
        c.rect(x0, 13, 25 - x0, 5, fill=metal, line="ink")
        c.rect(x0 + 1, 15, 20 - x0, 1, fill=shade(metal, 0.5))
        c.line([(25, 13), (26, 15), (25, 18)], "ink")
    if part == "tip":
        # The bit end of a key, held slanting: the stub of its shaft, broken off at the lower
        # left, and the notched bit standing square off its upper end.
        c.line([(7, 25), (22, 10)], "ink", 6)
        c.line([(7, 25), (22, 10)], metal, 3)
        c.polygon([(17, 14), (22, 9), (28, 15), (26, 17), (24, 15), (22, 17), (24, 19), (22, 21)],
                  fill=metal, line="ink")
        c.line([(9, 21), (19, 11)], shade(metal, 0.5))
        c.line([(4, 24), (6, 22), (7, 27), (9, 26)], "ink")


def gem(c, p):
    """A cut gem; `cut = "round"` a round polished stone, as a round socket takes."""
    stone = p.get("fill", "cyan")
    if p.get("cut") == "round":
        c.ellipse(5, 6, 22, 22, fill=shade(stone, -0.45), line="ink")
        c.ellipse(6, 6, 20, 19, fill=stone)
        c.ellipse(9, 8, 12, 10, fill=shade(stone, 0.3))
        c.ellipse(10, 9, 5, 4, fill="white")
        c.rect(20, 20, 2, 2, fill=shade(stone, 0.5))
        return
    c.polygon([(16, 4), (27, 13), (16, 28), (5, 13)], fill=stone, line="ink")
    c.polygon([(16, 4), (20, 13), (12, 13)], fill=shade(stone, 0.5))
    c.line([(5, 13), (27, 13)], shade(stone, -0.35))
    c.pixel(10, 11, "white")


def stone(c, p):
    """A rough lump of stone; `chipped = true` has a piece broken off it."""
    rock = p.get("fill", "grey")
    pts = [(5, 26), (4, 14), (11, 6), (22, 5), (28, 13), (27, 25)]
    if p.get("chipped"):
        pts = [(5, 26), (4, 14), (11, 6), (20, 6), (18, 13), (28, 15), (27, 25)]
    c.polygon(pts, fill=rock, line="ink")
    c.polygon([(8, 13), (12, 8), (17, 8), (11, 15)], fill=shade(rock, 0.35))
    c.polygon([(20, 24), (26, 17), (26, 24)], fill=shade(rock, -0.3))
    if p.get("glow"):
        c.ellipse(12, 14, 8, 7, fill=p["glow"], line=None)


def ring(c, p):
    metal = p.get("fill", "yellow")
    c.ellipse(5, 11, 22, 17, fill=None, line="ink")
    c.d.ellipse([6, 12, 25, 26], outline=shade(metal, 0), width=3)
    c.ellipse(9, 15, 14, 9, fill=None, line="ink")
    c.polygon([(16, 3), (21, 8), (16, 13), (11, 8)], fill=p.get("stone", "red"), line="ink")
    c.pixel(14, 7, "white")


def hammer(c, p):
    c.rect(14, 12, 4, 17, fill="brown", line="ink")
    c.box(6, 4, 20, 10, p.get("fill", "silver"))


def potion(c, p):
    """A stoppered flask; `fill = "clear"` is an empty bottle (glass only)."""
    liquid = p.get("fill", "red")
    c.rect(13, 2, 6, 4, fill="brown", line="ink")
    c.rect(13, 5, 6, 6, fill="silver", line="ink")
    if liquid == "clear":
        c.ellipse(7, 9, 18, 19, fill=shade("cyan", 0.6), line="ink")
        c.ellipse(9, 11, 14, 15, fill=shade("cyan", 0.8))
    else:
        c.ellipse(7, 9, 18, 19, fill=shade("cyan", 0.6), line="ink")
        c.ellipse(8, 15, 16, 12, fill=liquid)
        c.rect(9, 17, 14, 1, fill=shade(liquid, 0.4))
    c.rect(10, 13, 3, 5, fill="white")


def card(c, p):
    """A playing card bearing one large mark."""
    c.rect(7, 3, 18, 26, fill="white", line="ink")
    c.rect(8, 4, 16, 1, fill="silver")
    symbols.draw(c, p.get("mark", "star"), 9, 9, 14, p.get("mark_fill"))


def figurine(c, p):
    """A small statue of a mark on a round base."""
    c.ellipse(6, 22, 20, 8, fill="grey", line="ink")
    c.rect(12, 19, 8, 5, fill="silver", line="ink")
    symbols.draw(c, p.get("mark", "star"), 6, 2, 20, p.get("mark_fill"))


def medal(c, p):
    """A medal on its ribbon, its mark struck into the face."""
    metal = p.get("fill", "yellow")
    c.polygon([(9, 1), (15, 1), (17, 11), (13, 13)], fill="red", line="ink")
    c.polygon([(23, 1), (17, 1), (15, 11), (19, 13)], fill="blue", line="ink")
    c.ellipse(5, 9, 22, 22, fill=shade(metal, -0.3), line="ink")
    c.ellipse(7, 11, 18, 18, fill=metal, line="ink")
    c.ellipse(9, 12, 6, 4, fill=shade(metal, 0.5))
    symbols.draw(c, p.get("mark", "star"), 11, 15, 10, shade(metal, -0.35))


def shard(c, p):
    """A broken piece of a tablet with one letter carved on it (the letter is the clue)."""
    stone = p.get("fill", "tan")
    c.polygon([(4, 7), (13, 3), (27, 5), (29, 17), (25, 28), (9, 29), (3, 19)], fill=stone, line="ink")
    c.polygon([(6, 8), (13, 5), (18, 6), (8, 12)], fill=shade(stone, 0.4))
    c.text_center(16, 17, p.get("letter", "あ"), 16, CARVED)


def mark_shard(c, p):
    """Pieces of a round seal: `marks` lists the signs on the pieces held (1 to 3, 3 is whole)."""
    metal = p.get("fill", "silver")
    marks = p.get("marks", ["sun"])
    if len(marks) >= 3:
        c.ellipse(2, 2, 28, 28, fill=metal, line="ink")
        c.ellipse(5, 5, 22, 22, line=shade(metal, -0.35))
        for name, (x, y) in zip(marks, ((11, 5), (5, 16), (17, 16))):
            symbols.draw(c, name, x, y, 10)
        return
    if len(marks) == 2:
        c.polygon([(16, 16), (16, 2), (8, 4), (3, 10), (2, 18), (5, 25), (10, 29), (16, 16)],
                  fill=metal, line="ink")
        c.polygon([(16, 16), (16, 2), (24, 4), (29, 10), (30, 16)], fill=metal, line="ink")
        symbols.draw(c, marks[0], 4, 12, 10)
        symbols.draw(c, marks[1], 18, 5, 10)
        return
    c.polygon([(16, 26), (4, 10), (9, 5), (16, 3), (23, 5), (28, 10)], fill=metal, line="ink")
    c.line([(6, 9), (12, 5)], shade(metal, 0.5))
    symbols.draw(c, marks[0], 10, 6, 12)


def tablet(c, p):
    """A small board bearing marks in a row."""
    c.rect(3, 8, 26, 16, fill=p.get("fill", "orange"), line="ink")
    c.rect(4, 9, 24, 1, fill=shade(p.get("fill", "orange"), 0.4))
    marks = p.get("marks", ["triangle", "circle", "square"])
    for k, name in enumerate(marks):
        symbols.draw(c, name, 5 + k * (22 // len(marks)), 12, 7)


def weight(c, p):
    metal = p.get("fill", "slate")
    c.ellipse(11, 2, 10, 9, fill=None, line="ink")
    c.d.ellipse([12, 3, 19, 9], outline=shade(metal, 0.3), width=2)
    c.polygon([(8, 10), (24, 10), (29, 28), (3, 28)], fill=metal, line="ink")
    c.rect(9, 12, 2, 14, fill=shade(metal, 0.4))
    c.rect(12, 18, 8, 2, fill=shade(metal, -0.4))


def handle(c, p):
    """A lever's handle, the same as the one a lever shows: a red ball on a wooden grip bound
    with cord, and the square iron peg its socket takes."""
    c.line([(7, 25), (22, 10)], "ink", 7)
    c.line([(7, 25), (22, 10)], p.get("fill", "brown"), 4)
    for k in range(3):
        c.line([(10 + 2 * k, 19 - 2 * k), (13 + 2 * k, 22 - 2 * k)], "tan")
    c.ellipse(1, 20, 11, 11, fill="red", line="ink")
    c.ellipse(3, 22, 4, 3, fill=shade("red", 0.5))
    c.polygon([(20, 9), (25, 3), (31, 9), (25, 15)], fill="grey", line="ink")
    c.polygon([(23, 9), (25, 7), (28, 9), (25, 11)], fill="slate")
    c.pixel(24, 5, "silver")


def trowel(c, p):
    """A plasterer's trowel that glows with magic."""
    blade = p.get("fill", "cyan")
    c.polygon([(3, 19), (17, 5), (27, 15), (13, 29)], fill=blade, line="ink")
    c.line([(8, 18), (16, 10)], shade(blade, 0.6))
    c.rect(20, 19, 4, 4, fill="silver", line="ink")
    c.line([(22, 22), (28, 28)], "ink", 4)
    c.line([(22, 22), (28, 28)], "brown", 2)
    for x, y in ((5, 6), (27, 4), (29, 10)):
        c.rect(x, y, 1, 3, fill="white")
        c.rect(x - 1, y + 1, 3, 1, fill="white")


def puzzle_box(c, p):
    """A box of sliding wooden panels in several woods."""
    c.polygon([(4, 12), (16, 6), (28, 12), (16, 18)], fill="tan", line="ink")
    c.polygon([(4, 12), (16, 18), (16, 29), (4, 23)], fill="brown", line="ink")
    c.polygon([(28, 12), (16, 18), (16, 29), (28, 23)], fill="umber", line="ink")
    for (x0, y0, x1, y1) in ((8, 14, 8, 25), (12, 16, 12, 27), (20, 16, 20, 27), (24, 14, 24, 25)):
        c.line([(x0, y0), (x1, y1)], "yellow")
    c.line([(10, 9), (22, 15)], "brown")


def photo(c, p):
    c.rect(4, 6, 24, 20, fill="white", line="ink")
    c.rect(6, 8, 20, 13, fill="sky")
    c.rect(6, 17, 20, 4, fill="green")
    for x, col in ((11, "blue"), (19, "pink")):
        c.ellipse(x - 2, 10, 5, 5, fill="skin", line="ink")
        c.rect(x - 2, 14, 5, 5, fill=col, line="ink")


def ribbon(c, p):
    cloth = p.get("fill", "pink")
    c.polygon([(16, 15), (4, 8), (4, 22)], fill=cloth, line="ink")
    c.polygon([(16, 15), (28, 8), (28, 22)], fill=cloth, line="ink")
    c.polygon([(14, 17), (9, 29), (13, 28)], fill=cloth, line="ink")
    c.polygon([(18, 17), (23, 29), (19, 28)], fill=cloth, line="ink")
    c.rect(13, 12, 6, 6, fill=shade(cloth, -0.2), line="ink")
    c.rect(6, 11, 4, 2, fill=shade(cloth, 0.45))


def crest(c, p):
    """The family crest (a shield); `half` = left or right is one half of it, broken down the middle."""
    half = p.get("half")
    full = symbols.picture("crest", 28, p.get("fill", "red"))
    if half:
        keep_left = half == "left"
        for y in range(28):
            cut = 14 + (1 if (y // 3) % 2 else -1)
            for x in range(28):
                if (x >= cut) == keep_left:
                    full.img.putpixel((x, y), (0, 0, 0, 0))
    c.paste(full, 2, 2)


def yarn(c, p):
    wool = p.get("fill", "pink")
    c.ellipse(5, 6, 22, 22, fill=wool, line="ink")
    for pts in ([(8, 11), (22, 25)], [(7, 17), (15, 26)], [(12, 8), (26, 19)], [(19, 8), (9, 25)]):
        c.line(pts, shade(wool, -0.3))
    c.pixel(10, 10, shade(wool, 0.5))
    c.line([(26, 20), (29, 26), (25, 29)], shade(wool, -0.1))


def dial_case(c, p):
    """A small locked case with its four number dials on its front."""
    metal = p.get("fill", "slate")
    c.rect(3, 9, 26, 17, fill=metal, line="ink")
    c.rect(4, 10, 24, 1, fill=shade(metal, 0.4))
    c.rect(3, 6, 26, 4, fill=shade(metal, 0.15), line="ink")
    for k in range(4):
        c.rect(5 + k * 6, 14, 5, 8, fill="white", line="ink")
        c.rect(7 + k * 6, 16, 1, 4, fill="ink")


def gear(c, p):
    """A cog wheel; `broken = true` has two teeth snapped off and a crack to the hub."""
    metal = p.get("fill", "silver")
    missing = {1, 2} if p.get("broken") else set()
    for k in range(8):
        if k in missing:
            continue
        a = k * math.pi / 4
        x, y = 16 + 11 * math.cos(a), 16 + 11 * math.sin(a)
        c.rect(round(x) - 3, round(y) - 3, 6, 6, fill=metal, line="ink")
    c.ellipse(6, 6, 20, 20, fill=metal, line="ink")
    c.ellipse(9, 8, 7, 4, fill=shade(metal, 0.5))
    c.ellipse(12, 12, 8, 8, fill="ink")
    if missing:
        c.line([(20, 18), (24, 23), (23, 26)], "ink")


def crank(c, p):
    metal = p.get("fill", "silver")
    c.rect(3, 12, 5, 7, fill="grey", line="ink")
    c.rect(7, 14, 15, 3, fill=metal, line="ink")
    c.rect(20, 6, 3, 11, fill=metal, line="ink")
    c.rect(18, 3, 8, 5, fill="brown", line="ink")
    c.rect(19, 4, 2, 1, fill=shade("brown", 0.4))


def candle(c, p):
    c.ellipse(6, 24, 20, 6, fill="yellow", line="ink")
    c.rect(12, 11, 8, 16, fill=p.get("fill", "white"), line="ink")
    c.rect(13, 12, 2, 13, fill="white")
    c.rect(15, 8, 1, 3, fill="ink")
    flame(c, 16, 9, 8, 4)


def calendar(c, p):
    c.rect(5, 4, 22, 24, fill="paper", line="ink")
    c.rect(6, 5, 20, 6, fill="red")
    for row in range(3):
        for col in range(4):
            c.rect(8 + col * 5, 14 + row * 4, 3, 2, fill="grey")


def glove(c, p):
    """A work glove, dirty with earth."""
    cloth = p.get("fill", "tan")
    c.rect(9, 20, 14, 9, fill=shade(cloth, -0.2), line="ink")
    c.rect(9, 9, 14, 13, fill=cloth, line="ink")
    for x in (9, 13, 17):
        c.rect(x, 3 + (x == 13) * -1, 4, 8, fill=cloth, line="ink")
    c.rect(21, 5, 4, 7, fill=cloth, line="ink")
    c.polygon([(4, 12), (9, 14), (9, 19), (5, 17)], fill=cloth, line="ink")
    c.dither(10, 10, 12, 10, "umber", step=3)


def map_paper(c, p):
    """A map: `state` = torn (a ragged piece), joined (two halves, a seam) or marked (a red cross)."""
    state = choice(p, "state", ("torn", "joined", "marked"), "joined")
    paper = p.get("fill", "paper")
    if state == "torn":
        c.polygon([(4, 5), (20, 5), (17, 12), (22, 18), (17, 27), (4, 27)], fill=paper, line="ink")
    else:
        c.rect(3, 5, 26, 22, fill=paper, line="ink")
        c.line([(16, 6), (15, 12), (17, 18), (16, 26)], "tan")
    c.polygon([(6, 20), (10, 12), (14, 18)], fill="green", line="ink")
    c.line([(5, 10), (11, 9), (13, 14)], "sky", 2)
    c.line([(10, 23), (14, 21), (17, 24)], "umber")
    if state == "marked":
        symbols.draw(c, "cross", 19, 11, 9)


RECIPES = {"note": note, "letter": letter, "letter_half": letter_half, "scroll": scroll, "page": page,
           "book": book, "boot": boot, "key": key, "key_part": key_part, "gem": gem, "stone": stone,
           "ring": ring, "hammer": hammer, "potion": potion, "card": card, "figurine": figurine,
           "medal": medal, "shard": shard, "mark_shard": mark_shard, "tablet": tablet,
           "weight": weight, "handle": handle, "trowel": trowel, "puzzle_box": puzzle_box, "photo": photo,
           "ribbon": ribbon, "crest": crest, "yarn": yarn, "dial_case": dial_case, "gear": gear,
           "crank": crank, "candle": candle, "calendar": calendar, "glove": glove, "map": map_paper}
