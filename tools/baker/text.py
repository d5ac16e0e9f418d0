"""The phrase table and the font of the labels."""

import plistlib
import shutil
from pathlib import Path

from .jobs import Job

PHRASE_TABLE = "MultiLanguage.plist"
LANGUAGES = 14  # English is number 13. Nothing is translated yet, so the numbers below it read English too.

FONT = "Marker Felt.ttf"
FONT_SOURCE = Path("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf")


def jobs(sources: Path) -> list[Job]:
    phrases = sources / "phrases.txt"
    return [Job((PHRASE_TABLE,), (phrases,), _bake_phrases, (phrases,)), Job((FONT,), (FONT_SOURCE,), _copy_font)]


def _bake_phrases(folder: Path, path: Path) -> None:
    table = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        key, _, text = (field.strip() for field in line.partition("="))
        if key and not key.startswith("#"):
            table[key] = [text or key] * LANGUAGES
    (folder / PHRASE_TABLE).write_bytes(plistlib.dumps(table))


def _copy_font(folder: Path) -> None:
    shutil.copyfile(FONT_SOURCE, folder / FONT)
