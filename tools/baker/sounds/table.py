"""What the narration and the recipes share as text files."""

from pathlib import Path
from typing import Callable

from ..jobs import BakeError


def read(path: Path, take: Callable[[str], None]) -> None:
    """Hands `take` every line but comments and blank ones. A ValueError from it is blamed on that line."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except (OSError, UnicodeError) as error:
        raise BakeError(f"{path}: {error}") from error
    for number, line in enumerate(lines, start=1):
        if line.strip() and not line.lstrip().startswith("#"):
            try:
                take(line)
            except ValueError as error:
                raise BakeError(f"{path}:{number}: {error}") from error
