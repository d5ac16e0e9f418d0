// How one value changes over an animation.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "Base/Geometry.h"

namespace engine {

// Shapes the way from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    // The inner control points of a cubic from (0, 0) to (1, 1): x is time and y the way covered.
    Vec2 first{};
    Vec2 second{};

    float at(float fraction) const;
};

template <class Value>
struct Timeline {
    struct Key {
        float time;
        Value value;
        Curve curve;
    };

    std::size_t target;     // the index of a bone or a slot
    std::vector<Key> keys;  // at least one, in order of time

    // The first and the last key hold beyond the ends. Whole numbers are indices, and never blend.
    Value at(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& key = next[-1];
        if constexpr (!std::is_integral_v<Value>) {
            if (next != keys.end()) {
                return key.value +
                       (next->value - key.value) * key.curve.at((time - key.time) / (next->time - key.time));
            }
        }
        return key.value;
    }
};

}  // namespace engine
