/*
 * Builds and drives what lies over the home screen: the popup with its two bars, the loading
 * cover, the language overlay and the back key. The popup is built once, and opening or closing it
 * only changes its scale. Choosing a bar goes through leaveFor, which uncovers the loading layer
 * and schedules the scene change. Touch is switched off while a choice plays out and comes back at
 * the end of the opening or with the closing, but not once the scene is being left.
 */
#include "Animation/TransitionRoundFade.h"
#include "App/Globals.h"
#include "App/Phrases.h"
#include "App/PlatformBridge.h"
#include "App/Sounds.h"
#include "PlayArea/PlayArea.h"
#include "Screens/LanguageSelection.h"
#include "Screens/Main_Screen.h"
#include "Screens/Placing.h"

namespace book {
namespace {

// Makes a window-sized picture cover the window in spite of the layer's squeeze.
constexpr Vec2 kFullWidth{1.2, 1};

// Returns null, with nothing added, when no label could be made.
Label* addWord(Sprite& bar, const char* phrase) {
    Label* label = createLanguageLabel(WyxMultiLanguageString(phrase), kFontFile, 55);
    if (label) bar.addChild(label)->setPosition(bar.contentSize().centre());
    return label;
}

}  // namespace

void Main_Screen::Create_Popup() {
    PopupLayer = addChild(Layer::create(), 500);
    PopupLayer->setGlobalZ(10);
    // At scale 0 the popup cannot be seen; Popup_In grows it to 1.
    PopupLayer->setScale(0);
    PopupShade = addPicture(*PopupLayer, "Blackscreen.png", {.scale = kFullWidth, .z = 1});
    PopupBoard = addPicture(*PopupLayer, "main_popup.png", {.z = 2});
    ReadBar = addPicture(*PopupLayer, "Main_Popup_bar.png", {.position = {512, 443}, .z = 3});
    ReadLabel = addWord(*ReadBar, "Read");
    GamesBar = addPicture(*PopupLayer, "Main_Popup_bar.png", {.position = {512, 324}, .z = 3});
    GamesLabel = addWord(*GamesBar, "Games");
    PopupClose = addPicture(*PopupLayer, "setting_close.png", {.position = {746, 540}, .z = 4});
}

void Main_Screen::Create_Loading() {
    LoadingLayer = addChild(Layer::create(), 10000);
    // The layer is parked far outside the window, and leaveFor shows it by moving it to the
    // origin.
    LoadingLayer->setPosition({100000000, 100000000});
    LoadingBackground = addPicture(*LoadingLayer, "loading_bgipad.png", {.scale = kFullWidth});
    LoadingTitle = addPicture(*LoadingLayer, kTitlePicture);
    LoadingSpinner = addPicture(*LoadingLayer, "loading_loading.png", {.position = {512, 80}});
    LoadingSpinner->run(repeatForever(rotateBy(0.1f, 1)));
}

void Main_Screen::Popup_In() {
    isPopupOpen = true;
    // The back key may have given touch back while the button was still being pressed.
    TouchOff();
    // A closing that is still running would write the same scale as the opening.
    PopupLayer->stopAllActions();
    // Touch returns after 0.7 s: 0.5 s of growth and 0.2 s of rest.
    PopupLayer->run(sequence(easeBackIn(scaleTo(0.5, 1)), delay(0.2f), call([this] { TouchOn(); })));
}

void Main_Screen::Popup_Out() {
    isPopupOpen = false;
    PopupLayer->stopAllActions();
    PopupLayer->run(easeBackOut(scaleTo(0.5, 0)));
    // The opening that was just stopped may not have got as far as its last step.
    if (!isLeaving) TouchOn();
}

void Main_Screen::tapPopup() {
    if (isUnderFinger(ReadBar)) {
        leaveFor(START_READ, ReadBar);
    } else if (isUnderFinger(GamesBar)) {
        leaveFor(START_GAMES, GamesBar);
    } else if (isUnderFinger(PopupClose)) {
        playClick();
        // No second tap can start another closing during the press; Popup_Out gives touch back.
        TouchOff();
        PlatformBridge::WYXPromotion_ShowMoreButton();
        PopupClose->stopAllActions();
        PopupClose->run(sequence(press(), call([this] { Popup_Out(); })));
    }
}

void Main_Screen::leaveFor(int start, Sprite* bar) {
    PlatformBridge::WYXPromotion_HideMoreButton();
    playClick();
    TouchOff();
    // Keeps Popup_Out from giving touch back if the back key closes the popup before the scene
    // changes.
    isLeaving = true;
    bar->stopAllActions();
    bar->run(press());
    LoadingLayer->setPosition({0, 0});
    StartFrom = start;
    scheduleOnce(&Main_Screen::NavigateToPlayArea, 0.5);
}

void Main_Screen::NavigateToPlayArea() {
    director().replaceScene(TransitionRoundFade::create(1, PlayArea::createScene()));
}

void Main_Screen::Multi_Open() {
    LanguageSelection* overlay = addChild(LanguageSelection::create(), 500);
    // The touch and back key handlers find the overlay by this tag.
    overlay->setTag(TAG_HOME_OVERLAY);
    overlay->setGlobalZ(500);
}

void Main_Screen::EnabledKeyBack() {
    listen(KeyListener{.released = std::bind_front(&Main_Screen::onKeyReleased, this)});
}

// The key itself is not looked at. An open popup is dealt with before the language overlay, so one
// release closes at most one of them.
void Main_Screen::onKeyReleased(Key) {
    logInfo("keyback 1");
    logInfo("keyback 2");
    if (isPopupOpen) {
        PlatformBridge::WYXPromotion_ShowMoreButton();
        Popup_Out();
    } else if (childByTag(TAG_HOME_OVERLAY)) {
        PlatformBridge::WYXPromotion_ShowMoreButton();
        PlatformBridge::WYXPromotion_ShowHomeScreenPopup(true);
        isMultiLanguagePopupOpen = false;
        removeChildByTag(TAG_HOME_OVERLAY);
    }
}

}  // namespace book
