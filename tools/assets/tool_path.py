"""Puts the asset tools' two folders on the import path: `pipeline/` (reading the content,
building, checking and packing the pack) and `recipes/` (drawing every picture and making every
sound). The pipeline imports recipes; recipes never import the pipeline."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDERS = [os.path.join(HERE, folder) for folder in ("pipeline", "recipes")]
for folder in reversed(FOLDERS):
    if folder not in sys.path:
        sys.path.insert(0, folder)
