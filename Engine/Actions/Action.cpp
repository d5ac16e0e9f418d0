/*
 * Counts an interval action's time and hands it to `update` as progress.
 */
#include "Actions/Action.h"

#include <algorithm>

#include "Scene/Timer.h"

namespace engine {

void IntervalAction::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
}

double IntervalAction::advance(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ + kTimeSlack < duration_) {
        update(static_cast<float>(elapsed_ / duration_));
        return 0;
    }
    update(1);
    // The last `update` may have stopped the action already.
    if (isRunning()) stop();
    return std::max(elapsed_ - duration_, 0.0);
}

}  // namespace engine
