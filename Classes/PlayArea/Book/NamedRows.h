// Scenery rows that have a part to play. The page content table keeps its rows in this order.
#pragma once

#include "PlayArea/Views.h"

namespace book {

constexpr int kEggPage = 5;
constexpr int kHenPage = 6;
constexpr int kHorsePage = 7;
constexpr int kRabbitPage = 9;

constexpr int kWaterTubRow = 11;  // right of the horse page
constexpr int kGamesIconRow = 0;  // right of the all-ten page

// The carrots are the last rows of both rabbit pages.
constexpr int firstCarrotRow(Side side) {
    return bySide(side, 6, 8);
}

}  // namespace book
