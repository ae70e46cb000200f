"""Mechanisms of the rooms: levers, switches, buttons, locks, panels, doors, gates,
trapdoors, bridges, furnaces and the smith's tools.

Each recipe is `recipe(canvas, frame, params)` on a 32-point cell; `state` in
the params (from the frame's `frame_looks` entry) says which way a script set it.
"""
from pixels import shade
from sprite_parts import choice, flame, knob, lit_box, planks, shadow
import symbols


def _wall_plate(c, x, y, w, h, metal="grey"):
    lit_box(c, x, y, w, h, metal)
    for px, py in ((x + 2, y + 2), (x + w - 3, y + 2), (x + 2, y + h - 3), (x + w - 3, y + h - 3)):
        c.pixel(px, py, shade(metal, -0.5))


def lever(c, frame, p):
    """A lever in a wall plate. `state`: up, middle or down; `empty` has only its socket."""
    _wall_plate(c, 6, 6, 20, 22, p.get("fill", "grey"))
    c.rect(14, 10, 4, 14, fill="ink")
    state = choice(p, "state", ("empty", "up", "middle", "down"), "up")
    if state == "empty":
        # The slot with only its bare square socket at the pivot: the handle that belongs in
        # it is missing.
        c.rect(12, 13, 8, 8, fill="silver", line="ink")
        c.rect(14, 15, 4, 4, fill="ink")
        c.rect(13, 14, 2, 1, fill="white")
        return
    tip = {"up": (16, 1), "middle": (27, 9), "down": (16, 30)}[state]
    c.line([(16, 17), tip], "ink", 4)
    c.line([(16, 17), tip], p.get("handle", "brown"), 2)
    c.ellipse(tip[0] - 3, tip[1] - 3, 7, 7, fill="red", line="ink")
    c.pixel(tip[0] - 1, tip[1] - 1, shade("red", 0.5))
    c.ellipse(12, 13, 8, 8, fill="silver", line="ink")


def floor_switch(c, frame, p):
    """A round pressure plate set in a square flagstone, standing proud of it; `state =
    "pressed"` sinks it flush, its rim lit by the catch it tripped."""
    stone = p.get("fill", "slate")
    bronze = shade("yellow", -0.35)
    lit_box(c, 2, 6, 28, 24, shade(stone, 0.15))
    c.ellipse(5, 9, 22, 18, fill=shade(stone, -0.5), line="ink")
    if choice(p, "state", ("raised", "pressed"), "raised") == "pressed":
        c.ellipse(6, 11, 20, 15, fill=shade(bronze, -0.35), line="ink")
        c.ellipse(5, 9, 22, 18, line="yellow")
        c.ellipse(9, 13, 14, 3, fill=shade(bronze, -0.6))
        return
    c.ellipse(6, 12, 20, 14, fill=shade(bronze, -0.5), line="ink")
    c.ellipse(6, 8, 20, 14, fill=bronze, line="ink")
    c.ellipse(9, 10, 14, 9, line=shade(bronze, -0.3))
    c.ellipse(10, 10, 6, 3, fill=shade(bronze, 0.5))


def _console(c, metal):
    """A sloping desk on a post: the stand buttons are mounted on."""
    shadow(c, 6, 20)
    c.rect(13, 18, 6, 10, fill=shade(metal, -0.2), line="ink")
    c.rect(14, 18, 2, 10, fill=shade(metal, 0.25))
    lit_box(c, 8, 26, 16, 4, metal)
    c.polygon([(4, 3), (27, 3), (30, 20), (1, 20)], fill=metal, line="ink")
    c.polygon([(5, 4), (26, 4), (28, 17), (3, 17)], fill=shade(metal, 0.18))
    c.rect(2, 18, 28, 2, fill=shade(metal, -0.35))


