// What one frame shows, back to front: the scene graph fills it and a renderer consumes it. It owns nothing, so it is
// good only until the scene next changes.
#pragma once

#include <functional>
#include <vector>

#include "Base/Geometry.h"

namespace engine {

class Node;
class Texture;

// The parallelogram `origin + a * across + b * up` in world space, with a and b from 0 to 1.
struct Quad {
    Vec3 origin{};
    Vec3 across{};
    Vec3 up{};
    Rect uv{0, 0, 1, 1};  // fractions of the texture, from its bottom left
    Color color;

    Vec3 at(Vec2 ab) const { return origin + ab.x * across + ab.y * up; }
    Vec2 uvAt(Vec2 ab) const { return {uv.x + ab.x * uv.width, uv.y + ab.y * uv.height}; }

    // `rect` of the space that `toWorld` maps.
    static Quad of(const Mat4& toWorld, Rect rect, Color color);
};

class DrawList {
public:
    // The consecutive quads that one node draws from one texture.
    struct Item {
        const Node* node;
        const Texture* texture;
        float globalZ;
        std::size_t first;
        std::size_t count;
        std::uint8_t opacity = 255;  // of the picture that the quads make together
    };

    // A quad that is transparent or has no area is left out.
    void add(const Node& node, const Texture& texture, const Quad& quad);
    // Fades what `node` has just added as one picture, so that its quads do not show through each other.
    void fadeAsOne(const Node& node, std::uint8_t opacity);
    void clear();
    // Stably orders the items from index `first` on.
    void sortByGlobalZ(std::size_t first);

    const std::vector<Item>& items() const { return items_; }
    std::span<const Quad> quads(const Item& item) const { return {quads_.data() + item.first, item.count}; }

    // The nodes that draw a solid part of their picture at a window point, front first. Each picture that lies there
    // is decoded once for this, even a covered one, unless `matters` rules its node out.
    std::vector<const Node*> nodesAt(Vec2 window, const std::function<bool(const Node*)>& matters = {}) const;

private:
    std::vector<Item> items_;
    std::vector<Quad> quads_;
};

}  // namespace engine
