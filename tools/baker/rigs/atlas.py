"""Packs pictures into one page, in rows from the tallest down."""

from pathlib import Path

from PIL import Image

from .. import png

PAGE_WIDTH = 512
GAP = 4  # clear pixels round each picture, so that filtering does not pick up a neighbour


def save(images: dict[str, Image.Image], folder: Path, name: str) -> None:
    width = max(PAGE_WIDTH, *(image.width + 2 * GAP for image in images.values()))
    corners = {}
    x = y = height = GAP
    for region, image in sorted(images.items(), key=lambda item: -item[1].height):
        if x + image.width + GAP > width:
            x, y = GAP, height
        corners[region] = (x, y)
        x += image.width + GAP
        height = max(height, y + image.height + GAP)

    page = Image.new("RGBA", (width, height))
    lines = [f"{name}.png", f"size: {width},{height}"]
    for region, (x, y) in corners.items():
        image = images[region]
        page.paste(image, (x, y))
        lines += [region, f"  xy: {x}, {y}", f"  size: {image.width}, {image.height}"]
    png.save(page, folder / f"{name}.png")
    (folder / f"{name}.atlas").write_text("\n".join(lines) + "\n")
