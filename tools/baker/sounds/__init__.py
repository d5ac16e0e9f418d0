"""The narration, the calls and effects, and the tunes under Resources/sounds."""

from pathlib import Path

from ..jobs import Job
from . import music, narration, recipes


def jobs(sources: Path) -> list[Job]:
    folder = sources / "sounds"
    # The tunes take longest, so they start first.
    return [
        *map(music.job, sorted(folder.glob("*.abc"))),
        *(job for path in sorted(folder.glob("*.recipes")) for job in recipes.jobs(path)),
        *narration.jobs(folder / "narration.txt"),
    ]
