"""Every drawing under Resources/pictures becomes the PNG of the same name. Its view box is its size in design units."""

from pathlib import Path

from . import png, svg
from .jobs import Job

PIXELS_PER_UNIT = 2  # a soft picture asks for fewer with data-density on its root


def jobs(sources: Path) -> list[Job]:
    return [
        Job((f"{path.stem}.png",), svg.load(path).files, _bake, (path,))
        for path in sorted((sources / "pictures").rglob("*.svg"))
    ]


def _bake(folder: Path, path: Path) -> None:
    drawing = svg.load(path)
    width, height = drawing.view_box[2:]
    density = float(drawing.root.get("data-density", PIXELS_PER_UNIT))
    image = svg.render(drawing.root, round(width * density), round(height * density))
    png.save(image, folder / f"{path.stem}.png", (width, height))
