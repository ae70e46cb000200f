#!/usr/bin/python3
"""The built pack: every fixed-name file is there, every PNG and every MP3 decodes."""
import glob
import os
import subprocess
import sys
import tempfile
import unittest
import wave

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
import fixed_names  # noqa: E402
from PIL import Image  # noqa: E402

PACK = sys.argv.pop(1) if len(sys.argv) > 1 else "build/assets"


class PackTest(unittest.TestCase):
    def test_every_fixed_name_file_is_built(self):
        missing = [n for n in fixed_names.files() if not os.path.exists(os.path.join(PACK, n))]
        self.assertEqual(missing, [])

    def test_every_png_decodes_at_twice_the_point_size(self):
        pngs = glob.glob(os.path.join(PACK, "*.png"))
        self.assertGreaterEqual(len(pngs), len([n for n in fixed_names.files() if n.endswith(".png")]))
        for path in pngs:
            with self.subTest(os.path.basename(path)), Image.open(path) as im:
                im.load()
                self.assertEqual(im.format, "PNG")
                self.assertEqual((im.width % 2, im.height % 2), (0, 0), "pictures are drawn at 2x")

    def test_every_mp3_decodes_to_sound(self):
        mp3s = glob.glob(os.path.join(PACK, "*.mp3"))
        self.assertEqual(len(mp3s), len(fixed_names.sounds()))
        with tempfile.TemporaryDirectory() as tmp:
            for path in mp3s:
                name = os.path.basename(path)
                with self.subTest(name):
                    out = os.path.join(tmp, "decoded.wav")
                    subprocess.run(["mpg123", "-q", "-w", out, path], check=True)
                    with wave.open(out) as w:
                        seconds = w.getnframes() / w.getframerate()
                        pcm = w.readframes(w.getnframes())
                    self.assertGreaterEqual(seconds, 2.0 if name.startswith("bgm_") else 0.02)
                    self.assertTrue(any(pcm), "decoded to silence")


if __name__ == "__main__":
    unittest.main()
