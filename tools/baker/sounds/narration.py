"""The Farmer's voice: one MP3 for each line of the narration table."""

from pathlib import Path
from tempfile import NamedTemporaryFile

from ..jobs import Job, run_tool
from . import audio, table

# A little higher and livelier than the voice's own reading pitch, in Hz.
VOICE = ("-voice", "rms", "--setf", "int_f0_target_mean=116", "--setf", "int_f0_target_stddev=24")
# Takes the boom out, lifts the consonants and evens the syllables.
POLISH = "highpass 90 treble 6 3500 compand 0.004,0.06 6:-80,-80,-50,-46,-32,-28,0,-14 0 -90 0.004".split()
LOUDNESS_DB = -16


def jobs(path: Path) -> list[Job]:
    result = []

    def take(line: str) -> None:
        name, slot, stretch, words = (field.strip() for field in line.split("|"))
        result.append(Job((name,), (path,), _bake, (name, float(slot), float(stretch), words)))

    table.read(path, take)
    return result


def _bake(folder: Path, name: str, slot: float, stretch: float, words: str) -> None:
    text = ("-p", f"pau {words.strip('/')} pau") if words.startswith("/") else ("-t", words)
    with NamedTemporaryFile(suffix=".wav") as speech:
        run_tool("flite", *VOICE, "--setf", f"duration_stretch={stretch}", *text, "-o", speech.name)
        samples = audio.apply(audio.sox(("-v", 0.5, speech.name), []), POLISH)
    audio.save(audio.with_loudness(audio.trimmed(samples), LOUDNESS_DB), folder / name, slot)