def button(c, frame, p):
    """A stand of round push-buttons on a sloping desk: `buttons` lists their colours,
    `marks` the signs on them."""
    colours = p.get("buttons", ["red"])
    marks = p.get("marks", [])
    n = len(colours)
    _console(c, p.get("fill", "grey"))
    # Up to three in a row; four sit two by two, large enough for their signs to read.
    across = n if n < 4 else (n + 1) // 2
    pitch = 22 // across
    for k, col in enumerate(colours):
        row, col_k = divmod(k, across)
        w = pitch - 1
        x = 5 + col_k * pitch + (22 - pitch * across) // 2
        y = 6 + row * 6 if n > 3 else 8
        h = 6 if n > 3 else 8
        c.ellipse(x, y + 1, w, h, fill=shade(col, -0.45), line="ink")
        c.ellipse(x, y, w, h - 1, fill=col, line="ink")
        c.rect(x + 2, y + 1, 2, 1, fill=shade(col, 0.6))
        if k < len(marks):
            symbols.draw(c, marks[k], x + (w - 5) // 2, y, 5, "white")


def bell_button(c, frame, p):
    """A golden push with a bell on top: the bell button."""
    shadow(c, 4, 24)
    c.rect(7, 18, 18, 10, fill=shade("brown", -0.15), line="ink")
    lit_box(c, 4, 26, 24, 4, "brown")
    lit_box(c, 6, 14, 20, 6, "brown")
    symbols.draw(c, "bell", 7, 0, 18, p.get("fill", "yellow"))


def dial_lock(c, frame, p):
    """A padlock whose body bears number dials (`dial = "date"` has a month and day window);
    `mark` hangs a sign in its shackle; `state = "open"` springs the shackle."""
    metal = p.get("fill", shade("yellow", -0.25))   # brass, as its board draws it
    shadow(c, 4, 24)
    if choice(p, "state", ("shut", "open"), "shut") == "open":
        # Opened: the shackle sprung up out of the body, its free leg clear of its hole.
        c.rect(9, 0, 14, 12, line="ink")
        c.rect(10, 1, 12, 10, line="silver")
        c.rect(11, 2, 10, 8, line="ink")
        c.rect(20, 8, 4, 4, fill=shade(metal, -0.5))
        c.rect(9, 10, 3, 4, fill="silver", line="ink")
    else:
        c.rect(9, 2, 14, 14, line="ink")
        c.rect(10, 3, 12, 12, line="silver")
        c.rect(11, 4, 10, 10, line="ink")
    lit_box(c, 4, 11, 24, 18, metal)
    if p.get("state") == "open":
        c.rect(20, 11, 3, 2, fill="ink")
    if p.get("dial") == "date":
        # A little calendar page set in the body, rings over its red head, month and day
        # under it.
        c.rect(7, 14, 18, 10, fill="paper", line="ink")
        c.rect(8, 15, 16, 3, fill="red")
        for x in (10, 20):
            c.rect(x, 13, 2, 3, fill="silver", line="ink")
        for x in (9, 18):
            c.rect(x, 20, 5, 2, fill="ink")
        c.pixel(16, 20, "ink")
        c.pixel(15, 21, "ink")
    else:
        # Opened, its dials light green on the code that opened it.
        window = "lime" if p.get("state") == "open" else "white"
        for k in range(4):
            x = 6 + k * 5
            c.rect(x, 15, 5, 8, fill=window, line="ink")
            c.rect(x + 2, 17, 1, 4, fill="ink")
    if p.get("dial") != "date":
        c.rect(14, 24, 4, 3, fill="ink")
    if p.get("mark"):
        # The sign of what its numbers count, hung in the shackle.
        symbols.draw(c, p["mark"], 11, 1 if p.get("state") == "open" else 3, 10)


def lock_plate(c, frame, p):
    """A keyhole plate on the wall (`dial` for a combination dial instead); `points` = left or
    right draws an arrow over it; `state = "open"` turns the dial's pointer round and lights a
    green lamp under it."""
    metal = p.get("fill", "yellow")
    opened = choice(p, "state", ("locked", "open"), "locked") == "open"
    _wall_plate(c, 6, 4, 20, 24, metal)
    if p.get("dial"):
        # A combination dial instead of a keyhole: a ringed knob with its ticks and pointer.
        c.ellipse(10, 12, 12, 12, fill="silver", line="ink")
        c.ellipse(13, 15, 6, 6, fill="grey", line="ink")
        for x, y in ((16, 12), (21, 18), (16, 23), (10, 18)):
            c.pixel(x, y, "ink")
        c.line([(16, 18), (20, 18)] if opened else [(16, 18), (16, 14)], "white")
        if opened:
            c.ellipse(14, 24, 4, 3, fill="lime", line="ink")
    else:
        c.ellipse(13, 13, 6, 6, fill="ink")
        c.polygon([(14, 17), (18, 17), (19, 24), (13, 24)], fill="ink")
    side = p.get("points")
    if side:
        arrow = [(8, 9), (13, 5), (13, 8), (24, 8), (24, 10), (13, 10), (13, 13)]
        if side == "right":
            arrow = [(32 - x, y) for x, y in arrow]
        c.polygon(arrow, fill="red", line="ink")


def panel(c, frame, p):
    """A framed wall panel of tiles; `mark` shows a sign, `digits` a row of number tiles, `date`
    a month and a day; `stand` sets a row of sign windows with their buttons on a desk in the
    room (`mark` then in the first window)."""
    metal = p.get("fill", "slate")
    if p.get("stand"):
        # Standing in the room: a desk on a post, its row of sign windows over their buttons.
        _console(c, "grey")
        for k in range(4):
            x = 5 + k * 6
            c.rect(x, 6, 5, 6, fill="ink", line=shade("grey", -0.5))
            c.rect(x + 1, 9, 3, 1, fill="silver")
            c.rect(x, 13, 5, 3, fill=metal, line="ink")
        if p.get("mark"):
            symbols.draw(c, p["mark"], 5, 6, 5, p.get("mark_fill"))
        return
    _wall_plate(c, 3, 4, 26, 24, metal)
    c.rect(6, 7, 20, 18, fill=shade(metal, -0.45), line="ink")
    if p.get("mark"):
        symbols.draw(c, p["mark"], 8, 8, 16, p.get("mark_fill"))
    elif p.get("date"):
        # Month and day, two zeros each, parted by a slash as on its close-up.
        for x in (6, 11, 18, 23):
            _zero(c, x)
        c.line([(17, 11), (15, 19)], "white")
    else:
        # A row of number tiles in a brass frame, each a turned card with its zero, the keys
        # that turn them underneath.
        n = p.get("digits", 4)
        _wall_plate(c, 3, 4, 26, 24, "yellow")
        left = 16 - (5 * n - 1) // 2
        for k in range(n):
            c.rect(left + k * 5 - 1, 9, 6, 11, fill="paper", line="ink")
            c.rect(left + k * 5, 11, 4, 7, line="ink")
            c.rect(left + k * 5, 22, 4, 3, fill="red", line="ink")


def _zero(c, x, fill="white"):
    """A zero of a number display, four wide and nine high."""
    c.rect(x, 11, 4, 9, line=fill)
    c.rect(x, 11, 1, 1, fill=shade(fill, -0.4))


def _grand_leaves(c, wood):
    """The grand door: two tall leaves under a round arch, banded and studded in gold."""
    c.rect(1, 0, 30, 32, fill="grey", line="ink")
    c.ellipse(3, 1, 26, 18, fill="yellow", line="ink")
    c.rect(3, 10, 26, 22, fill="yellow", line="ink")
    c.ellipse(5, 3, 22, 16, fill=wood)
    c.rect(5, 11, 22, 20, fill=wood)
    c.rect(15, 4, 2, 27, fill=shade(wood, -0.45))
    for y in (12, 23):
        c.rect(5, y, 22, 2, fill="yellow", line=shade("yellow", -0.5))
    for x in (7, 11, 20, 24):
        for y in (17, 28):
            c.pixel(x, y, "yellow")
    c.ellipse(11, 16, 4, 4, line="yellow")
    c.ellipse(17, 16, 4, 4, line="yellow")
    c.rect(6, 11, 1, 19, fill=shade(wood, 0.3))


def door(c, frame, p):
    """A wooden door in a stone frame. `state = "open"` leaves a dark doorway with the door
    swung aside; `variant = "panel"` gives it carved panels, `secret` makes it part of the wall;
    `keypad` sets a row of number tiles in it, `lamps` a row of lamps of those colours."""
    wood = p.get("fill", "brown")
    variant = choice(p, "variant", ("plain", "panel", "grand", "secret"), "plain")
    c.rect(3, 1, 26, 30, fill="slate" if variant != "secret" else "grey", line="ink")
    if variant == "secret":
        for y in range(1, 30, 6):
            c.rect(4, y, 24, 1, fill="slate")
    if p.get("state") == "open" and variant == "grand":
        _grand_leaves(c, wood)
        c.ellipse(5, 3, 22, 16, fill="ink")
        c.rect(5, 11, 22, 20, fill="ink")
        c.rect(9, 11, 14, 20, fill=shade("yellow", -0.2))
        c.dither(9, 11, 14, 20, "yellow", step=2)
        for x in (5, 23):
            c.rect(x, 11, 4, 20, fill=shade(wood, -0.2), line="ink")
        return
    if p.get("state") == "open":
        c.rect(6, 4, 20, 27, fill="ink")
        c.rect(7, 5, 18, 2, fill="night")
        c.polygon([(6, 4), (10, 6), (10, 31), (6, 31)], fill=wood, line="ink")
        return
    if p.get("state") == "ajar":
        c.rect(6, 4, 20, 27, fill="ink")
        planks(c, 6, 4, 13, 27, wood, step=4)
        knob(c, 16, 18)
        return
    c.rect(6, 4, 20, 27, fill=wood, line="ink")
    if variant == "panel":
        for x in (8, 17):
            c.rect(x, 7, 7, 9, fill=shade(wood, -0.1), line=shade(wood, -0.45))
            c.rect(x, 19, 7, 9, fill=shade(wood, -0.1), line=shade(wood, -0.45))
        c.rect(8, 7, 1, 9, fill=shade(wood, 0.3))
    if p.get("keypad") or p.get("lamps"):
        # The lock it opens with, set in the door at eye height: a row of number tiles, or of
        # lamps in the `lamps` colours.
        c.rect(8, 8, 17, 8, fill="slate", line="ink")
        lamps = p.get("lamps")
        if lamps:
            step = 16 // len(lamps)
            for k, colour in enumerate(lamps):
                x = 9 + k * step + (16 - step * len(lamps)) // 2
                c.rect(x, 10, step - 1, 4, fill=colour, line="ink")
        else:
            for x in (9, 13, 17, 21):
                c.rect(x, 10, 3, 4, line="white")
    elif variant == "grand":
        _grand_leaves(c, wood)
        return
    else:
        for x in (10, 14, 18, 22):
            c.rect(x, 5, 1, 25, fill=shade(wood, -0.35))
        c.rect(7, 5, 1, 25, fill=shade(wood, 0.3))
    knob(c, 22, 18)


def gate(c, frame, p):
    """Iron bars in a stone arch; `state = "open"` draws them raised into the arch."""
    c.rect(2, 1, 28, 30, fill="grey", line="ink")
    c.rect(5, 5, 22, 26, fill="ink")
    c.rect(3, 2, 26, 2, fill="silver")
    bars = p.get("fill", "slate")
    if p.get("state") == "open":
        c.rect(5, 5, 22, 4, fill=bars)
        for x in range(6, 27, 4):
            c.rect(x, 5, 3, 5, fill="silver", line="ink")
        c.rect(5, 28, 22, 3, fill="umber")
        return
    for x in range(6, 27, 4):
        c.rect(x, 5, 3, 26, fill="silver", line="ink")
        c.rect(x + 1, 5, 1, 26, fill="white")
    for y in (10, 22):
        c.rect(5, y, 22, 3, fill=bars, line="ink")


def trapdoor(c, frame, p):
    """A square of boards in the floor; `state = "open"` is the pit under it."""
    if p.get("state") == "open":
        c.rect(3, 3, 26, 26, fill="ink")
        c.rect(3, 3, 26, 4, fill="umber")
        c.rect(4, 7, 24, 2, fill="slate")
        return
    planks(c, 3, 3, 26, 26, p.get("fill", "umber"), step=6)
    c.rect(6, 14, 4, 4, fill="grey", line="ink")
    c.rect(22, 14, 4, 4, fill="grey", line="ink")


def bridge(c, frame, p):
    """Planks across a gap; `state = "broken"` leaves their splintered ends."""
    wood = p.get("fill", "tan")
    c.rect(0, 0, 32, 32, fill="ink")
    if p.get("state") == "broken":
        c.polygon([(2, 0), (30, 0), (26, 6), (20, 3), (14, 8), (8, 4), (2, 7)], fill=wood, line="ink")
        c.polygon([(2, 32), (2, 26), (9, 29), (15, 24), (22, 28), (30, 25), (30, 32)], fill=wood, line="ink")
        c.line([(6, 12), (10, 18)], "umber", 2)
        return
    for y in range(0, 32, 6):
        c.rect(2, y, 28, 5, fill=wood, line="ink")
        c.rect(3, y + 1, 26, 1, fill=shade(wood, 0.35))
    c.rect(1, 0, 2, 32, fill="umber")
    c.rect(29, 0, 2, 32, fill="umber")


def cracked_board(c, frame, p):
    """A board in the floor split by a crack; `state = "broken"` is the hole it left."""
    wood = p.get("fill", "umber")
    if p.get("state") == "broken":
        c.polygon([(4, 4), (14, 6), (28, 3), (27, 16), (29, 28), (15, 26), (3, 29), (6, 16)], fill="ink",
                  line="umber")
        c.polygon([(4, 4), (14, 6), (28, 3), (26, 9), (5, 9)], fill="slate")
        return
    planks(c, 3, 3, 26, 26, wood, across=True, step=6)
    c.line([(6, 8), (12, 13), (10, 18), (17, 21), (22, 27)], "ink", 2)
    c.line([(12, 13), (20, 10)], "ink")


def furnace(c, frame, p):
    """A stone furnace; `fire` = none, low or high."""
    stone = p.get("fill", "grey")
    shadow(c, 2, 28)
    lit_box(c, 3, 4, 26, 26, stone)
    for y in (10, 16, 22):
        c.rect(4, y, 24, 1, fill=shade(stone, -0.35))
    c.rect(8, 12, 16, 14, fill="ink")
    c.ellipse(8, 8, 16, 10, fill="ink")
    fire = choice(p, "fire", ("none", "low", "high"), "none")
    if fire == "none":
        c.rect(10, 22, 12, 3, fill="umber")
        c.rect(12, 21, 3, 2, fill="brown")
        c.rect(18, 21, 3, 2, fill="slate")
    else:
        high = fire == "high"
        c.rect(9, 14, 14, 11, fill="red" if high else "plum")
        flame(c, 16, 25, 14 if high else 8, 12 if high else 8)
        if high:
            flame(c, 11, 25, 8, 5)
            flame(c, 21, 25, 9, 5)
    c.rect(2, 2, 28, 4, fill=shade(stone, 0.2), line="ink")


def anvil(c, frame, p):
    metal = p.get("fill", "grey")
    shadow(c, 3, 26)
    c.rect(10, 24, 12, 5, fill="brown", line="ink")
    c.polygon([(12, 24), (20, 24), (18, 17), (14, 17)], fill=shade(metal, -0.2), line="ink")
    c.polygon([(2, 10), (8, 14), (26, 14), (29, 10)], fill=metal, line="ink")
    c.rect(8, 13, 18, 5, fill=metal, line="ink")
    c.rect(9, 11, 16, 1, fill=shade(metal, 0.5))


def whetstone(c, frame, p):
    """A grinding wheel on a trough; `state = "sharp"` makes sparks fly off it."""
    shadow(c, 3, 26)
    c.rect(4, 21, 24, 8, fill="brown", line="ink")
    c.rect(5, 22, 22, 2, fill="sky")
    c.ellipse(7, 3, 18, 18, fill=p.get("fill", "grey"), line="ink")
    c.ellipse(12, 8, 8, 8, fill=shade(p.get("fill", "grey"), -0.3), line="ink")
    c.rect(15, 11, 2, 2, fill="ink")
    c.line([(16, 12), (27, 6)], "brown", 2)
    c.rect(26, 4, 3, 3, fill="brown", line="ink")
    if p.get("state") == "sharp":
        for x0, y0, x1, y1 in ((6, 6, 1, 2), (5, 10, 0, 9), (7, 3, 4, 0), (6, 14, 1, 16)):
            c.line([(x0, y0), (x1, y1)], "yellow")
        c.rect(0, 8, 2, 2, fill="white")
        c.polygon([(20, 12), (31, 1), (31, 4), (22, 14)], fill="silver", line="ink")


def light_pillar(c, frame, p):
    """A column of light rising from a glowing ring on the floor."""
    c.ellipse(3, 22, 26, 9, fill="yellow", line="orange")
    c.rect(8, 0, 16, 27, fill=(255, 205, 117, 150))
    c.rect(12, 0, 8, 27, fill=(255, 255, 230, 200))
    c.rect(15, 0, 2, 26, fill="white")
    for x, y in ((5, 6), (26, 12), (4, 17), (27, 3)):
        c.rect(x, y, 1, 3, fill="white")
        c.rect(x - 1, y + 1, 3, 1, fill="white")


def ladder(c, frame, p):
    """A wooden ladder leaning on the wall, leading up."""
    wood = p.get("fill", "brown")
    c.rect(3, 1, 26, 30, fill="ink")
    for x in (6, 23):
        c.rect(x, 0, 3, 32, fill=wood, line="ink")
        c.rect(x, 0, 1, 32, fill=shade(wood, 0.35))
    for y in range(3, 30, 6):
        c.rect(8, y, 16, 3, fill=shade(wood, 0.15), line="ink")
    c.polygon([(16, 2), (12, 7), (20, 7)], fill="yellow", line="ink")


RECIPES = {"ladder": ladder, "lever": lever, "floor_switch": floor_switch, "button": button, "bell_button": bell_button,
           "dial_lock": dial_lock, "lock_plate": lock_plate, "panel": panel, "door": door, "gate": gate,
           "trapdoor": trapdoor, "bridge": bridge, "cracked_board": cracked_board, "furnace": furnace,
           "anvil": anvil, "whetstone": whetstone, "light_pillar": light_pillar}
