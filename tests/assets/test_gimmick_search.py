#!/usr/bin/python3
"""Solvability search: each accepted solution is reported only when some presses reach it."""
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
import gimmick_search as gs  # noqa: E402


def buttons(orders, one_way=0, ids=(1, 2, 3, 4, 7)):
    return {"oneWay": one_way, "reactButtons": [{"buttonId": b} for b in ids],
            "buttonIdOrders": [{"eventId": 1, "buttonIdOrder": o} for o in orders]}


def dials(faces, start, codes):
    return {"reactCodes": [{"patterns": f, "defaultPattern": s} for f, s in zip(faces, start)],
            "codes": [{"eventId": 1, "code": c} for c in codes]}


def panels(states, start, presses, patterns):
    return {"panels": [{"patterns": n, "defaultPattern": s} for n, s in zip(states, start)],
            "buttons": [{"panelChangeDistance": p} for p in presses],
            "patterns": [{"eventId": 1, "pattern": p} for p in patterns]}


def board(pieces, areas, patterns):
    return {"pieces": [{"pieceId": p} for p in pieces], "areas": ["{{0,0},{1,1}}"] * areas,
            "patterns": [{"eventId": 1, "pattern": p} for p in patterns]}


class GimmickSearchTest(unittest.TestCase):
    def check(self, cases, search):
        for case, entry, expected in cases:
            with self.subTest(case):
                reached, capped = search(entry)
                self.assertFalse(capped)
                self.assertEqual(reached, expected)

    def test_button_orders(self):
        self.check([
            ("a plain order", buttons([[1, 2, 3]]), {0}),
            ("two fingers enter one combined entry", buttons([[407, 1]]), {0}),
            ("a combined entry of an unknown button", buttons([[409]]), set()),
            ("an earlier order completes first", buttons([[2, 3], [1, 2, 3]]), {0}),
            ("the tail of an earlier order is reachable on its own", buttons([[1, 2, 3], [2, 3]]), {0, 1}),
            ("one-way buttons cannot repeat", buttons([[1, 2, 1]], one_way=1), set()),
            ("flashing buttons can repeat", buttons([[1, 2, 1]]), {0}),
            ("an unknown button", buttons([[1, 5]]), set()),
        ], gs.button_order)

    def test_code_breaks(self):
        self.check([
            ("faces wrap around", dials([4, 4], [3, 0], [[0, 2]]), {0}),
            ("a face past the last", dials([3], [0], [[3]]), set()),
            ("a shorter code checks the first dials", dials([3, 3], [0, 0], [[2]]), {0}),
            ("an earlier code on the way does not block a later one", dials([3, 3], [0, 0], [[1, 0], [2, 2]]), {0, 1}),
        ], gs.code_break)

    def test_panel_switches(self):
        self.check([
            ("panels that move together", panels([2, 2], [0, 0], [[1, 1]], [[1, 0], [1, 1]]), {1}),
            ("separate buttons reach every state", panels([3, 2], [0, 0], [[1, 0], [0, 1]], [[2, 1]]), {0}),
            ("a distance of two steps", panels([3], [2], [[2]], [[1]]), {0}),
        ], gs.interactive_buttons)

    def test_sliding_pieces(self):
        self.check([
            ("a swap of every piece", board([1, 2, 3], 3, [[3, 1, 2]]), {0}),
            ("an empty area needs a free area", board([1, 2], 3, [[0, 1, 2]]), {0}),
            ("more gaps than free areas", board([1, 2, 3], 3, [[0, 1, 2]]), set()),
            ("a piece used twice", board([1, 2], 3, [[1, 1, 0]]), set()),
            ("a piece the board does not have", board([1, 2], 3, [[4, 1, 2]]), set()),
        ], gs.pazzle_tile)


if __name__ == "__main__":
    unittest.main()
