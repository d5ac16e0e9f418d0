// The one source of chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);
std::uint32_t random32();

// 0 to `count` - 1.
inline int randomBelow(int count) {
    return static_cast<int>(random32() % static_cast<std::uint32_t>(count));
}

// Uniform, both ends included.
inline float randomBetween(float low, float high) {
    return static_cast<float>(low + (high - low) * (random32() / 4294967295.0));
}

}  // namespace engine
