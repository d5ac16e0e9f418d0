// Music and effects are switched off by their volume alone: they go on playing, unheard.
#pragma once

#include "App/Engine.h"

namespace book {

constexpr const char* kHomeMusic = "MAIN SCREEN.mp3";

void playClick();

// Each flips its global and sets the volume to match. The music switch always clicks; the effects switch clicks only
// when it turns them off, and `button` keeps them up until that click has been heard.
void toggleMusic();
void toggleEffects(Node& button);

}  // namespace book
