/*
 * Projects the corners of part of a quad into the window and tells whether one such outline covers
 * another. The box and the signed area are worked out once, in of(): contains() uses the box to
 * reject cheaply and the sign to accept corners in either direction.
 */
#include "Render/Outline.h"

#include "Render/Camera.h"

namespace engine {
namespace {

constexpr float kRounding = 0.001f;  // units

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::optional<Outline> Outline::of(const Quad& quad, const Box& part) {
    Outline outline;
    auto& corners = outline.corners_ = part.corners();
    for (Vec2& corner : corners) {
        const auto drawn = camera::project(quad.at(corner));
        if (!drawn) return std::nullopt;
        corner = *drawn;
    }
    Box& bounds = outline.bounds_ = {corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = {glm::min(bounds.low, corner), glm::max(bounds.high, corner)};
    // Half the cross product of the diagonals, positive when the corners run anticlockwise: (0,0),
    // (2,0), (2,1), (0,1) give (2 * 1 - 1 * -2) / 2 = 2.
    outline.signedArea_ = cross(corners[2] - corners[0], corners[3] - corners[1]) / 2;
    return outline;
}

bool Outline::contains(const Outline& other) const {
    if (!Box{bounds_.low - kRounding, bounds_.high + kRounding}.contains(other.bounds_)) return false;
    for (std::size_t index = 0; index < corners_.size(); ++index) {
        const Vec2 start = corners_[index];
        // The sign turns a clockwise edge round, so that the inside lies on its left. At unit
        // length, the cross product below is a distance that can be held against kRounding.
        const Vec2 edge = glm::normalize(corners_[(index + 1) % corners_.size()] - start) * glm::sign(signedArea_);
        for (const Vec2 corner : other.corners_) {
            if (cross(edge, corner - start) < -kRounding) return false;
        }
    }
    return true;
}

}  // namespace engine
