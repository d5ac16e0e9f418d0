/*
 * Runs the scene change from a sequence on the mask sprite: shrink, swap the scenes, grow, finish.
 * `onEnter` starts it and `onExit` takes the mask away again by its tag.
 */
#include "Animation/TransitionRoundFade.h"

#include "Actions/Actions.h"
#include "Scene/Sprite.h"

namespace book {

using namespace engine;

namespace {

// At this scale the hole is larger than the window.
constexpr float kOpenScale = 17;

}  // namespace

TransitionRoundFade* TransitionRoundFade::create(float duration, Scene* incoming) {
    auto* transition = make<TransitionRoundFade>();
    transition->initWithDuration(duration, incoming);
    return transition;
}

void TransitionRoundFade::onEnter() {
    Transition::onEnter();
    // Hidden until the swap, or it would show before the hole has closed.
    incoming()->setVisible(false);

    Sprite* mask = addChild(Sprite::create("QvTransitionRoundFade.png"), 2);
    mask->setTag(TAG_ROUND_FADE_MASK);
    mask->setPosition(kWindowSize.centre());
    mask->setScale(kOpenScale);
    // Each half takes half the duration: with 1 second, the scenes swap at 0.5, when the mask is
    // at its smallest.
    mask->run(sequence(scaleTo(duration() / 2, 1), call([this] { hideOutgoingShowIncoming(); }),
                       scaleTo(duration() / 2, kOpenScale), call([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    Transition::onExit();
    removeChildByTag(TAG_ROUND_FADE_MASK);
}

}  // namespace book
