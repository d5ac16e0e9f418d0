/*
 * Builds the swaying motions from scale steps.
 */
#include "Animation/Sway.h"

namespace book {

using namespace engine;

Action* sway(Vec2 rest, float stepSeconds, float squeeze) {
    // Targets are absolute, so repeats cannot drift. From rest (1, 1) with squeeze 0.05: (0.95,
    // 1), (0.95, 1.05), (0.99, 1.055), (1, 1).
    const auto by = [&](float x, float y) { return scaleTo(stepSeconds, rest.x + x, rest.y + y); };
    return sequence(by(-squeeze, 0), by(-0.05f, 0.05f), by(-0.01f, 0.055f), by(0, 0));
}

Action* breathing(Vec2 rest) {
    return repeatForever(sway(rest, 1.5, 0.05f));
}

}  // namespace book
