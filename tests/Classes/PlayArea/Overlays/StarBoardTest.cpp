/*
 * Tests the board of stars in the game menu by writing keys to the store, opening the menu and
 * looking at what is drawn and saved. A star that is won but not yet shown has a key of its own
 * and flies in on arrival, when it is written down as an ordinary star. Removal goes through a
 * popup, which has to be open before its yes and no can be tapped. Saved values are read both from
 * the running store and from a second one opened on the same folder.
 */
#include "Services/Store.h"
#include "support/PlayTest.h"

namespace book {
namespace {

using namespace testing;

class StarBoard : public PlayTest {
protected:
    static int stored(const char* key) { return store().getInt(key); }
    // As a crash would leave it.
    int onDisk(const char* key) const { return Store(folder.path()).getInt(key); }
    // Games count from 1; number 0 is the slot and not a star.
    static Sprite* star(int game, int number) { return area().MiniStarSprites[game - 1][number]; }
    long emptySlots() const { return timesSeen("Mini_Level_Star_0.png"); }

    void openResetPopup() {
        tap(area().RemoveStarsButton);
        wait(1);
        ASSERT_TRUE(sees("main_popup.png"));
    }
};

TEST_F(StarBoard, WithoutAStarTheFarmerInvitesAndThereIsNothingToRemove) {
    openBook(START_GAMES);
    waitForTouch();
    wait(1);
    EXPECT_THAT(takeSounds(), Contains("ENJOY MY COUNTING GAMES .mp3").Times(1));
    EXPECT_TRUE(sees("Enjoy my counting games!"));
    // One slot for each of the seven games.
    EXPECT_EQ(emptySlots(), 7);
    EXPECT_FALSE(sees("setting_remove.png"));

    // The button isn't drawn without stars, but it still exists and must not react to a tap in its
    // place.
    tap(area().RemoveStarsButton);
    wait(1);
    EXPECT_FALSE(sees("main_popup.png"));
}

TEST_F(StarBoard, APendingStarFliesInOnceAndIsWonFromThen) {
    store().setInt("ML_Star_3_1", 1);
    store().setInt("ML_Star_3_2_tmp", 1);
    const Vec2 slot{380, 668};
    openBook(START_GAMES);
    ASSERT_TRUE(waitUntil([] { return view() == VIEW_GAME_MENU; }, 30));
    // The earlier star stands 10 off the slot at the start, and the pending one begins its flight
    // far below.
    EXPECT_EQ(star(3, 1)->position(), Vec2(380, 678));
    EXPECT_EQ(star(3, 2)->position(), Vec2(122, 220));
    // Written down before the flight has ended, so a game closed in mid-air neither loses the star
    // nor flies it in again.
    EXPECT_EQ(onDisk("ML_Star_3_2"), 1);
    EXPECT_EQ(onDisk("ML_Star_3_2_tmp"), 0);
    wait(0.35);
    EXPECT_LT(glm::distance(star(3, 2)->position(), slot), 0.1);
    waitForTouch();
    // Game 3 has stars, so six of the seven slots are still empty.
    EXPECT_EQ(emptySlots(), 6);
    EXPECT_FALSE(sees("Enjoy my counting games!"));

    turn(Side::Left);
    EXPECT_FALSE(sees("Mini_Level_Star_2.png") || sees("setting_remove.png"));
    EXPECT_EQ(emptySlots(), 0);

    launch();
    openBook(START_GAMES);
    ASSERT_TRUE(waitUntil([] { return view() == VIEW_GAME_MENU; }, 30));
    // After a restart the star is in its slot at once, with nothing left to fly.
    EXPECT_EQ(star(3, 2)->position(), slot);
    EXPECT_TRUE(sees("Mini_Level_Star_2.png"));
    EXPECT_FALSE(sees("Mini_Level_Star_3.png"));
}

TEST_F(StarBoard, OnlyYesRemovesTheStarsAndTheRoundsBehindThem) {
    // The first and the last game, a first and a fifth star, and the wins as well: a removal that
    // stops short at either end leaves one of them.
    const char* const keys[] = {"ML_Star_1_1", "ML_Star_7_1", "ML_Star_7_5", "MINI_LV_1_Complete",
                                "MINI_LV_7_Complete"};
    for (const char* key : keys) store().setInt(key, 1);
    openAt(VIEW_GAME_MENU);

    // The three ways to say no: the button, the cross and the back key.
    const std::function<void()> refusals[] = {[&] { tap(area().ConfirmPopupNoBar); },
                                              [&] { tap(area().ConfirmPopupClose); }, [&] { player->back(); }};
    for (const auto& refuse : refusals) {
        openResetPopup();
        refuse();
        wait(1);
        ASSERT_TRUE(status().touch);
        EXPECT_FALSE(sees("main_popup.png"));
        for (const char* key : keys) EXPECT_EQ(stored(key), 1) << key;
    }

    openResetPopup();
    tap(area().ConfirmPopupYesBar);
    // Read straight after the tap, before the popup has closed, so the removal can't wait for the
    // animation.
    for (const char* key : keys) EXPECT_EQ(onDisk(key), 0) << key;
    wait(2);
    EXPECT_TRUE(status().touch);
    EXPECT_EQ(emptySlots(), 7);
    for (const char* gone :
         {"main_popup.png", "Mini_Level_Star_1.png", "Mini_Level_Star_5.png", "setting_remove.png"}) {
        EXPECT_FALSE(sees(gone)) << gone;
    }
}

TEST_F(StarBoard, TheBackKeyOnTheHeelsOfYesLeavesNothingToRemove) {
    store().setInt("ML_Star_1_1", 1);
    openAt(VIEW_GAME_MENU);
    openResetPopup();
    tap(area().ConfirmPopupYesBar);
    // The back key also refuses, but coming after yes it must neither undo the removal nor leave
    // the menu.
    player->back();
    wait(1);
    EXPECT_EQ(view(), VIEW_GAME_MENU);
    EXPECT_FALSE(sees("setting_remove.png"));
}

TEST_F(StarBoard, TheOpenPopupTakesEveryTouch) {
    store().setInt("ML_Star_1_1", 1);
    openAt(VIEW_GAME_MENU);
    openResetPopup();
    takeSounds();
    tap(area().HomeButton);
    tap(scenery(Side::Left)[2]);
    // From the right corner across the page, a pull that would turn it if the popup let it
    // through.
    drag({960, 75}, {200, 75});
    wait(3);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_EQ(view(), VIEW_GAME_MENU);
    EXPECT_TRUE(sees("main_popup.png"));
}

}  // namespace
}  // namespace book
