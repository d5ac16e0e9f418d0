/*
 * Eases the way between two keys. A Bezier gives time and progress only through a parameter, so
 * that is first found by halving.
 */
#include "Skeleton/Timeline.h"

namespace engine {
namespace {

constexpr int kHalvings = 16;

float cubic(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

float Curve::at(float fraction) const {
    if (kind == Kind::Stepped || fraction == 0) return 0;
    if (kind == Kind::Linear) return fraction;
    float t = 0.5f;
    float step = 0.25f;
    // Relies on x growing with t, as it does while both control points have x from 0 to 1.
    for (int i = 0; i < kHalvings; ++i, step /= 2) t += cubic(first.x, second.x, t) < fraction ? step : -step;
    return cubic(first.y, second.y, t);
}

}  // namespace engine
