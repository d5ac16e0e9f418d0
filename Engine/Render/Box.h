#pragma once

#include <array>
#include <glm/common.hpp>

#include "Base/Geometry.h"

namespace engine {

// A rectangle by its corners, which keeps shared edges exact. It is empty unless `high` lies beyond `low`.
struct Box {
    Vec2 low{};
    Vec2 high{};

    bool isEmpty() const { return !(low.x < high.x && low.y < high.y); }
    float area() const { return isEmpty() ? 0 : (high.x - low.x) * (high.y - low.y); }
    bool contains(const Box& other) const { return (*this & other) == other; }
    // In order round the box.
    std::array<Vec2, 4> corners() const { return {low, {high.x, low.y}, high, {low.x, high.y}}; }
    Box operator&(const Box& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    bool operator==(const Box&) const = default;
};

constexpr Box kUnitBox{{0, 0}, {1, 1}};

}  // namespace engine
