/*
 * Advances actions, then updates, then timers, and drops those that have ended. `startTick`
 * belongs before `runTick`: it admits the waiting timers, so one added during a tick first counts
 * in the next.
 */
#include "Scene/Scheduler.h"

#include "Scene/Node.h"

namespace engine {
namespace {

// By index, and only those there at the start: a callback may append to the list.
template <class T, class Function>
void forEachPresent(const std::vector<Ref<T>>& list, Function function) {
    // An append may move the vector's storage, which would break iterators but not an index.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) function(*list[i]);
}

void tickAll(std::vector<Ref<Timer>>& timers) {
    forEachPresent(timers, [](Timer& timer) { timer.tick(); });
    std::erase_if(timers, [](const Timer* timer) { return !timer->owner(); });
}

}  // namespace

void Scheduler::startTick() {
    timers_.insert(timers_.end(), newTimers_.begin(), newTimers_.end());
    newTimers_.clear();
}

void Scheduler::runTick() {
    forEachPresent(actions_, [](Action& action) {
        if (!action.isRunning() || !action.target().isRunning()) return;
        // Keeps the target alive should its own action release it.
        const Ref<Node> keep = &action.target();
        action.advance(kTickSeconds);
    });
    std::erase_if(actions_, [](const Action* action) { return !action->isRunning(); });
    tickAll(updates_);
    tickAll(timers_);
}

}  // namespace engine
