/*
 * Compares the application with what it was at the last look, and throws on a broken rule or adds
 * to the coverage. It remembers the view, whether the page was finished, and the rounds won of
 * each game. `afterTick` is the cheap look, `checkProgress` reads the rounds and stars, and
 * `afterRest` adds the check at rest and holds the running store against the saved one.
 */
#include "Watch.h"

#include "Fault.h"
#include "Looking.h"
#include "PlayArea/Games/Progress.h"
#include "Rest.h"
#include "Scene/Scheduler.h"

namespace play {
namespace {

// About one and a half times the most that long play reaches.
constexpr long kMostNodes = 900;
constexpr long kMostActions = 300;
constexpr long kMostTimers = 20;

void checkBounded(const char* what, long count, long limit, long& most) {
    require(count <= limit, "there are {} {}", count, what);
    most = std::max(most, count);
}

}  // namespace

void Watch::afterTick() {
    ++coverage_.ticks;
    for (const std::string& error : log_.errors) require(false, "the log says: {}", error);
    // Errors have thrown by now; the other lines are dropped so that they do not pile up over a
    // long play.
    log_.lines.clear();
    checkBounded("nodes", Node::liveCount(), kMostNodes, coverage_.mostNodes);
    checkBounded("actions", static_cast<long>(scheduler().actionCount()), kMostActions, coverage_.mostActions);
    checkBounded("timers", static_cast<long>(scheduler().timerCount()), kMostTimers, coverage_.mostTimers);

    const PlayArea* area = openBook();
    if (!area) {
        // Counts once, on the tick that finds the book gone, as `view_` is empty from then on.
        coverage_.homecomings += std::exchange(view_, std::nullopt).has_value();
        return;
    }
    const int view = area->CurrentView;
    require(area->CountedItems <= area->target(), "the count has passed its target");
    const bool isFinished = isNumberView(view) && area->CountedItems == view;
    Coverage::at(coverage_.visits, view) += std::exchange(view_, view) != view;
    // Counts the change to finished, not each tick spent finished.
    Coverage::at(coverage_.finishes, view) += !std::exchange(wasFinished_, isFinished) && isFinished;
}

void Watch::checkProgress(bool wasReset) {
    coverage_.resets += wasReset;
    for (const Game& game : games()) {
        const int rounds = progress::roundsWon(game.number);
        // The first call has nothing to compare with, so rounds stored at the start do not count
        // as won in this play.
        const int before = std::exchange(rounds_[game.number - 1], rounds).value_or(rounds);
        require(wasReset ? rounds == 0 : rounds >= before, "game {} went from {} rounds to {}", game.number, before,
                rounds);
        Coverage::at(coverage_.finishes, game.view()) += rounds > before;
        if (rounds > before && progress::starJustEarned(game.number)) ++Coverage::at(coverage_.stars, game.view());
        for (int star = 1; star <= kStarsPerGame; ++star) {
            const bool isHeld = progress::isStarWon(game.number, star) || progress::isStarPending(game.number, star);
            // Star N takes 3N rounds: with 4, star 1 must be held, whether won or pending, and
            // star 2 must not.
            require(isHeld == (3 * star <= rounds), "game {} {} star {} after {} rounds", game.number,
                    isHeld ? "has" : "lacks", star, rounds);
        }
    }
}

void Watch::afterRest(const std::filesystem::path& dataFolder) {
    if (view_) ++Coverage::at(coverage_.rests, *view_);
    checkAtRest();
    // A second store, opened on the folder, shows what has really been saved.
    const Store saved(dataFolder);
    for (const Game& game : games()) {
        const std::string key = fmt::format("MINI_LV_{}_Complete", game.number);
        require(saved.getInt(key) == store().getInt(key), "{} is not saved", key);
    }
}

}  // namespace play
