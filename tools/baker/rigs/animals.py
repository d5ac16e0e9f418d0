"""The animals' motions. The book plays them at 0.6 to 0.9 of the speed written here; "_EB" means with an eye blink."""

from .motion import Curve, Motion, Move, Show
from .motion import arcs, blink, hold, laugh, lift, plateau, poses, shake, spread, stretch, wave

TAKE_OFF, LANDING = 0.16, 0.82  # the phases between which a jump is in the air
STRIDES = 4  # to a loop, so that a runner blinks only now and then

# Diagonal legs swing together. A bird has only "leg-near" and "leg-far".
LEADING_LEGS = ("leg-fore", "leg-hind-far", "leg-near")
TRAILING_LEGS = ("leg-fore-far", "leg-hind", "leg-far")


def _jump(seconds: float, height: float, *layers: Move | Show) -> Motion:
    return Motion(
        seconds,
        *lift(arcs(height, 1, TAKE_OFF, LANDING)),
        stretch("figure", poses({0.1: -0.16, 0.24: 0.1, 0.5: 0, 0.78: 0.05, 0.88: -0.14})),
        Move("head", y=poses({0.12: -3, 0.5: 2, 0.9: -3})),
        *spread("ear", poses({0.3: 20, 0.72: -10, 0.9: 14})),
        Move("tail", turn=poses({0.3: 18, 0.72: -14, 0.9: 10})),
        Move("comb", turn=shake(10, 2)),
        Move("wing", turn=_in_air(-35)),
        Move("wing", turn=shake(28, 4, TAKE_OFF, LANDING)),
        Show("mouth", "mouth-open", TAKE_OFF, LANDING),
        *layers,
    )


def _in_air(value: float) -> Curve:
    return plateau(value, TAKE_OFF, LANDING)


def _legs_in_air(fore: float, hind: float) -> tuple[Move, ...]:
    angles = {"leg-fore*": fore, "leg-far": fore, "leg-hind*": hind, "leg-near": hind}
    return tuple(Move(legs, turn=_in_air(angle)) for legs, angle in angles.items())


def _stride(legs: str, lag: float) -> Move:
    step_up = wave(2, STRIDES, lag - 0.25, about=-0.5)
    return Move(legs, turn=wave(36, STRIDES, lag), x=wave(2.5, STRIDES, lag), y=step_up)


# The mud of the cleaning game does not follow the body, so an idle animal must keep its place.
IDLE = Motion(
    2.4,
    stretch("body", wave(0.018, 2)),
    Move("head", turn=wave(3), y=wave(0.7, 2, 0.15)),
    Move("tail", turn=wave(9, 3)),
    Move("ear-left", turn=wave(3, 2, 0.25)),
    Move("ear-right", turn=wave(-3, 2, 0.25)),
    Move("ear-left", turn=shake(9, 2, 0.2, 0.4)),
    Move("wing", turn=poses({0.2: 0, 0.26: -16, 0.32: -2, 0.38: -16, 0.46: 0})),
    Move("comb", turn=wave(5, 2, 0.25)),
)

COUNTED = Motion(
    1.2,
    *lift(arcs(13, 2, 0.1, 0.8)),
    stretch("figure", poses({0.07: -0.13, 0.22: 0.08, 0.45: -0.1, 0.6: 0.07, 0.84: -0.09})),
    Move("middle", turn=poses({0.27: 6, 0.62: -4})),
    Move("head", turn=poses({0.28: 11, 0.64: -9}), widen=plateau(0.07), heighten=plateau(0.07)),
    Move("leg-fore", turn=poses({0.27: 60, 0.45: 5, 0.62: 45, 0.8: 0})),
    Move("tail", turn=shake(20, 5)),
    *spread("ear", shake(15, 3)),
    Move("wing", turn=plateau(-32)),
    Move("wing", turn=shake(30, 5)),
    Move("comb", turn=shake(12, 3)),
    *laugh(0.06, 0.88),
)

# The book often flies an animal across the page during these, and a shadow must not fly along.
_NO_SHADOW = Move("Shadow", fade=plateau(1, 0.04, 0.96))

