// What is kept on the device: the rounds won of each game, and its stars. Every third round earns a star, up to five.
// A star is pending until the star board has shown it, and won from then on. Games and stars count from 1.
#pragma once

namespace book::progress {

int roundsWon(int game);
// Also makes the star that this round earns, if any, pending.
void recordWin(int game);

// The star that the game's last won round earned; 0 if it earned none.
int starJustEarned(int game);
// 0 before the first.
int highestStar(int game);

bool isStarWon(int game, int star);
bool isStarPending(int game, int star);
void markStarWon(int game, int star);

void clearAll();

}  // namespace book::progress
