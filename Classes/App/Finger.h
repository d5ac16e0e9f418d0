// What a child's finger means: what is drawn on top under it, or else what is seen within a fingertip of it.
#pragma once

#include "App/Engine.h"

namespace book {

using Tappable = DrawList::Tappable;

// In design units.
constexpr float kFingertip = 24;

// Of `tappables`, the one that a finger at `point` in `layer`'s space means, if any. Particles, and what
// `isPassing` says is passing by, do not hide what is behind them.
inline const Node* meantBy(const Node& layer, Vec2 point, std::span<const Tappable> tappables,
                           const std::function<bool(const Node*)>& isPassing = {}) {
    const auto hides = [&](const Node* node) {
        return !dynamic_cast<const ParticleSystem*>(node) && !(isPassing && isPassing(node));
    };
    return director().drawList().pick(layer.toWorldSpace(point), kFingertip, tappables, hides);
}

}  // namespace book
