// What the draw list shows where, for tests that aim a finger by it.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "Scene/Director.h"

// The one of `things` that is drawn on top at a window point, by itself or by a node below it.
inline const engine::Node* seenAt(engine::Vec2 point, std::span<const engine::Node* const> things) {
    for (const engine::Node* node = engine::director().drawList().frontAt(point); node; node = node->parent()) {
        if (std::ranges::find(things, node) != things.end()) return node;
    }
    return nullptr;
}

// On a grid of two units.
inline bool isSeenWithin(const engine::Node* thing, engine::Vec2 point, float radius) {
    const engine::Node* const things[] = {thing};
    for (float y = -radius; y <= radius; y += 2) {
        for (float x = -radius; x <= radius; x += 2) {
            if (x * x + y * y <= radius * radius && seenAt(point + engine::Vec2(x, y), things)) return true;
        }
    }
    return false;
}

// An n x n grid of window points over where the things are drawn, and `margin` beyond.
inline std::vector<engine::Vec2> gridOver(std::initializer_list<const engine::Node*> things, int n, float margin = 0) {
    engine::Vec2 low(1e9), high(-1e9);
    for (const engine::Node* thing : things) {
        const engine::Rect box = thing->bounds();
        for (const engine::Vec2 corner :
             {engine::Vec2(box.x, box.y), engine::Vec2(box.x + box.width, box.y + box.height)}) {
            const engine::Vec2 at = thing->drawnAt(corner).value();
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    low -= engine::Vec2(margin);
    high += engine::Vec2(margin);
    std::vector<engine::Vec2> points;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x)
            points.push_back(low + (high - low) * (engine::Vec2(x, y) + 0.5f) / static_cast<float>(n));
    }
    return points;
}
