#pragma once

#include <random>

#include "support/PlayTest.h"

// A child at the seven games. It goes by the bubble's icon and by what is drawn, never by a tag, and its own seed
// decides which animal it goes for and how long it looks.
class GamePlayTest : public PlayTest {
protected:
    static constexpr engine::Vec2 kInThePen{750, 250};

    // From a new launch to a game of which `roundsWon` rounds are won already.
    void openGame(int number, int roundsWon = 0, std::uint32_t seed = 1) {
        launch({.seed = seed});
        whim.seed(seed);
        engine::store().setInt(fmt::format("MINI_LV_{}_Complete", number), roundsWon);
        openAt(book::VIEW_GAME_MENU + number);
    }

    static const book::Game& shownGame() { return *book::gameOn(view()); }
    static int roundsWon(int number) { return engine::store().getInt(fmt::format("MINI_LV_{}_Complete", number)); }
    static int askedKind() {
        const std::string icon((area().*shownGame().members.icon)->name());
        return std::stoi(icon.substr(std::size("Char_Icon"))) - 1;
    }
    static bool isAsked(const engine::Skeleton* animal) {
        return animal->name() == book::AnimalSkeletonNames[askedKind()];
    }
    static int mudOn(const engine::Skeleton* animal) { return animal->childByTag(book::TAG_DIRT)->opacity(); }

    struct Sighting {
        engine::Skeleton* animal;
        engine::Vec2 point;
    };

    // An animal of the asked kind, or of another, that is in sight and has not been dealt with.
    std::optional<Sighting> lookFor(bool asked) {
        auto herd = animals();
        std::ranges::shuffle(herd, whim);
        for (engine::Skeleton* animal : herd) {
            if (isAsked(animal) != asked || animal->opacity() != book::OPACITY_IDLE) continue;
            if (view() == book::VIEW_PAT ? animal->scale().x != 1 : animal->scale().x == 0) continue;
            if (view() == book::VIEW_CLEAN && mudOn(animal) == 0) continue;
            if (const auto point = exposedPointOf(animal)) return Sighting{animal, *point};
        }
        return std::nullopt;
    }

    // Throws if there is none for two minutes.
    Sighting waitToSee(bool asked = true) {
        for (int glance = 0; glance < 600; ++glance) {
            if (const auto seen = book::status().touch ? lookFor(asked) : std::nullopt) return *seen;
            tick(6 + whim() % 13);
        }
        throw std::runtime_error("no such animal comes into sight");
    }

    // Taps the animal, carries it to the pen or rubs it clean.
    void answerWith(Sighting seen) {
        engine::Vec2 finger = seen.point;
        player->down(finger);
        if (area().DragMode == book::DRAG_MOVE_ANIMAL) slide(std::exchange(finger, kInThePen), kInThePen, 5);
        for (int rub = 0; view() == book::VIEW_CLEAN && mudOn(seen.animal) > 0 && rub < 60; ++rub) {
            player->move(finger + engine::Vec2(rub % 2, 0));
        }
        player->up(finger);
    }

    // Ends with the last right answer. Throws if the round cannot be won.
    void winRound() {
        const int number = shownGame().number;
        const int before = roundsWon(number);
        for (int tries = 0; roundsWon(number) == before; ++tries) {
            if (tries == 100) throw std::runtime_error("the answers do not count");
            answerWith(waitToSee());
        }
    }

    // From the last right answer to the tick in which the next round is built.
    void waitForNextRound() {
        const engine::Ref<engine::Skeleton> old = animals().front();
        ASSERT_TRUE(waitUntil([&] { return !old->parent(); }, 17));
    }

    std::minstd_rand whim;
};
