#pragma once

#include <chrono>

namespace speed {

// Every process of a machine reads the same clock.
inline double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double secondsFor(Work work) {
    const double start = secondsNow();
    work();
    return secondsNow() - start;
}

}  // namespace speed
