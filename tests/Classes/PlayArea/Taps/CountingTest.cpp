/*
 * Runs the same checks over each number page: tapping the counted animals, tapping on after the
 * page is finished, and turning away or hurrying before the Farmer speaks. The expected calls,
 * numbers and delays come from the page table, and the sounds are taken in order after each step.
 * Taking them also clears them, so a check sees only what came since the last one.
 */
#include "NumberPages.h"

using namespace book;
using namespace testing;

INSTANTIATE_TEST_SUITE_P(, EveryNumberPage, ValuesIn(kNumberPages), PrintToStringParamName());

TEST_P(EveryNumberPage, CountsEachAnimalOnceAndAloud) {
    ASSERT_THAT(herd(), SizeIs(page.number));
    for (const Skeleton* animal : animals()) {
        // Animals that are not of the counted kind must make no sound.
        if (animal->name() != page.skeleton) tapOn(animal);
    }
    EXPECT_THAT(takeSounds(), IsEmpty());

    int counted = 0;
    for (const Skeleton* animal : herd()) {
        SCOPED_TRACE(++counted);
        // The point is found once and used for all three taps, so they strike the same animal at
        // the same place.
        const Vec2 point = exposedPointOf(animal).value();
        tap(point);
        EXPECT_EQ(area().CountedItems, counted);
        EXPECT_EQ(area().TopPanelCountLabel->string(), std::to_string(counted));
        auto sounds = takeSounds();
        sounds.resize(2);  // the last tap may go on into the finale
        EXPECT_THAT(sounds, ElementsAre(MatchesRegex(page.firstTap ? page.firstTap : page.call), numberSound(counted)));
        // The last animal is not tapped again, since its count sets off the finale.
        if (counted == page.number) break;
        EXPECT_EQ(animal->opacity(), OPACITY_COUNTED);

        // A second tap makes it frolic, and a third finds it busy.
        tap(point);
        EXPECT_THAT(std::string(animal->currentAnimation(kTrack)), AnyOf("Touch_Count", StartsWith("Jump")));
        tap(point);
        // Two taps give a single call and no number, which shows that the third one was ignored.
        EXPECT_THAT(takeSounds(), ElementsAre(MatchesRegex(page.call)));
        wait(3);
        EXPECT_EQ(animal->opacity(), OPACITY_COUNTED);
        EXPECT_THAT(std::string(animal->currentAnimation(kTrack)), StartsWith("Idle"));
        EXPECT_EQ(area().CountedItems, counted);
    }
}

TEST_P(EveryNumberPage, OnlyChicksHensAndHorsesAnswerOnceThePageIsFinished) {
    countAll();
    wait(page.arrowAfter + 5);
    takeSounds();
    const auto shown = herd();
    // The last of the herd may have faded out by now. Then nothing is tapped and silence is
    // expected.
    if (shown.back()->opacity() > 0) tapOn(shown.back());

    EXPECT_EQ(area().CountedItems, page.number);
    switch (page.number) {
        case 5: EXPECT_THAT(takeSounds(), ElementsAre(MatchesRegex("chicken_[12].mp3"))); break;
        case 6:
        case 7: EXPECT_THAT(takeSounds(), ElementsAre(MatchesRegex(page.call))); break;
        default: EXPECT_THAT(takeSounds(), IsEmpty());
    }
}

TEST_F(NumberPageTest, AnEndNarrationThatComesDueOnAViewWithoutANumberStaysSilent) {
    // Left of page 1 and right of page 10 lie views without a number.
    for (const auto& [number, side] : {std::pair(1, Side::Left), {10, Side::Right}}) {
        launch();
        open(number);
        countAll();
        turn(side);
        ASSERT_FALSE(isNumberView(view()));
        // Long enough for the narration, begun with the last count, to have come due on the wrong
        // view.
        wait(20);
        EXPECT_THAT(takeSounds(), Not(Contains(StartsWith(fmt::format("Number_{}", view())))));
    }
}

class CountingAtOnce : public NumberPageTest, public WithParamInterface<NumberPage> {};

INSTANTIATE_TEST_SUITE_P(, CountingAtOnce, ValuesIn(kNumberPages), PrintToStringParamName());

// The Farmer would name the page 2 s after it opens, in the middle of the child's count.
TEST_P(CountingAtOnce, HearsOnlyTheirOwnNumbersAndThenTheFarmerNamesThePage) {
    const int number = GetParam().number;
    // The first tap follows at once, with no wait for the opening.
    openAt(number);
    std::vector<std::string> heard;
    // Animal calls are left out, and only voices are kept in the order heard.
    const auto listen = [&] { std::ranges::copy_if(takeSounds(), std::back_inserter(heard), isVoice); };
    std::vector<std::string> expected;
    for (const Skeleton* animal : herd()) {
        tapOn(animal);
        listen();
        // On page 10 these waits alone add up to 3 s, so the count runs past the 2 s mark.
        wait(0.3);
        expected.push_back(numberSound(static_cast<int>(expected.size()) + 1));
    }
    ASSERT_EQ(area().CountedItems, number);
    wait(GetParam().narrationAfter + 3);
    listen();
    // After the count the number is said once more and then the page is named: for 3 the voices
    // are one, two, three, three and the page's own.
    expected.push_back(numberSound(number));
    expected.push_back(number == 5 ? "CHICKS.mp3" : fmt::format("Number_{}_Animal.mp3", number));
    EXPECT_EQ(heard, expected);
}
