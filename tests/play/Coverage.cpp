/*
 * Merges and prints what plays have reached. One table of rows, each with a name, a pointer to
 * per-view counts and a test for the views it concerns, drives add(), report() and gaps(), so
 * another per-view count needs its member and one row. A view's place in the counts is its number
 * less VIEW_CLOSED.
 */
#include "Coverage.h"

#include <algorithm>

namespace play {
namespace {

using namespace book;

struct Row {
    const char* name;
    Coverage::PerView Coverage::*counts;
    bool (*appliesTo)(int view);
};

// The order shapes the report, which prints nothing where a row does not concern a view. Each row
// applies to no more views than the one above it, so blanks come only at a line's end and the
// columns stay aligned.
constexpr Row kRows[] = {
    {"visits", &Coverage::visits, [](int) { return true; }},
    {"rests", &Coverage::rests, [](int) { return true; }},
    {"finishes", &Coverage::finishes, [](int view) { return isNumberView(view) || isGameView(view); }},
    {"stars", &Coverage::stars, isGameView},
};

}  // namespace

void Coverage::add(const Coverage& other) {
    for (const auto sum : {&Coverage::ticks, &Coverage::touches, &Coverage::homecomings, &Coverage::resets}) {
        this->*sum += other.*sum;
    }
    // These are peaks, so the larger one counts: merging 300 and 500 nodes gives 500, not 800.
    for (const auto most : {&Coverage::mostNodes, &Coverage::mostActions, &Coverage::mostTimers}) {
        this->*most = std::max(this->*most, other.*most);
    }
    for (const Row& row : kRows) {
        std::ranges::transform(this->*row.counts, other.*row.counts, (this->*row.counts).begin(), std::plus());
    }
}

std::string Coverage::report() const {
    std::string text = fmt::format(
        "{:.1f} hours of play, {} touches, {} returns home, {} resets; at most {} nodes, {} actions and {} "
        "timers\nview",
        hours(), touches, homecomings, resets, mostNodes, mostActions, mostTimers);
    for (const Row& row : kRows) text += fmt::format("{:>10}", row.name);
    for (int view = VIEW_CLOSED; view <= VIEW_END; ++view) {
        text += fmt::format("\n{:4}", view);
        for (const Row& row : kRows) {
            if (row.appliesTo(view)) text += fmt::format("{:10}", (this->*row.counts)[view - VIEW_CLOSED]);
        }
    }
    return text + '\n';
}

std::string Coverage::gaps() const {
    std::string text = homecomings == 0 ? "no return home\n" : "";
    for (const Row& row : kRows) {
        for (int view = VIEW_CLOSED; view <= VIEW_END; ++view) {
            const bool isMissing = row.appliesTo(view) && (this->*row.counts)[view - VIEW_CLOSED] == 0;
            if (isMissing) text += fmt::format("no {} on view {}\n", row.name, view);
        }
    }
    return text;
}

}  // namespace play
