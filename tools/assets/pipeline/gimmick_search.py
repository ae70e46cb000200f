"""Which accepted solutions of a gimmick a player can actually reach.

Each function plays the device from its starting state the way the game's
module does (checking solutions in table order after every press) and
returns the indexes of the solutions that some sequence of presses reports.
"""
from collections import deque

STATE_LIMIT = 300000


def _first_match(state, solutions, key):
    for i, s in enumerate(solutions):
        want = s[key]
        if len(want) <= len(state) and all(state[k] == want[k] for k in range(len(want))):
            return i
    return None


def _search(start, moves, solutions, key):
    """Breadth-first over states; a solved state ends the gimmick, so it is not expanded."""
    reached, seen, queue = set(), {start}, deque([start])
    while queue and len(seen) < STATE_LIMIT:
        state = queue.popleft()
        for nxt in moves(state):
            if nxt in seen:
                continue
            seen.add(nxt)
            hit = _first_match(nxt, solutions, key)
            if hit is None:
                queue.append(nxt)
            else:
                reached.add(hit)
    return reached, len(seen) >= STATE_LIMIT


def code_break(entry):
    dials = entry["reactCodes"]
    counts = [d["patterns"] for d in dials]

    def moves(state):
        for i, n in enumerate(counts):
            s = list(state)
            s[i] = (s[i] + 1) % n
            yield tuple(s)
    return _search(tuple(d["defaultPattern"] for d in dials), moves, entry["codes"], "code")


def interactive_buttons(entry):
    panels = entry["panels"]
    counts = [p["patterns"] for p in panels]
    presses = [b["panelChangeDistance"] for b in entry["buttons"]]

    def moves(state):
        for dist in presses:
            s = list(state)
            for j, d in enumerate(dist[:len(s)]):
                if d:
                    s[j] = (s[j] + d) % counts[j]
            yield tuple(s)
    return _search(tuple(p["defaultPattern"] for p in panels), moves, entry["patterns"], "pattern")


def pazzle_tile(entry):
    """Pieces swap freely, so any arrangement of the same pieces and gaps can be laid out
    (every piece on the board, the most the floor can hand over); a drop checks the board."""
    pieces = [p["pieceId"] for p in entry["pieces"]]
    areas = len(entry["areas"])
    reached = set()
    for i, s in enumerate(entry["patterns"]):
        want = s["pattern"]
        placed = [v for v in want if v]
        rest = [p for p in pieces if p not in placed]
        if len(want) > areas or len(set(placed)) != len(placed) or not set(placed) <= set(pieces):
            continue
        if len(rest) > areas - len(want):
            continue  # the other pieces must lie somewhere past the pattern's areas
        board = list(want) + rest + [0] * (areas - len(want) - len(rest))
        if _first_match(tuple(board), entry["patterns"], "pattern") == i:
            reached.add(i)
    return reached, False


def button_order(entry):
    """Presses each accepted order from an empty history; older presses can only add matches."""
    ids = {b["buttonId"] for b in entry["reactButtons"]}
    orders = entry["buttonIdOrders"]
    reached = set()
    for i, o in enumerate(orders):
        seq = o["buttonIdOrder"]
        if not seq or not all(_pressable(e, ids) for e in seq):
            continue
        if entry["oneWay"] and len(set(seq)) != len(seq):
            continue
        history, hit = [], None
        for e in seq:
            history.append(e)
            hit = _first_match_suffix(history, orders)
            if hit is not None:
                break
        if hit == i and len(history) == len(seq):
            reached.add(i)
    return reached, False


def _pressable(entry, ids):
    """An entry is one button id, or button ids pressed together (first x 100 + second ...)."""
    while entry > 0:
        entry, button = divmod(entry, 100)
        if button not in ids:
            return False
    return entry == 0


def _first_match_suffix(history, orders):
    for i, o in enumerate(orders):
        seq = o["buttonIdOrder"]
        if seq and len(seq) <= len(history) and history[-len(seq):] == seq:
            return i
    return None
