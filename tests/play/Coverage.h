// What some play has reached. Plain numbers, so that processes can share it.
#pragma once

#include <array>
#include <string>

#include "PlayArea/Games/Game.h"

namespace play {

struct Coverage {
    using PerView = std::array<long, book::VIEW_END - book::VIEW_CLOSED + 1>;
    static long& at(PerView& counts, int view) { return counts.at(view - book::VIEW_CLOSED); }

    long ticks = 0;
    long touches = 0;
    long homecomings = 0;
    long resets = 0;
    PerView visits{};
    PerView rests{};
    PerView finishes{};  // of a page or a round
    PerView stars{};
    long mostNodes = 0;
    long mostActions = 0;
    long mostTimers = 0;

    double hours() const { return static_cast<double>(ticks) / (60 * 60 * 60); }
    void add(const Coverage& other);
    std::string report() const;
    // What a tour of the book should have reached and did not, a line each.
    std::string gaps() const;
};

}  // namespace play
