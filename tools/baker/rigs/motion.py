"""The words that motions are written in.

A curve gives a value for each phase of an animation, from 0 at its start to 1 at its end. A move applies a curve to
one channel of all the parts that match a pattern such as "ear-*"; a rig without such a part ignores it. Moves of the
same channel add up, so a motion is built in layers. They are written for a figure that faces +x.

Two bones carry every part: "figure" stands between the feet, and "middle" is half way up it.
"""

import math
from dataclasses import dataclass
from itertools import pairwise
from typing import Callable

Curve = Callable[[float], float]


@dataclass(frozen=True)
class Move:
    pattern: str
    turn: Curve | None = None  # degrees counter-clockwise
    x: Curve | None = None
    y: Curve | None = None
    widen: Curve | None = None  # 0.1 is a tenth wider
    heighten: Curve | None = None
    fade: Curve | None = None  # 1 is invisible


@dataclass(frozen=True)
class Show:
    """The matching parts show `picture`, or nothing, from phase `start` until phase `end` or for good."""

    pattern: str
    picture: str | None
    start: float = 0
    end: float = math.inf


class Motion:
    def __init__(self, seconds: float, *layers: Move | Show):
        self.seconds = seconds
        self.layers = layers

    def plus(self, *layers: Move | Show) -> "Motion":
        return Motion(self.seconds, *self.layers, *layers)


def hold(value: float) -> Curve:
    return lambda phase: value


def wave(size: float, times: int = 1, lag: float = 0, about: float = 0) -> Curve:
    """`lag` is in cycles."""
    return lambda phase: about + size * math.sin(math.tau * (phase * times - lag))


def poses(values: dict[float, float]) -> Curve:
    """Eases from each phase's value to the next. It starts and ends at 0 unless told otherwise."""
    points = sorted({0: 0, 1: 0, **values}.items())

    def curve(phase: float) -> float:
        (start, low), (end, high) = next(pair for pair in pairwise(points) if phase <= pair[1][0])
        return low + (high - low) * (1 - math.cos(math.pi * (phase - start) / (end - start))) / 2

    return curve


def arcs(height: float, times: int = 1, start: float = 0, end: float = 1) -> Curve:
    """The flight of a bouncing ball."""

    def curve(phase: float) -> float:
        along = (phase - start) / (end - start) * times % 1
        return 4 * height * along * (1 - along) if start < phase < end else 0

    return curve


def plateau(value: float, start: float = 0, end: float = 1) -> Curve:
    ramp = min(0.15, (end - start) / 2)
    return poses({start: 0, start + ramp: value, end - ramp: value, end: 0})


def shake(size: float, times: int, start: float = 0, end: float = 1) -> Curve:
    """A wave that swells from rest and dies away again."""
    swell, swing = plateau(size, start, end), wave(1, times)
    return lambda phase: swell(phase) * swing((phase - start) / (end - start))


def scaled(curve: Curve, factor: float) -> Curve:
    return lambda phase: curve(phase) * factor


def stretch(pattern: str, curve: Curve) -> Move:
    """Taller and thinner, or squashed where the curve is negative."""
    return Move(pattern, heighten=curve, widen=scaled(curve, -0.7))


def spread(pair: str, curve: Curve) -> tuple[Move, Move]:
    """Turns PAIR-left by the curve and PAIR-right as its mirror image."""
    return Move(f"{pair}-left", turn=curve), Move(f"{pair}-right", turn=scaled(curve, -1))


def lift(height: Curve) -> tuple[Move, Move]:
    """Raises the figure; its shadow stays on the ground and dwindles."""
    shrink = scaled(height, -1 / 130)
    return Move("figure", y=height), Move("Shadow", widen=shrink, heighten=shrink, fade=scaled(height, 1 / 90))


def blink(start: float, length: float = 0.05) -> Show:
    return Show("eyes", "eyes-shut", start, start + length)


def laugh(start: float, end: float) -> tuple[Show, Show]:
    return Show("eyes", "eyes-happy", start, end), Show("mouth", "mouth-open", start, end)
