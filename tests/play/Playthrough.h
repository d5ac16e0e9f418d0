// One launch of the application under a `Watch`. All that is done to it goes through a line of `pebblewick-script`,
// which is written down before it runs, so that the script replays even a crash.
#pragma once

#include <fstream>

#include "Player.h"
#include "Watch.h"

namespace play {

using engine::Vec2;

struct Start {
    std::uint32_t seed = 0;
    std::array<int, book::kGameCount> rounds{};  // already won, by game
};

// The store of a child who has won those rounds.
void storeProgress(const Start& start, const std::filesystem::path& dataFolder);

class Playthrough {
public:
    static constexpr const char* kScriptFile = "play.script";

    // The script and the store are kept in `folder`.
    Playthrough(const Start& start, const std::filesystem::path& folder, Coverage& coverage);

    // Throws at the first fault, as all of these do.
    void run(const std::string& line);
    void wait(double seconds);
    void down(Vec2 point) { touch("down", point); }
    void move(Vec2 point) { touch("move", point); }
    void up() { touch("up", finger_); }
    void tap(Vec2 point);
    // From where the finger is, in so many ticks.
    void slide(Vec2 to, int ticks);
    // Leaves the application alone for long enough to have it checked at rest.
    void rest();

    Vec2 finger() const { return finger_; }
    double seconds() const { return static_cast<double>(coverage_.ticks) / 60; }
    std::vector<script::Thing> things() const { return player_->things(); }

private:
    void touch(const char* command, Vec2 point);
    void passTick();

    Coverage& coverage_;
    std::filesystem::path folder_;
    std::ofstream script_;
    Watch watch_;
    std::optional<script::Player> player_;
    Vec2 finger_{};
    bool isFingerDown_ = false;
    long ticksAlone_ = 0;
};

}  // namespace play
