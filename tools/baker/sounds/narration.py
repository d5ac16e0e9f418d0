"""The Farmer's voice: one MP3 for each line of the narration table."""

from pathlib import Path
from tempfile import NamedTemporaryFile

from ..jobs import Job, run_tool
from . import audio, table

VOICE = ("-voice", "rms", "--setf", "int_f0_target_mean=107", "--setf", "int_f0_target_stddev=20")  # pitch in Hz
# Played this much faster he sounds friendlier, and his "s" no longer passes for "sh".
SPEED = 1.08
# Takes the boom out and lifts the consonants.
POLISH = "highpass 80 bass -4 300 equalizer 2000 0.7q 2".split()
# The spikes of an "s" would reach the peak ceiling and keep a short word quieter than the rest.
LIMITER = "norm -1 compand 0,0.01 -60,-60,-4,-4,0,-3.8 0 -90 0.001".split()
LOUDNESS_DB = -17


def jobs(path: Path) -> list[Job]:
    result = []

    def take(line: str) -> None:
        name, slot, stretch, words = (field.strip() for field in line.split("|"))
        result.append(Job((name,), (path,), _bake, (name, float(slot), float(stretch), words)))

    table.read(path, take)
    return result


def _bake(folder: Path, name: str, slot: float, stretch: float, words: str) -> None:
    with NamedTemporaryFile(suffix=".wav") as speech:
        run_tool("flite", *VOICE, "--setf", f"duration_stretch={stretch * SPEED}", "-t", words, "-o", speech.name)
        samples = audio.sox(("-v", 0.5, speech.name), ["speed", SPEED, *POLISH, *LIMITER])
    audio.save(audio.with_loudness(audio.trimmed(samples), LOUDNESS_DB), folder / name, slot)
