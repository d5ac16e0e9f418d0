/*
 * Holds the table that makes seven games out of one set of shared code, and the ways to look a
 * game up. An entry joins a game's rules to pointers to the PlayArea fields and methods that it
 * uses, so shared code reaches a game's own count or popup through its Game. Lookups are by number
 * or by view, and both count on the table's order. The timer methods act just for games whose
 * rules name timers.
 */
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// Sets one bit for each kind given, so naming a kind twice changes nothing. At least one kind is
// needed, as a fold over | cannot be empty.
constexpr unsigned kinds(std::same_as<AnimalKind> auto... kind) {
    return ((1u << kind) | ...);
}

using P = PlayArea;

// Entries must stay in the order of GameNumber, because they are found by position. Fields left
// out take the defaults in Game.h, such as four seconds before the next round. The clean game has
// no answerTag, and its rules have no answers, so it must not be passed to checkAnswer, which
// dereferences them.
constexpr Game kGames[kGameCount] = {
    {.number = GAME_COUNTING,
     .rules = &kCountingRules,
     .members = {&P::Counting_TargetCount, &P::Counting_TargetKind, &P::Counting_Popup, &P::Counting_PopupIcon,
                 &P::Counting_PopupLabel, &P::GenerateNewCountingGame, &P::Call_GenerateNewCountingGame},
     .question = {"Can you count", "CAN YOU COUNT.mp3"},
     .popup = {.localZ = 100},
     .earlyCount = {2, 10},
     .lateCount = {2, 8},
     .neverAsked = kinds(KIND_COW, KIND_DOG),
     .answerTag = TAG_COUNTING_TARGET,
     .nextRoundAfter = 8},
    {.number = GAME_CATCH,
     .rules = &kCatchRules,
     .members = {&P::Catch_TargetCount, &P::Catch_TargetKind, &P::Catch_Popup, &P::Catch_PopupIcon,
                 &P::Catch_PopupLabel, &P::GenerateNew_CatchGame, &P::Call_GenerateNew_CatchGame},
     .question = {.phrase = "Can you catch", .voice = "CAN YOU CATCH.mp3", .secondsOnArrival = 1.2f},
     .earlyCount = {2, 10},
     .lateCount = {2, 7},
     .neverAsked = kinds(KIND_COW, KIND_DOG, KIND_EGG, KIND_HEN),
     .answerTag = TAG_CATCH_TARGET},
    {.number = GAME_FIND,
     .rules = &kFindRules,
     .members = {&P::Find_TargetCount, &P::Find_TargetKind, &P::Find_Popup, &P::Find_PopupIcon, &P::Find_PopupLabel,
                 &P::GenerateNew_FindGame, &P::Call_GenerateNew_FindGame},
     .question = {"Can you find", "CAN YOU FIND.mp3"},
     .earlyCount = {2, 6},
     .lateCount = {2, 4},
     .neverAsked = kinds(KIND_COW, KIND_DOG, KIND_EGG),
     .answerTag = TAG_FIND_TARGET},
    {.number = GAME_MOVE,
     .rules = &kMoveRules,
     .members = {&P::Move_TargetCount, &P::Move_TargetKind, &P::Move_Popup, &P::Move_PopupIcon, &P::Move_PopupLabel,
                 &P::GenerateNew_MoveGame, &P::Call_GenerateNew_MoveGame},
     .question = {.phrase = "Can you move",
                  .voice = "CAN YOU MOVE.mp3",
                  .closingPhrase = "into the fence?",
                  .closingVoice = "INTO THE PEN.mp3"},
     .popup = {.fontSize = 35},
     .earlyCount = {2, 7},
     .lateCount = {2, 6},
     .neverAsked = kinds(KIND_COW, KIND_DOG, KIND_EGG, KIND_HEN),
     .answerTag = TAG_MOVE_TARGET},
    {.number = GAME_PAT,
     .rules = &kPatRules,
     .members = {&P::Pat_TargetCount, &P::Pat_TargetKind, &P::Pat_Popup, &P::Pat_PopupIcon, &P::Pat_PopupLabel,
                 &P::GenerateNew_PatGame, &P::Call_GenerateNew_PatGame},
     .question = {"Can you pat", "CAN YOU PET.mp3"},
     .earlyCount = {2, 6},
     .lateCount = {2, 6},
     .neverAsked = kinds(KIND_COW, KIND_DOG, KIND_EGG),
     .answerTag = TAG_PAT_SPOT_TARGET},
    {.number = GAME_SPOT,
     .rules = &kSpotRules,
     .members = {&P::Spot_TargetCount, &P::Spot_TargetKind, &P::Spot_Popup, &P::Spot_PopupIcon, &P::Spot_PopupLabel,
                 &P::GenerateNew_SpotGame, &P::Call_GenerateNew_SpotGame},
     .question = {"Can you spot", "CAN YOU SPOT.mp3", 1.3f, 1.3f},
     .earlyCount = {2, 6},
     .lateCount = {2, 6},
     .neverAsked = kinds(KIND_COW, KIND_DOG, KIND_EGG),
     .answerTag = TAG_PAT_SPOT_TARGET,
     .promptStar = 3},
    {.number = GAME_CLEAN,
     .rules = &kCleanRules,
     .members = {&P::Clean_TargetCount, &P::Clean_TargetKind, &P::Clean_Popup, &P::Clean_PopupIcon,
                 &P::Clean_PopupLabel, &P::GenerateNew_CleanGame, &P::Call_GenerateNew_CleanGame},
     .question = {"Can you clean", "CAN YOU CLEAN.mp3", 1.3f, 1.3f},
     .earlyCount = {7, 8},
     .lateCount = {7, 8},
     .neverAsked = kinds(KIND_COW, KIND_EGG),
     .promptStar = 2},
};

}  // namespace

std::span<const Game> games() {
    return kGames;
}

// Numbers start at 1, so GAME_FIND, which is 3, is entry 2. The range is not checked here.
const Game& game(GameNumber number) {
    return kGames[number - 1];
}

// The inverse of Game::view, which adds the number to VIEW_GAME_MENU; the two agree only while
// VIEW_COUNTING comes right after VIEW_GAME_MENU and the game views follow the table's order. The
// view is tested before the index is formed, and callers on other views must expect null.
const Game* gameOn(int view) {
    return isGameView(view) ? &kGames[view - VIEW_COUNTING] : nullptr;
}

void Game::startTimers(PlayArea& area) const {
    if (!rules->timers) return;
    // Clears timers still running from an earlier start, so that the new intervals replace them.
    stopTimers(area);
    const auto [left, right, shortest, longest] = *rules->timers;
    // Each page draws its own interval, so the two need not fire in step. It is drawn once per
    // start, not for every firing.
    for (const auto timer : {left, right}) area.schedule(timer, randomBetween(shortest, longest));
}

// The member pointers identify the timers, so these must be the same two that startTimers
// scheduled.
void Game::stopTimers(PlayArea& area) const {
    if (!rules->timers) return;
    area.unschedule(rules->timers->left);
    area.unschedule(rules->timers->right);
}

}  // namespace book
