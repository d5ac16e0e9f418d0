/*
 * Each call walks the sides of the visible box, keeps those that are slanted borders of the quad
 * itself, and asks barePartOf which stretch of each is still free. Only that stretch becomes a
 * strip. The edges gathered in edges_ carry over between calls, so their order decides which quad
 * gets the strip.
 */
#include "Render/Feathers.h"

#include <algorithm>

#include "Render/Camera.h"

namespace engine {
namespace {

constexpr float kRounding = 0.01f;  // units or pixels
constexpr float kSlack = 0.0001f;   // of an edge's length

}  // namespace

std::vector<Feathers::Strip> Feathers::add(const Quad& quad, const Box& visible) {
    const auto inPixels = [&](Vec2 ab) { return *camera::project(quad.at(ab)) / pixel_; };
    const auto corners = visible.corners();
    std::vector<Strip> strips;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 from = corners[index];
        const Vec2 to = corners[(index + 1) % corners.size()];
        const float level = from.x == to.x ? from.x : from.y;
        const Vec2 run = inPixels(to) - inPixels(from);
        // A side at 0.3, say, is a cut inside the quad and not its edge; one along the pixel rows
        // or columns has no steps to smooth.
        if ((level != 0 && level != 1) || std::min(std::abs(run.x), std::abs(run.y)) < kRounding) continue;

        const Edge edge{quad.at(from), quad.at(to)};
        const auto [start, end] = barePartOf(edge);
        if (end - start < kSlack) continue;
        edges_.push_back(edge);
        const Vec2 normal = glm::normalize(Vec2(run.y, -run.x));
        // The normal may point either way, so it is turned away from the quad's centre.
        const float side = glm::sign(glm::dot(normal, inPixels(from) - inPixels({0.5f, 0.5f})));
        strips.push_back({glm::mix(from, to, start), glm::mix(from, to, end), normal * side * pixel_});
    }
    return strips;
}

std::pair<float, float> Feathers::barePartOf(const Edge& edge) const {
    const Vec3 way = edge.to - edge.from;
    const auto along = [&](Vec3 point) { return glm::dot(point - edge.from, way) / glm::dot(way, way); };
    const auto isOnLine = [&](Vec3 point) { return glm::distance(edge.from + way * along(point), point) < kRounding; };
    float start = 0;
    float end = 1;
    for (const auto& [from, to] : edges_) {
        if (!isOnLine(from) || !isOnLine(to)) continue;
        const auto [low, high] = std::minmax({along(from), along(to)});
        // From 0 to 1, an earlier edge over 0 to 0.6 leaves 0.6 to 1; one over 0.3 to 0.5 reaches
        // neither end and changes nothing.
        if (low <= start + kSlack) {
            start = std::max(start, high);
        } else if (high >= end - kSlack) {
            end = std::min(end, low);
        }
    }
    return {start, end};
}

}  // namespace engine
