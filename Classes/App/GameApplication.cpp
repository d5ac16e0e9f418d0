/*
 * Starts the book and carries it through being put away and brought back. A launch resets the
 * shared globals, fills in the language, phrase table and layout, starts the home music unheard
 * and opens the splash scene. Background and foreground are a pair: what the first pauses, the
 * second resumes, and a stored flag links them.
 */
#include "App/GameApplication.h"

#include "App/Engine.h"
#include "App/Globals.h"
#include "App/Language.h"
#include "App/PlatformBridge.h"
#include "App/Sounds.h"
#include "Screens/SplashScreen.h"
#include "Services/Language.h"

namespace book {
namespace {

// Set by a foreground and cleared by a background, so it tells of two foregrounds in a row.
constexpr const char* kResumeKey = "isResumeOnLangChange";

void storeResumeFlag(bool value) {
    store().setBool(kResumeKey, value);
    store().flush();
}

}  // namespace

bool GameApplication::launch() {
    // Must come first: run later, it would put the language back to English and drop the phrase
    // table.
    resetGlobals();
    LanguageID = languageInUse();
    PlatformBridge::My_LanguageCodeIs(kEnglish);
    towerPositions = Dictionary::create("MultiLanguage.plist");
    isIphone5 = true;
    // The home screen raises the volume.
    audio().setMusicVolume(0);
    audio().playMusic(kHomeMusic, true);
    director().runWithScene(SplashScreen::createScene());
    return true;
}

void GameApplication::enterBackground() {
    textures().removeAll();
    storeResumeFlag(false);
    director().pause();
    audio().pauseAllEffects();
    audio().pauseMusic();
}

void GameApplication::enterForeground() {
    textures().removeAll();
    // Read before it is overwritten. The flag is flipped, not just set: after a background, the
    // first foreground stores true, a second one finds it, reports and stores false, and a third
    // reports nothing.
    const bool wasInForeground = store().getBool(kResumeKey, false);
    storeResumeFlag(!wasInForeground);
    if (wasInForeground) PlatformBridge::zarnResumeCallback();
    logInfo("Zarn Foreground");
    director().resume();
    audio().resumeAllEffects();
    audio().resumeMusic();
}

GlAttributes GameApplication::glAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

int GameApplication::getCurrentLanguageID() const {
    return languageNumber(deviceLanguage());
}

int GameApplication::languageInUse() const {
    // The argument of `value_or` is worked out beforehand, so the device is asked even when a
    // choice is stored.
    return chosenLanguage().value_or(getCurrentLanguageID());
}

}  // namespace book
