#pragma once

#include <optional>

#include "Render/Box.h"
#include "Render/DrawList.h"

namespace engine {

// Where in the window a part of a quad is drawn: four corners in order round a convex shape, in either direction.
class Outline {
public:
    // `part` is in the quad's (a, b). Nothing if a corner lies behind the eye.
    static std::optional<Outline> of(const Quad& quad, const Box& part = kUnitBox);

    const std::array<Vec2, 4>& corners() const { return corners_; }
    const Box& bounds() const { return bounds_; }
    float area() const { return std::abs(signedArea_); }
    // Edges are inside, whatever the rounding.
    bool contains(const Outline& other) const;

private:
    std::array<Vec2, 4> corners_;
    Box bounds_;
    float signedArea_ = 0;
};

}  // namespace engine
