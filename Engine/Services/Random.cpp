/*
 * Holds one Mersenne Twister for all callers; the standard fixes its sequence for a given seed.
 */
#include "Services/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator;

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

std::uint32_t random32() {
    return static_cast<std::uint32_t>(generator());
}

}  // namespace engine
