// Taps on what floats above the pages.
#include "App/Sounds.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// Opacity doubles as the widget's state: at any value but exactly OPACITY_IDLE, even halfway
// through a fade, the tap passes it by. Handlers rely on this to refuse a second tap, as replay
// does by setting OPACITY_COUNTED.
bool isActiveAndTouched(const PlayArea& area, const Node* node) {
    return node->opacity() == OPACITY_IDLE && area.isTouched(node);
}

// The press animation is the lock here: flipSwitch runs it on the button itself, so a second tap
// before it ends is ignored and a switch flips once per press.
bool isStillAndTouched(const PlayArea& area, const Node* node) {
    return node->runningActionCount() == 0 && area.isTouched(node);
}

// Yes, No and the cross share one path, and only Yes clears the stars, at once rather than after
// the animation. Touches stay off for the 0.4 seconds of the button's bounce. Its last step hides
// the popup and turns them on again, so that step has to run. A touch beside all three does
// nothing.
void answerResetPopup(PlayArea& area) {
    for (Sprite* button : {area.ConfirmPopupYesBar, area.ConfirmPopupNoBar, area.ConfirmPopupClose}) {
        if (!area.isTouched(button)) continue;
        const bool isYes = button == area.ConfirmPopupYesBar;
        area.TouchOff();
        area.TapSound();
        restart(button, sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1), call([&area] {
                                     area.Hide_popupminiLevel_confirm();
                                     area.TouchOn();
                                 })));
        // askToRemoveStars left this button at OPACITY_BUSY. After No or the cross it has to be
        // idle again, or it could not be tapped.
        settleAt(area.RemoveStarsButton, isYes ? OPACITY_HIDDEN : OPACITY_IDLE);
        if (isYes) area.Clear_All_Stars();
        return;
    }
}

void tapGear(PlayArea& area) {
    area.TapSound();
    area.isSettingOpen = !area.isSettingOpen;
    area.isSettingOpen ? area.OpenSetting() : area.CloseSetting();
}

void clickAndLeave(PlayArea& area) {
    area.cutFinaleShort();
    area.closeTouch();
    area.TapSound();
}

// To the contents from a number page, to the menu from a game, and to the home screen from anywhere else.
void goBack(PlayArea& area) {
    const int view = area.CurrentView;
    if (isNumberView(view) || isGameView(view)) {
        clickAndLeave(area);
        const int index = isNumberView(view) ? VIEW_CONTENTS : VIEW_GAME_MENU;
        area.Hide_All_Popup();
        area.Prev_Jump(area.openPage(Side::Left).leaf, Page::of(index, Side::Right).leaf);
        return;
    }
    area.fallSilent();
    clickAndLeave(area);
    area.HomeButton->run(buttonPress(area.HomeButton));
    // On the layer, where the column's fade-in cannot stop it.
    area.run(sequence(delay(0.4f), call([&area] { area.Navigate_To_MainScreen(); })));
}

void goToNextPage(PlayArea& area) {
    logInfo("Tap 1");
    clickAndLeave(area);
    area.Hide_All_Popup();
    const int leaf = area.openPage(Side::Right).leaf;
    area.Next_Jump(leaf, leaf);
}

template <class Toggle>
void flipSwitch(PlayArea& area, Sprite* button, Toggle toggle) {
    button->run(buttonPress(button));
    toggle();
    // Comes after the toggle, so that the switches show the new state.
    area.showSoundSwitches();
}

void replay(PlayArea& area) {
    area.cutFinaleShort();
    area.TapSound();
    area.closeTouch();
    area.ReplayButton->setOpacity(OPACITY_COUNTED);
    area.ReplayButton->run(buttonPress(area.ReplayButton));
    area.Action_FadeInOut();
    // tapButtons returns false after a replay, so this flag is what keeps the same touch from the
    // widgets, the page and grabLeaf.
    area.isTouchHandled = true;
    area.run(sequence(delay(0.2f), call([&area, view = area.CurrentView] { area.Reset_PlayArea(view); })));
}

void askToRemoveStars(PlayArea& area) {
    area.closeTouch();
    area.TapSound();
    area.RemoveStarsButton->setOpacity(OPACITY_BUSY);
    area.RemoveStarsButton->run(
        sequence(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1), call([&area] { area.Show_popupminiLevel_confirm(); })));
}

// True if the narrator was free.
bool claimVoice(PlayArea& area) {
    if (area.isVoiceBusy) return false;
    area.holdVoiceFor(2);
    return true;
}

void sayNumber(PlayArea& area, int number) {
    // Zero is ruled out before claimVoice, so a tap on an empty count does not hold the narrator
    // for nothing.
    if (number > 0 && claimVoice(area)) audio().playEffect(numberVoice(number));
}

void readBubbleAloud(PlayArea& area) {
    if (claimVoice(area)) area.run(sequence(delay(0.1f), area.sayPageAnimals()));
}

}  // namespace

// True makes onTouchesBegan stop there and return false. While the popup is open it takes every
// touch, even one that hits none of its buttons, so nothing behind it can react.
bool PlayArea::tapButtons() {
    if (isConfirmPopupOpen) {
        answerResetPopup(*this);
    } else if (isTouched(SettingButton)) {
        tapGear(*this);
    } else if (isTouched(HomeButton)) {
        goBack(*this);
    } else if (isStillAndTouched(*this, ShareButton)) {
        captureForSharing();
    } else if (isStillAndTouched(*this, EffectsButton)) {
        flipSwitch(*this, EffectsButton, [this] { toggleEffects(*EffectsButton); });
    } else if (isStillAndTouched(*this, MusicButton)) {
        flipSwitch(*this, MusicButton, toggleMusic);
    } else if (isActiveAndTouched(*this, NextPageArrow)) {
        goToNextPage(*this);
    } else {
        if (isActiveAndTouched(*this, ReplayButton)) replay(*this);
        return false;
    }
    return true;
}

// False does not mean that nothing was hit: it lets onTouchesBegan go on, and isTouchHandled then
// decides whether the page still gets the touch. Only the star in the top panel, which leaves the
// page through goBack, returns true.
bool PlayArea::tapWidgets() {
    if (isActiveAndTouched(*this, RemoveStarsButton)) askToRemoveStars(*this);
    for (int cloud = 0; cloud < std::ssize(CloudSprites); ++cloud) {
        if (!isActiveAndTouched(*this, CloudSprites[cloud])) continue;
        pickUpCloud(cloud);
        return false;
    }
    if (isActiveAndTouched(*this, BigNumberSprite)) {
        sayNumber(*this, target());
        pickUpNumber();
    } else if (isActiveAndTouched(*this, FarmerIdleBubble)) {
        readBubbleAloud(*this);
    } else if (isActiveAndTouched(*this, TopPanelCountLabel)) {
        sayNumber(*this, CountedItems);
    } else if (isActiveAndTouched(*this, TopPanelStar)) {
        goBack(*this);
        return true;
    }
    return false;
}

}  // namespace book
