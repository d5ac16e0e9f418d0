"""The egg rocks and hops like any animal, and hatches."""

from .animals import HOP, repertoire
from .motion import Motion, Move, Show, arcs, lift, poses, shake, spread, stretch, wave

ROCK = Motion(2.4, stretch("body", wave(0.015, 2)), Move("figure", turn=shake(2.5, 2, 0.1, 0.6)))

# The book cuts this off after 1.2 to 1.8 of its seconds. It must not loop sooner, or the crack would heal.
CRACK = Motion(
    2,
    Move("figure", turn=shake(8, 2, 0, 0.24)),
    Move("figure", turn=shake(12, 8, 0.28, 1)),
    *lift(arcs(7, 5, 0.3, 1)),
    stretch("figure", poses({0.08: 0, 0.12: 0.08, 0.18: 0, 0.28: -0.1, 0.35: 0.1, 0.45: 0})),
    Show("crack", "crack", 0.1),
    Show("crack", "crack-wide", 0.33),
    Show("eyes", "eyes-shut", 0.33),
    Show("mouth", "mouth-open", 0.1),
)

_HATCHED = (
    Show("body", "body-half"),
    Show("eyes", None),
    Show("mouth", None),
    *(Show(part, part) for part in ("chick", "chick-eyes", "chick-mouth", "lid", "wing-left", "wing-right")),
)

HATCH = Motion(
    0.6,
    *_HATCHED,
    stretch("figure", poses({0: -0.14, 0.3: 0.1, 0.65: -0.04})),
    Move("chick", heighten=poses({0: -0.3, 0.3: 0.12, 0.65: -0.04})),
    Move("lid", y=arcs(32, 1, 0, 0.85), turn=poses({0.4: 28, 0.85: 0})),
    *spread("wing", poses({0: 35, 0.3: -25, 0.5: 10, 0.75: -20})),
    Show("chick-eyes", "chick-eyes-happy", 0, 0.8),
    Show("chick-mouth", "chick-mouth-open", 0.15, 0.9),
)

PEEP = Motion(
    2.4,
    *_HATCHED,
    Move("figure", turn=wave(3)),
    Move("chick", turn=wave(3, 1, 0.15), heighten=wave(0.025, 2)),
    Move("lid", turn=wave(4, 2), y=arcs(4, 2, 0.15, 0.4)),
    *spread("wing", shake(-20, 3, 0.1, 0.45)),
    Show("chick-eyes", "chick-eyes-shut", 0.7, 0.75),
    Show("chick-mouth", "chick-mouth-open", 0.16, 0.24),
    Show("chick-mouth", "chick-mouth-open", 0.29, 0.37),
)

EGG = repertoire(ROCK, HOP) | {"Touch_Count2_Crack2": CRACK, "Egg_Half": HATCH, "Egg_Half_Idle_EB": PEEP}
