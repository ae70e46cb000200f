#!/usr/bin/python3
"""The shared marks: each one draws inside its own square, at every size boards and sprites use."""
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
import symbols  # noqa: E402
from pixels import Canvas  # noqa: E402


class SymbolsTest(unittest.TestCase):
    def test_every_mark_fills_its_square_and_nothing_outside(self):
        for name in symbols.NAMES:
            for size in (6, 8, 13, 16, 32, 48):
                with self.subTest(name=name, size=size):
                    c = Canvas(size + 8, size + 8)
                    symbols.draw(c, name, 4, 4, size)
                    box = c.img.getbbox()
                    self.assertIsNotNone(box, "nothing drawn")
                    self.assertGreaterEqual(min(box[:2]), 4)
                    self.assertLessEqual(max(box[2:]), size + 4)

    def test_characters_name_their_marks(self):
        for mark, name in (("★", "star"), ("星", "star"), ("日", "sun"), ("月", "moon"), ("●", "circle"),
                           ("moon", "moon"), ("あ", None)):
            with self.subTest(mark=mark):
                self.assertEqual(symbols.name_of(mark), name)
        with self.assertRaises(KeyError):
            symbols.draw(Canvas(8, 8), "あ", 0, 0, 8)


if __name__ == "__main__":
    unittest.main()
