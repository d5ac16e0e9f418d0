"""Runs the baker as the build does, on a tiny folder of sources."""

import os
import plistlib
import plistlib
import subprocess
import sys
import unittest
from pathlib import Path
from tempfile import TemporaryDirectory

TOOLS = Path(__file__).resolve().parents[2] / "tools"
KINDS = ("pictures", "particles", "sounds", "text")


def drawing(body: str) -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">{body}</svg>'


def tune(bars: str) -> str:
    return f"X:1\nM:2/4\nL:1/4\nQ:1/4=240\nK:C\nV:1\n{bars}\n"


def particles(**entries) -> str:
    return plistlib.dumps({"picture": "Drop.png", "rate": 5} | entries).decode()


SOURCES = {
    "parts/dot.svg": drawing('<circle id="dot" r="4" fill="red"/>'),
    "pictures/Borrower.svg": drawing('<use href="../parts/dot.svg#dot"/>'),
    "pictures/Plain.svg": drawing('<rect width="4" height="4"/>'),
    "pictures/particles/Drop.svg": drawing('<circle r="2"/>'),
    "particles/Rain.plist": particles(),
    "phrases.txt": "# A comment\nRead\nsheeps = sheep\n",
    "sounds/narration.txt": "One.mp3 | 0.8 | 1 | One!\n",
    "sounds/effects.recipes": "hiss\n  0 0 synth 0.3 pinknoise\nRain.mp3 | loop=0.25\n  0 0 hiss | fade 0.05 -0\n",
    "sounds/Tune.abc": tune("C E | G c |"),
}


class BakerTest(unittest.TestCase):
    def setUp(self):
        scratch = TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.sources = Path(scratch.name, "sources")
        self.output = Path(scratch.name, "output")
        for name, text in SOURCES.items():
            self.write(name, text)

    def write(self, name: str, text: str) -> None:
        (self.sources / name).parent.mkdir(parents=True, exist_ok=True)
        (self.sources / name).write_text(text)

    def run_baker(self) -> subprocess.CompletedProcess:
        command = [sys.executable, "-B", "-m", "baker", self.sources, self.output, *(f"--only={kind}" for kind in KINDS)]
        return subprocess.run(command, env={**os.environ, "PYTHONPATH": str(TOOLS)}, capture_output=True, text=True)

    def bake(self) -> dict[str, bytes]:
        """Returns the files that this run wrote."""
        for path in self.output.glob("*"):
            os.utime(path, (0, 0))
        result = self.run_baker()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path.name: path.read_bytes() for path in self.output.glob("[!.]*") if path.stat().st_mtime}

    def test_only_what_changed_is_baked_again(self):
        self.bake()
        self.assertEqual(self.bake(), {})
        for source, old, new, output in (
            ("pictures/Plain.svg", '"4"', '"6"', "Plain.png"),
            ("parts/dot.svg", "red", "blue", "Borrower.png"),
            ("sounds/effects.recipes", "pinknoise", "whitenoise", "Rain.mp3"),
            ("sounds/narration.txt", "One!", "Two!", "One.mp3"),
        ):
            with self.subTest(source):
                before = (self.output / output).read_bytes()
                self.write(source, SOURCES[source].replace(old, new))
                written = self.bake()
                self.assertEqual(list(written), [output])
                self.assertNotEqual(written[output], before)

    def test_lost_files_come_back_with_the_same_bytes(self):
        first = self.bake()
        self.assertLessEqual({"Borrower.png", "One.mp3", "Rain.mp3", "Tune.mp3"}, first.keys())
        for name in first:
            (self.output / name).unlink()
        second = self.bake()
        self.assertEqual([name for name in first if first[name] != second.get(name)], [])

    def test_a_broken_source_fails_with_its_name_until_it_is_mended(self):
        self.bake()
        for fault, source, text in (
            ("not XML", "pictures/Plain.svg", "<svg"),
            ("a borrowed drawing is not XML", "parts/dot.svg", "<svg"),
            ("borrows what is not there", "pictures/Borrower.svg", drawing('<use href="../parts/dot.svg#star"/>')),
            ("a misspelt key", "particles/Rain.plist", particles(sped=3)),
            ("no such picture", "particles/Rain.plist", particles(picture="Drip.png")),
            ("a column is missing", "sounds/narration.txt", "One.mp3 | One!"),
            ("outlasts its slot", "sounds/narration.txt", "One.mp3 | 0.8 | 1 | One, two, three, four!"),
            ("unknown ingredient", "sounds/effects.recipes", "Rain.mp3\n  0 0 drip"),
            ("silent", "sounds/effects.recipes", "Rain.mp3\n  0 0 synth 0.1 sine 440 vol 0"),
            ("a bar is too long", "sounds/Tune.abc", tune("C E | G c e | C E |")),
        ):
            with self.subTest(fault):
                self.write(source, text)
                results = [self.run_baker(), self.run_baker()]  # a failed job must not pass for up to date
                self.write(source, SOURCES[source])
                for result in results:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(source, result.stderr)
                    self.assertNotIn("Traceback", result.stderr)
        self.bake()

    def test_a_phrase_reads_as_its_key_unless_it_has_a_text(self):
        table = plistlib.loads(self.bake()["MultiLanguage.plist"])
        self.assertEqual({key: texts[13] for key, texts in table.items()}, {"Read": "Read", "sheeps": "sheep"})


if __name__ == "__main__":
    unittest.main()
