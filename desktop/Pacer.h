#pragma once

#include <chrono>

namespace desktop {

// Turns real time into ticks of 1/60 s. A slow frame is caught up by a few extra ticks; a long stall is dropped.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    // How many ticks to run now.
    int takeDueTicks(Clock::time_point now) {
        if (now < nextTick_) return 0;
        if (now - nextTick_ > kStall) nextTick_ = now;
        const int due = 1 + static_cast<int>((now - nextTick_) / kTick);
        nextTick_ += due * kTick;
        return due;
    }

    Clock::time_point nextTick() const { return nextTick_; }

private:
    static constexpr std::chrono::nanoseconds kTick{16'666'667};
    static constexpr std::chrono::milliseconds kStall{200};

    Clock::time_point nextTick_;
};

}  // namespace desktop
