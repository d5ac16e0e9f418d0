// Music and effects are switched off by their volume alone: they go on playing, unheard.
#pragma once

namespace book {

constexpr const char* kHomeMusic = "MAIN SCREEN.mp3";

void playClick();

// Each clicks, flips its global and sets the volume to match.
void toggleMusic();
void toggleEffects();

}  // namespace book
