// What the screens share for one run of the app. None of it is stored, and only the render thread touches it.
#pragma once

#include "Base/Ref.h"
#include "Services/PropertyList.h"

namespace book {

// The values of `StartFrom`.
constexpr int START_READ = 1;
constexpr int START_GAMES = 2;

// These get their first values from `resetGlobals`.
inline int LanguageID;
inline int StartFrom;   // where the book opens; 0 until the home popup is answered
inline int music;       // 1 on, 0 off
inline int effects;     // 1 on, 0 off
inline bool isIphone5;  // the wide-frame layout, which the launch chooses on every device
inline int I5_Width;    // the inset of that layout, in design units
inline bool isMultiLanguagePopupOpen;
inline engine::Ref<engine::Dictionary> towerPositions;  // the phrase table

void resetGlobals();
// Sets `I5_Width`. A screen calls it before it lays anything out.
void applyWideFrameInset();

}  // namespace book
