// Animals run round the bushes. A spotted one hides and may run again, so one animal can count several times.
#include "PlayArea/Games/Round.h"
#include "PlayArea/Games/SpotPaths.h"

namespace book {
namespace {

constexpr BushPoints kLeftLayouts[] = {{{{300, 280}, {130, 180}, {200, 90}}}, {{{150, 90}, {130, 280}, {300, 180}}}};
constexpr BushPoints kRightLayouts[] = {{{{280, 280}, {170, 180}, {200, 90}}}, {{{165, 90}, {170, 280}, {280, 180}}}};

auto& runningOn(PlayArea& area, Side side) {
    return bySide(side, area.Spot_LeftAnimalStates, area.Spot_RightAnimalStates);
}

void buildPage(const Round& round, Page page) {
    const BushPoints& points = bySide(page.side, kLeftLayouts, kRightLayouts)[randomBelow(2)];
    for (Sprite* picture : round.addBushes(page, points, {-20, -60}, 1)) round.growIn(picture);
    round.addHiddenAnimals(page);
    runningOn(round.area, page.side) = {};
}

void launch(PlayArea& area, Side side) {
    const auto index = takeFree(runningOn(area, side));
    if (!index) return;
    const Page page = Page::of(VIEW_SPOT, side);
    const AnimalKind kind = BushAnimalKinds[*index];
    const bool isHen = kind == KIND_HEN;
    Skeleton* runner = area.characters(page)[page.firstAnimal() + *index];
    runner->setAnimation(kTrack, "Jump_Run", true);
    runner->setLocalZ(bySide(side, 0, 2));
    runner->setScale(1);
    runner->setPosition({bySide(side, 190, 170), 420});
    runner->setOpacity(OPACITY_HIDDEN);
    // It must face the page's +x. The left page is mirrored, and the hen alone is drawn facing -x.
    runner->setRotationSkew({0, page.isLeft() != isHen ? 180 : 0});

    Action* path = spotPath(side, randomBelow(kSpotPathCount), isHen);
    sendOut(runner, kind == area.Spot_TargetKind, sequence(delay(0.5f), path, delay(randomBetween(1.5f, 3.5f))),
            [&isRunning = runningOn(area, side)[*index]] { isRunning = false; });
}

void hideSpotted(PlayArea& area, Page page, int row) {
    Skeleton* runner = area.characters(page)[row];
    runner->setTag(0);
    // It may run again once it is out of sight. A run sent out sooner would cut its going short.
    restart(runner,
            sequence(delay(0.2f), page.isLeft() ? shrinkAway(0.3f) : fadeOut(0),
                     call([&isRunning = runningOn(area, page.side)[row - page.firstAnimal()]] { isRunning = false; })));
}

void runOn(PlayArea& area, Skeleton* runner) {
    runner->setOpacity(OPACITY_WRONG);
    buzzWrong(area);
}

void leave(PlayArea& area, Side /*lastAnswer*/) {
    clearSpread(area, 1, 1);
}

// A runner answers at any size: a leaf that was lifted and let go has left it smaller for the rest of its run.
constexpr AnswerRules kAnswers{.right = hideSpotted, .wrong = runOn};
constexpr AnimalTimers kTimers{&PlayArea::Spot_CharLeft_In, &PlayArea::Spot_CharRight_In, 2, 5};

}  // namespace

const GameRules kSpotRules{
    .buildPage = buildPage, .leave = leave, .answers = &kAnswers, .timers = &kTimers, .hasBushes = true};

void PlayArea::Spot_CharLeft_In() {
    launch(*this, Side::Left);
}

void PlayArea::Spot_CharRight_In() {
    launch(*this, Side::Right);
}

}  // namespace book
