/*
 * Drives the open book by touch and checks which view each icon leads to, what is seen and heard
 * on the way, and which touches are refused. A test opens the book at a view, finds a picture by
 * its file name among the scenery, touches it and lets time pass before it reads the result. Touch
 * is off during a run, so a test waits for it to come back before the next tap that should count.
 */
#include "support/PlayTest.h"

using namespace book;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BookRun : public PlayTest {
protected:
    // Goes through the sides in the order of kSides and returns the first match. A name that is
    // nowhere throws instead of giving null, so callers use the result unchecked.
    static Sprite* iconNamed(const std::string& file) {
        for (const Side side : kSides) {
            for (Sprite* picture : scenery(side)) {
                if (picture->name() == file) return picture;
            }
        }
        throw std::runtime_error("no " + file);
    }

    // Taps an icon near its foot on either side and near its top, and comes back with the home button each time.
    void expectIconLeadsTo(const std::string& file, int wanted) {
        const int index = view();
        // Each part is a fraction of the icon's own size: on an icon of 200 by 100, (0.15, 0.85)
        // would be the point (30, 85).
        for (const Vec2 part : {Vec2(0.15, 0.15), Vec2(0.85, 0.15), Vec2(0.5, 0.85)}) {
            const Sprite* icon = iconNamed(file);
            tap(icon->drawnAt(part * Vec2(icon->contentSize().width, icon->contentSize().height)).value());
            waitForTouch();
            // A failed assertion leaves only this helper, so the calling test still goes on to its
            // next icon.
            ASSERT_EQ(view(), wanted) << file << " at " << part.x << ", " << part.y;
            // The buttons fade in after touch comes back, and answer once they are seen.
            ASSERT_TRUE(waitUntil([] { return area().HomeButton->opacity() == OPACITY_IDLE; }, 2));
            tap(area().HomeButton);
            waitForTouch();
            ASSERT_EQ(view(), index);
        }
    }
};

TEST_F(BookRun, EachContentsIconLeadsToItsPageFromAcrossItsFace) {
    openAt(VIEW_CONTENTS);
    for (int number = 1; number <= 10; ++number)
        expectIconLeadsTo(fmt::format("Level_Num_Number_{}.png", number), number);
}

TEST_F(BookRun, EachMenuIconLeadsToItsGameFromAcrossItsFace) {
    openAt(VIEW_GAME_MENU);
    // The pictures are not numbered in the order of the views: picture 7 is expected at
    // VIEW_COUNTING + 5 and picture 6 at VIEW_COUNTING + 6.
    for (int wanted = VIEW_COUNTING; const int picture : {1, 2, 3, 4, 5, 7, 6}) {
        expectIconLeadsTo(fmt::format("miniGames_level_Icon_{}.png", picture), wanted++);
    }
}

TEST_F(BookRun, AnIconAnswersATapButNotAFingerThatSlips) {
    openAt(VIEW_CONTENTS);
    const Vec2 middle = middleOf(iconNamed("Level_Num_Number_3.png"));
    // A slip of 6 is too far for a tap and one of 4 still counts, so the limit lies between them.
    drag(middle, middle + Vec2(0, 6), 2);
    EXPECT_TRUE(status().touch);
    EXPECT_THAT(takeSounds(), IsEmpty());
    drag(middle, middle + Vec2(0, 4), 2);
    waitForTouch();
    EXPECT_EQ(view(), 3);
}

TEST_F(BookRun, PagesThatItPassesStaySilentAndBareAndTheLastIsReadOut) {
    openAt(VIEW_CONTENTS);
    tap(iconNamed("Level_Num_Number_10.png"));
    while (view() != 10) {
        ASSERT_FALSE(status().touch);
        ASSERT_EQ(area().BigNumberSprite->opacity(), OPACITY_HIDDEN) << "view " << view();
        tick();
    }
    EXPECT_THAT(takeSounds(), ElementsAre("otherbutton.mp3"));
    wait(4);
    EXPECT_THAT(takeSounds(), ElementsAre("Number_10.mp3", "Number_10_Animal.mp3"));
    EXPECT_TRUE(sees("PA_Numbers_10.png"));
    EXPECT_TRUE(sees("setting_menu.png"));
    EXPECT_EQ(area().HomeButton->opacity(), OPACITY_IDLE);
}

TEST_F(BookRun, NoTouchStartsOrSteersAnotherOnceItIsAskedFor) {
    openAt(VIEW_GAME_MENU);
    const Vec2 otherIcon = middleOf(iconNamed("miniGames_level_Icon_1.png"));
    tap(iconNamed("miniGames_level_Icon_7.png"));
    // The cap of 100 rounds ends the loop even if the view never comes; the assertion on the view
    // then fails.
    for (int attempt = 0; attempt < 100 && view() != VIEW_SPOT; ++attempt) {
        tap(otherIcon);
        drag({850, 70}, {750, 70}, 3);
        tap(area().HomeButton);
    }
    waitForTouch();
    ASSERT_EQ(view(), VIEW_SPOT);
    // Leaves 0 and 1 must rest at exactly 0 and the others at -180, so a leaf that a drag had left
    // half turned would show.
    for (int leaf = 0; leaf < LeafCount; ++leaf) EXPECT_EQ(area().leafAngle(leaf), leaf < 2 ? 0 : -180);
}

TEST_F(BookRun, TheMenusFlowerOnlyBounces) {
    openAt(VIEW_GAME_MENU);
    wait(2);
    const Sprite* flower = iconNamed("Num_1_Flower.png");
    tapOn(flower);
    EXPECT_EQ(flower->opacity(), OPACITY_BUSY);
    wait(3);
    EXPECT_EQ(view(), VIEW_GAME_MENU);
    EXPECT_TRUE(status().touch);
    EXPECT_EQ(flower->opacity(), OPACITY_IDLE);
    EXPECT_EQ(area().HomeButton->opacity(), OPACITY_IDLE);
    EXPECT_EQ(area().MiniStarSprites[0][0]->opacity(), OPACITY_IDLE);
}

}  // namespace
