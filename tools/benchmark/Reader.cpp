/*
 * Plays the application as a reader would: it finds nodes in the running scene, sends touches to
 * the points where they are drawn, and reads `status()` to learn what came of it. All the time
 * that passes here goes through `tick()`, which measures each tick and hands the seconds to
 * `afterTick`. `pressBar`, `waitForBook`, `turnTo` and `countAll` build on one another in that
 * order, as `readWholeBook` shows.
 */
#include "Reader.h"

#include "PlayArea/PlayArea.h"
#include "Screens/Main_Screen.h"
#include "Stopwatch.h"

namespace speed {
namespace {

using namespace book;

// A minute, at 60 ticks a second.
constexpr int kMostTicksWaited = 60 * 60;
constexpr double kLongestFinale = 18;  // seconds

// Units from an animal's middle, for one that stands behind something.
constexpr Vec2 kAims[] = {{0, 0}, {0, 30}, {-30, 0}, {30, 0}, {0, -30}};
// On the right page, where it is mostly bare.
constexpr Vec2 kGrips[] = {{930, 62}, {900, 120}, {800, 62}, {700, 62}, {860, 200}, {640, 100}};

}  // namespace

// `folder_` is declared before `player_`, so its path exists when the player is built, and it
// outlives the player.
Reader::Reader(Sound sound) : player_({.seed = 1, .dataFolder = folder_.path(), .hasSound = sound == Sound::On}) {}

void Reader::pressBar(int start) {
    waitUntil([] { return status().scene == "home"; });
    wait(5.5);
    const Main_Screen& home = *runningScreen<Main_Screen>();
    tap(*home.Buttons[Main_Screen::kPopupButton]);
    wait(1.5);
    tap(*(start == START_READ ? home.ReadBar : home.GamesBar));
}

void Reader::waitForBook() {
    waitUntil([] { return status().scene == "book" && status().view >= VIEW_CONTENTS && status().touch; });
}

// Only turns forwards. Each drag that leaves the view unchanged moves on to the next grip, and a
// turned leaf starts again with the first; six misses in a row give up.
void Reader::turnTo(int view) {
    for (std::size_t misses = 0; status().view < view;) {
        if (misses == std::size(kGrips)) throw std::runtime_error(fmt::format("view {} does not turn", status().view));
        const int before = status().view;
        dragLeft(kGrips[misses]);
        waitForTouch();
        misses = status().view == before ? misses + 1 : 0;
    }
}

// Each pass aims at another spot, so that an animal missed behind something in one pass may be hit
// in the next.
void Reader::countAll() {
    for (const Vec2 aim : kAims) {
        tapEveryAnimal(aim);
        if (status().counted == status().target) return;
    }
    throw std::runtime_error(fmt::format("view {} cannot be counted", status().view));
}

void Reader::readWholeBook() {
    pressBar(START_READ);
    waitForBook();
    for (int view = VIEW_NUMBER_FIRST; view <= VIEW_CLEAN; ++view) {
        turnTo(view);
        wait(3);
        isNumberView(view) ? countAll() : tapEveryAnimal({});
        wait(kLongestFinale);
        waitForTouch();
    }
    dragLeft(kGrips[0]);
    wait(5);
}

void Reader::wait(double seconds) {
    // Ticks one by one instead of calling `player_.wait()`, so that `afterTick` hears of each. 5.5
    // seconds make 330 ticks.
    for (long left = std::lround(seconds * 60); left > 0; --left) tick();
}

void Reader::waitUntil(const std::function<bool()>& holds) {
    // The condition is tested before the first tick, so one that already holds costs no time.
    for (int ticks = 0; !holds(); ++ticks) {
        if (ticks == kMostTicksWaited) throw std::runtime_error(fmt::format("view {} is stuck", status().view));
        tick();
    }
}

void Reader::tick() {
    afterTick(secondsFor([this] { player_.tick(); }));
}

void Reader::tap(const Node& node, Vec2 fromMiddle) {
    const auto point = node.drawnAt(node.bounds().centre() + fromMiddle);
    // Nothing is touched and no tick passes for a node without a drawn point.
    if (!point) return;
    director().input().touchDown(*point);
    tick();
    director().input().touchUp(*point);
    tick();
}

void Reader::tapEveryAnimal(Vec2 fromMiddle) {
    PlayArea& area = *runningScreen<PlayArea>();
    for (const Side side : kSides) {
        const Page page = area.openPage(side);
        for (int row = page.firstAnimal(); row < area.characters(page).size(); ++row) {
            // Stops at the target, so that no further tap falls into the finale.
            if (isNumberView(status().view) && status().counted == status().target) return;
            tap(*area.characters(page)[row], fromMiddle);
            wait(0.5);
            waitForTouch();
        }
    }
}

void Reader::dragLeft(Vec2 from) {
    constexpr int kSteps = 20;
    // 20 steps of 31 make 620 units: a grip at x = 930 is let go at 310, and the leftmost, at 640,
    // still ends inside the window at 20.
    constexpr Vec2 kStep{-31, 0};
    director().input().touchDown(from);
    tick();
    for (int step = 0; step < kSteps; ++step) {
        director().input().touchMove(from += kStep);
        tick();
    }
    director().input().touchUp(from);
    tick();
}

void Reader::waitForTouch() {
    waitUntil([] { return status().touch; });
}

}  // namespace speed
