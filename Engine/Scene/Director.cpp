/*
 * Drives the running scene and swaps it in one place, changeScene(). A replacement is merely noted
 * in next_ until the tick's updates are over, so that a scene is not freed in the middle of its
 * own code.
 */
#include "Scene/Director.h"

#include "Scene/Scheduler.h"

namespace engine {

void Director::runWithScene(Scene* scene) {
    next_ = scene;
    changeScene();
}

bool Director::isInTransition() const {
    return dynamic_cast<Transition*>(running_.get()) != nullptr;
}

void Director::end() {
    next_ = nullptr;
    changeScene();
    input_ = {};
    releaseAutoreleased();
}

void Director::deliverInput() {
    // During a transition no scene is given the input.
    input_.deliver(isInTransition() ? nullptr : running_.get());
}

void Director::tick() {
    scheduler().startTick();
    deliverInput();
    if (!isPaused_) {
        scheduler().runTick();
        // A change asked for while paused waits until the director resumes.
        if (next_) changeScene();
    }
    releaseAutoreleased();
}

const DrawList& Director::drawList() {
    drawList_.clear();
    if (running_) running_->render(drawList_);
    return drawList_;
}

const DrawList& Director::hiddenDrawList() {
    hiddenDrawList_.clear();
    if (auto* transition = dynamic_cast<Transition*>(running_.get())) transition->renderHiddenIncoming(hiddenDrawList_);
    return hiddenDrawList_;
}

void Director::changeScene() {
    // Both members are updated before any callback runs, so a scene requested from onExit() or
    // onEnter() stays in next_ for later. `old` keeps the former scene alive until the function
    // returns.
    const Ref<Scene> old = std::exchange(running_, std::exchange(next_, nullptr));
    if (auto* transition = dynamic_cast<Transition*>(running_.get())) {
        // The outgoing scene is handed over without being exited here, as the transition still has
        // use for it.
        transition->setOutgoing(old);
    } else if (old) {
        old->onExit();
        old->cleanUp();
    }
    // A scene that is already running is not entered a second time.
    if (running_ && !running_->isRunning()) running_->onEnter();
}

}  // namespace engine
