"""Calls and effects, each mixed from layers. Resources/README.md describes the notation."""

from array import array
from dataclasses import dataclass, field
from pathlib import Path
from typing import Iterator

from ..jobs import Job
from . import audio, music, table

RECORDINGS = Path("/usr/share/tuxpaint/stamps")
LOUDNESS_DB = -21  # under the voice, which often counts while an animal calls


@dataclass
class Recipe:
    loudness: float = LOUDNESS_DB
    slot: float | None = None
    loop: float | None = None
    layers: list["Layer"] = field(default_factory=list)


@dataclass
class Layer:
    starts: list[float]  # seconds
    peak: float  # dB, against the other layers
    source: "Recipe | Path | Synth | Notes"
    effects: list[str]


@dataclass
class Synth:
    arguments: list[str]


@dataclass
class Notes:
    program: int  # General MIDI, from 0
    abc: str

    @property
    def score(self) -> str:
        return f"X:1\nM:none\nL:1/4\nQ:1/4=600\nK:C\n%%MIDI program {self.program}\n{self.abc}\n"


def jobs(path: Path) -> list[Job]:
    recipes: dict[str, Recipe] = {}

    def take(line: str) -> None:
        if not line[0].isspace():
            name, _, settings = (part.strip() for part in line.partition("|"))
            if name in recipes:
                raise ValueError(f'"{name}" is there twice')
            recipes[name] = _read_settings(settings)
        elif recipes:
            *earlier, current = recipes
            recipes[current].layers.append(_read_layer(line, {name: recipes[name] for name in earlier}))
        else:
            raise ValueError("a layer needs a name above it")

    table.read(path, take)
    return [
        Job((name,), (path, *_borrowed_files(recipe)), _bake, (name, recipe))
        for name, recipe in recipes.items()
        if name.endswith(".mp3")
    ]


def _read_settings(text: str) -> Recipe:
    settings = dict(word.split("=") for word in text.split())
    if unknown := settings.keys() - {"loudness", "slot", "loop"}:
        raise ValueError(f"there is no setting {min(unknown)}")
    return Recipe(**{name: float(value) for name, value in settings.items()})


def _read_layer(line: str, earlier: dict[str, Recipe]) -> Layer:
    head, _, effects = line.partition("|")
    starts, peak, what = head.strip().split(maxsplit=2)
    match what.split():
        case ["recording", name]:
            source = RECORDINGS / f"{name}.ogg"
        case ["synth", *arguments]:
            source = Synth(arguments)
        case ["notes", program, *abc]:
            source = Notes(int(program), " ".join(abc))
        case _ if what in earlier:
            source = earlier[what]
        case _:
            raise ValueError(f'nothing above is called "{what}"')
    return Layer([float(start) for start in starts.split(",")], float(peak), source, effects.split())


def _borrowed_files(recipe: Recipe) -> Iterator[Path]:
    for layer in recipe.layers:
        match layer.source:
            case Recipe():
                yield from _borrowed_files(layer.source)
            case Path():
                yield layer.source
            case Notes():
                yield music.SOUNDFONT


def _bake(folder: Path, name: str, recipe: Recipe) -> None:
    audio.save(audio.with_loudness(_mix(recipe), recipe.loudness), folder / name, recipe.slot)


def _mix(recipe: Recipe) -> array:
    placed = []
    for layer in recipe.layers:
        samples = audio.with_peak(audio.with_soft_edges(audio.apply(_sound(layer), layer.effects)), layer.peak)
        placed += [(round(start * audio.RATE), samples) for start in layer.starts]
    length = round(recipe.loop * audio.RATE) if recipe.loop else max(start + len(samples) for start, samples in placed)
    mix = array("f", [0]) * length
    for start, samples in placed:
        for index, sample in enumerate(samples, start):
            mix[index % length] += sample  # what rings past the end of a loop comes round to its start
    return mix if recipe.loop else audio.trimmed(mix)


def _sound(layer: Layer) -> array:
    match layer.source:
        case Recipe():
            return _mix(layer.source)
        case Path():
            return audio.sox(("-v", 0.5, layer.source), [])
        case Synth(arguments):
            return audio.synth(arguments)
        case Notes():
            return audio.sox((*music.STEREO, "-"), [], stdin=music.play(layer.source.score))
