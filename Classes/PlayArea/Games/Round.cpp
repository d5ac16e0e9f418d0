/*
 * Runs a game from one round to the next. generateRound draws a count and a kind, clears both
 * pages and has the game's rules refill them, using the Round methods below; if the game's view is
 * open, play starts at once. endRound stops the timers, lets the rules clear up, records the win
 * and schedules the next generation. The two are linked by isRoundWon, which endRound sets and
 * generateRound uses up to decide whether a star comes before the next round.
 */
#include "PlayArea/Games/Round.h"

#include <algorithm>

#include "PlayArea/Games/Progress.h"
#include "PlayArea/Overlays/Widgets.h"

namespace book {
namespace {

constexpr int kEarlyRounds = 5;
constexpr int kTractorVariant = 4;

// Never a sheep.
int drawKind(unsigned excluded) {
    // Draws again until the kind's bit in the mask is clear: a mask of binary 101 rules out kinds
    // 0 and 2. The mask must leave at least one kind below KIND_SHEEP, or the loop would not end.
    for (;;) {
        const int kind = randomBelow(KIND_SHEEP);
        if (!(excluded >> kind & 1)) return kind;
    }
}

void startTractor(Sprite* bush, float smokeHeightDivisor) {
    bush->setTag(TAG_TRACTOR_BUSH);
    bush->addChild(ParticleSystem::create("Particle_Tractor1.plist"), -1)
        ->setPosition(fractionOf(bush, 3.9f, smokeHeightDivisor));
}

Round drawRound(PlayArea& area, const Game& game) {
    // Rounds drawn after 0 to 5 wins are early, so the seventh is the first late one.
    const bool isLate = progress::roundsWon(game.number) > kEarlyRounds;
    // Both ends of the range can be drawn: 3 and 5 give 3 + randomBelow(3), so 3, 4 or 5.
    const auto [low, high] = isLate ? game.lateCount : game.earlyCount;
    return {.area = area,
            .game = game,
            .count = low + randomBelow(high - low + 1),
            .kind = drawKind(game.neverAsked),
            .isLate = isLate,
            .isOpen = area.CurrentView == game.view()};
}

void startPlaying(PlayArea& area, const Game& game) {
    area.CountedItems = 0;
    area.fadeCountOut();
    // While its page is turning, the round waits to be shown and asked by the completion, if the page comes back.
    if (area.isAllPopupsHidden) {
        area.isQuestionDue = true;
        return;
    }
    area.Top_Panel_In();
    area.BigNumberSprite->setTexture(numberPicture(area.target()));
    area.showPopup(game);
    area.askQuestion(game, game.question.secondsInPlay);
    game.startTimers(area);
}

}  // namespace

void PlayArea::generateRound(const Game& game) {
    // The view is tested first, so on another view the flag stays set and the star waits until a
    // round is generated on the game's own view. Once read, the flag is cleared, and the next call
    // builds a round instead of awarding the star again.
    if (CurrentView == game.view() && std::exchange(isRoundWon, false)) {
        if (const int star = progress::starJustEarned(game.number)) return awardStar(game, star);
    }

    const Round round = drawRound(*this, game);
    // Stored before play starts, as showPopup and askQuestion read the count and kind from these
    // members and not from the round.
    this->*game.members.targetCount = round.count;
    this->*game.members.targetKind = round.kind;
    for (const Side side : kSides) {
        const Page page = game.page(side);
        // Only the rows from firstAnimal on belong to a round; those before it stay for the next
        // one.
        characters(page).removeFrom(page.firstAnimal());
        if (game.rules->hasBushes) scenery(page).removeFrom(1);
        game.rules->buildPage(round, page);
    }
    if (round.isOpen) startPlaying(*this, game);
}

// The timers stop before the animals leave, so that none is sent out onto a page being cleared.
// With nextRoundAfter at 6, the sound is due at 4.5 s, the next round at 6 s, and touch stays
// closed until 8 s.
void PlayArea::endRound(const Game& game, Side side) {
    game.stopTimers(*this);
    game.rules->leave(*this, side);
    isRoundWon = true;
    (this->*game.members.popup)->run(sequence(delay(5), hide()));
    progress::recordWin(game.number);
    run(sequence(delay(game.nextRoundAfter * 0.75f), sound("PARTICLE 1.mp3", 1)));
    closeTouchFor(game.nextRoundAfter + 2);
    scheduleOnce(game.members.generate, game.nextRoundAfter);
    Top_Panel_Reset();
}

// The asked kind is added to the excluded ones, so the extra animals never change the number to be
// found. Asked 3 of a total of 7, a late round gives 3 of the kind and 4 others, an early one just
// the 3.
std::vector<int> Round::herd(int asked, int total) const {
    std::vector<int> kinds(asked, kind);
    while (isLate && std::ssize(kinds) < total) kinds.push_back(drawKind(game.neverAsked | 1u << kind));
    return kinds;
}

Skeleton* Round::addAnimal(Page page, const Animal& animal) const {
    const int row =
        area.characters(page).append({.name = AnimalSkeletonNames[animal.kind],
                                      .rotation = (animal.leansBack ? leaningBack : characterRotation)(page.side),
                                      .scale = animal.loadScale,
                                      .position = {animal.position, 0},
                                      .localZ = animal.localZ});
    return area.makeCharacter(page, row, animal.animation);
}

Skeleton* Round::addAnswer(Page page, const Animal& animal) const {
    Skeleton* skeleton = addAnimal(page, animal);
    if (animal.kind == kind) skeleton->setTag(game.answerTag);
    return skeleton;
}

void Round::addHiddenAnimals(Page page) const {
    for (const int hidden : BushAnimalKinds) {
        addAnimal(page, {.kind = hidden, .position = {0, -100000}, .loadScale = 0.9f, .leansBack = true});
    }
}

Sprite* Round::addScenery(Page page, std::string file, Vec2 position, int localZ) const {
    const int row = area.scenery(page).append(
        {.name = std::move(file), .rotation = leaningBack(page.side), .position = {position, 0}, .localZ = localZ});
    return area.makeScenery(page, row);
}

// The points repeat every three rows while shadow and bush alternate, so each point gets one of
// each. Rows 1, 3 and 5 are the shadows of points 0, 2 and 1; rows 2, 4 and 6 are the bushes of
// points 1, 0 and 2. The pictures are returned in row order.
std::vector<Sprite*> Round::addBushes(Page page, const BushPoints& points, Vec2 offset, int bushZAboveBand) const {
    std::vector<Sprite*> pictures;
    for (int row = 1; row <= 2 * kBushesPerPage; ++row) {
        const int point = (row - 1) % kBushesPerPage;
        const int band = depthBand(points, point);
        if (row % 2 == 1) {
            pictures.push_back(addScenery(page, "Find_Bush_1_Shedow.png", points[point] + offset, band));
            continue;
        }
        const int variant = 1 + randomBelow(kTractorVariant);
        pictures.push_back(
            addScenery(page, fmt::format("Find_Bush_{}.png", variant), points[point] + offset, band + bushZAboveBand));
        const bool isLeftFindPage = page == book::game(GAME_FIND).page(Side::Left);
        if (variant == kTractorVariant) startTractor(pictures.back(), isLeftFindPage ? 1 : 1.03f);
    }
    return pictures;
}

// The node starts hidden, so `entry` has to raise its opacity itself.
void Round::bringIn(Node* node, Action* entry) const {
    if (!isOpen) return;
    node->setOpacity(OPACITY_HIDDEN);
    node->run(entry);
}

void Round::growIn(Node* picture) const {
    if (!isOpen) return;
    // A bounce would leave it at the size that it had reached.
    picture->setOpacity(OPACITY_BUSY);
    // The fade-in comes last, so the picture keeps its busy opacity until it has reached full
    // size.
    picture->run(sequence(easeBackIn(scaleTo(1, 1)), fadeIn(0)));
}

// Counts the points that lie higher on the page, which are further back: heights of 280, 180 and
// 90 give 5, 10 and 15. Points of equal height would share a band.
int depthBand(const BushPoints& points, int index) {
    const auto behind = std::ranges::count_if(points, [&](Vec2 other) { return other.y > points[index].y; });
    return 5 + 5 * static_cast<int>(behind);
}

}  // namespace book
