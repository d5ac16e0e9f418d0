/*
 * Builds the steps that read no start value from the node: waits, visibility switches, callbacks
 * and picture animations. Apart from the plain wait, each wraps a function that is called on every
 * update.
 */
#include <algorithm>

#include "Actions/Actions.h"
#include "Scene/Sprite.h"

namespace engine {
namespace {

class Step : public IntervalAction {
public:
    using Effect = std::function<void(Node&, float progress)>;

    Step(float duration, Effect effect) : IntervalAction(duration), effect_(std::move(effect)) {}

    void update(float progress) override { effect_(target(), progress); }

private:
    Effect effect_;
};

}  // namespace

IntervalAction* delay(float duration) {
    return make<IntervalAction>(duration);
}

IntervalAction* show() {
    return make<Step>(0.f, [](Node& node, float) { node.setVisible(true); });
}

IntervalAction* hide() {
    return make<Step>(0.f, [](Node& node, float) { node.setVisible(false); });
}

IntervalAction* call(std::function<void()> function) {
    return make<Step>(0.f, [function = std::move(function)](Node&, float) { function(); });
}

IntervalAction* animate(FrameAnimation animation) {
    const auto count = static_cast<float>(animation.frames.size());
    // Without frames, the clamp below would have an upper bound of -1.
    if (count == 0) return delay(0);
    return make<Step>(count * animation.secondsPerFrame, [count, animation](Node& node, float progress) {
        // Four frames at progress 0.5 give frame 2. At progress 1 the product is 4, which the
        // clamp brings back to frame 3.
        const auto frame = static_cast<std::size_t>(std::clamp(progress * count, 0.f, count - 1));
        // Throws std::bad_cast if the node is no sprite.
        dynamic_cast<Sprite&>(node).setTexture(animation.frames[frame]);
    });
}

}  // namespace engine
