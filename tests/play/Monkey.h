// Plays as a toddler does, on a grown-up's lap: the two visit every view, in any order, and take turns at it.
#pragma once

#include "Playthrough.h"

namespace play {

// The stored progress goes with the seed: none for every fourth, and otherwise anything up to a full star board.
Start startOf(std::uint32_t seed);

void tourTheBook(Playthrough& play, std::uint32_t seed);

}  // namespace play
