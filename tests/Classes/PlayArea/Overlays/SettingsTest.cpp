/*
 * Opens the settings column at the back cover and tries its four buttons: home, share and the two
 * volume switches. Positions, volumes and sounds are read from the running game, while sharing is
 * judged by the picture file it writes and by the recorded call to Java. Several tests tap twice
 * or look before a delay has run out, because a press acts at once in some ways and later in
 * others.
 */
#include "Render/Png.h"
#include "support/PlayTest.h"

namespace book {
namespace {

using namespace testing;

class SettingsColumn : public PlayTest {
protected:
    void openColumn() {
        openAt(VIEW_END);
        wait(0.5);
    }
};

TEST_F(SettingsColumn, OpensAtTheBackCoverAndStaysOpen) {
    const auto heights = [] {
        return std::array{area().HomeButton->position().y, area().ShareButton->position().y,
                          area().EffectsButton->position().y, area().MusicButton->position().y};
    };
    openAt(VIEW_CLEAN);
    // Closed, the four buttons lie on top of one another at 700; open, they hang 120 apart from
    // 580 down.
    EXPECT_THAT(heights(), Each(700));
    const Vec2 scale = area().HomeButton->scale();
    turn(Side::Right);
    // Shorter than the half second the other tests allow, so the page turns back early and the
    // column must still end up fully open.
    wait(0.3);
    turn(Side::Left);
    EXPECT_THAT(heights(), Pointwise(FloatNear(0.01f), {580, 460, 340, 220}));
    EXPECT_EQ(area().HomeButton->scale(), scale) << "its pulse has ended";
    EXPECT_TRUE(sees("setting_share.png"));
}

TEST_F(SettingsColumn, EachSwitchTurnsItsOwnVolumeAndIgnoresTapsWhilePressed) {
    const auto volumes = [] { return std::pair(audio().effectsVolume(), audio().musicVolume()); };
    openColumn();
    takeSounds();
    tap(area().EffectsButton);
    tap(area().EffectsButton);
    // Two taps and one click: the second falls within the press and is dropped, or it would switch
    // the effects back.
    EXPECT_THAT(takeSounds(), ElementsAre("otherbutton.mp3"));
    // Until its click has been heard.
    EXPECT_THAT(volumes(), Pair(1, 1));
    wait(0.3);
    EXPECT_THAT(volumes(), Pair(0, 1));
    tap(area().MusicButton);
    tap(area().MusicButton);
    // The music goes off with the tap, while the effects wait, since their own click would
    // otherwise be cut off.
    EXPECT_THAT(volumes(), Pair(0, 0));
    EXPECT_TRUE(sees("Setting_volume-off.png") && sees("setting_sound-off.png"));
    EXPECT_EQ(audio().music(), "LEVEL SCREEN.mp3");

    wait(0.5);
    takeSounds();
    tap(area().EffectsButton);
    EXPECT_THAT(volumes(), Pair(1, 0));
    // Turned back on, the effects return at once and without a click.
    EXPECT_THAT(takeSounds(), Not(Contains("otherbutton.mp3")));

    tap(area().HomeButton);
    wait(1.5);
    // Closing and reopening the book must keep the volumes as well as the pictures on the
    // switches.
    openBook();
    EXPECT_THAT(volumes(), Pair(1, 0));
    EXPECT_EQ(area().EffectsButton->name(), "Setting_volume-on.png");
    EXPECT_EQ(area().MusicButton->name(), "setting_sound-off.png");
}

TEST_F(SettingsColumn, SharingWritesTheIconOnASquareAndThenCallsTheShareSheetOnce) {
    openColumn();
    java.take();
    tap(area().ShareButton);
    // The picture is on disk right after the tap, but the share sheet is called later. The second
    // tap below falls into that gap and must not add a call.
    EXPECT_THAT(java.take(), IsEmpty());

    const Image picture = loadPng(folder.path() / "Image_Save.png");
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 1024);
    std::vector<Vec2> solid;
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            // Collects each pixel that isn't fully transparent; the box around them is where the
            // icon was drawn.
            if (picture.at(x, y).a > 0) solid.emplace_back(x, y);
        }
    }
    ASSERT_THAT(solid, Not(IsEmpty()));
    const Rect icon = Rect::around(solid);
    // The icon sits at row 384 and not in the middle row, 512, of the square.
    EXPECT_LT(glm::distance(icon.centre(), Vec2(512, 384)), 2);
    EXPECT_NEAR(icon.width, icon.height, 2);
    EXPECT_NEAR(icon.width, area().ShareIconSprite->contentSize().width, 20);

    tap(area().ShareButton);
    wait(0.5);
    EXPECT_THAT(java.take(), ElementsAre("SaveImageAndroidJNI(Image_Save.png)"));
    EXPECT_TRUE(status().touch);
    EXPECT_TRUE(sees("setting_share.png") && sees("setting_home.png"));
}

TEST_F(SettingsColumn, SharingFromAFinishedPageGivesItsButtonsBack) {
    openColumn();
    while (view() > 1) turn(Side::Left);
    // Finishes the page, so that its replay button is out when the sharing starts.
    tapOn(animals().back());
    wait(15);
    tap(area().ShareButton);
    // Both buttons leave the screen for the sharing and have to come back after it.
    EXPECT_FALSE(sees("setting_back.png") || sees("Setting_replay.png"));
    wait(0.5);
    EXPECT_TRUE(sees("setting_back.png"));
    EXPECT_EQ(area().ReplayButton->opacity(), OPACITY_IDLE);
}

}  // namespace
}  // namespace book
