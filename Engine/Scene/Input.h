// One finger at a time. Points are in window space: design units, origin bottom left.
#pragma once

#include <functional>

#include "Base/Geometry.h"

namespace engine {

struct Touch {
    Vec2 location{};
    Vec2 previousLocation{};  // that of the last event of the same touch
};

// A listener whose `began` returns true gets the moves and the end of that touch. A cancelled touch ends like any
// other.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    bool swallows = false;  // a touch that it takes is offered to no one behind it
};

enum class Key { Back };

struct KeyListener {
    std::function<void(Key)> released;
};

}  // namespace engine
