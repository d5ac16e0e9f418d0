// Keeps the order in which actions, per-frame updates and timers run. Nodes own them; those that have ended are
// dropped here after each tick. Callbacks may add and end any of them.
#pragma once

#include <vector>

#include "Actions/Action.h"
#include "Scene/Timer.h"

namespace engine {

class Scheduler {
public:
    void add(Action& action) { actions_.emplace_back(&action); }
    void addUpdate(Timer& update) { updates_.emplace_back(&update); }
    void addTimer(Timer& timer) { newTimers_.emplace_back(&timer); }

    // A timer counts from the first tick that starts after it was scheduled.
    void startTick();
    void runTick();

    std::size_t actionCount() const { return actions_.size(); }
    std::size_t timerCount() const { return timers_.size() + newTimers_.size(); }

private:
    std::vector<Ref<Action>> actions_;
    std::vector<Ref<Timer>> updates_;
    std::vector<Ref<Timer>> timers_;
    std::vector<Ref<Timer>> newTimers_;
};

Scheduler& scheduler();

}  // namespace engine
