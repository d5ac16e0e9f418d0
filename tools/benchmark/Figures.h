// What the benchmark measures. A frame is a tick, its draw list and its drawing into the real window, until GL has
// finished.
#pragma once

#include <span>

namespace speed {

struct Figure {
    enum class Bound { AtMost, AtLeast };

    const char* name;
    double goal;
    const char* unit;
    // Needs a process of its own, which was started at the given `secondsNow()`.
    double (*measure)(double processStart);
    Bound bound = Bound::AtMost;
};

std::span<const Figure> figures();

}  // namespace speed
