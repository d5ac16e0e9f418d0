#include "Actions/Actions.h"

namespace engine {
namespace {

class Ease : public IntervalAction {
public:
    Ease(IntervalAction* step, float (*curve)(float)) : IntervalAction(step->duration()), step_(step), curve_(curve) {}

    void start(Node& node) override {
        IntervalAction::start(node);
        step_->start(node);
    }

    void stop() override {
        step_->stop();
        IntervalAction::stop();
    }

    void update(float progress) override { step_->update(progress == 1 ? 1 : curve_(progress)); }

private:
    Ref<IntervalAction> step_;
    float (*curve_)(float);
};

// Backs off by a tenth of the way before it sets out.
float backIn(float t) {
    constexpr float kPull = 1.70158f;
    return t * t * ((kPull + 1) * t - kPull);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

// A fall and three bounces, each a quarter as high as the last. `peak` and `end` are in units of the fall's time.
float bounceOut(float t) {
    struct Arc {
        float peak;
        float end;
    };
    constexpr Arc kArcs[] = {{0, 1}, {1.5, 2}, {2.25, 2.5}, {2.625, 2.75}};
    const float time = t * 2.75f;
    for (const auto [peak, end] : kArcs) {
        if (time < end) return 1 - (end - peak) * (end - peak) + (time - peak) * (time - peak);
    }
    return 1;
}

}  // namespace

IntervalAction* easeBackIn(IntervalAction* step) {
    return make<Ease>(step, backIn);
}

IntervalAction* easeBackOut(IntervalAction* step) {
    return make<Ease>(step, backOut);
}

IntervalAction* easeBounceOut(IntervalAction* step) {
    return make<Ease>(step, bounceOut);
}

}  // namespace engine
