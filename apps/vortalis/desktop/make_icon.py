"""Draws the desktop icon from the hero's standing frame in the built object sheet.

usage: make_icon.py ASSET_DIR OUTPUT_DIR
Writes OUTPUT_DIR/<size>/apps/vortalis.png for each icon size (the hicolor theme's layout), the pixel art enlarged by whole
multiples (nearest neighbour) and centred on a transparent square.
"""
import plistlib
import re
import sys
from pathlib import Path

from PIL import Image

SIZES = (16, 24, 32, 48, 64, 128, 256)
FRAME = "object_0_1_1.png"


def hero(asset_dir: Path) -> Image.Image:
    with open(asset_dir / "object_images.plist", "rb") as sheet:
        atlas = plistlib.load(sheet)
    x, y, w, h = map(int, re.findall(r"-?\d+", atlas["frames"][FRAME]["frame"]))
    texture = Image.open(asset_dir / atlas["metadata"]["textureFileName"]).convert("RGBA")
    picture = texture.crop((x, y, x + w, y + h))
    return picture.crop(picture.getbbox() or (0, 0, w, h))


def main() -> None:
    asset_dir, output_dir = Path(sys.argv[1]), Path(sys.argv[2])
    art = hero(asset_dir)
    for size in SIZES:
        scale = max(1, size // max(art.size))
        big = art.resize((art.width * scale, art.height * scale), Image.NEAREST)
        if max(big.size) > size:
            big.thumbnail((size, size), Image.NEAREST)
        icon = Image.new("RGBA", (size, size))
        icon.paste(big, ((size - big.width) // 2, (size - big.height) // 2))
        target = output_dir / f"{size}x{size}" / "apps"
        target.mkdir(parents=True, exist_ok=True)
        icon.save(target / "vortalis.png")


if __name__ == "__main__":
    main()
