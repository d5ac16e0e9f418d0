#pragma once

#include <vector>

#include "Scene/Director.h"

// The quads of the frontmost node that draws anything, in drawing order.
inline std::vector<engine::Quad> lastDrawn() {
    const engine::DrawList& list = engine::director().drawList();
    if (list.items().empty()) return {};
    const auto quads = list.quads(list.items().back());
    return {quads.begin(), quads.end()};
}
