/*
 * Gathers quads in drawing order and finds which node is seen at a window point. Quads lie in one
 * array, and each item names a run of them, so sorting moves items and leaves their runs valid.
 * Hit tests walk the items from the back of the list, which is the front of the picture, and cast
 * a line of sight through each quad to ask its texture whether it is solid there. The search for
 * what a finger means tries the point itself first and then widening rings.
 */
#include "Render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Render/Camera.h"
#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {
namespace {

// The hit is in fractions of the quad's sides, so the unit square is the quad itself, and uvAt
// carries the point on to the part of the texture it shows.
bool isQuadSolidAt(const Quad& quad, const Texture& texture, Vec2 window) {
    const auto hit = camera::pick(window, quad.origin, quad.across, quad.up);
    return hit && Rect{0, 0, 1, 1}.contains(*hit) && texture.isSolidAt(quad.uvAt(*hit));
}

// Whether the quad is drawn anywhere within `reach` of a window point. One that reaches behind the eye is taken to be.
bool comesWithin(const Quad& quad, Vec2 window, float reach) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const auto drawn = camera::project(quad.at(corner));
        if (!drawn) return true;
        // The bounds of a turned quad are larger than the quad. That can let in a picture that is
        // out of reach, but never leaves out one within it.
        low = glm::min(low, *drawn);
        high = glm::max(high, *drawn);
    }
    return window.x >= low.x - reach && window.x <= high.x + reach && window.y >= low.y - reach &&
           window.y <= high.y + reach;
}

using Tappable = DrawList::Tappable;

// Goes up from the drawn node, so the nearest tappable ancestor wins over one further out. The
// result points into `tappables`, and `pick` relies on that to compare places in the list.
const Tappable* ownerOf(const Node* drawn, std::span<const Tappable> tappables) {
    for (const Node* node = drawn; node; node = node->parent()) {
        const auto found = std::ranges::find(tappables, node, &Tappable::node);
        if (found != tappables.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

Quad Quad::of(const Mat4& toWorld, Rect rect, Color color) {
    // The corner is moved by the whole matrix; the sides are directions, so they take only its
    // axes and no translation.
    return {.origin = transformed(toWorld, {rect.x, rect.y}),
            .across = Vec3(toWorld[0]) * rect.width,
            .up = Vec3(toWorld[1]) * rect.height,
            .color = color};
}

void DrawList::add(const Node& node, const Texture& texture, const Quad& quad) {
    if (quad.color.a == 0 || quad.across == Vec3(0) || quad.up == Vec3(0)) return;
    // Two quads from one texture and a third from another make two items, of 2 and 1. Extending
    // the last item relies on its quads being the last in the array.
    if (items_.empty() || items_.back().node != &node || items_.back().texture != &texture) {
        items_.push_back({&node, &texture, node.globalZ(), quads_.size(), 0});
    }
    quads_.push_back(quad);
    ++items_.back().count;
}

void DrawList::fadeAsOne(const Node& node, std::uint8_t opacity) {
    // If all the node's quads were left out, the last item may be another node's, which must not
    // fade.
    if (!items_.empty() && items_.back().node == &node) items_.back().opacity = opacity;
}

void DrawList::clear() {
    items_.clear();
    quads_.clear();
}

void DrawList::sortByGlobalZ(std::size_t first) {
    // Items before `first` stay where they are, and equal ones keep their drawing order. `first`
    // may equal the number of items but not exceed it.
    std::ranges::stable_sort(std::span(items_).subspan(first), {}, &Item::globalZ);
}

bool DrawList::isSolidAt(const Item& item, Vec2 window) const {
    const auto isHit = [&](const Quad& quad) { return isQuadSolidAt(quad, *item.texture, window); };
    return std::ranges::any_of(quads(item), isHit);
}

std::vector<const Node*> DrawList::nodesAt(Vec2 window, const std::function<bool(const Node*)>& matters) const {
    std::vector<const Node*> nodes;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        // Asked before the solid test, which may have to decode the picture. An empty function
        // lets every node through.
        if (matters && !matters(item->node)) continue;
        // A node with two items that are both solid here is listed twice.
        if (isSolidAt(*item, window)) nodes.push_back(item->node);
    }
    return nodes;
}

const Node* DrawList::frontAt(Vec2 window, const std::function<bool(const Node*)>& matters) const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        // Stops at the first match, so the pictures it covers are not tested.
        if ((!matters || matters(item->node)) && isSolidAt(*item, window)) return item->node;
    }
    return nullptr;
}

const Node* DrawList::pick(Vec2 window, float reach, std::span<const Tappable> tappables,
                           const std::function<bool(const Node*)>& hides) const {
    // A tappable on top settles it even if it does not answer: the result is then null, and the
    // rings are not tried. If what is on top belongs to no tappable, the search goes on.
    if (const Tappable* onTop = ownerOf(frontAt(window, hides), tappables))
        return onTop->answers ? onTop->node : nullptr;
    // Only the pictures that come within reach are looked at again, front first.
    std::vector<const Item*> near;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        const auto isNear = [&](const Quad& quad) { return comesWithin(quad, window, reach); };
        // Filled front first, so the first solid one found in it is the one on top.
        if ((!hides || hides(item->node)) && std::ranges::any_of(quads(*item), isNear)) near.push_back(&*item);
    }
    const auto seenAt = [&](Vec2 point) -> const Tappable* {
        const auto found = std::ranges::find_if(near, [&](const Item* item) { return isSolidAt(*item, point); });
        // A picture that belongs to no tappable still hides those beneath it, and gives null.
        return found == near.end() ? nullptr : ownerOf((*found)->node, tappables);
    };
    // Rings of points a step apart, from the finger out.
    constexpr float kStep = 3;
    // A reach of 10 tries radii of 3, 6 and 9; one below 3 tries none.
    for (float radius = kStep; radius <= reach; radius += kStep) {
        // Rounding up keeps neighbouring points at most a step apart along the ring: 7 points at
        // radius 3, 13 at radius 6.
        const int count = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / kStep));
        const Tappable* nearest = nullptr;
        for (int index = 0; index < count; ++index) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
            const Tappable* seen = seenAt(window + radius * Vec2(std::cos(angle), std::sin(angle)));
            // Both pointers are into `tappables`, so the lower address is the earlier entry. The
            // whole ring is looked at before one is chosen, so the angle at which it was met does
            // not matter.
            if (seen && seen->answers && (!nearest || seen < nearest)) nearest = seen;
        }
        if (nearest) return nearest->node;
    }
    return nullptr;
}

}  // namespace engine
