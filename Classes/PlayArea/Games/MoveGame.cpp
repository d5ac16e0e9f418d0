// The animals walk on the left page, and the child carries those asked for into the pen on the right.
#include "PlayArea/Games/Round.h"

namespace book {
namespace {

constexpr float kLanes[] = {230, 200, 180, 120, 80};
constexpr Vec2 Move_PenSlots[] = {{100, 220}, {120, 200}, {150, 190}, {180, 180}, {200, 170},
                                  {110, 155}, {130, 145}, {250, 135}, {230, 120}, {160, 110}};
constexpr float kPenBeginsAtX = 589;
constexpr Page kField = Page::of(VIEW_MOVE, Side::Left);
constexpr Page kPen = Page::of(VIEW_MOVE, Side::Right);
constexpr int kGateRow = 3;
constexpr Vec2 kGateOpen{0, 0};
constexpr Vec2 kGateShut{-55, 0};

Action* walk(float y) {
    return thereAndBack(330, 70, y, 2, 4);
}

void buildField(const Round& round) {
    for (const int kind : round.herd(round.count, round.count + 3 + randomBelow(3))) {
        const int lane = randomBelow(std::size(kLanes));
        Skeleton* animal = round.addAnswer(kField, {.kind = kind,
                                                    .position = {randomBetween(100, 300), kLanes[lane]},
                                                    .localZ = 5 + lane,
                                                    .loadScale = 0.7f,
                                                    .animation = "Jump_Run_EB"});
        if (round.isOpen) animal->run(easeBackIn(scaleTo(2, 1)));
        animal->run(repeatForever(walk(kLanes[lane])));
    }
    // The animal that the finger carried is gone with the last round.
    if (round.area.DragMode == DRAG_MOVE_ANIMAL) {
        round.area.DragMode = DRAG_NONE;
        round.area.Show_Setting();
    }
}

// From wherever it is: a tap may have lifted it. It is busy on the way, where another would leave it half open.
void slideGate(PlayArea& area, Vec2 offset) {
    const auto scenery = area.scenery(kPen);
    settleAt(scenery[kGateRow], OPACITY_BUSY);
    scenery[kGateRow]->run(sequence(moveTo(0.3f, Vec2(scenery.record(kGateRow).position) + offset), fadeIn(0)));
}

void emptyPen(const Round& round) {
    if (round.isOpen) {
        slideGate(round.area, kGateOpen);
    } else {
        // Not by an action, which the end of a page turn would stop.
        const auto scenery = round.area.scenery(kPen);
        settleAt(scenery[kGateRow], OPACITY_IDLE);
        scenery.putInPlace(kGateRow);
    }
    round.area.Move_UsedPenSlots = {};
}

void buildPage(const Round& round, Page page) {
    page.isLeft() ? buildField(round) : emptyPen(round);
}

void leave(PlayArea& area, Side /*lastAnswer*/) {
    slideGate(area, kGateShut);
    for (Skeleton* animal : area.characters(kField)) {
        animal->run(sequence(delay(1), scaleTo(0.3f, 0), fadeOut(0.5f), stayAway(animal)));
    }
}

void pen(PlayArea& area) {
    const int slot = takeFree(area.Move_UsedPenSlots).value();
    Skeleton* animal = area.setDownAnimal(kPen.leaf, characterRotation(Side::Right), 1, "Idle_EB");
    animal->setTag(TAG_PENNED);
    animal->setLocalZ(5 + slot);
    animal->run(moveTo(0.3f, Move_PenSlots[slot]));
    area.countOne();
    if (area.CountedItems == area.Move_TargetCount) area.endRound(game(GAME_MOVE), Side::Right);
}

// It can be picked up again once it has faded back in.
void sendBack(PlayArea& area, bool wasRefused) {
    const PageObjectRecord home = area.characters(kField).record(area.DraggedObjectIndex);
    Skeleton* animal = area.setDownAnimal(kField.leaf, home.rotation, 1, "Jump_Run_EB");
    animal->setLocalZ(home.localZ);
    animal->run(moveTo(0.3f, home.position));
    animal->run(repeatForever(sequence(walk(home.position.y), delay(1), fadeIn(1))));
    if (!wasRefused) return;
    buzzWrong(area);
    animal->setGlobalZ(10);
    animal->run(sequence(delay(0.3f), ZorderGlobal::create(0), delay(1), fadeIn(1)));
}

}  // namespace

const GameRules kMoveRules{.buildPage = buildPage, .leave = leave};

void PlayArea::pickUpMoveAnimal(Page page, int row) {
    if (CountedItems == Move_TargetCount) return;
    Skeleton* animal = characters(page)[row];
    if (animal->tag() == TAG_MOVE_TARGET) audio().playEffect(tapSoundOf(Move_TargetKind));
    Hide_Setting();
    liftAnimal(page, row, DRAG_MOVE_ANIMAL, OPACITY_HELD);
    animal->setLocalZ(100);
}

void PlayArea::dropMoveAnimal() {
    const bool isInPen = TouchPoint.x > kPenBeginsAtX;
    if (isInPen && characters(kField)[DraggedObjectIndex]->tag() == TAG_MOVE_TARGET) {
        pen(*this);
    } else {
        sendBack(*this, isInPen);
    }
}

}  // namespace book
