#include "Render/DrawList.h"

#include <algorithm>

#include "Render/Camera.h"
#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {
namespace {

bool isSolidAt(const Quad& quad, const Texture& texture, Vec2 window) {
    const auto hit = camera::pick(window, quad.origin, quad.across, quad.up);
    return hit && Rect{0, 0, 1, 1}.contains(*hit) && texture.isSolidAt(quad.uvAt(*hit));
}

}  // namespace

Quad Quad::of(const Mat4& toWorld, Rect rect, Color color) {
    return {.origin = transformed(toWorld, {rect.x, rect.y}),
            .across = Vec3(toWorld[0]) * rect.width,
            .up = Vec3(toWorld[1]) * rect.height,
            .color = color};
}

void DrawList::add(const Node& node, const Texture& texture, const Quad& quad) {
    if (quad.color.a == 0 || quad.across == Vec3(0) || quad.up == Vec3(0)) return;
    if (items_.empty() || items_.back().node != &node || items_.back().texture != &texture) {
        items_.push_back({&node, &texture, node.globalZ(), quads_.size(), 0});
    }
    quads_.push_back(quad);
    ++items_.back().count;
}

void DrawList::fadeAsOne(const Node& node, std::uint8_t opacity) {
    if (!items_.empty() && items_.back().node == &node) items_.back().opacity = opacity;
}

void DrawList::clear() {
    items_.clear();
    quads_.clear();
}

void DrawList::sortByGlobalZ(std::size_t first) {
    std::ranges::stable_sort(std::span(items_).subspan(first), {}, &Item::globalZ);
}

std::vector<const Node*> DrawList::nodesAt(Vec2 window, const std::function<bool(const Node*)>& matters) const {
    std::vector<const Node*> nodes;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (matters && !matters(item->node)) continue;
        const auto isHit = [&](const Quad& quad) { return isSolidAt(quad, *item->texture, window); };
        if (std::ranges::any_of(quads(*item), isHit)) nodes.push_back(item->node);
    }
    return nodes;
}

}  // namespace engine
