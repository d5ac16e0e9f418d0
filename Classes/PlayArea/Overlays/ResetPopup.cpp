// Asks before the stars are removed.
#include "App/Phrases.h"
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {

void PlayArea::Create_popupminiLevel_confirm() {
    Layer* popup = ConfirmPopupLayer = addChild(Layer::create(), 5000);
    popup->setGlobalZ(5000);
    // Scale 0 is the closed state. The popup is built once and stays in the scene, and showing or
    // hiding it only changes this scale.
    popup->setScale(0);
    ConfirmPopupDim = addPicture(*popup, "Blackscreen.png", {.scale = {1.2, 1}, .z = 1});
    ConfirmPopupPanel = addPicture(*popup, "main_popup.png", {.z = 2});
    // Halfway across and, as 1 / 1.6 = 0.625, a little above the middle, which leaves the lower
    // part to the answers.
    ConfirmPopupQuestion =
        addLabel(ConfirmPopupPanel, WyxMultiLanguageString("Are you sure? This will reset the stars you won."),
                 {.size = 40, .position = fractionOf(ConfirmPopupPanel, 2, 1.6f), .box = {{400, 130}, Align::Centre}});
    ConfirmPopupClose = addPicture(*popup, "setting_close.png", {.position = {746, 540}, .z = 4});

    // Stores the bar in the member passed by reference and returns its label, so one call fills
    // both members of an answer.
    const auto addAnswer = [popup](Sprite*& bar, const char* text, float x) {
        bar = addPicture(*popup, "Main_Popup_bar_small.png", {.position = {x, 302}, .z = 4});
        return addLabel(bar, text, {.size = 55, .position = bar->contentSize().centre()});
    };
    ConfirmPopupYesLabel = addAnswer(ConfirmPopupYesBar, "Yes", 404);
    ConfirmPopupNoLabel = addAnswer(ConfirmPopupNoBar, "No", 622);
}

void PlayArea::Show_popupminiLevel_confirm() {
    // Opens the gate at once, so the answers need not wait for the panel to finish growing.
    TouchOn();
    isConfirmPopupOpen = true;
    restart(ConfirmPopupLayer, easeBackIn(scaleTo(0.5f, 1)));
}

void PlayArea::Hide_popupminiLevel_confirm() {
    // The popup counts as closed from here on, though it takes another half second to shrink.
    isConfirmPopupOpen = false;
    restart(ConfirmPopupLayer, easeBackOut(scaleTo(0.5f, 0)));
}

}  // namespace book
