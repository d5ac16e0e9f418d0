/*
 * Moves a node along a straight line, with or without hops, for all four move and jump builders. A
 * plain move is a jump with no height and no hops.
 */
#include <cmath>

#include "Actions/Actions.h"
#include "Scene/Node.h"

namespace engine {
namespace {

enum class Goal { To, By };

class Travel : public IntervalAction {
public:
    Travel(float duration, Goal kind, Vec2 goal, float height, int hops)
        : IntervalAction(duration), kind_(kind), goal_(goal), height_(height), hops_(static_cast<float>(hops)) {}

    void start(Node& node) override {
        IntervalAction::start(node);
        from_ = written_ = node.position();
        to_ = kind_ == Goal::To ? goal_ : from_ + goal_;
        carried_ = {};
    }

    void update(float progress) override {
        // Adds whatever others have done to the position since the last write. If this action
        // wrote x = 10 and now finds 14, the extra 4 is kept from here on.
        carried_ += target().position() - written_;
        // The fraction of the current hop. With two hops, progress 0.25 gives 0.5, where 4 * 0.5 *
        // 0.5 = 1 reaches the full height.
        const float hop = progress * hops_ - std::floor(progress * hops_);
        // The end is taken as it is, free of rounding.
        const Vec2 along = progress == 1 ? to_ : from_ + (to_ - from_) * progress;
        written_ = along + carried_ + Vec2(0, height_ * 4 * hop * (1 - hop));
        target().setPosition(written_);
    }

private:
    Goal kind_;
    Vec2 goal_;
    float height_;
    float hops_;
    Vec2 from_{};
    Vec2 to_{};
    Vec2 written_{};
    Vec2 carried_{};  // how far others have moved the node meanwhile
};

}  // namespace

IntervalAction* moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0, 0);
}

IntervalAction* moveBy(float duration, Vec2 displacement) {
    return jumpBy(duration, displacement, 0, 0);
}

IntervalAction* jumpTo(float duration, Vec2 position, float height, int hops) {
    return make<Travel>(duration, Goal::To, position, height, hops);
}

IntervalAction* jumpBy(float duration, Vec2 displacement, float height, int hops) {
    return make<Travel>(duration, Goal::By, displacement, height, hops);
}

}  // namespace engine
