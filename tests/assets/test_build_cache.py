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
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
build = importlib.machinery.SourceFileLoader("build", os.path.join(TOOLS, "build")).load_module()


class CodeDigest(unittest.TestCase):
    def test_every_module_of_the_drawing_jobs_is_digested(self):
        finder = modulefinder.ModuleFinder(path=tool_path.FOLDERS)
        finder.run_script(os.path.join(tool_path.FOLDERS[0], "jobs.py"))
        folders = {os.path.abspath(folder) for folder in tool_path.FOLDERS}
        ours = {os.path.abspath(m.__file__) for m in finder.modules.values()
                if m.__file__ and os.path.dirname(os.path.abspath(m.__file__)) in folders}
        drawing = ours - {os.path.abspath(path) for path in build.SOUND_CODE}
        self.assertEqual(sorted(drawing - {os.path.abspath(path) for path in build.ART_CODE}), [])


class ImportsRunOneWay(unittest.TestCase):
    """The recipes draw; the pipeline reads content and runs them. A recipe that imported the
    pipeline would tie the drawing to the build's bookkeeping (and make import cycles)."""

    def test_no_recipe_imports_the_pipeline(self):
        pipeline, recipes = tool_path.FOLDERS
        pipeline_modules = {n[:-3] for n in os.listdir(pipeline) if n.endswith(".py")}
        wrong = []
        for name in sorted(os.listdir(recipes)):
            if not name.endswith(".py"):
                continue
            finder = modulefinder.ModuleFinder(path=[recipes])
            codes = [compile(open(os.path.join(recipes, name)).read(), name, "exec")]
            while codes:  # the module and every function in it, for imports made when called
                code = codes.pop()
                codes.extend(const for const in code.co_consts if hasattr(const, "co_code"))
                for op, args in finder.scan_opcodes(code):
                    if op in ("import", "absolute_import") and args[-1].split(".")[0] in pipeline_modules:
                        wrong.append(f"{name} imports {args[1]}")
        self.assertEqual(wrong, [])


if __name__ == "__main__":
    unittest.main()
