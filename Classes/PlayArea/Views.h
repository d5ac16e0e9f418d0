// The book has 21 leaves, with leaf 20 on top. View v shows the back of leaf 20 - v on the left and the front of leaf
// 19 - v on the right. A leaf's angle is its rotation about y: 0 lying on the right, -180 lying on the left.
#pragma once

#include <array>

namespace book {

constexpr int LeafCount = 21;
constexpr int kNoLeaf = -1;
constexpr float kLyingRight = 0;
constexpr float kUpright = -90;
constexpr float kLyingLeft = -180;

constexpr int VIEW_CLOSED = -1;
constexpr int VIEW_CONTENTS = 0;
constexpr int VIEW_NUMBER_FIRST = 1;
constexpr int VIEW_NUMBER_LAST = 10;
constexpr int VIEW_ALL_TEN = 11;
constexpr int VIEW_GAME_MENU = 12;
constexpr int VIEW_COUNTING = 13;
constexpr int VIEW_CATCH = 14;
constexpr int VIEW_FIND = 15;
constexpr int VIEW_MOVE = 16;
constexpr int VIEW_PAT = 17;
constexpr int VIEW_SPOT = 18;
constexpr int VIEW_CLEAN = 19;
constexpr int VIEW_END = 20;

constexpr bool isNumberView(int view) {
    return view >= VIEW_NUMBER_FIRST && view <= VIEW_NUMBER_LAST;
}

constexpr bool isGameView(int view) {
    return view >= VIEW_COUNTING && view <= VIEW_CLEAN;
}

enum class Side { Left, Right };
inline constexpr std::array kSides{Side::Left, Side::Right};

// A reference if both are variables, and otherwise a value.
template <class T>
constexpr T bySide(Side side, T&& left, T&& right) {
    return side == Side::Left ? left : right;
}

// One face of a leaf: its back is a left page and its front a right page. x runs from the spine outwards on both.
struct Page {
    Side side;
    int leaf;

    static constexpr Page of(int view, Side side) { return {side, bySide(side, 20, 19) - view}; }

    // The closed book has no left page, and the book turned to its end no right page.
    constexpr bool exists() const { return leaf >= 0 && leaf < LeafCount; }
    constexpr bool isLeft() const { return side == Side::Left; }
    // Row 0 of a right page's characters is the Farmer.
    constexpr int firstAnimal() const { return isLeft() ? 0 : 1; }
    bool operator==(const Page&) const = default;
};

}  // namespace book
