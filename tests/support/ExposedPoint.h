#pragma once

#include <optional>

#include "Scene/Director.h"

// The window point nearest to its middle at which `node` is drawn on top, if there is one.
inline std::optional<engine::Vec2> exposedPointOf(const engine::Node* node) {
    const engine::DrawList& list = engine::director().drawList();
    const engine::Rect box = node->bounds();
    for (int ring = 0; ring < 6; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                const auto point = node->drawnAt(box.centre() + engine::Vec2(x * box.width, y * box.height) / 12.f);
                if (!point) continue;
                const auto drawn = list.nodesAt(*point);
                if (!drawn.empty() && (drawn.front() == node || drawn.front()->parent() == node)) return point;
            }
        }
    }
    return std::nullopt;
}
