/*
 * Checks which animal or page a touch reaches when the book is seen in perspective. The tests tap
 * at points found by asking what is drawn in front there, and compare the count with the animals'
 * opacity.
 */
#include "PlayArea/Book/NamedRows.h"
#include "support/PlayTest.h"

using namespace book;

namespace {

using Picking = PlayTest;

TEST_F(Picking, ALineOfSightMeetsTheSqueezedLayerWhereItIsSeen) {
    openAt(VIEW_CONTENTS);
    for (const Vec2 window : {Vec2(1024, 384), Vec2(100, 700), Vec2(512, 0)}) {
        const Vec2 hit = area().transformPointtavik(window);
        // The layer is squeezed to 0.91 of its width around x = 512. Window x 1024 therefore meets
        // it at 1074.6 and 100 at 59.3, while 512 stays put.
        EXPECT_NEAR(hit.x, 512 + (window.x - 512) / 0.91, 0.1);
        EXPECT_NEAR(hit.y, window.y, 0.1);
        EXPECT_EQ(area().tavik({window, 0}).w, 1);
    }
}

TEST_F(Picking, OnlyTheTwoFaceUpPagesAnswer) {
    openAt(kHorsePage);
    const auto isCounted = [](const Node* animal) { return animal->opacity() != OPACITY_IDLE; };
    for (float y = 70; y < 420; y += 25) {
        for (float x = 100; x < 930; x += 25) {
            tap({x, y});
            ASSERT_EQ(status().counted, std::ranges::count_if(animals(), isCounted));
            // Short of the finale.
            if (status().counted > 0) {
                // Starting over after a hit keeps the count low, so the long grid of taps does not
                // run into the finale.
                area().Reset_PlayArea(kHorsePage);
                area().CountedItems = 0;
            }
            waitForTouch();
        }
    }
    for (const Page hidden : {Page::of(kHenPage, Side::Right), Page::of(kHorsePage + 1, Side::Left)}) {
        EXPECT_TRUE(std::ranges::none_of(area().characters(hidden), isCounted));
    }
}

TEST_F(Picking, ABusyAnimalDoesNotPassTheTapToItsNeighbour) {
    openAt(10);
    const auto flock = animals();
    for (int row = 0; row < 9; ++row) {
        // The first tap counts the animal, and the next two find it busy. If they went through to
        // a neighbour, the count would exceed `row + 1`.
        for (int taps = 0; taps < 3; ++taps) tapOn(flock[row]);
        ASSERT_EQ(flock[row]->opacity(), OPACITY_COUNTED_BUSY);
        ASSERT_EQ(status().counted, row + 1);
    }
}

// Leftwards from the cat's middle, past the last point where she is seen, over bare paper.
TEST_F(Picking, ANearMissOnBarePaperCountsWithinAFingertipAndNoFarther) {
    openAt(1);
    const Sprite* leaf = area().LeafSprites[area().openPage(Side::Left).leaf];
    const Skeleton* cat = animals()[1];
    const Vec2 middle = exposedPointOf(cat).value();
    Vec2 edge = middle;
    for (Vec2 point = middle; point.x > middle.x - 200; point.x -= 1) {
        // Ends up as the leftmost point, within 200 units, at which the cat is in front.
        if (director().drawList().frontAt(point) == cat) edge = point;
    }
    // The miss comes first, so the cat is still uncounted when the nearer touch is tried. A touch
    // that counts nothing arms the page drag instead.
    for (const auto& [beyond, counts] : {std::pair(kFingertip + 12, false), std::pair(kFingertip - 6, true)}) {
        const Vec2 point = edge - Vec2(beyond, 0);
        ASSERT_EQ(director().drawList().frontAt(point), leaf) << beyond;
        player->down(point);
        EXPECT_EQ(status().counted, counts ? 1 : 0) << beyond;
        EXPECT_EQ(area().isPageDragArmed, !counts) << beyond;
        player->up(point);
        waitForTouch();
    }
}

TEST_F(Picking, AnAnimalThatHasMovedToTheRightPageDoesNotKeepItFromTurning) {
    openAt(1);
    const Skeleton* dog = animals()[0];
    tapOn(animals()[1]);
    // Gives the dog time to cross over, which the next check confirms before the drag starts on
    // it.
    wait(20);
    ASSERT_EQ(dog->parent(), area().LeafSprites[area().openPage(Side::Right).leaf]);
    const Vec2 start = exposedPointOf(dog).value();
    drag(start, start - Vec2(560, 0));
    waitForTouch();
    EXPECT_EQ(view(), 2);
}

}  // namespace
