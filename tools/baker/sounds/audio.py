"""Mono sound as an array of floats from -1 to 1, and its way into an MP3."""

import math
from array import array
from itertools import accumulate
from pathlib import Path
from tempfile import NamedTemporaryFile

from ..jobs import run_tool

RATE = 44100
RAW = ("-t", "f32", "-r", RATE, "-c", 1)
SOX = ("sox", "-R", "-D", "-V1")  # the same noise every time, and no dither

PEAK_CEILING_DB = -3
LOUDNESS_SECONDS = 0.2  # about as long as the ear takes to judge loudness
EDGE_SECONDS = 0.003
SILENCE_DB = -42  # under the sound's own peak
# The encoder's header frame, delay and padding: a player that does not skip them plays this much more, at most.
ENCODER_SECONDS = 3 * 1152 / RATE


def sox(source: tuple, effects: list[str], stdin: bytes | None = None) -> array:
    return array("f", run_tool(*SOX, *source, *RAW, "-", *effects, stdin=stdin))


def synth(arguments: list[str]) -> array:
    return sox(("-r", RATE, "-n"), ["synth", *arguments])


def apply(samples: array, effects: list[str]) -> array:
    if not effects:
        return samples
    # A fade-out must know the length, which a pipe does not tell. The headroom is for effects that boost.
    with NamedTemporaryFile() as file:
        Path(file.name).write_bytes(with_peak(samples, -18))
        return sox((*RAW, file.name), effects)


def amplitude(decibels: float) -> float:
    return 10 ** (decibels / 20)


def with_peak(samples: array, decibels: float) -> array:
    return _scaled(samples, amplitude(decibels) / _peak(samples))


def with_loudness(samples: array, decibels: float) -> array:
    """Brings the RMS of the loudest stretch to `decibels`, or as near as the peak ceiling allows."""
    window = round(LOUDNESS_SECONDS * RATE)
    energy = [0.0] * window + list(accumulate(sample * sample for sample in samples))
    loudest = math.sqrt(max(late - early for early, late in zip(energy, energy[window:])) / window)
    headroom = amplitude(PEAK_CEILING_DB) / _peak(samples)
    return _scaled(samples, min(headroom, amplitude(decibels) / loudest))


def trimmed(samples: array) -> array:
    floor = _peak(samples) * amplitude(SILENCE_DB)
    audible = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    return with_soft_edges(samples[audible[0] : audible[-1] + 1])


def with_soft_edges(samples: array) -> array:
    """A sound that starts or stops away from zero clicks."""
    result = samples[:]
    edge = min(round(EDGE_SECONDS * RATE), len(samples) // 2)
    for index in range(edge):
        result[index] *= index / edge
        result[-1 - index] *= index / edge
    return result


def save(samples: array, path: Path, slot: float | None) -> None:
    """`slot` is the time in seconds after which the book cuts the sound off."""
    seconds = len(samples) / RATE + ENCODER_SECONDS
    if slot and seconds > slot:
        raise ValueError(f'"{path.name}" lasts {seconds:.2f} s, but its slot is {slot:g} s')
    encode(run_tool(*SOX, *RAW, "-", "-t", "s16", "-", stdin=samples.tobytes()), 1, path)


def encode(pcm: bytes, channels: int, path: Path) -> None:
    """Written straight to a file, the MP3 gets the header by which a player skips the padding and loops without a gap."""
    mode, kilobits = ("m", 96) if channels == 1 else ("j", 160)
    kilohertz = RATE / 1000
    run_tool("lame", "--quiet", "--noreplaygain", "-r", "-s", kilohertz, "--resample", kilohertz, "-m", mode,
             "-b", kilobits, "-", path, stdin=pcm)


def _peak(samples: array) -> float:
    peak = max(map(abs, samples), default=0)
    if peak == 0:
        raise ValueError("the sound is silent")
    return peak


def _scaled(samples: array, factor: float) -> array:
    return array("f", [sample * factor for sample in samples])
