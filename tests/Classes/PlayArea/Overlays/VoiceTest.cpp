/*
 * Listens to the spoken lines and checks who may talk when. Sounds pile up until they are taken,
 * so the tests empty the list first, then tap and compare what has been added. The farmer's
 * sentences serve as the interruption: he is tapped while something else is being said, and his
 * words must not turn up in the list.
 */
#include "PlayArea/Book/NamedRows.h"
#include "support/PlayTest.h"

namespace book {
namespace {

using namespace testing;

class Narrator : public PlayTest {
protected:
    // Clouds drift across the page and would take the tap, so this waits until the widget is clear
    // and then drops the sounds of the wait.
    void tapPastTheClouds(const Node* widget) {
        waitForClearSky(widget);
        takeSounds();
        tap(widget);
    }
    void tapFarmer() {
        tapOn(characters(Side::Right)[0]);
        waitForTouch();
    }
    void interrupt() {
        tap(area().BigNumberSprite);
        tapFarmer();
    }
    // Past the page's own narration.
    void openQuietlyAt(int page) {
        openAt(page);
        wait(4);
        takeSounds();
    }
};

TEST_F(Narrator, NamesThePageOnArrivalFromEitherSideAndLetsNobodyInterrupt) {
    // The same page reached by opening the book at it and by turning back from the page after it.
    const std::function<void()> arrivals[] = {[&] { openAt(3); },
                                              [&] {
                                                  openQuietlyAt(4);
                                                  turn(Side::Left);
                                              }};
    for (const auto& arrive : arrivals) {
        launch();
        arrive();
        std::vector<std::string> heard;
        // Gathers what has been said so far and tells whether there is anything yet, so it serves
        // both as a condition to wait for and as a plain collector.
        const auto listen = [&] {
            std::ranges::copy(takeSounds(), std::back_inserter(heard));
            return !heard.empty();
        };
        // Before the page is named, and over each of its two lines.
        interrupt();
        ASSERT_TRUE(waitUntil(listen, 3));
        interrupt();
        wait(0.8);
        interrupt();
        wait(3);
        listen();
        // Six taps in three interruptions, and still the two lines in order with nothing between
        // them.
        EXPECT_THAT(heard, ElementsAre("Number_3.mp3", "Number_3_Animal.mp3"));
    }
}

TEST_F(Narrator, NoTapTalksOverWhatHeSaysOnArrival) {
    for (const int view : {VIEW_ALL_TEN, VIEW_GAME_MENU, VIEW_COUNTING, VIEW_MOVE}) {
        SCOPED_TRACE(view);
        launch();
        openAt(view);
        wait(1.5);
        takeSounds();
        tapFarmer();
        EXPECT_THAT(takeSounds(), Not(Contains(StartsWith("Farmer_Sentence_"))));
    }
}

TEST_F(Narrator, TheFarmerFinishesOneSentenceBeforeTheNext) {
    openAt(VIEW_GAME_MENU);
    wait(3);
    takeSounds();
    tapFarmer();
    EXPECT_THAT(takeSounds(), ElementsAre(StartsWith("Farmer_Sentence_")));
    wait(3);
    tapFarmer();
    // Three seconds into a sentence the farmer is still busy; half a second later he may speak
    // again.
    EXPECT_THAT(takeSounds(), IsEmpty());
    wait(0.5);
    tapFarmer();
    EXPECT_THAT(takeSounds(), ElementsAre(StartsWith("Farmer_Sentence_")));
}

TEST_F(Narrator, EachWidgetSaysWhatItShowsAndHoldsTheChannel) {
    openQuietlyAt(4);
    // Two animals counted, so that the label has a 2 to say while the page's own number is 4.
    tapOn(animals()[0]);
    tapOn(animals()[1]);
    wait(1);
    const std::pair<const Node*, std::vector<std::string>> widgets[] = {
        {area().BigNumberSprite, {"Number_4.mp3"}},
        {area().TopPanelCountLabel.get(), {"Number_2.mp3"}},
        {area().FarmerIdleBubble, {"Number_4.mp3", "Number_4_Animal.mp3"}},
    };
    for (const auto& [widget, words] : widgets) {
        tapPastTheClouds(widget);
        // Tapped right after the widget, he has to keep quiet: a sentence of his would make the
        // lists differ.
        tapFarmer();
        wait(4);
        EXPECT_EQ(takeSounds(), words) << widget->name();
    }
}

TEST_F(Narrator, TheBigNumberOfAGameSaysTheRoundsCount) {
    openQuietlyAt(VIEW_FIND);
    EXPECT_TRUE(sees(numberPicture(status().target)));
    tap(area().BigNumberSprite);
    EXPECT_THAT(takeSounds(), ElementsAre(numberVoice(status().target)));
}

TEST_F(Narrator, TheBubbleSaysChicksOnceItShowsThem) {
    openQuietlyAt(kEggPage);
    tapPastTheClouds(area().FarmerIdleBubble);
    wait(2);
    EXPECT_THAT(takeSounds(), ElementsAre("Number_5.mp3", "Number_5_Animal.mp3"));

    // The bubble changes its word once all the eggs have been tapped and the chicks are out, which
    // the long wait allows for.
    for (const Skeleton* egg : animals()) tapOn(egg);
    wait(30);
    ASSERT_TRUE(sees("Chicks!"));
    tapPastTheClouds(area().FarmerIdleBubble);
    wait(2);
    // Other sounds may fall in between by now, so the two words are looked for among them in any
    // order.
    EXPECT_THAT(takeSounds(), IsSupersetOf({"Number_5.mp3", "CHICKS.mp3"}));
}

}  // namespace
}  // namespace book
