#!/usr/bin/python3
"""A floor's map painted from its part's tile set: the pieces each cell gets, and the faults."""
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
import tile_sets  # noqa: E402
from content import SourceError  # noqa: E402

PIECES = {"floor": {"pattern": "flagstone", "ramp": "keep_stone"}, "wall": {"ramp": "keep_block"},
          "wallface": {"ramp": "keep_face", "decor": ["banner", "slit"]}, "rug": {"ramp": "red_cloth"}}
SETS = tile_sets.part_sets([{"name": "keep", "floors": [1, 10], "base": 100, **PIECES},
                            {"name": "manor", "floors": [11, 20], "base": 200, **PIECES}], "tiles.toml")
ROOM = ["####",
        "#==#",
        "#._#",
        "#._#",
        "####"]
LEGEND = {"#": {"tile": 110}, "=": {"tile": 130}, ".": {"tile": 100, "walk": True}, "_": {"tile": 140, "walk": True}}


def paint(legend=LEGEND, rows=ROOM, number=3, objects=(), looks=lambda oid: None):
    floor = {"_path": "floor_03.toml", "object": list(objects)}
    return tile_sets.paint(floor, number, legend, rows, SETS, looks)


class TileSetsTest(unittest.TestCase):
    def test_a_legend_naming_a_piece_its_floor_cannot_use_fails_with_the_reason(self):
        cases = [  # (legend entry for '.', floor, the entry blamed, expected fragment)
            ({"tile": 200, "walk": True}, 3, ".", "tile 200 is the manor set's, but floor 3 draws from the keep set"),
            ({"tile": 1, "walk": True}, 3, ".", "tile 1 is not a piece a map can name"),
            ({"tile": 103, "walk": True}, 3, ".", "tile 103 is not a piece a map can name"),
            ({"tile": 180, "walk": True}, 3, ".", "tile 180 is not a piece a map can name"),  # no second rug
            ({"tile": 100, "walk": True}, 25, "#", "floor 25 draws from no set"),
        ]
        for cell, number, blamed, expected in cases:
            with self.subTest(expected), self.assertRaises(SourceError) as caught:
                paint({**LEGEND, ".": cell}, number=number)
            self.assertIn(f"floor_03.toml [map] legend '{blamed}'", str(caught.exception))
            self.assertIn(expected, str(caught.exception))

    def test_an_accent_may_borrow_another_parts_piece(self):
        image = paint({**LEGEND, ".": {"tile": 200, "walk": True, "accent": True}})
        self.assertTrue(200 <= image[2][1] < 204)

    def test_rugs_and_walls_end_where_their_material_ends(self):
        image = paint()
        n, e, s, w = 1, 2, 4, 8
        cases = [  # (cell, piece)
            ((2, 2), 140 + (n | e | w)),  # the rug's far end: fringe, both borders
            ((3, 2), 140 + (s | e | w)),  # its near end
            ((0, 1), 110 + s),  # the wall's capstone over the wall face
            ((2, 0), 110 + e),  # a side wall facing the room
            ((0, 0), 110),  # a corner walled in on every side
        ]
        for (r, c), piece in cases:
            with self.subTest(cell=(r, c)):
                self.assertEqual(image[r][c], piece)

    def test_no_wall_decoration_behind_a_thing_on_the_wall_face(self):
        rows = ["#" * 10, "#" + "=" * 8 + "#", "#" + "." * 8 + "#", "#" * 10]
        bare = paint(rows=rows)
        decorated = [c for c in range(1, 9) if bare[1][c] != 130]
        self.assertTrue(decorated, "the bare wall face has decorations")
        things = [{"id": 200 + c, "at": [c, 1]} for c in decorated]
        hung = paint(rows=rows, objects=things)
        self.assertEqual([hung[1][c] for c in decorated], [130] * len(decorated))

    def test_a_light_pools_the_floor_round_it_and_not_beyond(self):
        rows = ["#####", "#...#", "#...#", "#...#", "#...#", "#####"]
        image = paint(rows=rows, objects=[{"id": 9, "at": [1, 1]}, {"id": 9, "at": [3, 4], "initial": False}],
                      looks=lambda oid: "torch")
        lit = {(r, c) for r in range(1, 5) for c in range(1, 4) if 160 <= image[r][c] < 169}
        self.assertEqual(lit, {(1, 1), (1, 2), (2, 1), (2, 2)})


if __name__ == "__main__":
    unittest.main()
