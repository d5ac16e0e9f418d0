// Plays a script of `pebblewick-script` under the monkey's checks, leaves the book alone, and then finishes the open
// page or round. Three comments have a meaning here:
//
//   # seed N                  at the top; 0 without it
//   # rounds N N N N N N N    at the top: the rounds already won of each game
//   # expect VIEW COUNT       so that a script that no longer finds its way fails; a COUNT of "all" is the target
#pragma once

#include "Playthrough.h"

namespace play {

Start startOf(const std::filesystem::path& script);
void replay(Playthrough& play, const std::filesystem::path& script);

}  // namespace play
