#include "App/Sounds.h"

#include "App/Globals.h"
#include "Audio/Audio.h"

namespace book {

using engine::audio;

void playClick() {
    audio().playEffect("otherbutton.mp3");
}

void toggleMusic() {
    playClick();
    music = !music;
    audio().setMusicVolume(music ? 1 : 0);
}

void toggleEffects() {
    playClick();
    effects = !effects;
    audio().setEffectsVolume(effects ? 1 : 0);
}

}  // namespace book
