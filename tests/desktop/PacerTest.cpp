/*
 * Checks that Pacer gives sixty ticks a second from made-up times, whatever the frame length, and
 * drops what a stall leaves behind.
 */
#include "Pacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using desktop::Pacer;

constexpr Pacer::Clock::time_point kStart(1h);

TEST(PacerTest, GivesSixtyTicksASecondOnAnyDisplay) {
    for (const auto frame : {4ms, 7ms, 16ms, 17ms, 50ms, 125ms}) {
        Pacer pacer;
        int ticks = 0;
        for (auto now = kStart; now < kStart + 10s; now += frame) ticks += pacer.takeDueTicks(now);
        ticks += pacer.takeDueTicks(kStart + 10s);
        EXPECT_EQ(ticks, 600) << frame.count() << " ms a frame";
    }
}

TEST(PacerTest, DropsALongStall) {
    Pacer pacer;
    pacer.takeDueTicks(kStart);
    // Of the 180 ticks in three seconds one is given; 10 ms later the next, 1/60 s on, is not yet
    // due.
    EXPECT_EQ(pacer.takeDueTicks(kStart + 3s), 1);
    EXPECT_EQ(pacer.takeDueTicks(kStart + 3s + 10ms), 0);
    EXPECT_EQ(pacer.takeDueTicks(pacer.nextTick()), 1);
}

}  // namespace
