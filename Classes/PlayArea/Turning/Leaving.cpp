/*
 * Clears away what lies over a page before a leaf turns, and leads back to the home screen. The
 * back key takes one step at a time: it closes an open confirmation and hands touch back half a
 * second later, and with none open it silences the book and leaves.
 */
#include "Animation/TransitionRoundFade.h"
#include "PlayArea/PlayArea.h"
#include "Screens/Main_Screen.h"

namespace book {

void PlayArea::Hide_All_Popup() {
    isAllPopupsHidden = true;
    // The end of a run schedules this a second ahead, so a pending call could bring the setting
    // back over a turning leaf.
    unschedule(&PlayArea::Show_Setting);
    Hide_Setting();
    Hide_Smoke();
    Idle_Farmer_Popup_Out();
    Cloud_Out();
    Number_Out();
    Top_Panel_Out();
    for (const Game& game : games()) hidePopup(game);
    dismiss(AllTenBubble);
    dismiss(MenuPageBubble);
    Mini_Starts_Out();
}

void PlayArea::Navigate_To_MainScreen() {
    // The back key may have overtaken the home button's press.
    if (director().isInTransition()) return;
    director().replaceScene(TransitionRoundFade::create(1, Main_Screen::createScene()));
}

void PlayArea::EnabledKeyBack() {
    listen(KeyListener{.released = [this](Key key) { onKeyReleased(key); }});
}

void PlayArea::onKeyReleased(Key /*key*/) {
    if (isConfirmPopupOpen) {
        Hide_popupminiLevel_confirm();
        // Unless "Yes" has just taken it away.
        if (RemoveStarsButton->opacity() == OPACITY_BUSY) settleAt(RemoveStarsButton, OPACITY_IDLE);
        run(sequence(delay(0.5f), call([this] { TouchOn(); })));
        return;
    }
    TouchOff();
    fallSilent();
    Navigate_To_MainScreen();
    logInfo("onKeyReleased ");
}

}  // namespace book
