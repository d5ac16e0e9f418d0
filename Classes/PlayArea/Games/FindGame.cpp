// The animals hide behind bushes, and jump up now and then.
#include "PlayArea/Games/Round.h"

namespace book {
namespace {

constexpr BushPoints kLayouts[] = {
    {{{300, 250}, {120, 200}, {180, 40}}}, {{{280, 200}, {140, 40}, {120, 250}}}, {{{280, 40}, {140, 100}, {120, 250}}},
    {{{130, 70}, {200, 250}, {280, 40}}},  {{{280, 250}, {150, 30}, {120, 220}}},
};

Action* peekOut(Skeleton* animal) {
    const float before = randomBetween(2, 5);
    const float after = randomBetween(1, 2);
    return sequence(delay(before), SetAnimation::create(animal, "Jump", false), jumpBy(1, {0, 0}, 200, 1),
                    SetAnimation::create(animal, "Idle_EB", false), delay(after));
}

void buildPage(const Round& round, Page page) {
    const BushPoints& points = kLayouts[randomBelow(std::size(kLayouts))];
    const auto bringIn = [&](Node* node) { round.bringIn(node, sequence(easeBackIn(scaleTo(1, 1)), fadeIn(1))); };
    int point = 0;
    for (const int kind : round.herd(round.share(page.side), kBushesPerPage)) {
        // Between its shadow and its bush.
        Skeleton* animal = round.addAnswer(
            page, {.kind = kind, .position = points[point], .localZ = depthBand(points, point) + 1, .loadScale = 0.9f});
        bringIn(animal);
        animal->run(repeatForever(peekOut(animal)));
        ++point;
    }
    // A little in front, or the outline of the feet would show under the bush.
    for (Sprite* picture : round.addBushes(page, points, {0, -4}, 2)) bringIn(picture);
}

void leave(PlayArea& area, Side /*lastAnswer*/) {
    clearSpread(area, 0.2f, 0.5f);
}

constexpr AnswerRules kAnswers{.right = vanish};

}  // namespace

const GameRules kFindRules{.buildPage = buildPage, .leave = leave, .answers = &kAnswers, .hasBushes = true};

}  // namespace book
