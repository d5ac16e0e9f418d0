"""Plays ABC notation on the soundfont, and bakes each tune as a loop."""

import re
from fractions import Fraction
from pathlib import Path
from tempfile import TemporaryDirectory

from ..jobs import Job, run_tool
from . import audio

SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
STEREO = ("-t", "f32", "-r", audio.RATE, "-c", 2)
FRAME_BYTES = 8
PEAK_DB = -15  # leaves the tunes' loudest bars some 10 dB under the voice


def job(path: Path) -> Job:
    return Job((f"{path.stem}.mp3",), (path, SOUNDFONT), _bake, (path,))


def play(score: str) -> bytes:
    """Returns the performance as `STEREO`, with the ring of its last notes."""
    with TemporaryDirectory() as scratch:
        abc, midi, raw, settings = (Path(scratch, name) for name in ("score.abc", "score.mid", "score.raw", "settings"))
        abc.write_text(score, encoding="utf-8")
        # abc2midi reports a bar of the wrong length, but still succeeds.
        complaints = re.findall(r"(?:Error|Warning).*", run_tool("abc2midi", abc, "-o", midi).decode())
        if complaints:
            raise ValueError("; ".join(complaints))
        settings.touch()  # stands in for the user's own settings, which would change the sound
        run_tool("fluidsynth", "-niq", "-f", settings, "-r", audio.RATE, "-g", 0.3, "-C", 0, "-T", "raw", "-O", "float",
                 "-F", raw, SOUNDFONT, midi)
        return raw.read_bytes()


def _bake(folder: Path, path: Path) -> None:
    score = path.read_text(encoding="utf-8")
    performance = play(score)
    end = round(_seconds(score) * audio.RATE) * FRAME_BYTES
    # What rings on past the last bar is mixed into the first, so the loop has no seam.
    with TemporaryDirectory() as scratch:
        ring = Path(scratch, "ring.raw")
        ring.write_bytes(performance[end:])
        pcm = run_tool(*audio.SOX, "-m", *STEREO, "-", *STEREO, ring, "-t", "s16", "-", "norm", PEAK_DB,
                       stdin=performance[:end].ljust(end, b"\0"))
    audio.encode(pcm, 2, folder / f"{path.stem}.mp3")


def _seconds(score: str) -> Fraction:
    """Counts the bar lines of the first voice, so a tune is written out without repeat signs."""
    meter = re.search(r"^M:(\d+/\d+)$", score, re.MULTILINE)
    tempo = re.search(r"^Q:(\d+/\d+)=(\d+)$", score, re.MULTILINE)
    voices = re.split(r"^V:.*", score, flags=re.MULTILINE)[1:]
    if not (meter and tempo and voices):
        raise ValueError("a tune needs the fields M:, Q: and V:")
    return voices[0].count("|") * Fraction(meter[1]) / Fraction(tempo[1]) * 60 / int(tempo[2])
