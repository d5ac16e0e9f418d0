"""Cuts a rig's drawing into its parts. Resources/README.md describes the attributes read here.

Whatever leaves this module is in the drawing's units with y up, measured from between the feet.
"""

import math
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree.ElementTree import Element, SubElement

from PIL import Image

from .. import svg
from ..svg import SVG

SHADOW = "Shadow"
MARGIN = 24  # how far a hidden part may reach beyond the view box


@dataclass
class Picture:
    name: str
    image: Image.Image
    centre: tuple[float, float]
    size: tuple[float, float]


@dataclass
class Part:
    name: str
    parent: str
    pivot: tuple[float, float]
    swing: float = 1
    hidden: bool = False
    pictures: list[Picture] = field(default_factory=list)  # its own first, then those that can replace it


@dataclass
class Rig:
    size: tuple[float, float]
    facing: int
    parts: list[Part]  # back first


def load(path: Path, density: float) -> Rig:
    """`density` is in pixels a unit."""
    drawing = svg.load(path)
    figure = drawing.root.find(f"{SVG}g[@id='figure']")
    if figure is None:
        raise ValueError('there is no group called "figure"')
    figure.insert(0, _shadow(float(drawing.root.get("data-shadow", 0))))

    groups = figure.findall(".//*[@data-pivot]")
    parts = {group.get("id"): _part(group) for group in groups}
    groups += figure.findall(".//*[@data-replaces]")
    for group, picture in zip(groups, _render_apart(drawing, figure, groups, density)):
        owner = group.get("data-replaces", picture.name)
        if owner not in parts:
            raise ValueError(f'"{picture.name}" replaces "{owner}", which is not a part')
        parts[owner].pictures.append(picture)
    return Rig(drawing.view_box[2:], int(drawing.root.get("data-facing", 1)), list(parts.values()))


def _shadow(radius: float) -> Element:
    group = Element(f"{SVG}g", {"id": SHADOW, "data-pivot": "0 0", "data-parent": "root", "stroke": "none"})
    for share in (1.12, 1.04, 0.96):
        size = {"rx": f"{radius * share:g}", "ry": f"{radius * (share - 0.68) / 2:g}"}
        SubElement(group, f"{SVG}ellipse", size, cy="-2", fill="#4a3228", opacity="0.075")
    return group


def _part(group: Element) -> Part:
    x, y = map(float, group.get("data-pivot").split())
    swing = float(group.get("data-swing", 1))
    return Part(group.get("id"), group.get("data-parent", "middle"), (x, -y), swing, group.get("display") == "none")


def _render_apart(drawing: svg.Drawing, figure: Element, groups: list[Element], density: float) -> list[Picture]:
    """Lays the groups out in one column and renders that, since starting the renderer costs more than drawing."""
    left, top = (edge - MARGIN for edge in drawing.view_box[:2])
    width, height = (math.ceil((length + 2 * MARGIN) * density) for length in drawing.view_box[2:])
    sheet = Element(f"{SVG}svg", viewBox=f"0 0 {width} {height * len(groups)}")
    SubElement(sheet, f"{SVG}defs").append(drawing.root)
    pen = {name: value for name, value in figure.items() if name != "id"}
    for row, group in enumerate(groups):
        group.attrib.pop("display", None)
        place = f"translate(0 {row * height}) scale({density}) translate({-left} {-top})"
        SubElement(sheet, f"{SVG}use", pen, href=f"#{group.get('id')}", transform=place)
    column = svg.render(sheet, width, height * len(groups))

    pictures = []
    for row, group in enumerate(groups):
        cell = column.crop((0, row * height, width, (row + 1) * height))
        inked = cell.getchannel("A").getbbox()
        if not inked:
            raise ValueError(f'"{group.get("id")}" draws nothing')
        # A clear rim of one pixel keeps the edge smooth when the part turns.
        x0, y0, x1, y1 = inked[0] - 1, inked[1] - 1, inked[2] + 1, inked[3] + 1
        centre = (left + (x0 + x1) / 2 / density, -top - (y0 + y1) / 2 / density)
        size = ((x1 - x0) / density, (y1 - y0) / density)
        pictures.append(Picture(group.get("id"), cell.crop((x0, y0, x1, y1)), centre, size))
    return pictures
