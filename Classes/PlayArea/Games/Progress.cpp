/*
 * Keeps each game's progress in the store as one count of rounds and two flags per star. The
 * highest star and the star just earned are not stored but worked out from the count, so they
 * cannot disagree with it. Each function that writes flushes the store once, after its last
 * change.
 */
#include "PlayArea/Games/Progress.h"

#include <algorithm>
#include <limits>

#include "PlayArea/Games/Game.h"

namespace book::progress {
namespace {

constexpr int kRoundsPerStar = 3;

std::string roundsKey(int game) {
    return fmt::format("MINI_LV_{}_Complete", game);
}

std::string wonKey(int game, int star) {
    return fmt::format("ML_Star_{}_{}", game, star);
}

std::string pendingKey(int game, int star) {
    return wonKey(game, star) + "_tmp";
}

}  // namespace

// The upper bound leaves room for the one that recordWin adds, and a negative count reads as 0.
int roundsWon(int game) {
    // The store is a file that anyone can edit.
    return std::clamp(store().getInt(roundsKey(game)), 0, std::numeric_limits<int>::max() - 1);
}

void recordWin(int game) {
    store().setInt(roundsKey(game), roundsWon(game) + 1);
    // Must follow the line above, as starJustEarned reads the new count from the store.
    if (const int star = starJustEarned(game)) store().setInt(pendingKey(game, star), 1);
    store().flush();
}

// With 3 wins the highest star is 1 and 1 * 3 matches, so it returns 1; with 4 it returns 0. The
// cap stops further stars: 18 wins still give star 5, and 15 is not 18.
int starJustEarned(int game) {
    const int star = highestStar(game);
    return roundsWon(game) == star * kRoundsPerStar ? star : 0;
}

int highestStar(int game) {
    return std::min(roundsWon(game) / kRoundsPerStar, kStarsPerGame);
}

bool isStarWon(int game, int star) {
    return store().getInt(wonKey(game, star)) == 1;
}

bool isStarPending(int game, int star) {
    return store().getInt(pendingKey(game, star)) == 1;
}

void markStarWon(int game, int star) {
    store().setInt(wonKey(game, star), 1);
    store().setInt(pendingKey(game, star), 0);
    store().flush();
}

void clearAll() {
    for (int game = 1; game <= kGameCount; ++game) {
        store().setInt(roundsKey(game), 0);
        for (int star = 1; star <= kStarsPerGame; ++star) {
            store().setInt(wonKey(game, star), 0);
            store().setInt(pendingKey(game, star), 0);
        }
    }
    store().flush();
}

}  // namespace book::progress
