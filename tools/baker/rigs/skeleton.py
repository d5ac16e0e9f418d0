"""Describes a rig as the engine reads it: a bone and a slot for each part, and the animations."""

from . import timelines
from .cutout import Part, Rig
from .motion import Motion


def describe(rig: Rig, scale: float, motions: dict[str, Motion]) -> dict:
    def size(lengths: tuple[float, float]) -> dict:
        return {"width": round(lengths[0] * scale, 2), "height": round(lengths[1] * scale, 2)}

    def offset(point: tuple[float, float], origin: tuple[float, float]) -> dict:
        return {"x": round((point[0] - origin[0]) * scale, 2), "y": round((point[1] - origin[1]) * scale, 2)}

    bones = _parents_first(rig)
    pivots = {"root": (0, 0)} | {bone.name: bone.pivot for bone in bones}
    return {
        "skeleton": size(rig.size),
        "bones": [{"name": "root"}]
        + [{"name": bone.name, "parent": bone.parent, **offset(bone.pivot, pivots[bone.parent])} for bone in bones],
        "slots": [
            {"name": part.name, "bone": part.name} | ({} if part.hidden else {"attachment": part.name})
            for part in rig.parts
        ],
        "skins": {
            "default": {
                part.name: {each.name: offset(each.centre, part.pivot) | size(each.size) for each in part.pictures}
                for part in rig.parts
            }
        },
        "animations": timelines.fit(motions, rig, bones, scale),
    }


def _parents_first(rig: Rig) -> list[Part]:
    waiting = [Part("figure", "root", (0, 0)), Part("middle", "figure", (0, rig.size[1] * 0.45)), *rig.parts]
    bones = []
    while waiting:
        known = {"root", *(bone.name for bone in bones)}
        ready = [part for part in waiting if part.parent in known]
        if not ready:
            raise ValueError(f'"{waiting[0].name}" hangs from "{waiting[0].parent}", which is not joined to the figure')
        bones += ready
        waiting = [part for part in waiting if part.parent not in known]
    return bones
