// Owns the running scene and moves time on. A tick runs: input, actions, per-frame updates, timers, a pending scene
// change, then the release of autoreleased objects. It needs no window, GPU or sound card.
#pragma once

#include "Render/DrawList.h"
#include "Scene/InputDispatcher.h"
#include "Scene/Scene.h"

namespace engine {

class Director {
public:
    // Runs the first scene, at once.
    void runWithScene(Scene* scene);
    // Takes effect at the end of the tick.
    void replaceScene(Scene* scene) { next_ = scene; }
    Scene* runningScene() const { return running_; }
    bool isInTransition() const;
    // Ends the running scene and frees it.
    void end();

    // While paused, a tick only delivers input.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

    InputDispatcher& input() { return input_; }
    // The first phase of a tick, alone.
    void deliverInput();
    void tick();
    // What the running scene shows now. Good until the next call or tick.
    const DrawList& drawList();
    // What a transition is about to reveal, so that its pictures can be made ready; empty at other times. Good until
    // the next call or tick.
    const DrawList& hiddenDrawList();

private:
    void changeScene();

    Ref<Scene> running_;
    Ref<Scene> next_;
    bool isPaused_ = false;
    InputDispatcher input_;
    DrawList drawList_;
    DrawList hiddenDrawList_;
};

Director& director();

}  // namespace engine
