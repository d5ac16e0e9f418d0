"""Every cut-out drawing under Resources/rigs becomes a skeleton: NAME.json, NAME.atlas and NAME.png."""

import json
from pathlib import Path

from .. import svg
from ..jobs import Job
from ..pictures import PIXELS_PER_UNIT
from . import animals, atlas, cutout, egg, farmer, skeleton

# Skeleton name: its drawing, how much larger than the drawing it is baked, and its animations.
SKELETONS = {
    "8_Cat": ("cat", 1, animals.ANIMAL),
    "8_Cat copy": ("cat", 1.2, animals.ANIMAL),
    "Cow": ("cow", 1, animals.COW),
    "Cow copy": ("cow", 1.35, animals.COW),
    "5_Dog": ("dog", 1, animals.ANIMAL),
    "5_Dog copy": ("dog", 1.2, animals.ANIMAL),
    "6_Duck": ("duck", 1, animals.DUCK),
    "9_Egg": ("egg", 1, egg.EGG),
    "10_Hen": ("hen", 1, animals.ANIMAL),
    "Horse": ("horse", 0.85, animals.ANIMAL),
    "4_pig": ("pig", 1, animals.ANIMAL),
    "7_Rabbit": ("rabbit", 1, animals.HOPPER),
    "3_Sheep": ("sheep", 1, animals.ANIMAL),
    "3_Sheep copy": ("sheep", 1.55, animals.ANIMAL),
    "Duck2": ("chick", 1, animals.CHICK),
    "Farmer": ("farmer", 1, farmer.FARMER),
}


def jobs(sources: Path) -> list[Job]:
    def job(name: str, drawing: str) -> Job:
        path = sources / "rigs" / f"{drawing}.svg"
        return Job((f"{name}.json", f"{name}.atlas", f"{name}.png"), svg.load(path).files, _bake, (name, path))

    return [job(name, drawing) for name, (drawing, *_) in SKELETONS.items()]


def _bake(folder: Path, name: str, path: Path) -> None:
    _, scale, animations = SKELETONS[name]
    rig = cutout.load(path, PIXELS_PER_UNIT * scale)
    data = skeleton.describe(rig, scale, animations)
    (folder / f"{name}.json").write_text(json.dumps(data, separators=(",", ":")))
    atlas.save({picture.name: picture.image for part in rig.parts for picture in part.pictures}, folder, name)
