// The column in the top left corner. Closed, its buttons lie on one spot with home on top; it opens at the back cover.
#include "App/Globals.h"
#include "App/PlatformBridge.h"
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"
#include "Render/RenderTarget.h"
#include "Services/Files.h"

namespace book {
namespace {

constexpr float kOpenPitch = 120;
constexpr Vec2 kButtonScale{0.8, 1};
constexpr float kIrisOpen = 17;

Vec2 corner() {
    return {60 - I5_Width, 700};
}

// From the top down.
std::array<Sprite*, 4> slidingButtons(const PlayArea& area) {
    // The order matters: slideColumn gives each button its place by its position in this list.
    return {area.HomeButton, area.ShareButton, area.EffectsButton, area.MusicButton};
}

// Also ends a press or a pulse, which must not leave the button shrunk.
void stopButton(Sprite* button) {
    button->stopAllActions();
    button->setScale(kButtonScale.x, kButtonScale.y);
}

void slideColumn(PlayArea& area, float pitch) {
    // Does nothing while the column is switched off, as it is while a picture is taken for
    // sharing.
    if (!area.SettingButton->isVisible()) return;
    // A little longer than the slide of 0.3 seconds, so no touch meets a moving button.
    area.closeTouchFor(0.4f);
    Vec2 place = corner();
    for (Sprite* button : slidingButtons(area)) {
        // The pitch is taken off before each button is placed. From y = 700, a pitch of 120 gives
        // 580, 460, 340 and 220, and a pitch of 0 leaves all four on the corner.
        place.y -= pitch;
        stopButton(button);
        // stopButton may have cut a fade halfway, so the opacity is set outright.
        button->setOpacity(OPACITY_IDLE);
        button->run(moveTo(0.3f, place));
    }
}

void fadeColumn(PlayArea& area, int opacity) {
    restart(area.SettingButton, fadeTo(0.3f, opacity));
    for (Sprite* button : slidingButtons(area)) {
        stopButton(button);
        button->run(fadeTo(0.3f, opacity));
    }
}

// Changes visibility alone. Opacities stay as they were, so a button that had faded out remains
// unseen when the column comes back.
void setColumnVisible(PlayArea& area, bool visible) {
    area.SettingButton->setVisible(visible);
    for (Sprite* button : slidingButtons(area)) button->setVisible(visible);
    area.NextPageArrow->setVisible(visible);
    area.RemoveStarsButton->setVisible(visible);
}

void showReplayButton(PlayArea& area) {
    if (!isNumberView(area.CurrentView)) return;
    // Idle only when the whole page is counted: on page 4 that takes 4 items, and with 3 the
    // button is left at the counted opacity.
    settleAt(area.ReplayButton, area.CountedItems == area.CurrentView ? OPACITY_IDLE : OPACITY_COUNTED);
}

}  // namespace

void PlayArea::CreateSetting() {
    int localZ = 1010;
    const auto addButton = [&](const char* file, Vec2 scale) {
        // Each button lies one below the button made before it: 1010 for the first, then home at
        // 1009 down to music at 1006. That is why home covers the rest when the column is closed.
        return addPicture(*this, file, {.position = corner(), .scale = scale, .z = localZ--});
    };
    // At scale 0 it is never seen. Its visibility tells slideColumn whether the column is switched
    // on.
    SettingButton = addButton("setting_setting.png", {0, 0});
    HomeButton = addButton("setting_home.png", kButtonScale);
    ShareButton = addButton("setting_share.png", kButtonScale);
    EffectsButton = addButton("Setting_volume-on.png", kButtonScale);
    MusicButton = addButton("setting_sound-on.png", kButtonScale);
    showSoundSwitches();
    if (!effects) audio().setEffectsVolume(0);
}

void PlayArea::showSoundSwitches() {
    EffectsButton->setTexture(effects ? "Setting_volume-on.png" : "Setting_volume-off.png");
    MusicButton->setTexture(music ? "setting_sound-on.png" : "setting_sound-off.png");
}

void PlayArea::OpenSetting() {
    slideColumn(*this, kOpenPitch);
}

void PlayArea::CloseSetting() {
    slideColumn(*this, 0);
}

void PlayArea::Show_Setting() {
    fadeColumn(*this, OPACITY_IDLE);
    showReplayButton(*this);
}

void PlayArea::Hide_Setting() {
    fadeColumn(*this, OPACITY_HIDDEN);
    restart(ReplayButton, fadeOut(0.3f));
}

void PlayArea::captureForSharing() {
    // The gate stays shut through the capture and the share sheet's opening, until the timer set
    // in Share.
    closeTouch();
    TapSound();
    ShareButton->run(buttonPress(ShareButton));
    // Must come before the picture is saved, or the buttons would be part of it.
    setColumnVisible(*this, false);
    ReplayButton->setOpacity(OPACITY_HIDDEN);
    textures().removeAll();
    saveAsPng(*ShareIconSprite, 1024, 1024, files().writableFolder() / PlatformBridge::kSharePicture);
    // By then a frame has been drawn, and the picture written with it.
    scheduleOnce(&PlayArea::Share, 0.15f);
}

void PlayArea::Share() {
    PlatformBridge::Open_Share_Sheet();
    setColumnVisible(*this, true);
    // Works out the replay button's opacity again from the count, since the capture overwrote it.
    showReplayButton(*this);
    scheduleOnce(&PlayArea::TouchOn, 0.2f);
}

void PlayArea::Action_FadeInOut() {
    // Must be cleared before Top_Panel_In, which then brings in the bar alone, without the old
    // count and eggs.
    CountedItems = 0;
    settleAt(TopPanelBar, OPACITY_HIDDEN);
    settleAt(TopPanelCountLabel, OPACITY_HIDDEN);
    for (Sprite* egg : TopPanelEggs) settleAt(egg, OPACITY_HIDDEN);
    Top_Panel_In();
    settleAt(IrisSprite, OPACITY_IDLE);
    IrisSprite->setScale(kIrisOpen);
    // The iris closes for half a second and opens for another, and touches are let in once it is
    // wide again.
    IrisSprite->run(sequence(scaleTo(0.5f, 1), scaleTo(0.5f, kIrisOpen), call([this] { TouchOn(); })));
}

void PlayArea::pulseNextPageArrow() {
    // The picture points left, so it is mirrored.
    restart(NextPageArrow, repeatForever(sequence(scaleTo(0.2f, -0.6f, 0.6f), scaleTo(0.2f, -0.7f, 0.7f))));
}

}  // namespace book
