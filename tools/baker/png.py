"""Writes pictures for the engine.

Rows are left unfiltered, which Pillow cannot be asked for: flat colours then decode in less than half the time, and
pack smaller too.
"""

import struct
import zlib
from pathlib import Path

from PIL import Image

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_EIGHT_BIT_RGBA = bytes((8, 6, 0, 0, 0))
_NO_FILTER = b"\0"


def save(image: Image.Image, path: Path, design_size: tuple[float, float] | None = None) -> None:
    """The engine reads a picture's size in design units from the text chunk written here."""
    pixels = image.convert("RGBA").tobytes()
    stride = 4 * image.width
    rows = b"".join(_NO_FILTER + pixels[start : start + stride] for start in range(0, len(pixels), stride))
    chunks = [_chunk(b"IHDR", struct.pack(">II", *image.size) + _EIGHT_BIT_RGBA)]
    if design_size:
        chunks.append(_chunk(b"tEXt", b"design-size\0%g %g" % tuple(design_size)))
    chunks += [_chunk(b"IDAT", zlib.compress(rows)), _chunk(b"IEND", b"")]
    path.write_bytes(_SIGNATURE + b"".join(chunks))


def _chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
