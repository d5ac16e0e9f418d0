#pragma once

namespace play {

constexpr double kRestSeconds = 30;

// Throws unless all is as it should be once the finger has been away for that long.
void checkAtRest();

}  // namespace play
