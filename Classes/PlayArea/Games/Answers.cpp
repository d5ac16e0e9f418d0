/*
 * Holds what the tapping games share: judging a tapped animal, and the stock ways to answer, hide
 * and clear animals. An animal's opacity is its state and its tag says whether it is asked for, so
 * checkAnswer needs no list of its own.
 */
#include <algorithm>

#include "PlayArea/Games/Round.h"

namespace book {

void PlayArea::checkAnswer(const Game& game, Page page, int row) {
    const AnswerRules& rules = *game.rules->answers;
    Skeleton* animal = characters(page)[row];
    // Busy, hidden and already counted animals are ignored, and so is any tap once the target is
    // reached.
    if (animal->opacity() != OPACITY_IDLE || CountedItems == target()) return;
    if (rules.needsFullSize && animal->scale().x != 1) return;
    if (animal->tag() != game.answerTag) {
        if (rules.wrong) rules.wrong(*this, animal);
        return;
    }

    // Marked before anything else, so that a second tap on the same animal cannot count twice.
    animal->setOpacity(OPACITY_COUNTED);
    if (rules.right) rules.right(*this, page, row);
    // Counted before the voice is chosen, so the first right answer is spoken as one, not zero.
    countOne();
    audio().playEffect(rules.countsAloud ? numberVoice(CountedItems) : tapSoundOf(this->*game.members.targetKind));
    if (CountedItems == target()) endRound(game, page.side);
}

Action* stayAway(Skeleton* animal) {
    return call([animal] { settleAt(animal, OPACITY_HIDDEN); });
}

void vanish(PlayArea& area, Page page, int row) {
    area.characters(page)[row]->run(sequence(scaleTo(0.2f, 0), fadeOut(0)));
}

void markWrong(PlayArea& area) {
    area.Generate_Number(NUMBER_WRONG_MARK, area.TouchPoint);
}

void buzzWrong(PlayArea& area) {
    audio().playEffect("wrong tap.mp3");
    markWrong(area);
}

void clearSpread(PlayArea& area, float shrinkSeconds, float fadeSeconds) {
    const auto clear = [&](const auto& nodes) {
        // Restarting ends endless loops such as the peeking, which would otherwise go on during
        // the exit.
        for (Node* node : nodes) restart(node, sequence(delay(0.2f), scaleTo(shrinkSeconds, 0), fadeOut(fadeSeconds)));
    };
    for (const Side side : kSides) {
        const Page page = area.openPage(side);
        clear(area.characters(page).from(page.firstAnimal()));
        if (gameOn(area.CurrentView)->rules->hasBushes) clear(area.scenery(page).from(1));
    }
}

std::optional<int> takeFree(std::span<bool> taken) {
    // Without a free place the random search below would never end.
    if (std::ranges::find(taken, false) == taken.end()) return std::nullopt;
    for (;;) {
        const int index = randomBelow(static_cast<int>(taken.size()));
        // The exchange returns the old value: false means the place was free and is now taken.
        if (!std::exchange(taken[index], true)) return index;
    }
}

void sendOut(Skeleton* animal, bool isAsked, Action* appearance, std::function<void()> whenHidden) {
    if (isAsked) animal->setTag(TAG_PAT_SPOT_TARGET);
    restart(animal,
            sequence(appearance, fadeOut(0), call([animal] { animal->setTag(0); }), call(std::move(whenHidden))));
}

}  // namespace book
