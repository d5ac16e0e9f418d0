"""Bakes the sources in Resources/ into the files that the book loads."""

import argparse
import importlib
import sys
from pathlib import Path

from .jobs import BakeError, bake

# Each of these modules offers `jobs(sources)`, which lists what it can make.
KINDS = ("pictures", "stripes", "rigs", "particles", "sounds", "text")


def main() -> int:
    parser = argparse.ArgumentParser(prog="baker", description=__doc__)
    parser.add_argument("sources", type=Path, help="the Resources folder")
    parser.add_argument("output", type=Path, help="the folder that receives the baked files")
    parser.add_argument("--only", choices=KINDS, action="append", help="bake just this kind; may be repeated")
    arguments = parser.parse_args()

    try:
        jobs = [
            job
            for kind in arguments.only or KINDS
            for job in importlib.import_module(f".{kind}", __package__).jobs(arguments.sources.resolve())
        ]
        baked = bake(jobs, arguments.output.resolve(), prune=not arguments.only)
    except BakeError as error:
        print(f"baker: {error}", file=sys.stderr)
        return 1
    print(f"baker: {baked} of {len(jobs)} jobs were out of date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
