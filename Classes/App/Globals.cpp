/*
 * Gives the shared globals their starting values and derives the layout inset from the wide-frame
 * flag.
 */
#include "App/Globals.h"

#include "App/Language.h"

namespace book {

void resetGlobals() {
    LanguageID = kEnglish;
    StartFrom = 0;
    music = 1;
    effects = 1;
    isIphone5 = false;
    I5_Width = 0;
    isMultiLanguagePopupOpen = false;
    towerPositions = nullptr;
}

void applyWideFrameInset() {
    // Without the flag the inset keeps its value, which is 0 after a reset.
    if (isIphone5) I5_Width = 44;
}

}  // namespace book
