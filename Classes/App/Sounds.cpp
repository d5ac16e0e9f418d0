#include "App/Sounds.h"

#include "App/Globals.h"

namespace book {
namespace {

constexpr float kClickSeconds = 0.25f;

}  // namespace

void playClick() {
    audio().playEffect("otherbutton.mp3");
}

void toggleMusic() {
    playClick();
    music = !music;
    audio().setMusicVolume(music ? 1 : 0);
}

void toggleEffects(Node& button) {
    effects = !effects;
    if (effects) {
        audio().setEffectsVolume(1);
        return;
    }
    playClick();
    // As it is then: a second tap may have turned them on again.
    button.run(sequence(delay(kClickSeconds), call([] { audio().setEffectsVolume(effects ? 1 : 0); })));
}

}  // namespace book
