/*
 * Shows how much has been counted, as a numeral and a row of up to ten eggs on a bar. CountedItems
 * is the only state: the first CountedItems eggs belong to the count. It must be raised before
 * Top_Panel_AddEgg, which shows the newest egg, while Top_Panel_In brings back the whole row after
 * a fade.
 */
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

constexpr Vec2 kFirstEgg{329, 695};
// Close enough for the tenth egg to stay clear of the Farmer's bubbles.
constexpr Vec2 kEggPitch{36, 0};

}  // namespace

void PlayArea::Create_Top_NumberPanel() {
    TopPanelBar =
        addPicture(*this, "Top_Panel_Status_bar.png", {.position = {517, 712}, .z = 10, .opacity = OPACITY_HIDDEN});
    TopPanelCountLabel =
        addLabel(this, "1", {.size = 50, .position = {261, 685}, .localZ = 11, .box = {.align = Align::Centre}});
    TopPanelCountLabel->setAnchor(kOnItsBase);
    TopPanelCountLabel->setOpacity(OPACITY_HIDDEN);
    Vec2 place = kFirstEgg;
    // The eggs run from x = 329 in steps of 36, which puts the tenth at 653.
    for (Sprite*& egg : TopPanelEggs) {
        egg = addPicture(*this, "Top_Panel_Egg.png",
                         {.position = place, .anchor = kOnItsBase, .z = 11, .isVisible = false});
        place += kEggPitch;
    }
    TopPanelStar =
        addPicture(*this, "Mini_Level_Star_1.png", {.position = {177, 715}, .z = 11, .opacity = OPACITY_HIDDEN});
}

void PlayArea::Top_Panel_In() {
    restart(TopPanelBar, fadeIn(1));
    // With nothing counted the bar comes in alone, and the label keeps its old text out of sight.
    if (CountedItems == 0) return;
    restart(TopPanelCountLabel, fadeIn(1));
    for (int egg = 0; egg < CountedItems; ++egg) TopPanelEggs.at(egg)->run(fadeIn(1));
}

void PlayArea::Top_Panel_Out() {
    restart(TopPanelBar, fadeOut(1));
    fadeCountOut();
}

// Kept apart from Top_Panel_Out, so that the count can go while the bar stays.
void PlayArea::fadeCountOut() {
    restart(TopPanelCountLabel, fadeOut(1));
    for (Sprite* egg : TopPanelEggs) restart(egg, fadeOut(1));
}

void PlayArea::Top_Panel_AddEgg() {
    // Flattened first, so that the new numeral springs up. The sequence brings the scale back to 1
    // and the tilt to 0 in 0.8 seconds.
    TopPanelCountLabel->setScaleY(0);
    TopPanelCountLabel->setString(std::to_string(CountedItems));
    restart(TopPanelCountLabel, sequence(fadeIn(0), spawn(scaleTo(0.3f, 0.95f, 0.9f), rotateTo(0.3f, -3, 0)),
                                         spawn(scaleTo(0.3f, 1), rotateTo(0.3f, 3, 0)), rotateTo(0.2f, 0)));
    // The count must lie between 1 and 10 here, as at() throws beyond the row.
    Sprite* egg = TopPanelEggs.at(CountedItems - 1);
    egg->setVisible(true);
    settleAt(egg, OPACITY_IDLE);
}

}  // namespace book
