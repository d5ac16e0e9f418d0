/*
 * Starts the application on a store filled in beforehand and drives it with lines of script. The
 * touch helpers and the waits end in `run`, which writes the line down before acting on it, so the
 * script holds the whole play. `Watch` looks on after a command or a passing tick, and checks more
 * fully once the application has been left alone long enough.
 */
#include "Playthrough.h"

#include <fmt/format.h>

#include <sstream>

#include "App/GoogleAnalytics.h"
#include "Commands.h"
#include "Fault.h"
#include "Looking.h"
#include "Rest.h"

namespace play {
namespace {

// The popup's three buttons are all that a finger can mean while it is open.
bool isOnYes(Vec2 point) {
    const PlayArea* area = openBook();
    if (!area || !area->acceptsTouch() || !area->isConfirmPopupOpen) return false;
    const Tappable buttons[] = {{area->ConfirmPopupYesBar}, {area->ConfirmPopupNoBar}, {area->ConfirmPopupClose}};
    return director().drawList().pick(point, kFingertip, buttons) == area->ConfirmPopupYesBar;
}

}  // namespace

void storeProgress(const Start& start, const std::filesystem::path& dataFolder) {
    Store saved(dataFolder);
    for (int game = 1; game <= kGameCount; ++game) {
        const int rounds = start.rounds[game - 1];
        saved.setInt(fmt::format("MINI_LV_{}_Complete", game), rounds);
        // A star comes with every third round, and one earned by the very last round gets the
        // `_tmp` key: 6 rounds store star 1 plainly and star 2 as `_tmp`, 7 store both plainly.
        for (int star = 1; star <= std::min(rounds / 3, kStarsPerGame); ++star) {
            saved.setInt(fmt::format("ML_Star_{}_{}{}", game, star, rounds == 3 * star ? "_tmp" : ""), 1);
        }
    }
}

Playthrough::Playthrough(const Start& start, const std::filesystem::path& folder, Coverage& coverage)
    : coverage_(coverage), folder_(folder), script_(folder / kScriptFile), watch_(coverage) {
    script_ << fmt::format("# seed {}\n# rounds {}\n", start.seed, fmt::join(start.rounds, " "));
    // Comes before the player, which is optional so that it can start on a folder that already
    // holds this progress.
    storeProgress(start, folder);
    analyticsSettings = {};
    player_.emplace(script::Player::Options{.seed = start.seed, .dataFolder = folder});
    watch_.checkProgress(false);
}

void Playthrough::run(const std::string& line) {
    // `endl` flushes, or a crash could take the line with it.
    script_ << line << std::endl;
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command.starts_with('#')) return;
    if (double seconds = 0; command == "wait" && words >> seconds) {
        for (long left = std::lround(seconds * 60); left > 0; --left) passTick();
        return;
    }

    words >> finger_.x >> finger_.y;
    // Asked before the command runs, while the popup under the finger is still open.
    const bool isReset = command == "down" && !isFingerDown_ && isOnYes(finger_);
    const std::string answer = script::runCommand(*player_, line);
    require(answer == "{}", "{}", answer);
    coverage_.touches += command == "down";
    isFingerDown_ = command == "down" || (isFingerDown_ && command != "up" && command != "background");
    ticksAlone_ = 0;
    watch_.afterTick();
    if (command != "move") watch_.checkProgress(isReset);
}

void Playthrough::passTick() {
    player_->tick();
    watch_.afterTick();
    // Counts to 30 s x 60 = 1800 ticks. The test is for equality, so a longer stretch alone is
    // checked once.
    if (isFingerDown_ || director().isPaused() || ++ticksAlone_ != std::lround(kRestSeconds * 60)) return;
    watch_.checkProgress(false);
    watch_.afterRest(folder_);
}

void Playthrough::wait(double seconds) {
    run(fmt::format("wait {:.2f}", seconds));
}

void Playthrough::touch(const char* command, Vec2 point) {
    run(fmt::format("{} {} {}", command, std::lround(point.x), std::lround(point.y)));
}

void Playthrough::tap(Vec2 point) {
    down(point);
    up();
}

void Playthrough::slide(Vec2 to, int ticks) {
    // Each step takes its share of what is left, so rounding to whole points does not add up: 0 to
    // 100 in 4 goes 25, 50, 75, 100.
    for (; ticks > 0; --ticks) move(finger_ + (to - finger_) / static_cast<float>(ticks));
}

void Playthrough::rest() {
    wait(kRestSeconds);
}

}  // namespace play
