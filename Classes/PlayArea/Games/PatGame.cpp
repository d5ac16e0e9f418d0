// Animals pop up beside the bushes for a moment, and can be patted while they are fully up.
#include "PlayArea/Games/Round.h"

namespace book {
namespace {

// The three heights in a layout differ, so depthBand gives each bush a band of its own: y 250, 200
// and 60 give 5, 10 and 15.
constexpr BushPoints kLayouts[] = {
    {{{300, 250}, {120, 200}, {180, 60}}}, {{{280, 200}, {140, 60}, {120, 250}}}, {{{280, 60}, {140, 100}, {120, 250}}},
    {{{130, 70}, {200, 250}, {280, 60}}},  {{{280, 250}, {150, 60}, {120, 220}}},
};

// Holds references into the PlayArea, not copies, so a write through it changes the area's own
// points and flags. It costs nothing to copy and stays valid as long as the area does.
struct PageState {
    BushPoints& points;
    std::array<bool, kBushesPerPage>& bushes;
    std::array<bool, BushAnimalKinds.size()>& animals;
};

PageState stateOf(PlayArea& area, Side side) {
    if (side == Side::Left) return {area.Pat_LeftBushPoints, area.Pat_LeftBushStates, area.Pat_LeftAnimalStates};
    return {area.Pat_RightBushPoints, area.Pat_RightBushStates, area.Pat_RightAnimalStates};
}

void buildPage(const Round& round, Page page) {
    const auto [points, bushes, animals] = stateOf(round.area, page.side);
    points = kLayouts[randomBelow(std::size(kLayouts))];
    bushes = {};
    animals = {};
    for (int bush = 0; bush < kBushesPerPage; ++bush) {
        // One above the band that popUp gives the animal at the same point, so the bush covers an
        // animal that stands at it.
        round.growIn(round.addScenery(page, "Pat_Bush.png", points[bush] - Vec2(20, 60), depthBand(points, bush) + 1));
    }
    round.addHiddenAnimals(page);
}

Action* appearance(Side side) {
    const float before = randomBetween(0.5f, 1);
    const float up = randomBetween(bySide(side, 0.8f, 0.5f), 2);
    const float after = randomBetween(0.3f, 1);
    return sequence(delay(before), fadeIn(0),
                    spawn(easeBounceOut(scaleTo(1, 1)), sound("character pop up beside tree.mp3", 0.5f)), delay(up),
                    spawn(easeBackIn(scaleTo(0.3f, 0)), fadeOut(0.3f)), moveTo(0, {0, -1000000}), delay(after));
}

// An index means the same animal in the flags, in BushAnimalKinds and in the character rows,
// because addHiddenAnimals appends the animals in that order from firstAnimal on. With every bush
// taken, the call does nothing and the next one tries again.
void popUp(PlayArea& area, Side side) {
    const PageState state = stateOf(area, side);
    const auto bush = takeFree(state.bushes);
    if (!bush) return;
    // There are more animals than bushes.
    const int index = takeFree(state.animals).value();
    const Page page = Page::of(VIEW_PAT, side);
    Skeleton* animal = area.characters(page)[page.firstAnimal() + index];
    animal->setLocalZ(depthBand(state.points, *bush));
    animal->setPosition(state.points[*bush]);
    // The turning page has raised it with everything else.
    animal->setScale(0);
    // The bush and the animal are given back together, so that no bush is drawn for a second
    // animal while the first still holds it. Capturing `state` copies its references, so the flags
    // cleared are the area's own, after this function has returned.
    sendOut(animal, BushAnimalKinds[index] == area.Pat_TargetKind, appearance(side),
            [state, bush = *bush, index] { state.bushes[bush] = state.animals[index] = false; });
}

void duck(PlayArea& area, Skeleton* animal) {
    animal->setOpacity(OPACITY_COUNTED);
    buzzWrong(area);
}

void leave(PlayArea& area, Side /*lastAnswer*/) {
    clearSpread(area, 1, 1);
}

constexpr AnswerRules kAnswers{.needsFullSize = true, .wrong = duck};
constexpr AnimalTimers kTimers{&PlayArea::Pat_CharLeft_In, &PlayArea::Pat_CharRight_In, 0.8f, 1.5f};

}  // namespace

const GameRules kPatRules{
    .buildPage = buildPage, .leave = leave, .answers = &kAnswers, .timers = &kTimers, .hasBushes = true};

void PlayArea::Pat_CharLeft_In() {
    popUp(*this, Side::Left);
}

void PlayArea::Pat_CharRight_In() {
    popUp(*this, Side::Right);
}

}  // namespace book
