#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/Taps/HitAreas.h"
#include "support/PlayTest.h"

using namespace book;

namespace {

using Picking = PlayTest;

TEST_F(Picking, ALineOfSightMeetsTheSqueezedLayerWhereItIsSeen) {
    openAt(VIEW_CONTENTS);
    for (const Vec2 window : {Vec2(1024, 384), Vec2(100, 700), Vec2(512, 0)}) {
        const Vec2 hit = area().transformPointtavik(window);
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
        for (int taps = 0; taps < 3; ++taps) tapOn(flock[row]);
        ASSERT_EQ(flock[row]->opacity(), OPACITY_COUNTED_BUSY);
        ASSERT_EQ(status().counted, row + 1);
    }
}

TEST_F(Picking, ANearMissOnBarePaperStillCounts) {
    openAt(1);
    const Page page = area().openPage(Side::Left);
    const Rect box = characterArea(area(), page, 1);
    for (float x = box.x + 1; x < box.x + box.width; x += 5) {
        const Vec2 point = area().toWorldSpace({x, box.y + box.height - 1});
        if (director().drawList().nodesAt(point).front() != area().LeafSprites[page.leaf]) continue;
        tap(point);
        break;
    }
    EXPECT_EQ(status().counted, 1);
}

TEST_F(Picking, AnAnimalThatHasMovedToTheRightPageDoesNotKeepItFromTurning) {
    openAt(1);
    const Skeleton* dog = animals()[0];
    tapOn(animals()[1]);
    wait(20);
    ASSERT_EQ(dog->parent(), area().LeafSprites[area().openPage(Side::Right).leaf]);
    const Vec2 start = exposedPointOf(dog).value();
    drag(start, start - Vec2(560, 0));
    waitForTouch();
    EXPECT_EQ(view(), 2);
}

}  // namespace
