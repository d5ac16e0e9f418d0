#pragma once

namespace book {

constexpr int TAG_RELOCATED = 10;  // a left-page animal that its finale takes to the right page
constexpr int TAG_PENNED = 50;
constexpr int TAG_MOVE_TARGET = 101;
constexpr int TAG_COUNTING_TARGET = 130;
constexpr int TAG_CATCH_TARGET = 140;
constexpr int TAG_FIND_TARGET = 150;
constexpr int TAG_PAT_SPOT_TARGET = 170;
constexpr int TAG_DIRT = 1001;
constexpr int TAG_TRACTOR_BUSH = 1122;
constexpr int TAG_BUBBLE_FIRST = 2001;
constexpr int TAG_HOUSE_SMOKE = 2303;
constexpr int TAG_FLOATING_NUMBER_MIN = 1000;
constexpr int TAG_FLOATING_NUMBER_MAX = 10000;

}  // namespace book
