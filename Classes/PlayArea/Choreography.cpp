/*
 * Builds reactions from timed steps; opacity doubles as the busy flag, so bounce changes it first
 * and restores it after the swell.
 */
#include "PlayArea/Choreography.h"

namespace book {

void bounce(Node* node) {
    node->setOpacity(OPACITY_BUSY);
    node->run(sequence(swell(node, 0.1f, 0.1f), fadeIn(0)));
}

void playOnce(Skeleton* skeleton, const char* animation, const char* idle) {
    skeleton->setToSetupPose();
    skeleton->setAnimation(kTrack, animation, false);
    skeleton->addAnimation(kTrack, idle, true);
}

Action* thereAndBack(float first, float second, float y, float shortest, float longest) {
    // Drawn once, when the action is built, so a repeated walk keeps the same two times.
    const float there = randomBetween(shortest, longest);
    const float back = randomBetween(shortest, longest);
    return sequence(turnRound(0.5f), moveTo(there, {first, y}), turnRound(0.5f), moveTo(back, {second, y}));
}

}  // namespace book
