/*
 * Drags leaves with the finger and checks the angle during the drag and the state of the book once
 * it is let go. A leaf on the right lies at 0 degrees and one on the left at -180; past upright it
 * completes the turn, otherwise it falls back. Most tests end in expectAtRestOn(), which checks
 * the view, the angle of every leaf, the visible page edges and which leaf is drawn on top. Touch
 * is off while a leaf settles, so tests wait for it before they go on.
 */
#include "support/PlayTest.h"

using namespace book;
using testing::IsEmpty;

namespace {

class PageDrag : public PlayTest {
protected:
    // The leaf is looked up anew at each call, so it is the one on that side of the current view.
    static float angleOf(Side side) { return area().leafAngle(area().openPage(side).leaf); }

    static void expectEveryLeafFlat() {
        for (int leaf = 0; leaf < LeafCount; ++leaf) {
            // Leaves are numbered from the back of the book. On view 2, leaves 0 to 17 lie on the
            // right and the rest on the left.
            EXPECT_EQ(area().leafAngle(leaf), leaf < 20 - view() ? 0 : -180) << "leaf " << leaf;
        }
    }

    void expectAtRestOn(int wanted) {
        ASSERT_EQ(view(), wanted);
        expectEveryLeafFlat();
        const auto isShown = [](const Sprite* edge) { return edge->isVisible(); };
        // The edges make the stacks look thicker or thinner. View 2 shows 3 on the left and 18 on
        // the right, and the sum stays 21.
        EXPECT_EQ(std::ranges::count_if(area().LeftEdgeSprites, isShown), wanted + 1);
        EXPECT_EQ(std::ranges::count_if(area().RightEdgeSprites, isShown), 20 - wanted);
        for (const Side side : kSides) {
            // A closed book has no page on one side, so there is no top leaf to look for.
            if (!area().openPage(side).exists()) continue;
            const Sprite* top = area().LeafSprites[area().openPage(side).leaf];
            const auto drawn = director().drawList().nodesAt(middleOf(top));
            EXPECT_EQ(*std::ranges::find_first_of(drawn, area().LeafSprites), top) << "view " << wanted;
        }
    }
};

TEST_F(PageDrag, ReachesEveryViewToTheBackCoverAndBackToTheClosedBook) {
    openAt(VIEW_CONTENTS);
    for (int next = VIEW_NUMBER_FIRST; next <= VIEW_END; ++next) {
        turn(Side::Right);
        // An ASSERT inside the helper leaves just the helper; this macro also stops the walk at
        // the first view that is wrong.
        ASSERT_NO_FATAL_FAILURE(expectAtRestOn(next));
    }
    EXPECT_TRUE(area().isSettingOpen);
    for (int next = VIEW_CLEAN; next >= VIEW_CLOSED; --next) {
        turn(Side::Left);
        ASSERT_NO_FATAL_FAILURE(expectAtRestOn(next));
    }
    EXPECT_TRUE(sees("Pages_L_Cover.png"));
    turn(Side::Right);
    expectAtRestOn(VIEW_CONTENTS);
}

TEST_F(PageDrag, FollowsTheFingerOnceItHasMovedFifteenUnits) {
    openAt(2);
    const Vec2 start = grab(Side::Right);
    // Distances are in units of the book, which the factor 0.91 turns into window units. A leaf
    // turns one degree per 6 units leftwards and per 4 units rightwards.
    const auto moveTo = [&](float x, float y = 0) { player->move(start + Vec2(x * 0.91f, y)); };
    moveTo(-14);
    EXPECT_EQ(angleOf(Side::Right), 0);
    // The angle follows the step since the last move, not the whole way: 120 units from -14 give
    // 20 degrees. The 40 units back then give 10.
    moveTo(-134);
    EXPECT_NEAR(angleOf(Side::Right), -20, 0.01) << "a sixth of the step";
    moveTo(-94);
    EXPECT_NEAR(angleOf(Side::Right), -10, 0.01) << "a quarter of it on the way back";
    moveTo(-94, 100);
    EXPECT_NEAR(angleOf(Side::Right), -10, 0.01);
}

TEST_F(PageDrag, AFlickHidesTheOverlaysAndCannotPushTheLeafThroughTheBook) {
    openAt(2);
    wait(1);
    const Vec2 start = grab(Side::Left);
    // 800 / 0.91 / 4 is about 220 degrees, more than the 180 there are, so the angle must stop at
    // 0.
    player->move(start + Vec2(800, 0));
    EXPECT_EQ(angleOf(Side::Left), 0);
    wait(1.1);
    EXPECT_FALSE(sees("PA_Numbers_2.png"));
    player->up(start + Vec2(800, 0));
    waitForTouch();
    expectAtRestOn(1);
}

TEST_F(PageDrag, ALeafLetGoBeforeItIsUprightFallsBackAndThePageGoesOn) {
    openAt(3);
    wait(4);
    // One animal is counted beforehand, to show that a leaf falling back keeps the count.
    tapOn(animals()[0]);
    // To 87 degrees; and there and back to where the finger began, against the left leaf's slower way back.
    const struct {
        // 475 / 0.91 / 6 and 316 / 0.91 / 4 both give 87 degrees, just short of upright. In the
        // last drag the leaf rises by 82 degrees and returns by 55, so it is still 27 degrees up
        // when the finger is back.
        Side side;
        std::vector<float> way;
    } drags[] = {{Side::Right, {-475}}, {Side::Left, {316}}, {Side::Left, {300, 0}}};
    for (const auto& [side, way] : drags) {
        const Vec2 start = grab(side);
        takeSounds();
        for (const float x : way) player->move(start + Vec2(x, 0));
        wait(1.1);
        EXPECT_GT(std::abs(angleOf(side) - bySide(side, -180, 0)), 20);
        EXPECT_FALSE(sees("PA_Numbers_3.png"));

        player->up(start + Vec2(way.back(), 0));
        wait(4);
        expectAtRestOn(3);
        EXPECT_TRUE(status().touch);
        EXPECT_TRUE(sees("PA_Numbers_3.png"));
        EXPECT_EQ(area().HomeButton->opacity(), OPACITY_IDLE);
        EXPECT_EQ(status().counted, 1);
        EXPECT_EQ(animals()[0]->opacity(), OPACITY_COUNTED);
        EXPECT_THAT(takeSounds(), IsEmpty()) << "the page is not read out again";
    }
}

TEST_F(PageDrag, OnTheSpineOnlyATopLeafIsGrabbed) {
    openAt(2);
    // From the same point on the spine, a drag to the right turns the left leaf back, while the
    // drag to the left below turns nothing.
    drag({512, 200}, {1000, 200});
    waitForTouch();
    expectAtRestOn(1);
    drag({512, 200}, {300, 200});
    waitForTouch();
    expectAtRestOn(1);
}

TEST_F(PageDrag, ALeafIsGrabbedWhereItIsDrawnAndNotOnTheTable) {
    openAt(2);
    // The corner is given in the leaf's own units and mapped to where it appears in the window.
    const Vec2 nearCorner = area().LeafSprites[area().openPage(Side::Right).leaf]->drawnAt({372, 8}).value();
    drag(nearCorner, nearCorner - Vec2(620, 0));
    waitForTouch();
    EXPECT_EQ(view(), 3);
    drag({1010, 330}, {300, 330});
    waitForTouch();
    EXPECT_EQ(view(), 3);
}

TEST_F(PageDrag, ATapOnALeafLeavesNoGrabBehind) {
    openAt(1);
    tapOn(animals()[1]);
    ASSERT_TRUE(waitUntil([] { return area().NextPageArrow->opacity() == OPACITY_IDLE && status().touch; }, 30));
    // Pressed and released without a move. If the grab outlived the release, the tap on the arrow
    // could steer the left leaf instead of turning on.
    player->up(grab(Side::Left));
    tap(area().NextPageArrow);
    waitForTouch();
    EXPECT_EQ(view(), 2);

    const Vec2 onTheLeft = grab(Side::Left);
    player->up(onTheLeft);
    // From the sky, which holds no leaf.
    drag({480, 560}, {1000, 560});
    waitForTouch();
    EXPECT_EQ(view(), 2);
    player->up(grab(Side::Left));
    turn(Side::Right);
    expectAtRestOn(3);
}

// Not even if a timer, such as that of a won round, opens the touch gate meanwhile.
TEST_F(PageDrag, NoTouchSteersASettlingLeaf) {
    openAt(2);
    const Vec2 start = grab(Side::Right);
    // Opens touch 0.1 seconds from now, while the leaf released below is still on its way down.
    area().scheduleOnce(&PlayArea::TouchOn, 0.1f);
    // 520 / 0.91 / 6 is about 95 degrees, just past upright, so the leaf goes on to view 3.
    // Neither the home button nor the second drag may change that.
    player->move(start - Vec2(520, 0));
    player->up(start - Vec2(520, 0));
    wait(0.1);
    tap(area().HomeButton);
    drag({200, 100}, {800, 100}, 4);
    wait(2);
    expectAtRestOn(3);
}

}  // namespace
