"""Plays the real program in a real X window, and watches its pixels and its sound. The argument is the program."""

import os
import subprocess
import sys
import time
import unittest
from array import array
from operator import mul
from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import ImageGrab, ImageStat

PROGRAM = sys.argv.pop(1)
ASSETS = Path(PROGRAM).parent / "Resources"
QUARTER_SECOND = 44100  # bytes of sound
MIXER_BUFFER = 1024  # frames; an effect starts with a buffer

# In design units, origin bottom left.
PLAY_BUTTON = (375, 270)
READ_BAR = (512, 443)
PAGE_CORNER = (960, 75)
CAT = (275, 240)
FIRST_EGG = (345, 717)


def eventually(condition, retry=lambda: None, seconds=120) -> bool:
    limit = time.monotonic() + seconds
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
        log = self.enterContext(open(self.folder / "log", "w"))
        self.program = self.start(PROGRAM, "--data-dir", self.folder, stderr=log)
        # The music comes up with the home screen.
        self.assertTrue(eventually(self.is_sounding))
        self.window = self.xdotool("search", "--name", "^Pebblewick$").strip()
        self.size = (1200, 800)

    def tearDown(self):
        print(self.log(), file=sys.stderr)  # for the report of a failed run

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words) -> str:
        return subprocess.check_output(["xdotool", *map(str, words)], text=True, timeout=60)

    def log(self) -> str:
        return (self.folder / "log").read_text()

    def pixel_of(self, point) -> tuple[int, int]:
        width, height = self.size
        return point[0] * width // 1024, height - point[1] * height // 768

    def click(self, point):
        self.xdotool("mousemove", *self.pixel_of(point), "click", 1)

    def grab_leaf(self, point) -> bool:
        """Leaves the button down if the book takes it."""
        x, y = self.pixel_of(point)
        self.xdotool("mousemove", x, y, "mousedown", 1)
        if eventually(lambda: "Tap 2" in self.log(), seconds=1):
            return True
        # Too far for a tap and too near for a drag, should the press still arrive.
        self.xdotool("mousemove", x - 10, y, "mouseup", 1)
        return False

    def blue_at(self, point) -> int:
        return ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).getpixel(self.pixel_of(point))[2]

    def has_played(self, file: str, since: int) -> bool:
        """Whether the file's waveform is in the mix at about its own loudness, after `since` bytes."""
        stride = 7
        sound = array("h", subprocess.check_output(["lame", "--quiet", "--decode", "-t", ASSETS / file, "-"]))[::stride]
        heard = (self.folder / "heard").read_bytes()
        left = array("h", heard[: len(heard) // 4 * 4])[::2]
        energy = sum(map(mul, sound, sound))
        return any(sum(map(mul, sound, left[start : start + stride * len(sound) : stride])) > 0.8 * energy
                   for start in range(since // 4 // MIXER_BUFFER * MIXER_BUFFER, len(left), MIXER_BUFFER))

    def is_sounding(self) -> bool:
        heard = self.folder / "heard"
        return heard.exists() and any(heard.read_bytes()[-QUARTER_SECOND:])

    def is_dimmed(self) -> bool:
        """Whether a popup has darkened the sky in the top left corner."""
        sky = ImageGrab.grab((0, 0, 40, 40), xdisplay=os.environ["DISPLAY"])
        return ImageStat.Stat(sky).mean[2] < 200

    def test_mouse_escape_hiding_and_quitting_in_a_resized_window(self):
        self.assertIn("WIDTH=1200\nHEIGHT=800", self.xdotool("getwindowgeometry", "--shell", self.window))
        self.size = (600, 700)
        self.xdotool("windowsize", "--sync", self.window, *self.size, "windowfocus", self.window)
        self.assertTrue(eventually(lambda: not self.is_dimmed()))

        self.assertTrue(eventually(self.is_dimmed, retry=lambda: self.click(PLAY_BUTTON)))
        self.assertTrue(eventually(lambda: not self.is_dimmed(), retry=lambda: self.xdotool("key", "Escape")))

        self.xdotool("windowunmap", self.window)
        self.assertTrue(eventually(lambda: not self.is_sounding()))
        self.xdotool("windowmap", self.window)
        self.assertTrue(eventually(self.is_sounding))

        self.program.terminate()
        self.assertEqual(self.program.wait(60), 0)

    def test_from_the_home_screen_to_a_counted_page(self):
        # A click is repeated until it is taken, and each is placed where a spare one does nothing.
        self.assertTrue(eventually(lambda: not self.is_dimmed()))
        self.assertTrue(eventually(self.is_dimmed, retry=lambda: self.click(PLAY_BUTTON)))
        self.assertTrue(eventually(lambda: "Current View = 0" in self.log(), retry=lambda: self.click(READ_BAR)))

        opened = (self.folder / "heard").stat().st_size
        self.assertTrue(eventually(lambda: self.grab_leaf(PAGE_CORNER)))
        for x in range(PAGE_CORNER[0], 200, -50):
            self.xdotool("mousemove", *self.pixel_of((x, PAGE_CORNER[1])))
        self.xdotool("mouseup", 1)
        self.assertTrue(eventually(lambda: "Current View = 1" in self.log()))
        self.assertTrue(eventually(lambda: self.has_played("Number_1.mp3", opened)))
        self.assertFalse(self.has_played("Cat tap.mp3", opened))

        # The empty place is straw-coloured, unlike the sky before it and the white egg after.
        self.assertTrue(eventually(lambda: self.blue_at(FIRST_EGG) < 190))
        self.assertTrue(eventually(lambda: self.blue_at(FIRST_EGG) > 210, retry=lambda: self.click(CAT)))
        self.assertTrue(eventually(lambda: self.has_played("Cat tap.mp3", opened)))
        self.assertNotIn("error:", self.log())


if __name__ == "__main__":
    unittest.main()
