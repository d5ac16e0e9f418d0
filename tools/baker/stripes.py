"""The frames of the speed lines that slide under the galloping horses, all from one drawing."""

import copy
from pathlib import Path

from PIL import ImageOps

from . import png, svg
from .jobs import Job

FRAME_NUMBERS = range(1, 150, 5)


def jobs(sources: Path) -> list[Job]:
    path = sources / "stripes" / "speed_lines.svg"
    files = svg.load(path).files
    return [Job(_names(number), files, _bake, (path, number)) for number in FRAME_NUMBERS]


def _names(number: int) -> tuple[str, str]:
    return f"L_Page Stripes_{number}.png", f"R_Page Stripes_{number}.png"


def _bake(folder: Path, path: Path, number: int) -> None:
    drawing = svg.load(path)
    width, height = drawing.view_box[2:]
    progress = FRAME_NUMBERS.index(number) / len(FRAME_NUMBERS)
    for group in drawing.root.findall(".//*[@data-laps]/.."):
        for line in group.findall("*[@data-laps]"):
            shift = progress * int(line.attrib["data-laps"]) % 1 * width
            line.set("transform", f"translate({shift:g})")
            returning = copy.deepcopy(line)
            returning.set("transform", f"translate({shift - width:g})")
            group.append(returning)

    density = float(drawing.root.attrib["data-density"])
    image = svg.render(drawing.root, round(width * density), round(height * density))
    left, right = _names(number)
    png.save(image, folder / left, (width, height))
    # A left page is seen from behind, so the two sides run the same way on screen when they are mirror images.
    png.save(ImageOps.mirror(image), folder / right, (width, height))
