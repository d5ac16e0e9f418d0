// What one frame shows, back to front: the scene graph fills it and a renderer consumes it. It owns nothing, so it is
// good only until the scene next changes.
#pragma once

#include <functional>
#include <span>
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
    // The node that draws a solid part of its picture on top at a window point, if any, of those that matter.
    const Node* frontAt(Vec2 window, const std::function<bool(const Node*)>& matters = {}) const;

    // Something a finger can mean. One that does not answer now still hides what lies under it.
    struct Tappable {
        const Node* node;
        bool answers = true;
    };
    // Which of `tappables` a finger at a window point means. Where one is on top there, it alone, if it answers.
    // Elsewhere, the one that answers and is seen on top nearest the finger within `reach`, and of those equally near
    // the earliest in the list. What a node's descendants draw counts as its own. Only a node that `hides` is seen.
    const Node* pick(Vec2 window, float reach, std::span<const Tappable> tappables,
                     const std::function<bool(const Node*)>& hides = {}) const;

private:
    bool isSolidAt(const Item& item, Vec2 window) const;

    std::vector<Item> items_;
    std::vector<Quad> quads_;
};

}  // namespace engine
