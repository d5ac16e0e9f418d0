"""The particle lists are checked and copied. Engine/Scene/ParticleList.h explains their keys."""

import plistlib
import shutil
from pathlib import Path

from .jobs import Job

KEYS = set(
    "picture colors burst rate duration life staysBehind x y angle speed drag gravity sway "
    "size growth rotation spin followsPath fadeIn fadeOut".split()
)


def jobs(sources: Path) -> list[Job]:
    pictures = tuple(sorted(f"{path.stem}.png" for path in (sources / "pictures" / "particles").glob("*.svg")))
    return [Job((path.name,), (path,), _bake, (path, pictures)) for path in sorted((sources / "particles").glob("*.plist"))]


def _bake(folder: Path, path: Path, pictures: tuple[str, ...]) -> None:
    entries = plistlib.loads(path.read_bytes(), fmt=plistlib.FMT_XML)
    if unknown := entries.keys() - KEYS:
        raise ValueError(f'"{min(unknown)}" is not a key of a particle list')
    if entries.get("picture") not in pictures:
        raise ValueError('"picture" names none of the drawings in pictures/particles')
    if not entries.get("burst") and not entries.get("rate"):
        raise ValueError('it emits nothing: give it a "burst" or a "rate"')
    shutil.copyfile(path, folder / path.name)
