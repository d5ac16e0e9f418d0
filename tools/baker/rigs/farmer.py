"""The Farmer faces the child; left and right are the child's."""

from .motion import Motion, Move, Show, arcs, blink, hold, laugh, lift, plateau, poses, shake, spread, stretch, wave

STEPS = 3  # of each foot in a loop

IDLE = Motion(
    2.8,
    stretch("body", wave(0.014, 2)),
    Move("body", turn=wave(1.2)),
    Move("head", turn=wave(2.5, 1, 0.1)),
    Move("moustache", turn=shake(5, 2, 0.25, 0.45)),
    *spread("arm", wave(-3, 2, 0.1)),
    *spread("hand", wave(-4, 2, 0.25)),
)

CARRIED = Motion(
    1.6,
    Show("Shadow", None),
    Move("middle", turn=wave(3)),
    Move("head", turn=wave(3, 1, 0.2)),
    Move("leg-*", turn=wave(11, 2)),
    *spread("leg", hold(-7)),
    *spread("arm", wave(10, 2, about=-55)),
    *spread("hand", wave(14, 2, 0.2, about=-20)),
    Show("mouth", "mouth-open"),
    blink(0.6, 0.07),
)

GREET = Motion(
    1.6,
    Move("arm-right", turn=plateau(84)),
    Move("hand-right", turn=plateau(40)),
    Move("hand-right", turn=shake(26, 4, 0.1, 0.9)),
    Move("body", turn=plateau(4)),
    Move("head", turn=plateau(6)),
    Show("mouth", "mouth-open", 0.1, 0.85),
    blink(0.5, 0.07),
)

CHEER = Motion(
    1.2,
    *lift(arcs(20, 1, 0.16, 0.7)),
    stretch("figure", poses({0.1: -0.1, 0.25: 0.06, 0.55: 0, 0.76: -0.09})),
    *spread("arm", plateau(-88, 0.08, 0.92)),
    *spread("hand", plateau(-32, 0.12, 0.95)),
    *spread("leg", plateau(-16, 0.16, 0.7)),
    Move("hat", y=arcs(14, 1, 0.3, 0.84), turn=shake(8, 1, 0.3, 0.84)),
    *laugh(0.12, 0.85),
)

WALK = Motion(
    1.8,
    *lift(arcs(3, STEPS * 2)),
    Move("middle", turn=wave(-3.5, STEPS)),
    Move("head", turn=wave(3, STEPS, 0.15)),
    Move("leg-left", y=lambda phase: max(0, wave(10, STEPS)(phase)), turn=wave(-7, STEPS)),
    Move("leg-right", y=lambda phase: max(0, wave(-10, STEPS)(phase)), turn=wave(-7, STEPS)),
    Move("arm-*", turn=wave(14, STEPS)),
    Move("hand-*", turn=wave(12, STEPS, 0.15)),
    *spread("arm", hold(-8)),
    Move("hat", y=wave(1, STEPS * 2, 0.4)),
    blink(0.6, 0.07),
)

FARMER = {
    "Idle": IDLE,
    "Idle_EB": IDLE.plus(blink(0.7, 0.045)),
    "Idle_WO_Shadow": CARRIED,
    "Page_Open_Animation": GREET,
    "Touch_Count": CHEER,
    "Jump_walk_EB": WALK,
}
