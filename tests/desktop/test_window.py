"""Plays the real program in a real X window, and watches its pixels and its sound. The argument is the program."""

import os
import subprocess
import sys
import time
import unittest
from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import ImageGrab, ImageStat

PROGRAM = sys.argv.pop(1)
PLAY_BUTTON = (332, 270)  # design units, origin bottom left
QUARTER_SECOND = 44100  # bytes of sound


def eventually(condition, retry=lambda: None) -> bool:
    limit = time.monotonic() + 60
    while not condition():
        if time.monotonic() > limit:
            return False
        retry()
        time.sleep(0.2)
    return True


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(TemporaryDirectory()))
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1200x800x24", stdout=subprocess.PIPE)
        os.environ.pop("SDL_VIDEODRIVER", None)
        os.environ.update(DISPLAY=f":{int(server.stdout.readline())}", SDL_AUDIODRIVER="disk",
                          SDL_DISKAUDIOFILE=str(self.folder / "heard"))
        os.environ["LSAN_OPTIONS"] = "detect_leaks=0"  # the GL driver and D-Bus leak as they are unloaded
        self.program = self.start(PROGRAM, "--data-dir", self.folder)
        # The music comes up with the home screen.
        self.assertTrue(eventually(self.is_sounding))
        self.window = self.xdotool("search", "--name", "^Pebblewick$").strip()

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words) -> str:
        return subprocess.check_output(["xdotool", *map(str, words)], text=True, timeout=60)

    def is_sounding(self) -> bool:
        heard = self.folder / "heard"
        return heard.exists() and any(heard.read_bytes()[-QUARTER_SECOND:])

    def is_dimmed(self) -> bool:
        """Whether a popup has darkened the sky in the top left corner."""
        sky = ImageGrab.grab((0, 0, 40, 40), xdisplay=os.environ["DISPLAY"])
        return ImageStat.Stat(sky).mean[2] < 200

    def test_mouse_escape_hiding_and_quitting_in_a_resized_window(self):
        self.assertIn("WIDTH=1200\nHEIGHT=800", self.xdotool("getwindowgeometry", "--shell", self.window))
        width, height = 600, 700
        self.xdotool("windowsize", "--sync", self.window, width, height, "windowfocus", self.window)
        self.assertTrue(eventually(lambda: not self.is_dimmed()))

        x, y = PLAY_BUTTON[0] * width // 1024, height - PLAY_BUTTON[1] * height // 768
        self.assertTrue(eventually(self.is_dimmed, retry=lambda: self.xdotool("mousemove", x, y, "click", 1)))
        self.assertTrue(eventually(lambda: not self.is_dimmed(), retry=lambda: self.xdotool("key", "Escape")))

        self.xdotool("windowunmap", self.window)
        self.assertTrue(eventually(lambda: not self.is_sounding()))
        self.xdotool("windowmap", self.window)
        self.assertTrue(eventually(self.is_sounding))

        self.program.terminate()
        self.assertEqual(self.program.wait(60), 0)


if __name__ == "__main__":
    unittest.main()
