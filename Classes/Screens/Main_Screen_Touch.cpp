/*
 * Turns touches on the home screen into reactions. A touch that passes the checks in
 * onTouchesBegan goes to the popup if that is open, and otherwise to the clouds and then the farm,
 * with the buttons tried last. Opacity doubles as a busy flag: clouds, farm nodes and buttons
 * answer only at OPACITY_IDLE. DragMode and DraggedCloudIndex carry a cloud drag from the start of
 * the touch to its end.
 */
#include <algorithm>

#include "Animation/Burst.h"
#include "Animation/StepActions.h"
#include "Animation/Sway.h"
#include "Animation/Track.h"
#include "App/Globals.h"
#include "App/Opacity.h"
#include "App/PlatformBridge.h"
#include "App/Sounds.h"
#include "Screens/Main_Screen.h"

namespace book {
namespace {

// Keeps the node from answering another tap until `reaction` is over.
void react(Node* node, Action* reaction) {
    // The node is busy at once, before the sequence first advances. The zero-length fade at the
    // end makes it idle again, so stopping the node's actions in between would leave it busy.
    node->setOpacity(OPACITY_BUSY);
    node->run(sequence(reaction, fadeTo(0, OPACITY_IDLE)));
}

// The parts cancel out, so the title ends as it began: the moves are 30 - 60 + 30 = 0, the skews 5
// - 10 + 5 and -20 + 40 - 20, and the scale returns to 1. It takes 0.5 + 0.6 + 0.5 = 1.6 s.
Action* titleWobble() {
    return sequence(spawn(moveBy(0.5, {0, 30}), rotateBy(0.4f, 5, -20), scaleTo(0.5, 0.8f)),
                    spawn(moveBy(0.6f, {0, -60}), rotateBy(0.6f, -10, 40)),
                    spawn(moveBy(0.5, {0, 30}), rotateBy(0.5, 5, -20), scaleTo(0.5, 1)));
}

// Moves and skews sum to zero here too, after 1.1 s.
Action* bookWobble() {
    return sequence(spawn(moveBy(0.5, {0, 30}), rotateBy(0.4f, -10, 5)),
                    spawn(moveBy(0.6f, {0, -30}), rotateBy(0.6f, 10, -5)));
}

void rustle(Sprite* bush) {
    // The scale is read at the tap. No earlier rustle can be changing it then, because only an
    // idle bush gets here.
    react(bush, sequence(sway(bush->scale(), 0.5, 0.15f), delay(1)));
}

void greet(Skeleton* animal, const std::string& sound) {
    audio().playEffect(sound);
    animal->setToSetupPose();
    animal->setAnimation(kTrack, "Touch_Count", false);
    animal->addAnimation(kTrack, "Idle_EB", true);
    // The animal is busy for two seconds, however long its touch animation lasts.
    react(animal, delay(2));
}

}  // namespace

bool Main_Screen::onTouchesBegan(const Touch& touch) {
    TouchPoint = toNodeSpace(touch.location);
    // The flag is needed besides the tag: it is set when the language button is tapped, while the
    // overlay is added only after the button's press.
    if (childByTag(TAG_HOME_OVERLAY) || isMultiLanguagePopupOpen || !isTouchOn) return false;
    TouchedNode = meantBy(*this, TouchPoint, tappables());
    if (isPopupOpen) {
        tapPopup();
    } else {
        pickUpCloud();
        tapFarm();
    }
    return true;
}

void Main_Screen::onTouchesMoved(const Touch& touch) {
    TouchPoint = toNodeSpace(touch.location);
    if (DragMode == DRAG_CLOUD) carryCloud();
}

void Main_Screen::onTouchesEnded(const Touch& touch) {
    TouchPoint = toNodeSpace(touch.location);
    if (DragMode == DRAG_CLOUD) dropCloud();
    logInfo("End : Vec2(POSX*{:.0f},POSY*{:.0f})", TouchPoint.x, TouchPoint.y);
}

std::vector<Tappable> Main_Screen::tappables() const {
    // The open popup takes every touch.
    if (isPopupOpen) return {{ReadBar}, {GamesBar}, {PopupClose}};
    std::vector<Tappable> found;
    // Busy nodes are listed as well, marked as not idle.
    const auto add = [&](const Node* node) { found.push_back({node, node->opacity() == OPACITY_IDLE}); };
    std::ranges::for_each(CloudSprites, add);
    for (const Node* node : std::initializer_list<const Node*>{Title, Book, Bush1, Bush2, CowSkeleton, SheepSkeleton}) {
        add(node);
    }
    std::ranges::for_each(Buttons, add);
    return found;
}

bool Main_Screen::answersTouch(const Node* node) const {
    return node->opacity() == OPACITY_IDLE && isUnderFinger(node);
}

void Main_Screen::pickUpCloud() {
    const auto found = std::ranges::find_if(CloudSprites, std::bind_front(&Main_Screen::answersTouch, this));
    if (found == CloudSprites.end()) return;
    playClick();
    RainSoundId = audio().playEffect("Rain.mp3", true);
    DragMode = DRAG_CLOUD;
    // The position in CloudSprites is kept for carryCloud and dropCloud, which may use it only
    // while a drag is on.
    DraggedCloudIndex = static_cast<int>(found - CloudSprites.begin());

    Sprite* cloud = *found;
    // Ends the drift, whose moves would otherwise pull the cloud away from the finger.
    cloud->stopAllActions();
    cloud->run(repeatForever(sequence(scaleTo(0.5, 1.95f, 1.65f), scaleTo(0.8f, 1.8f))));
    cloud->setLocalZ(200);
    // Brings the cloud and its drops to the finger now, without waiting for the first move, and
    // before the drops restart.
    carryCloud();
    CloudDrops->resetSystem();
}

void Main_Screen::carryCloud() {
    CloudSprites[DraggedCloudIndex]->setPosition(TouchPoint);
    CloudDrops->setPosition(TouchPoint + Vec2(0, 40));
}

void Main_Screen::dropCloud() {
    audio().stopEffect(RainSoundId);
    DragMode = DRAG_NONE;
    Sprite* cloud = CloudSprites[DraggedCloudIndex];
    cloud->stopAllActions();
    // The cloud keeps the high order from pickUpCloud during the first drift and only then goes
    // back to 1. Later rounds set the same order again.
    cloud->run(repeatForever(sequence({drift(1, 3), ZorderLocal::create(1), drift(10, 15), drift(10, 15)})));
    CloudDrops->stopSystem();
    CloudDrops->setPosition({10000, 102156});
}

void Main_Screen::tapFarm() {
    if (answersTouch(Title)) {
        audio().playEffect(kTitleSound);
        react(Title, sequence(titleWobble(), delay(2)));
    } else if (answersTouch(Book)) {
        react(Book, bookWobble());
        // The shadow gets a wobble of its own, since an action belongs to one node. Both start on
        // the same tap and so keep in step.
        BookShadow->run(bookWobble());
    } else if (answersTouch(Bush1)) {
        rustle(Bush1);
    } else if (answersTouch(Bush2)) {
        rustle(Bush2);
    } else if (answersTouch(CowSkeleton)) {
        greet(CowSkeleton, "Char_Tap_Sound_1_1.mp3");
    } else if (answersTouch(SheepSkeleton)) {
        greet(SheepSkeleton, fmt::format("Char_Tap_Sound_9_{}.mp3", 1 + randomBelow(3)));
    } else {
        tapButtons();
    }
}

void Main_Screen::tapButtons() {
    const auto found = std::ranges::find_if(Buttons, std::bind_front(&Main_Screen::answersTouch, this));
    if (found == Buttons.end()) return;
    Sprite* button = *found;
    // The case constants are positions in Buttons, so its order must match them.
    switch (found - Buttons.begin()) {
        case kPopupButton:
            audio().playEffect("PARTICLE 1.mp3");
            PlatformBridge::WYXPromotion_HideMoreButton();
            // Touch stays off through the press and the opening; Popup_In gives it back at its
            // end.
            TouchOff();
            isPopupOpen = true;
            button->run(sequence(press(), call([this] { Popup_In(); })));
            addChild(createBurst("play_particle.plist"), 1000)->setPosition({351, 265});
            return;
        case kLanguageButton:
            playClick();
            PlatformBridge::WYXPromotion_HideMoreButton();
            isMultiLanguagePopupOpen = true;
            button->run(sequence(press(), call([this] { Multi_Open(); })));
            return;
        case kMusicButton: toggleMusic(); break;
        case kEffectsButton: toggleEffects(*button); break;
    }
    // The popup and language cases have returned by now, so this follows a toggle.
    showSwitches();
    button->run(press());
}

}  // namespace book
