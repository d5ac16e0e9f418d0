/*
 * Follows the application from launch to home screen, through the background and into further
 * launches. The tests read what reaches Java, the audio state and the pictures on screen. State
 * that must survive a launch is checked by calling `launch` again within the same test.
 */
#include "App/Language.h"
#include "support/BookTest.h"

namespace book {
namespace {

using namespace testing;
using Lifecycle = BookTest;

TEST_F(Lifecycle, LaunchShowsTheSplashInSilenceThenTheHomeScreen) {
    EXPECT_THAT(java.take(), ElementsAre("call_multilang(13)", "hideMore"));
    EXPECT_EQ(audio().music(), "MAIN SCREEN.mp3");
    EXPECT_EQ(audio().musicVolume(), 0);
    // The splash lasts 90 ticks, or 1.5 s: it is still there after 89 and gone at the next.
    tick(89);
    EXPECT_TRUE(sees("Splash.png"));

    tick();
    EXPECT_EQ(status().scene, "home");
    EXPECT_THAT(java.take(), ElementsAre("hideMore"));
}

TEST_F(Lifecycle, TheLanguageIsTheStoredChoiceOrTheDevicesButJavaIsToldEnglish) {
    launch({.language = "fr"});
    EXPECT_EQ(LanguageID, 19);

    storeChosenLanguage(5);
    // Forgets the first launch's calls, so the match below can only come from the second.
    java.take();
    launch({.language = "fr"});
    EXPECT_EQ(LanguageID, 5);
    EXPECT_THAT(java.take(), Contains("call_multilang(13)"));
}

TEST_F(Lifecycle, MusicAndEffectsAreOnAgainAtTheNextLaunch) {
    reachHome();
    tap(home()->Buttons[Main_Screen::kMusicButton]);
    tap(home()->Buttons[Main_Screen::kEffectsButton]);
    launch();
    reachHome();
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_TRUE(sees("Main_Button_4.png") && sees("Main_Button_5.png"));
}

TEST_F(Lifecycle, TimeAndSoundStandStillInTheBackground) {
    wait(1);
    player->background();
    wait(10);
    EXPECT_EQ(status().scene, "splash");
    EXPECT_TRUE(audio().isMusicPaused() && audio().areEffectsPaused());

    player->foreground();
    EXPECT_THAT(log.lines, Contains("Zarn Foreground"));
    EXPECT_FALSE(audio().isMusicPaused() || audio().areEffectsPaused());
    EXPECT_TRUE(sees("Splash.png"));
    // Together with the second before the background this makes the splash's 1.5 s. The 10 s in
    // between did not count.
    wait(0.5);
    EXPECT_EQ(status().scene, "home");
}

TEST_F(Lifecycle, JavaHearsOfAResumeOnlyAtTheSecondForegroundInARow) {
    java.take();
    for (int round = 0; round < 2; ++round) {
        player->background();
        player->foreground();
    }
    EXPECT_THAT(java.take(), IsEmpty());

    // No background came before this foreground, and that is what sets off the callback. The one
    // after it stays quiet, yet leaves behind what makes the first foreground after a new launch
    // report again.
    player->foreground();
    EXPECT_THAT(java.take(), ElementsAre("zarnResumeCallback"));
    player->foreground();
    EXPECT_THAT(java.take(), IsEmpty());

    launch();
    player->foreground();
    EXPECT_THAT(java.take(), Contains("zarnResumeCallback")) << "the flag is stored";
}

}  // namespace
}  // namespace book
