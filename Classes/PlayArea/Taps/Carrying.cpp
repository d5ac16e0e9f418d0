// Picking things up, carrying them and putting them back. What is carried hangs on the scene layer.
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// The all-ten page's animals, from each page's first.
constexpr const char* kLeftCalls[] = {"Egg tap.mp3",   "horse tap.mp3", "Cat tap.mp3",
                                      "Sheep tap.mp3", "Dog tap.mp3",   "rabbit tap.mp3"};
// Starts at the first animal, not at row 0, because the Farmer's row comes before it;
// pickUpAllTenAnimal subtracts firstAnimal. The order has to match the page's rows.
constexpr const char* kRightCalls[] = {"Hen tap.mp3", "Cow tap.mp3", "Duck tap.mp3", "Pig tap.mp3"};

// The bubble that travels with the Farmer on the open view, and where both return to.
struct FarmerPlace {
    Sprite* bubble;
    Vec2 bubbleHome;
    Vec2 home{784, 388};
};

FarmerPlace farmerPlace(const PlayArea& area) {
    if (const Game* game = gameOn(area.CurrentView)) return {area.*game->members.popup, kQuestionBubbleHome};
    if (area.CurrentView == VIEW_ALL_TEN) return {area.AllTenBubble, kAllTenBubbleHome, {679, 240}};
    if (area.CurrentView == VIEW_GAME_MENU) return {area.MenuPageBubble, kMenuBubbleHome, {606, 320}};
    return {area.FarmerDragBubble, {704, 623}};
}

// DragMode tells the side: just DRAG_ALL_TEN_RIGHT means the right page, and an animal of
// DRAG_MOVE_ANIMAL counts as left. So the mode must still be set when this is asked.
Page carriedPage(const PlayArea& area) {
    return {area.DragMode == DRAG_ALL_TEN_RIGHT ? Side::Right : Side::Left, area.DraggedObjectLeaf};
}

Skeleton* carriedAnimal(PlayArea& area) {
    return area.characters(carriedPage(area))[area.DraggedObjectIndex];
}

// For 0.7 seconds, 0.3 of flight and 0.4 of rest, the number keeps its raised order and
// OPACITY_BUSY, so it cannot be picked up again. The closing fadeIn(0) is instant and makes it
// tappable.
void dropNumber(PlayArea& area) {
    restart(area.BigNumberSprite, sequence(easeBackIn(moveTo(0.3f, kBigNumberHome)), delay(0.4f),
                                           ZorderLocal::create(50), ZorderGlobal::create(0), fadeIn(0)));
    area.wobbleBigNumber();
}

// Two skeletons play the Farmer: the one in the page, dismissed at pickup, and FarmerSkeleton,
// which is carried. They trade places after 0.3 seconds, when the carried one is home, and touches
// stay closed until then.
void dropFarmer(PlayArea& area) {
    constexpr float kWayHome = 0.3f;
    const auto [bubble, bubbleHome, home] = farmerPlace(area);
    area.closeTouchFor(kWayHome);
    restart(area.FarmerSkeleton, sequence(moveTo(kWayHome, home), hide()));
    restart(area.characters({Side::Right, area.FarmerPickupLeaf})[area.FarmerPickupIndex],
            sequence(delay(kWayHome), show()));
    restart(bubble, moveTo(kWayHome, bubbleHome));
    if (!isNumberView(area.CurrentView)) return;
    bubble->run(sequence(delay(kWayHome), hide()));
    restart(area.FarmerIdleBubble, sequence(delay(kWayHome), show(), fadeIn(0)));
}

void dropAllTenAnimal(PlayArea& area) {
    const Page page = carriedPage(area);
    const PageObjectRecord home = area.characters(page).record(area.DraggedObjectIndex);
    Skeleton* animal = area.setDownAnimal(page.leaf, leaningBack(page.side), 0.9f, "Idle_EB");
    animal->setLocalZ(home.localZ);
    animal->run(sequence(moveTo(0.3f, home.position), ZorderGlobal::create(0), fadeIn(0)));
}

}  // namespace

