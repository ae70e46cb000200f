#!/usr/bin/python3
"""Catalogue entries the sprite recipes cannot draw fail with the entry and the reason."""
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
import art_sprites  # noqa: E402
from content import SourceError  # noqa: E402


class SpriteErrorsTest(unittest.TestCase):
    def test_an_undrawable_entry_names_itself_and_the_reason(self):
        cases = [  # (thing or item, look, frame, expected fragment)
            ("thing", {"look": "blok"}, 1, "look 'blok' is unknown"),
            ("thing", {"look": "lever", "frame_looks": [{}, {"state": "sideways"}]}, 2,
             "state = 'sideways' is not one of: empty, up, middle, down"),
            ("thing", {"look": "shelf", "holds": "weapon"}, 1, "holds = 'weapon' is not one of"),
            ("thing", {"look": "painting", "subject": "dragon"}, 1, "unknown mark 'dragon'"),
            ("thing", {"look": "barrel", "fill": "mauve"}, 1, "unknown colour 'mauve'"),
            ("item", {"look": "card", "mark": "spade"}, 1, "unknown mark 'spade'"),
            ("item", {"look": "glyph"}, 1, "look 'glyph' is unknown"),
        ]
        for kind, look, frame, expected in cases:
            with self.subTest(expected):
                with self.assertRaises(SourceError) as caught:
                    if kind == "thing":
                        art_sprites.thing_frame(look, frame, "objects.toml object 7")
                    else:
                        art_sprites.item_frame(look, "items.toml item 7")
                self.assertIn(f"{kind if kind == 'item' else 'object'} 7: ", str(caught.exception))
                self.assertIn(expected, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
