#!/usr/bin/python3
"""The pack build skips a job when its key is unchanged; the key digests the drawing code, so
every module a drawing job runs must be in that digest, or a change to it leaves stale art."""
import importlib.machinery
import modulefinder
import os
import sys
import unittest

TOOLS = os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets"))
sys.path.insert(0, TOOLS)
build = importlib.machinery.SourceFileLoader("build", os.path.join(TOOLS, "build")).load_module()


class CodeDigest(unittest.TestCase):
    def test_every_module_of_the_drawing_jobs_is_digested(self):
        finder = modulefinder.ModuleFinder(path=[TOOLS])
        finder.run_script(os.path.join(TOOLS, "jobs.py"))
        ours = {os.path.basename(m.__file__) for m in finder.modules.values()
                if m.__file__ and os.path.dirname(os.path.abspath(m.__file__)) == os.path.abspath(TOOLS)}
        drawing = ours - set(build.SOUND_CODE)
        self.assertEqual(sorted(drawing - set(build.ART_CODE)), [])


if __name__ == "__main__":
    unittest.main()
