"""Reads drawings and renders them.

A drawing may borrow from another with `<use href="../parts/star.svg#star"/>`, or without the `#id` for the whole of it.
Loading copies the other drawing into this one's `<defs>`, so the renderer never opens a file itself.
"""

import io
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from .jobs import BakeError, run_tool

SVG = "{http://www.w3.org/2000/svg}"
ElementTree.register_namespace("", SVG.strip("{}"))

_ROOT_ONLY_ATTRIBUTES = ("viewBox", "width", "height")


@dataclass
class Drawing:
    root: ElementTree.Element
    files: tuple[Path, ...]  # its own file first, then all that it borrows from

    @property
    def view_box(self) -> tuple[float, ...]:
        return tuple(map(float, self.root.attrib["viewBox"].split()))


def load(path: Path) -> Drawing:
    root = _parse(path)
    if "viewBox" not in root.attrib:
        raise BakeError(f"{path}: the drawing has no viewBox")
    defs = ElementTree.Element(f"{SVG}defs")
    prefixes = {path: ""}
    _borrow(root, path, defs, prefixes)
    root.insert(0, defs)
    ids = {element.get("id") for element in root.iter()}
    for use in root.iter(f"{SVG}use"):
        if use.get("href", "")[1:] not in ids:
            raise BakeError(f"{path}: nothing is called {use.get('href')}")
    return Drawing(root, tuple(prefixes))


def render(root: ElementTree.Element, width: int, height: int) -> Image.Image:
    """Stretches the view box over `width` x `height` pixels."""
    png = run_tool("rsvg-convert", "--width", width, "--height", height, stdin=ElementTree.tostring(root))
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _parse(path: Path) -> ElementTree.Element:
    try:
        return ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise BakeError(f"{path}: {error}") from error


def _borrow(root: ElementTree.Element, path: Path, defs: ElementTree.Element, prefixes: dict[Path, str]) -> None:
    for use in list(root.iter(f"{SVG}use")):
        file, _, name = use.get("href", "").partition("#")
        if not file:
            continue
        other = (path.parent / file).resolve()
        if other not in prefixes:
            prefixes[other] = f"use{len(prefixes)}-"
            group = _as_group(_parse(other), prefixes[other])
            _borrow(group, other, defs, prefixes)
            defs.append(group)
        use.set("href", f"#{prefixes[other]}{name}")


def _as_group(root: ElementTree.Element, prefix: str) -> ElementTree.Element:
    """Turns a whole drawing into a group whose ids cannot clash with those of the drawing that borrows it."""
    root.tag = f"{SVG}g"
    for name in _ROOT_ONLY_ATTRIBUTES:
        root.attrib.pop(name, None)
    root.set("id", "")
    for element in root.iter():
        for name, value in element.items():
            if name == "id":
                element.set(name, prefix + value)
            elif name == "href":
                element.set(name, re.sub(r"^#", f"#{prefix}", value))
            else:
                element.set(name, value.replace("url(#", f"url(#{prefix}"))
    return root
