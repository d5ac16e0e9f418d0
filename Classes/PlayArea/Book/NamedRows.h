// Scenery rows that have a part to play. The page content table keeps its rows in this order.
#pragma once

#include "PlayArea/Views.h"

namespace book {

constexpr int kDuckPage = 4;
constexpr int kEggPage = 5;
constexpr int kHenPage = 6;
constexpr int kHorsePage = 7;
constexpr int kPigPage = 8;
constexpr int kRabbitPage = 9;
constexpr int kSheepPage = 10;

constexpr int kWaterTubRow = 11;   // right of the horse page
constexpr int kTrampolineRow = 3;  // right of the sheep page
constexpr int kGamesIconRow = 0;   // right of the all-ten page

// The carrots are the last rows of both rabbit pages.
constexpr int firstCarrotRow(Side side) {
    return bySide(side, 6, 8);
}

}  // namespace book
