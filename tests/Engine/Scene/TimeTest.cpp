/*
 * Checks when timers, updates, actions and input run, counted in ticks of a sixtieth of a second.
 * A Clock node passes its callbacks on to functions that a test can swap, and the fixture's ring
 * notes the current tick in rings. That number moves only in runUntil(), so tests that use wait()
 * or tick() count by other means.
 */
#include "Actions/Actions.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

struct Clock : Node {
    void ring() { onRing(); }
    void chime(float /*seconds*/) { onChime(); }
    void update(float /*seconds*/) override { onUpdate(); }

    // Must be set before the matching callback can run, since calling an empty std::function
    // throws.
    std::function<void()> onRing;
    std::function<void()> onChime;
    std::function<void()> onUpdate;
};

class Time : public EngineTest {
protected:
    Time() {
        clock->onRing = [this] { rings.push_back(now); };
    }

    void runUntil(int last) {
        while (now < last) ++now, tick();
    }

    Clock* clock = scene->addChild(make<Clock>());
    int now = 0;  // in ticks
    std::vector<int> rings;
};

TEST_F(Time, ATickRunsInputActionsUpdatesAndTimersEachInTheOrderScheduled) {
    std::string trace;
    const auto note = [&](char letter) { return [&trace, letter] { trace += letter; }; };
    Clock* later = scene->addChild(make<Clock>());
    clock->onChime = note('f');
    clock->onRing = note('g');
    clock->onUpdate = note('d');
    later->onRing = note('e');
    later->onUpdate = note('c');

    later->schedule(&Clock::ring, 0);
    clock->scheduleOnce(&Clock::chime, 0);
    clock->scheduleOnce(&Clock::ring, 0);
    later->scheduleUpdate();
    clock->scheduleUpdate();
    clock->run(call(note('b')));
    clock->listen(KeyListener{[&](engine::Key) { trace += 'a'; }});
    director().input().keyReleased(engine::Key::Back);
    tick(2);
    // The second tick repeats only c, d and e: an interval of zero fires on each tick, while the
    // one-shots and the action are used up.
    EXPECT_EQ(trace, "abcdefgcde");
}

TEST_F(Time, ARepeatingTimerFirstFiresAfterOneIntervalAndDoesNotDrift) {
    clock->schedule(&Clock::ring, 0.11);
    runUntil(660);
    ASSERT_THAT(rings, SizeIs(100));
    EXPECT_EQ(rings.front(), 7);
    // The interval is 6.6 ticks, so the first ring falls on tick 7 and the hundredth on 100 * 6.6
    // = 660. Waiting anew from each ring would take 7 ticks every time and end at 700.
    EXPECT_EQ(rings.back(), 660);
}

TEST_F(Time, SchedulingAgainChangesOnlyTheInterval) {
    clock->scheduleOnce(&Clock::ring, 0.5);
    runUntil(10);
    clock->scheduleOnce(&Clock::ring, 1);
    runUntil(100);
    clock->schedule(&Clock::ring, 1);
    runUntil(110);
    clock->schedule(&Clock::ring, 0.5);
    runUntil(170);
    // The second one-shot call does not put off the ring at 30. The repeating timer set at 100
    // keeps the 10 ticks already waited when its interval is halved, so it rings at 130, not 140.
    EXPECT_THAT(rings, ElementsAre(30, 130, 160));
}

TEST_F(Time, CancellingFirstStartsTheWaitAnew) {
    clock->scheduleOnce(&Clock::ring, 0.2);
    runUntil(10);
    clock->unschedule(&Clock::ring);
    clock->scheduleOnce(&Clock::ring, 0.2);
    runUntil(60);
    // Twelve ticks counted from the new start at 10, where the first timer would have rung at 12.
    EXPECT_THAT(rings, ElementsAre(22));
}

TEST_F(Time, AOneShotMayScheduleItselfAnew) {
    clock->onRing = [&] {
        rings.push_back(now);
        clock->scheduleOnce(&Clock::ring, 0.5);
    };
    clock->scheduleOnce(&Clock::ring, 0.1);
    runUntil(70);
    EXPECT_THAT(rings, ElementsAre(6, 36, 66));
}

TEST_F(Time, ACallbackMayCancelTimersOrDestroyItsNode) {
    const std::function<void()> ways[] = {
        [&] {
            clock->unschedule(&Clock::chime);
            clock->unschedule(&Clock::ring);
        },
        [&] { clock->removeFromParent(); },
    };
    for (const auto& end : ways) {
        int chimes = 0;
        clock->onChime = [&] { ++chimes, end(); };
        clock->schedule(&Clock::chime, 0.1);
        // Due in the same tick as the chime but scheduled after it, so the chime has to stop a
        // ring that is already due.
        clock->schedule(&Clock::ring, 0.1);
        wait(1);
        EXPECT_EQ(chimes, 1);
    }
    EXPECT_THAT(rings, IsEmpty());
}

TEST_F(Time, APauseHoldsTheTimers) {
    clock->scheduleOnce(&Clock::ring, 0.5);
    runUntil(10);
    director().pause();
    runUntil(110);
    director().resume();
    runUntil(200);
    // Ten ticks were waited before the pause and 20 of the 30 remained, counted from the resume at
    // 110.
    EXPECT_THAT(rings, ElementsAre(130));
}

}  // namespace
