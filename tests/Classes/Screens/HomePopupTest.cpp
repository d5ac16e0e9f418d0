/*
 * Checks the popup that the home screen's play button opens, from its bars and its close button to
 * the back key, and the loading screen that leads to the book. The popup tests start from the home
 * screen, tap, let time pass and read the scene, the touch state, the sounds and the Java calls.
 * Reading sounds or Java calls also empties their record, so each check covers only what came
 * since the last one.
 */
#include "Screens/Loading.h"
#include "Services/Files.h"
#include "support/BookTest.h"

namespace book {
namespace {

using namespace testing;

class HomePopup : public BookTest {
protected:
    HomePopup() { reachHome(); }

    static Sprite* playButton() { return home()->Buttons[Main_Screen::kPopupButton]; }
};

TEST_F(HomePopup, EachBarLeadsThroughTheLoadingCoverAndTheRoundFadeToTheBook) {
    for (const auto& [word, start] : {std::pair{"Read", START_READ}, {"Games", START_GAMES}}) {
        SCOPED_TRACE(word);
        // The round before ended in the book, so each one starts the app anew.
        launch();
        reachHome();
        tap(playButton());
        EXPECT_THAT(takeSounds(), ElementsAre("PARTICLE 1.mp3"));
        wait(1);
        EXPECT_FALSE(status().touch);
        wait(0.15);
        EXPECT_TRUE(status().touch);

        const auto things = player->things();
        const auto label = std::ranges::find(things, word, &script::Thing::name);
        ASSERT_NE(label, things.end());
        tap(label->middle);
        EXPECT_EQ(StartFrom, start);
        EXPECT_THAT(takeSounds(), ElementsAre("otherbutton.mp3"));
        EXPECT_THAT(java.take(), ElementsAre("hideMore", "hideMore"));
        EXPECT_TRUE(sees("loading_bgipad.png"));

        // The scene changes half a second after the tap, at tick 30: after 27 ticks it is still
        // the home screen.
        wait(0.45);
        EXPECT_EQ(status().scene, "home");
        wait(0.05);
        EXPECT_EQ(status().scene, "transition");
        wait(1);
        EXPECT_EQ(status().scene, "book");
    }
}

TEST_F(HomePopup, ShieldsTheFarmUntilItIsClosed) {
    openPopup();
    takeSounds();
    java.take();
    tap(home()->CowSkeleton);
    tap(home()->Buttons[Main_Screen::kMusicButton]);
    EXPECT_THAT(takeSounds(), IsEmpty());

    tap(home()->PopupClose);
    EXPECT_THAT(java.take(), ElementsAre("showMore"));
    EXPECT_FALSE(status().touch);
    wait(1);
    EXPECT_FALSE(sees("main_popup.png"));
    tap(home()->CowSkeleton);
    EXPECT_THAT(takeSounds(), ElementsAre("otherbutton.mp3", "Char_Tap_Sound_1_1.mp3"));
}

TEST_F(HomePopup, TheBackKeyAtAnyMomentOfItsOpeningLeavesTheScreenAlive) {
    // The key comes after 0 to 74 ticks, which reaches past the 1.15 seconds, or 69 ticks, by
    // which the opening has given touch back.
    for (int ticks = 0; ticks < 75; ++ticks) {
        SCOPED_TRACE(ticks);
        tap(playButton());
        ASSERT_TRUE(home()->isPopupOpen);
        tick(ticks);
        player->back();
        wait(1.2);
        ASSERT_TRUE(status().touch);
        // The press lasts 24 ticks, of which the tap and the key take three; until it ends there is nothing to close.
        EXPECT_EQ(sees("main_popup.png"), ticks + 3 <= 24);

        player->back();
        wait(0.6);
    }
}

TEST_F(HomePopup, AfterABarTheBackKeyGivesNoTouchAndTheBookStillOpens) {
    openPopup();
    tap(home()->GamesBar);
    player->back();
    EXPECT_FALSE(status().touch);
    wait(1.6);
    EXPECT_EQ(status().scene, "book");
    EXPECT_EQ(StartFrom, START_GAMES);
}

TEST_F(HomePopup, WorksWithoutItsFont) {
    // Links to each asset but the font make a folder that lacks nothing else, so the one error
    // expected below can only come from the font.
    const TemporaryFolder assets;
    for (const auto& entry : std::filesystem::directory_iterator(files().assetPath(""))) {
        const auto name = entry.path().filename();
        if (name != "Marker Felt.ttf") std::filesystem::create_symlink(entry, assets.path() / name);
    }
    launch({.assetFolder = assets.path()});
    openBook();
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("Marker Felt.ttf")));
}

using LoadingScreen = BookTest;

TEST_F(LoadingScreen, OpensTheBookAfterASecond) {
    director().runWithScene(Loading::createScene());
    // A second is 60 ticks: after 59 the picture still stands, and the next one changes the scene.
    tick(59);
    EXPECT_TRUE(sees("Loading.png"));
    tick();
    EXPECT_EQ(status().scene, "book");
}

}  // namespace
}  // namespace book