BOUNCE = _jump(0.8, 24, *_legs_in_air(22, -22))
WIGGLE = _jump(
    1.2,
    34,
    Move("middle", turn=shake(13, 2, TAKE_OFF, LANDING)),
    *(Move(legs, turn=shake(32, 3, TAKE_OFF, LANDING)) for legs in LEADING_LEGS),
    *(Move(legs, turn=shake(-32, 3, TAKE_OFF, LANDING)) for legs in TRAILING_LEGS),
    *laugh(0.3, 0.7),
)
TWIRL = _jump(1.2, 38, Move("middle", widen=poses({0.2: 0, 0.44: -2, 0.54: -2, 0.78: 0})), *_legs_in_air(-16, 16))
LEAP = _jump(
    1.3,
    28,
    Move("middle", turn=poses({0.1: 0, 0.3: 22, 0.72: -18, 0.88: 0})),
    *_legs_in_air(62, -58),
    _NO_SHADOW,
)
SOMERSAULT = _jump(
    1.3,
    46,
    Move("middle", turn=poses({TAKE_OFF: 0, LANDING: -360, 1: -360})),
    *_legs_in_air(-35, 35),
    *laugh(0.25, 0.75),
    _NO_SHADOW,
)
BUCK = _jump(
    1.3,
    30,
    Move("middle", turn=poses({0.1: 0, 0.28: 16, 0.62: -24, 0.88: 0})),
    Move("leg-fore*", turn=poses({0.12: 0, 0.3: 55, 0.65: 22, 0.85: 0})),
    Move("leg-hind*", turn=poses({0.3: -15, 0.45: 15, 0.62: -70, 0.86: 0})),
    Move("head", turn=poses({0.28: -6, 0.62: 14})),
    *laugh(0.45, 0.8),
)

_RUNNING = Motion(
    1.6,
    Move("head", turn=wave(3.5, STRIDES, 0.3)),
    Move("tail", turn=wave(13, STRIDES, 0.2, about=6)),
    *spread("ear", wave(10, STRIDES, 0.1, about=4)),
    Move("wing", turn=wave(22, STRIDES * 2, about=-22)),
    Move("comb", turn=wave(9, STRIDES, 0.4)),
)
TROT = _RUNNING.plus(
    *lift(arcs(5, STRIDES * 2)),
    Move("middle", turn=wave(2.5, STRIDES, about=-1)),
    *(_stride(legs, 0) for legs in LEADING_LEGS),
    *(_stride(legs, 0.5) for legs in TRAILING_LEGS),
)
HOP = _RUNNING.plus(
    *lift(arcs(17, STRIDES)),
    stretch("figure", wave(0.07, STRIDES, 0.25)),
    Move("middle", turn=wave(9, STRIDES)),
    Move("leg-fore*", turn=wave(28, STRIDES, 0.3, about=22)),
    Move("leg-hind", turn=wave(-45, STRIDES, 0.1, about=-35)),
)

SWIM = IDLE.plus(
    Move("figure", y=wave(1, 2, about=-15), turn=wave(2.5, 2, 0.25)),
    Move("ripple", x=wave(2, 2), widen=wave(0.05, 2, 0.25)),
    Move("Shadow", fade=hold(1)),
    Show("leg-*", None),
    Show("ripple", "ripple"),
    blink(0.7),
)


def repertoire(idle: Motion, run: Motion) -> dict[str, Motion]:
    return {
        "Idle": idle,
        "Idle_EB": idle.plus(blink(0.7)),
        "Touch_Count": COUNTED,
        "Jump": BOUNCE,
        "Jump2": WIGGLE,
        "Jump3": TWIRL,
        "Jump4": LEAP,
        "Jump5": SOMERSAULT,
        "Jump_Run": run,
        "Jump_Run_EB": run.plus(blink(0.6, 0.07)),
    }


ANIMAL = repertoire(IDLE, TROT)
HOPPER = repertoire(IDLE, HOP)
COW = ANIMAL | {"Jump_Demo4": BUCK}
DUCK = ANIMAL | {"Swim_EB": SWIM}
CHICK = ANIMAL | {"Idle": ANIMAL["Idle_EB"]}  # the book only ever asks the chick for "Idle"
