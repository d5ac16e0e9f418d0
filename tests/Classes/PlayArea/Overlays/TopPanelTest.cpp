/*
 * Counts animals on a page and follows what that leaves on screen: the eggs and words of the top
 * panel and the number that rises from the finger. Both tests wait for set moments, since the
 * panel goes and comes back over time.
 */
#include "support/PlayTest.h"

namespace book {
namespace {

using TopPanel = PlayTest;

constexpr const char* kEgg = "Top_Panel_Egg.png";

TEST_F(TopPanel, KeepsTheCountOfAPageThatFallsBackAndOfNoOther) {
    openAt(6);
    for (int hen = 0; hen < 3; ++hen) tapOn(animals()[hen]);
    const Vec2 corner = grab(Side::Right);
    const Vec2 halfWay = corner - Vec2(200, 0);
    slide(corner, halfWay);
    wait(1.1);
    // With the page held half way the whole panel is gone, bar and all.
    EXPECT_FALSE(sees(kEgg) || sees("Top_Panel_Status_bar.png") || sees("PA_Numbers_6.png") || sees("hens!"));

    player->up(halfWay);
    waitForTouch();
    wait(1);
    // The count of 3 survives the fall back; the next page starts without eggs.
    EXPECT_EQ(timesSeen(kEgg), 3);
    EXPECT_TRUE(sees("3") && sees("PA_Numbers_6.png") && sees("hens!"));

    turn(Side::Right);
    wait(1);
    EXPECT_FALSE(sees(kEgg) || sees("3"));
    EXPECT_TRUE(sees("Top_Panel_Status_bar.png"));
}

TEST_F(TopPanel, ACountedNumberFloatsUpFromTheFingerAndLeavesNothingBehind) {
    openAt(3);
    const auto children = area().children().size();
    const Vec2 finger = exposedPointOf(animals()[0]).value();
    tap(finger);
    wait(1);
    const auto things = player->things();
    const auto number = std::ranges::find(things, "PA_Numbers_1.png", &script::Thing::name);
    ASSERT_NE(number, things.end());
    // One second after the tap the number is 100 above the finger, and by 1.6 seconds it must be
    // gone.
    EXPECT_LT(glm::distance(number->middle, finger + Vec2(0, 100)), 1);
    wait(0.6);
    EXPECT_EQ(area().children().size(), children);
}

}  // namespace
}  // namespace book
