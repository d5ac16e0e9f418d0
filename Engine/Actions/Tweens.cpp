/*
 * Changes the scale, skew or opacity of a node over time. A Property reads and writes one of these
 * as a Vec2, and a Plan turns the value found at the start into the two ends of the change. The
 * builders differ only in the property and plan that they choose, while Tween does the
 * interpolation for all of them.
 */
#include <algorithm>
#include <cmath>

#include "Actions/Actions.h"
#include "Scene/Node.h"

namespace engine {
namespace {

struct Property {
    Vec2 (*read)(const Node&);
    void (*write)(Node&, Vec2);
};

constexpr Property kScale{[](const Node& node) { return node.scale(); },
                          [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }};
constexpr Property kSkew{[](const Node& node) { return node.rotationSkew(); },
                         [](Node& node, Vec2 angles) { node.setRotationSkew(angles); }};
// Rounded down, so that a fade-in reaches 255 only at its very end.
constexpr Property kOpacity{
    [](const Node& node) { return Vec2(static_cast<float>(node.opacity())); },
    [](Node& node, Vec2 opacity) { node.setOpacity(std::clamp(static_cast<int>(opacity.x), 0, 255)); }};

class Tween : public IntervalAction {
public:
    struct Span {
        Vec2 from;
        Vec2 to;
    };
    using Plan = std::function<Span(Vec2 current)>;

    Tween(float duration, Property property, Plan plan)
        : IntervalAction(duration), property_(property), plan_(std::move(plan)) {}

    void start(Node& node) override {
        IntervalAction::start(node);
        // The plan is made at each start and not when the action is built, so a rotate-by inside a
        // repeat goes on from the angle it has reached.
        span_ = plan_(property_.read(node));
    }

    void update(float progress) override {
        // Exactly 1 writes the goal without rounding. An ease may pass progress outside 0 to 1,
        // which carries the value beyond its ends; only opacity is clamped.
        property_.write(target(), progress == 1 ? span_.to : span_.from + (span_.to - span_.from) * progress);
    }

private:
    Property property_;
    Plan plan_;
    Span span_{};
};

IntervalAction* tweenTo(float duration, Property property, Vec2 goal) {
    return make<Tween>(duration, property, [goal](Vec2 current) { return Tween::Span{current, goal}; });
}

}  // namespace

IntervalAction* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

IntervalAction* scaleTo(float duration, float x, float y) {
    return tweenTo(duration, kScale, {x, y});
}

// A plain rotation is two equal skew angles.
IntervalAction* rotateTo(float duration, float angle) {
    return rotateTo(duration, angle, angle);
}

IntervalAction* rotateTo(float duration, float skewX, float skewY) {
    return make<Tween>(duration, kSkew, [goal = Vec2(skewX, skewY)](Vec2 current) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the tween runs from
        // -10, the same direction as 350, up to 10, and the angle ends on the goal itself instead
        // of 370.
        const Vec2 way(std::remainder(goal.x - current.x, 360.f), std::remainder(goal.y - current.y, 360.f));
        return Tween::Span{goal - way, goal};
    });
}

IntervalAction* rotateBy(float duration, float angle) {
    return rotateBy(duration, angle, angle);
}

// The turn is not shortened, so 720 makes two full rounds.
IntervalAction* rotateBy(float duration, float skewX, float skewY) {
    return make<Tween>(duration, kSkew, [turn = Vec2(skewX, skewY)](Vec2 current) {
        return Tween::Span{current, current + turn};
    });
}

IntervalAction* fadeTo(float duration, int opacity) {
    return tweenTo(duration, kOpacity, Vec2(static_cast<float>(opacity)));
}

IntervalAction* fadeIn(float duration) {
    return fadeTo(duration, 255);
}

IntervalAction* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

}  // namespace engine
