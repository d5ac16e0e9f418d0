/*
 * Presses the book's buttons and the back key as a reader would, then checks which view or home
 * screen follows, what is left on the panel and which sounds are heard. The tests share a fixture
 * that can count a number page to its end, because the arrow and replay do nothing before that.
 * Each action that closes the touch gate is followed by a wait for it to open again, or the next
 * tap would be lost.
 */
#include "Services/Store.h"
#include "support/PlayTest.h"

namespace book {
namespace {

using namespace testing;

class Buttons : public PlayTest {
protected:
    long eggsShown() const { return timesSeen("Top_Panel_Egg.png"); }

    // On a number page the view is also the number to count to, so tapping stops there. The arrow
    // at its idle opacity is the sign that the page is finished.
    void finishPage() {
        for (const Skeleton* animal : animals()) {
            if (status().counted < view()) tapOn(animal);
        }
        ASSERT_TRUE(waitUntil([] { return area().NextPageArrow->opacity() == OPACITY_IDLE; }, 30));
        waitForTouch();
    }
    void tapAndArrive(const Node* button) {
        tap(button);
        waitForTouch();
        wait(1);
    }
};

TEST_F(Buttons, HomeLeadsBackToTheIndexOfThePageAndOutOfTheBookFromAnywhereElse) {
    // Not a view: it stands for the book being left, which `home()` tells.
    constexpr int kHomeScreen = -100;
    const std::pair<int, int> ways[] = {
        {1, VIEW_CONTENTS},
        {10, VIEW_CONTENTS},
        {VIEW_COUNTING, VIEW_GAME_MENU},
        {VIEW_CLEAN, VIEW_GAME_MENU},
        {VIEW_CLOSED, kHomeScreen},
        {VIEW_ALL_TEN, kHomeScreen},
        {VIEW_GAME_MENU, kHomeScreen},
        {VIEW_END, kHomeScreen},
    };
    for (const auto& [from, to] : ways) {
        SCOPED_TRACE(from);
        launch();
        openAt(from);
        wait(1);
        EXPECT_TRUE(sees(to == kHomeScreen ? "setting_home.png" : "setting_menu.png"));
        // Empties the record, so that what is found below was caused by this tap alone.
        java.take();
        tap(area().HomeButton);
        EXPECT_FALSE(status().touch);
        waitForTouch();
        EXPECT_EQ(home() ? kHomeScreen : view(), to);
        EXPECT_THAT(java.take(), Each(Not(StartsWith("SaveImage")))) << "the share button lies under it";
    }
}

TEST_F(Buttons, HomeWorksFromTheFirstMomentThatTheBookTakesTouches) {
    for (const double lag : {0.0, 0.2, 0.4}) {
        launch();
        openAt(VIEW_CONTENTS);
        wait(lag);
        tap(area().HomeButton);
        EXPECT_TRUE(waitUntil(home, 2)) << lag;
    }
}

TEST_F(Buttons, ThePanelStarLeadsBackToTheMenuOnceTheGameHasOne) {
    for (const int roundsWon : {0, 4}) {
        launch();
        // Written before the view opens, so that the page is set up with the rounds already won.
        store().setInt("MINI_LV_3_Complete", roundsWon);
        openAt(VIEW_FIND);
        waitForClearSky(area().TopPanelStar);
        tapAndArrive(area().TopPanelStar);
        EXPECT_EQ(view(), roundsWon ? VIEW_GAME_MENU : VIEW_FIND);
    }
}

TEST_F(Buttons, TheArrowAndReplayDoNothingBeforeThePageIsCounted) {
    openAt(2);
    // One of two animals is counted, so the page is begun but not finished.
    tapOn(animals()[0]);
    tapAndArrive(area().NextPageArrow);
    tapAndArrive(area().ReplayButton);
    EXPECT_EQ(view(), 2);
    EXPECT_EQ(status().counted, 1);
}

TEST_F(Buttons, TheArrowLeavesTheOldCountBehind) {
    openAt(2);
    finishPage();
    ASSERT_EQ(eggsShown(), 2);
    tapAndArrive(area().NextPageArrow);
    EXPECT_EQ(view(), 3);
    EXPECT_EQ(eggsShown(), 0);
    EXPECT_FALSE(sees("2") || sees("setting_back.png"));
    EXPECT_TRUE(sees("PA_Numbers_3.png") && sees("dogs!"));
    // The new page starts at one egg, and does not go on from the two of the page before.
    tapOn(animals()[0]);
    EXPECT_EQ(eggsShown(), 1);
}

TEST_F(Buttons, TheLastArrowTakesThePanelAwayAndTheBubbleStillComesBack) {
    openAt(VIEW_NUMBER_LAST);
    finishPage();
    tapAndArrive(area().NextPageArrow);
    EXPECT_EQ(view(), VIEW_ALL_TEN);
    for (const char* gone : {"Top_Panel_Status_bar.png", "Top_Panel_Egg.png", "PA_Numbers_10.png", "sheep!"}) {
        EXPECT_FALSE(sees(gone)) << gone;
    }
    turn(Side::Left);
    EXPECT_TRUE(sees("sheep!"));
    EXPECT_EQ(eggsShown(), 0);
}

TEST_F(Buttons, ReplayClearsThePanelBehindAnIrisThatKeepsTouchOff) {
    openAt(2);
    finishPage();
    tap(area().ReplayButton);
    EXPECT_EQ(status().counted, 0);
    EXPECT_EQ(eggsShown(), 0);
    // The iris is checked at 0.47 s, when it is near full size, and at 0.92 s, when touch must
    // still be off. By 1.02 s touch must be on.
    wait(0.47);
    EXPECT_TRUE(sees("QvTransitionRoundFade.png"));
    EXPECT_NEAR(area().IrisSprite->scale().x, 1, 0.6);
    wait(0.45);
    EXPECT_FALSE(status().touch);
    wait(0.1);
    ASSERT_TRUE(status().touch);

    // Counting one of the two animals leaves the page unfinished again, so this second press must
    // not reset the count.
    tapOn(animals()[0]);
    tap(area().ReplayButton);
    EXPECT_EQ(status().counted, 1) << "it is used up until the page is finished again";
}

TEST_F(Buttons, TheBackKeyLeavesTheBookAndItsRainBehind) {
    openAt(1);
    wait(1);
    // The finger stays down on the cloud, so it is still raining when the back key comes.
    player->down(exposedPointOf(area().CloudSprites[0]).value());
    ASSERT_THAT(audio().loopingEffects(), ElementsAre("Rain.mp3"));
    player->back();
    EXPECT_TRUE(waitUntil(home, 1.1));
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST_F(Buttons, TheBackKeyOnTheHeelsOfHomeLeavesOnlyOnce) {
    openAt(VIEW_CONTENTS);
    tap(area().HomeButton);
    player->back();
    wait(2);
    EXPECT_NE(home(), nullptr);
    // The main screen's music starting once shows that two requests to leave led to one departure.
    EXPECT_THAT(takeSounds(), Contains("MAIN SCREEN.mp3").Times(1));
}

}  // namespace
}  // namespace book
