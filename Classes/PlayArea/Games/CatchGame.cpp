// The animals run to and fro on five lanes of each page.
#include "PlayArea/Games/Round.h"

namespace book {
namespace {

constexpr int kAnimalsPerPage = 5;
constexpr float kLanes[] = {240, 200, 170, 120, 80};
constexpr float kInnerEnd = 100;
constexpr float kOuterEnd = 330;

void buildPage(const Round& round, Page page) {
    for (const int kind : round.herd(round.share(page.side), kAnimalsPerPage)) {
        // Lanes are drawn independently, so several animals may share one. A lower lane is nearer:
        // lane 0 at y 240 gets depth 5, lane 4 at y 80 gets depth 9 and is drawn in front.
        const int lane = randomBelow(std::size(kLanes));
        Skeleton* animal = round.addAnswer(page, {.kind = kind,
                                                  .position = {randomBetween(100, 300), kLanes[lane]},
                                                  .localZ = 5 + lane,
                                                  .loadScale = bySide(page.side, 1.f, 0.95f),
                                                  .animation = "Jump_Run_EB"});
        round.bringIn(animal, spawn(easeBackIn(scaleTo(2, 1)), fadeIn(1)));
        // On the left page the walk goes to x 330 and then 100, on the right page the reverse. Two
        // half-second turns and two walks of 1 to 3 seconds make a lap of 3 to 7 seconds.
        animal->run(repeatForever(thereAndBack(bySide(page.side, kOuterEnd, kInnerEnd),
                                               bySide(page.side, kInnerEnd, kOuterEnd), kLanes[lane], 1, 3)));
    }
}

void hop(PlayArea& area, Skeleton* animal) {
    // checkAnswer ignores the animal for 2.2 seconds, the hop and the delay, until fadeIn makes it
    // answer again. Its walk is not stopped.
    animal->setOpacity(OPACITY_BUSY);
    animal->run(sequence(jumpBy(0.2f, {0, 0}, 40, 1), delay(2), fadeIn(0)));
    area.Wrong_Appriciation();
    markWrong(area);
}

void leave(PlayArea& area, Side lastAnswer) {
    for (const Side side : kSides) {
        const Page page = area.openPage(side);
        const auto animals = area.characters(page);
        for (int row = page.firstAnimal(); row < animals.size(); ++row) {
            // Rows leave a seventh of a second apart; without the cast, integer division would
            // send rows below 7 off together. stayAway comes last because it also stops the
            // endless walk.
            animals[row]->run(sequence(delay(static_cast<float>(row) / 7), shrinkAway(0.2f), stayAway(animals[row])));
        }
    }
    if (lastAnswer == Side::Right) area.CountedItems = 0;
}

// The later questions keep this box.
void widenLabel(PlayArea& area, int star) {
    area.Catch_PopupLabel->setDimensions({star == 1 ? 250.f : 260.f, 120});
}

constexpr AnswerRules kAnswers{.right = vanish, .wrong = hop};

}  // namespace

const GameRules kCatchRules{.buildPage = buildPage, .leave = leave, .beforeStar = widenLabel, .answers = &kAnswers};

}  // namespace book
