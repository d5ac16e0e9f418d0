// The seven games are one family: one generator, one popup, one round end and one star award, driven by a `Game`.
// What a game does in its own way is in its `GameRules`, in its own file.
#pragma once

#include <span>

#include "App/Engine.h"
#include "PlayArea/Animals.h"
#include "PlayArea/Views.h"

namespace book {

class PlayArea;
struct Round;

enum GameNumber { GAME_COUNTING = 1, GAME_CATCH, GAME_FIND, GAME_MOVE, GAME_PAT, GAME_SPOT, GAME_CLEAN };
constexpr int kGameCount = 7;
constexpr int kStarsPerGame = 5;
// Given to `Generate_Number` in place of a number.
constexpr int NUMBER_WRONG_MARK = 25;

constexpr int kBushesPerPage = 3;
using BushPoints = std::array<Vec2, kBushesPerPage>;
// Each page of the pat and spot games has one of each.
inline constexpr std::array BushAnimalKinds{KIND_CAT, KIND_DUCK, KIND_HEN, KIND_HORSE, KIND_PIG, KIND_RABBIT};

// In the find and spot games, scenery rows 1, 3 and 5 are shadows and rows 2, 4 and 6 bushes; row r stands on point
// (r - 1) mod 3. This is the shadow under a bush.
constexpr int shadowRowOf(int bushRow) {
    return (bushRow + 2) % 6 + 1;
}

inline std::string smallStarPicture(int star) {
    return fmt::format("Mini_Level_Star_{}.png", star);
}

// For the games that are played by tapping animals.
struct AnswerRules {
    bool needsFullSize = false;  // an animal that is still rising, or sinking, does not answer
    bool countsAloud = false;    // otherwise a right answer gives the animal's call
    void (*right)(PlayArea& area, Page page, int row) = nullptr;
    void (*wrong)(PlayArea& area, Skeleton* animal) = nullptr;
};

// Each page's timer sends out one of its hidden animals.
struct AnimalTimers {
    void (PlayArea::*left)();
    void (PlayArea::*right)();
    float shortest;
    float longest;
};

struct GameRules {
    // Puts a round's animals and bushes on one emptied page.
    void (*buildPage)(const Round& round, Page page);
    // Sends the animals of a won round away. `lastAnswer` is the page on which it was won.
    void (*leave)(PlayArea& area, Side lastAnswer);
    void (*beforeStar)(PlayArea& area, int star) = nullptr;
    const AnswerRules* answers = nullptr;
    const AnimalTimers* timers = nullptr;
    bool hasBushes = false;  // a round owns every scenery row but the first
};

extern const GameRules kCountingRules, kCatchRules, kFindRules, kMoveRules, kPatRules, kSpotRules, kCleanRules;

struct Game {
    struct Members {
        int PlayArea::*targetCount;
        int PlayArea::*targetKind;
        Sprite* PlayArea::*popup;
        Sprite* PlayArea::*icon;
        Ref<Label> PlayArea::*label;
        void (PlayArea::*generate)();
        void (PlayArea::*generateAfterStar)();
    };
    struct Question {
        const char* phrase;
        const char* voice;
        float secondsOnArrival = 1;  // the time that the voice is given
        float secondsInPlay = 1;
        const char* closingPhrase = nullptr;
        const char* closingVoice = nullptr;
    };
    struct Popup {
        int localZ = 90;
        float fontSize = 40;
    };
    struct Range {
        int low;
        int high;
    };

    int number;
    const GameRules* rules;
    Members members;
    Question question;
    Popup popup;
    Range earlyCount;
    Range lateCount;      // once more than five rounds are won
    unsigned neverAsked;  // a bit for each kind
    int answerTag = 0;
    float nextRoundAfter = 4;  // seconds from the last right answer
    int promptStar = 0;        // the star that shows in the panel without a pause

    int view() const { return VIEW_GAME_MENU + number; }
    Page page(Side side) const { return Page::of(view(), side); }
    // Neither does anything in a game without timers.
    void startTimers(PlayArea& area) const;
    void stopTimers(PlayArea& area) const;
};

std::span<const Game> games();
const Game& game(GameNumber number);
// Null on a view without a game.
const Game* gameOn(int view);

}  // namespace book
