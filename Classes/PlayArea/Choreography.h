// The words, beyond the engine's own actions, in which the book's reactions and finales are written.
#pragma once

#include "Animation/StepActions.h"
#include "Animation/Track.h"
#include "App/Engine.h"
#include "App/Opacity.h"

namespace book {

// Plays an effect, and cuts it off when the step ends.
inline Action* sound(const std::string& file, float duration) {
    return SoundAction::create(file, duration, 0);
}

inline Action* loopedSound(const std::string& file, float duration) {
    return SoundAction::create(file, duration, 1);
}

// Turns a character to face the other way.
inline Action* turnRound(float duration) {
    return rotateBy(duration, 0, 180);
}

inline Action* shrinkAway(float duration) {
    return spawn(scaleTo(duration, 0), fadeOut(duration));
}

// Scales by `change` on both axes and back to the scale that the node has now, in `duration` each way.
inline Action* swell(const Node* node, float change, float duration) {
    const Vec2 scale = node->scale();
    return sequence(scaleTo(duration, scale.x + change, scale.y + change), scaleTo(duration, scale.x, scale.y));
}

inline Action* buttonPress(const Node* button) {
    return swell(button, -0.1f, 0.2f);
}

// Runs `action` in place of whatever the node was doing.
inline void restart(Node* node, Action* action) {
    node->stopAllActions();
    node->run(action);
}

// Stops the node and gives it an opacity at once.
inline void settleAt(Node* node, int opacity) {
    node->stopAllActions();
    node->setOpacity(opacity);
}

inline void dismiss(Node* node) {
    node->stopAllActions();
    node->setVisible(false);
}

// The node is busy until it has bounced.
void bounce(Node* node);

// Plays `animation` once from the setup pose, then loops `idle`.
void playOnce(Skeleton* skeleton, const char* animation, const char* idle = "Idle_EB");

// Turns, walks to x = `first`, turns and walks to x = `second`, at two speeds drawn now.
Action* thereAndBack(float first, float second, float y, float shortest, float longest);

}  // namespace book
