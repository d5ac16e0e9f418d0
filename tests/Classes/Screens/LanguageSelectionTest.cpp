/*
 * Checks the language overlay on the home screen: it keeps taps from the farm, closes by its
 * button or the back key, and stores a choice. Each round opens it anew through open(), which also
 * empties the Java calls and sounds, so that later checks see only what closing or choosing
 * causes.
 */
#include "App/Language.h"
#include "support/BookTest.h"

namespace book {
namespace {

using namespace testing;

class LanguageOverlay : public BookTest {
protected:
    LanguageOverlay() { reachHome(); }

    // The button is shipped at scale 0, where no finger finds it.
    void open() {
        Sprite* button = home()->Buttons[Main_Screen::kLanguageButton];
        button->setScale(1);
        tap(button);
        wait(0.5);
        ASSERT_TRUE(sees("PopUp_Box.png"));
        EXPECT_THAT(java.take(), ElementsAre("hideMore", "hideMore", "mainScreenFalse"));
        takeSounds();
    }

    void tapPicture(std::string_view name) {
        const auto things = player->things();
        const auto found = std::ranges::find(things, name, &script::Thing::name);
        ASSERT_NE(found, things.end()) << name;
        tap(found->middle);
    }
};

TEST_F(LanguageOverlay, ShieldsTheFarmUntilItsButtonOrTheBackKeyClosesIt) {
    // The reference keeps this screen alive, so a new one cannot get its address and pass for it
    // in the comparison below.
    const engine::Ref<Main_Screen> screen = home();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        open();
        tap(screen->Buttons[Main_Screen::kMusicButton]);
        EXPECT_THAT(takeSounds(), IsEmpty());
        EXPECT_TRUE(sees("PopUp_Box.png"));

        byKey ? player->back() : tapPicture("PopUp_Close.png");
        EXPECT_FALSE(sees("PopUp_Box.png"));
        EXPECT_THAT(java.take(), UnorderedElementsAre("mainScreenTrue", "showMore"));
        wait(2.5);
        ASSERT_EQ(home(), screen);
        tap(screen->CowSkeleton);
        EXPECT_THAT(takeSounds(), Contains("Char_Tap_Sound_1_1.mp3"));
    }
    EXPECT_EQ(chosenLanguage(), std::nullopt);
}

TEST_F(LanguageOverlay, AnyChoiceStoresEnglishAndRebuildsTheHomeScreen) {
    for (const char* picture : {"Language_0.png", "Language_5.png", "Language_10.png"}) {
        SCOPED_TRACE(picture);
        // Another number is stored first, so the 13 read below must come from this round's choice
        // and not from the one before.
        storeChosenLanguage(19);
        open();
        tapPicture(picture);
        EXPECT_THAT(java.take(), ElementsAre("call_multilang(13)"));
        EXPECT_THAT(takeSounds(), ElementsAre("otherbutton.mp3"));
        EXPECT_EQ(chosenLanguage(), 13);

        wait(0.1);
        EXPECT_FALSE(sees("PopUp_Box.png"));
        EXPECT_FALSE(status().touch) << "the entry starts again";
        // The home screen was built anew, so its entry has to run out before the button can be
        // tapped again.
        reachHome();
    }
    // The number stored last must hold even when the app starts with French as its language.
    launch({.language = "fr"});
    EXPECT_EQ(LanguageID, 13);
}

}  // namespace
}  // namespace book
