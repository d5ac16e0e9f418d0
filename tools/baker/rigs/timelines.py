"""Fits motions to a rig and writes them as keys."""

from fnmatch import fnmatchcase

from .cutout import Part, Rig
from .motion import Motion, Move, Show

SAMPLES_PER_SECOND = 60

Sample = tuple[float, ...]  # the time, then the values


def fit(motions: dict[str, Motion], rig: Rig, bones: list[Part], scale: float) -> dict:
    """The book changes animations without resetting the pose, so each one keys whatever any of them changes."""
    animations = {name: {"bones": {}, "slots": {}} for name in motions}
    for bone in bones:
        at_rest = _timelines(Motion(1), bone, rig.facing, scale)
        moving = {name: _timelines(motion, bone, rig.facing, scale) for name, motion in motions.items()}
        for (section, kind), rest in at_rest.items():
            if any(timelines[section, kind] != rest for timelines in moving.values()):
                for name, timelines in moving.items():
                    animations[name][section].setdefault(bone.name, {})[kind] = timelines[section, kind]
    for name, motion in motions.items():
        # An animation lasts until its last key, and its parts may all come to rest sooner.
        animations[name]["bones"]["root"] = {"rotate": [{"time": 0}, {"time": motion.seconds}]}
    return animations


def _timelines(motion: Motion, part: Part, facing: int, scale: float) -> dict[tuple[str, str], list[dict]]:
    layers = [layer for layer in motion.layers if fnmatchcase(part.name, layer.pattern)]
    moves = [layer for layer in layers if isinstance(layer, Move)]

    def sample(tolerance: float, **factors: float) -> list[Sample]:
        return _thin_out(_sample(moves, motion.seconds, factors), tolerance)

    turns = sample(0.25, turn=facing * part.swing)
    shifts = sample(0.1, x=facing * scale, y=scale)
    sizes = sample(0.002, widen=1, heighten=1)
    timelines = {
        ("bones", "rotate"): [_key(time, 0, angle=round(angle, 2)) for time, angle in turns],
        ("bones", "translate"): [_key(time, 0, x=round(x, 2), y=round(y, 2)) for time, x, y in shifts],
        ("bones", "scale"): [_key(time, 1, x=round(1 + x, 3), y=round(1 + y, 3)) for time, x, y in sizes],
    }
    if part.pictures:
        shows = [layer for layer in layers if isinstance(layer, Show)]
        timelines["slots", "attachment"] = _attachment_keys(shows, motion.seconds, part)
        timelines["slots", "color"] = [
            {"time": time, "color": f"ffffff{round(255 * max(0, 1 - fade)):02x}"} for time, fade in sample(0.02, fade=1)
        ]
    return timelines


def _key(time: float, default: float, **values: float) -> dict:
    """Leaves out what the engine assumes: reading keys is most of the time that it takes to build the book."""
    return {"time": time} | {name: value for name, value in values.items() if value != default}


def _sample(moves: list[Move], seconds: float, factors: dict[str, float]) -> list[Sample]:
    """Sums the moves of each channel that `factors` names, and multiplies the sum by its factor."""
    curves = {channel: [curve for move in moves if (curve := getattr(move, channel))] for channel in factors}
    steps = round(seconds * SAMPLES_PER_SECOND)
    phases = [step / steps for step in range(steps + 1)] if any(curves.values()) else [0]
    return [
        (round(phase * seconds, 3), *(factors[name] * sum(curve(phase) for curve in curves[name]) for name in factors))
        for phase in phases
    ]


def _thin_out(samples: list[Sample], tolerance: float) -> list[Sample]:
    """Drops the samples that a straight line between their neighbours comes close enough to."""
    if len(samples) < 3:
        return samples
    first, last = samples[0], samples[-1]

    def error(index: int) -> float:
        along = (samples[index][0] - first[0]) / (last[0] - first[0])
        return max(abs(low + (high - low) * along - value) for low, high, value in zip(first, last, samples[index]))

    worst = max(range(1, len(samples) - 1), key=error)
    if error(worst) <= tolerance:
        return [first, last]
    return _thin_out(samples[: worst + 1], tolerance)[:-1] + _thin_out(samples[worst:], tolerance)


def _attachment_keys(shows: list[Show], seconds: float, part: Part) -> list[dict]:
    """Where two shows overlap, the later layer wins."""
    for show in shows:
        if show.picture not in (None, *(picture.name for picture in part.pictures)):
            raise ValueError(f'"{part.name}" has no picture called "{show.picture}"')
    shows = [Show(part.name, None if part.hidden else part.name), *shows]
    phases = sorted({phase for show in shows for phase in (show.start, show.end) if phase <= 1})
    return [
        {
            "time": round(phase * seconds, 3),
            "name": next(show.picture for show in reversed(shows) if show.start <= phase < show.end),
        }
        for phase in phases
    ]
