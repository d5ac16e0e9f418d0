/*
 * Counts fixed ticks towards an interval and calls a member function of the owner when it is
 * reached, at most once a tick.
 */
#include "Scene/Timer.h"

#include <algorithm>

#include "Scene/Node.h"

namespace engine {

void TimerTarget::call(Node& node, float seconds) const {
    if (plain_) {
        (node.*plain_)();
    } else {
        (node.*timed_)(seconds);
    }
}

// A one-shot timer keeps its first interval.
void Timer::setInterval(float interval) {
    if (repeats_) interval_ = interval;
}

void Timer::tick() {
    if (!owner_ || !owner_->isRunning()) return;
    elapsed_ += kTickSeconds;
    if (elapsed_ + kTimeSlack < interval_) return;

    const double seconds = std::max(interval_, kTickSeconds);
    // The overshoot carries over, so 0.025 s fires on ticks 2, 3, 5 and 6. The cap prevents a
    // burst of calls after the interval was shortened.
    elapsed_ = std::min(elapsed_ - seconds, kTickSeconds);
    const Ref<Node> owner = owner_;
    // Spent before the call, so that the callback may schedule itself anew.
    if (!repeats_) cancel();
    target_.call(*owner, static_cast<float>(seconds));
}

}  // namespace engine
