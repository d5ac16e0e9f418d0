/*
 * Compares points axis by axis within an inclusive tolerance, and prints them as (x, y) in failure
 * messages.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "Base/Geometry.h"

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace glm

MATCHER_P3(IsNear, x, y, tolerance, "") {
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}
