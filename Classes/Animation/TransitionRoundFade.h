// An iris: a mask with a round hole closes in over the outgoing scene and opens again over the incoming one.
#pragma once

#include "Scene/Scene.h"

namespace book {

constexpr int TAG_ROUND_FADE_MASK = static_cast<int>(0xFADEFADE);

class TransitionRoundFade : public engine::Transition {
public:
    static TransitionRoundFade* create(float duration, engine::Scene* incoming);

    void onEnter() override;
    void onExit() override;
};

}  // namespace book
