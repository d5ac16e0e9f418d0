"""Runs the jobs whose inputs changed, in parallel.

A job is up to date when its outputs exist and the fingerprint of its inputs, its arguments and the baker's own code
is the one recorded at its last run. Jobs must give the same bytes for the same fingerprint.
"""

import hashlib
import json
import subprocess
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable

LEDGER = ".baked.json"


class BakeError(Exception):
    """A broken source. The message starts with its file name."""


@dataclass(frozen=True)
class Job:
    """`make(output_folder, *arguments)` writes `outputs` from `inputs`. The first input is blamed for a failure."""

    outputs: tuple[str, ...]
    inputs: tuple[Path, ...]
    make: Callable[..., None]
    arguments: tuple = ()


def run_tool(*command, stdin: bytes | None = None) -> bytes:
    """Runs a program and returns its standard output."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def bake(jobs: list[Job], folder: Path, prune: bool) -> int:
    """Brings `folder` up to date and returns how many jobs ran. `prune` deletes what no job makes any more."""
    folder.mkdir(parents=True, exist_ok=True)
    ledger = _read_ledger(folder)
    wanted = {name: _fingerprint(job) for job in jobs for name in job.outputs}
    if prune:
        for name in ledger.keys() - wanted.keys():
            (folder / name).unlink(missing_ok=True)
            del ledger[name]

    def is_fresh(name: str) -> bool:
        return ledger.get(name) == wanted[name] and (folder / name).exists()

    stale = [job for job in jobs if not all(map(is_fresh, job.outputs))]
    failures = []
    with ProcessPoolExecutor() as pool:
        for job, failure in zip(stale, pool.map(_run, stale, [folder] * len(stale))):
            ledger.update({name: None if failure else wanted[name] for name in job.outputs})
            if failure:
                failures.append(failure)
    (folder / LEDGER).write_text(json.dumps(ledger, indent=0, sort_keys=True))
    if failures:
        raise BakeError("\n".join(failures))
    return len(stale)


def _run(job: Job, folder: Path) -> str | None:
    try:
        job.make(folder, *job.arguments)
    except Exception as error:
        return f"{job.inputs[0]}: {error}"
    return None


def _read_ledger(folder: Path) -> dict[str, str | None]:
    try:
        return json.loads((folder / LEDGER).read_text())
    except (OSError, ValueError):
        return {}


def _fingerprint(job: Job) -> str:
    digests = [_digest(path) for path in (*job.inputs, *sorted(Path(__file__).parent.rglob("*.py")))]
    return hashlib.sha256(repr((digests, job.arguments)).encode()).hexdigest()


@cache
def _digest(path: Path) -> str:
    try:
        return hashlib.sha256(path.read_bytes()).hexdigest()
    except OSError as error:
        raise BakeError(f"{path}: {error.strerror}") from error
