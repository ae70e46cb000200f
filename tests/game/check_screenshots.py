"""Checks that each screenshot named on the command line exists and shows more than one colour."""
import sys

from PIL import Image


def problem(path):
    try:
        with Image.open(path) as image:
            image.load()
            colours = image.convert("RGB").getcolors(maxcolors=1)
    except (OSError, ValueError) as error:
        return f"unreadable: {error}"
    if colours is not None:
        return f"blank: every pixel is {colours[0][1]}"
    return None


def main(paths):
    failures = [(path, problem(path)) for path in paths]
    failures = [(path, what) for path, what in failures if what]
    for path, what in failures:
        print(f"{path}: {what}")
    return 1 if failures or not paths else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
