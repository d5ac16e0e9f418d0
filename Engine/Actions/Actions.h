// The builders from which choreography is written; durations are in seconds and come first.
//
// A step reads its start values when it starts and ends exactly on its target. Moves and jumps add up, so several can
// run together; scale, rotation and opacity steps write absolute values, and the one started last wins. An action
// belongs to one node and one place in a sequence: build it again to use it again.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "Actions/Action.h"
#include "Base/Geometry.h"

namespace engine {

IntervalAction* moveTo(float duration, Vec2 position);
IntervalAction* moveBy(float duration, Vec2 displacement);
// Each hop is a parabola `height` high.
IntervalAction* jumpTo(float duration, Vec2 position, float height, int hops);
IntervalAction* jumpBy(float duration, Vec2 displacement, float height, int hops);

IntervalAction* scaleTo(float duration, float scale);
IntervalAction* scaleTo(float duration, float x, float y);
// The two-angle forms act on the X and Y skew angles. A rotate-to takes the shorter way.
IntervalAction* rotateTo(float duration, float angle);
IntervalAction* rotateTo(float duration, float skewX, float skewY);
IntervalAction* rotateBy(float duration, float angle);
IntervalAction* rotateBy(float duration, float skewX, float skewY);
IntervalAction* fadeTo(float duration, int opacity);
IntervalAction* fadeIn(float duration);
IntervalAction* fadeOut(float duration);

IntervalAction* easeBackIn(IntervalAction* step);
IntervalAction* easeBackOut(IntervalAction* step);
IntervalAction* easeBounceOut(IntervalAction* step);

IntervalAction* delay(float duration);
IntervalAction* show();
IntervalAction* hide();
IntervalAction* call(std::function<void()> function);

struct FrameAnimation {
    float secondsPerFrame = 0;
    std::vector<std::string> frames;  // picture files
};
// For a sprite, which keeps the last frame.
IntervalAction* animate(FrameAnimation animation);

// A sequence starts its first step when it first advances. Time left over from a step goes to the next.
Action* sequence(std::vector<Action*> steps);
// Lasts as long as its longest part.
Action* spawn(std::vector<Action*> parts);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

template <std::derived_from<Action>... Steps>
Action* sequence(Steps*... steps) {
    return sequence(std::vector<Action*>{steps...});
}

template <std::derived_from<Action>... Parts>
Action* spawn(Parts*... parts) {
    return spawn(std::vector<Action*>{parts...});
}

}  // namespace engine