void PlayArea::pickUpFarmer(Page page) {
    Farmer_Sentence();
    // There he is busy pacing.
    if (CurrentView == VIEW_CATCH) return;

    Hide_Setting();
    DragMode = DRAG_FARMER;
    FarmerPickupLeaf = page.leaf;
    FarmerPickupIndex = 0;
    Skeleton* pageFarmer = characters(page)[FarmerPickupIndex];
    dismiss(pageFarmer);
    playOnce(pageFarmer, randomBelow(2) == 0 ? "Page_Open_Animation" : "Touch_Count");

    FarmerSkeleton->setToSetupPose();
    FarmerSkeleton->clearTracks();
    FarmerSkeleton->addAnimation(kTrack, "Idle_WO_Shadow", true);
    FarmerSkeleton->setVisible(true);
    if (isNumberView(CurrentView)) {
        dismiss(FarmerIdleBubble);
        FarmerDragBubble->setVisible(true);
    }
    carry();
}

void PlayArea::pickUpNumber() {
    Hide_Setting();
    DragMode = DRAG_NUMBER;
    // tapCharacters sets this before it reacts, but tapWidgets does not, so it is set here.
    // Otherwise the same touch would go on to the page.
    isTouchHandled = true;
    BigNumberSprite->setLocalZ(300);
    BigNumberSprite->setGlobalZ(10);
    BigNumberSprite->setOpacity(OPACITY_BUSY);
    carry();
}

void PlayArea::pickUpAllTenAnimal(Page page, int row) {
    Skeleton* animal = characters(page)[row];
    if (animal->opacity() != OPACITY_IDLE) return;
    audio().playEffect(page.isLeft() ? kLeftCalls[row] : kRightCalls[row - page.firstAnimal()]);
    liftAnimal(page, row, bySide(page.side, DRAG_ALL_TEN_LEFT, DRAG_ALL_TEN_RIGHT), OPACITY_BUSY);
    animal->setGlobalZ(100);
    // Ends the busy state after 1.5 seconds even if the animal is still held. A quicker drop ends
    // it on arrival: let go after 0.5 seconds, it is idle at 0.8.
    animal->run(sequence(delay(1.5f), fadeIn(0)));
}

// The three drag fields are set first because carry finds the animal through them. Moving it from
// its leaf to the layer changes the space its position is read in, so carry has to follow and put
// it under the finger.
void PlayArea::liftAnimal(Page page, int row, Drag dragMode, int opacity) {
    DragMode = dragMode;
    DraggedObjectLeaf = page.leaf;
    DraggedObjectIndex = row;
    Skeleton* animal = addChild(characters(page)[row]);
    animal->setAnimation(kTrack, "Jump", true);
    animal->setScale(1.5f);
    animal->setRotation3D({0, 0, 0});
    animal->setOpacity(opacity);
    carry();
}

// The way back from liftAnimal. TouchPoint is in the layer's space and has to be converted to the
// leaf's. The animal is left under the finger; sending it home is the caller's part.
Skeleton* PlayArea::setDownAnimal(int leaf, Vec3 rotation, float scale, const char* animation) {
    Skeleton* animal = LeafSprites.at(leaf)->addChild(carriedAnimal(*this));
    animal->setAnimation(kTrack, animation, true);
    animal->setRotation3D(rotation);
    animal->setScale(scale);
    animal->setPosition(LeafSprites[leaf]->toNodeSpace(TouchPoint));
    return animal;
}

void PlayArea::carry() {
    switch (DragMode) {
        case DRAG_CLOUD: carryCloud(); break;
        case DRAG_NUMBER: BigNumberSprite->setPosition(TouchPoint); break;
        case DRAG_FARMER:
            FarmerSkeleton->setPosition(TouchPoint);
            farmerPlace(*this).bubble->setPosition(TouchPoint + kBubbleOffset);
            break;
        default: carriedAnimal(*this)->setPosition(TouchPoint);
    }
}

// DragMode is cleared last, since carriedPage still reads it. Call this only while something is
// carried: with DRAG_NONE the default branch would set down whichever animal was lifted last.
void PlayArea::drop() {
    Show_Setting();
    switch (DragMode) {
        case DRAG_CLOUD: dropCloud(); break;
        case DRAG_NUMBER: dropNumber(*this); break;
        case DRAG_FARMER: dropFarmer(*this); break;
        case DRAG_MOVE_ANIMAL: dropMoveAnimal(); break;
        default: dropAllTenAnimal(*this);
    }
    DragMode = DRAG_NONE;
}

}  // namespace book
