/*
 * Plays each number page to its end and checks the finale: its sounds, where the animals come to
 * rest, how they move, and when the arrow and replay button return. Each test counts all animals
 * first, and times are measured from the last of those taps. The tests over every page take their
 * expectations from a row of kNumberPages. The BothEndings tests run twice, with the last tap on
 * the left and then on the right page, because timing and motion differ between the two.
 */
#include "NumberPages.h"
#include "PlayArea/Book/NamedRows.h"
#include "support/Near.h"

using namespace book;
using namespace testing;

namespace {

// 1 to the right of the window, -1 to its left.
float facingOf(const Skeleton* animal) {
    // Two points of the animal, its origin and one 10 units along its own x axis, are mapped to
    // the window, so mirroring and parent transforms are included. The hen is drawn nose to
    // negative x, hence its -10.
    const float nose = animal->name() == "10_Hen" ? -10 : 10;
    return std::copysign(1.f, animal->drawnAt({nose, 0})->x - animal->drawnAt({0, 0})->x);
}

// The finales of the pages with animals on both sides depend on the side of the last tap.
class BothEndings : public NumberPageTest, public WithParamInterface<Side> {
protected:
    // The side reaches countAll as the page of the last tap: Left reverses the herd, so that the
    // tapping ends on the left page.
    void finish(int number) {
        open(number);
        countAll(GetParam());
    }
    // Both values must have the same type, as T is deduced from the two of them.
    template <class T>
    static T pick(T left, T right) {
        return GetParam() == Side::Left ? left : right;
    }
};

}  // namespace

TEST_P(EveryNumberPage, TheFinaleEndsWithEveryAnimalInPlaceAndTheArrowLeadsOn) {
    countAll();
    // Stops a tenth of a second before the Farmer speaks. countAll dropped the sounds of the
    // earlier taps, so the noises counted here run from the last tap up to this moment.
    wait(page.narrationAfter - 0.1);
    const auto sounds = takeSounds();
    for (const auto& [noise, times] : page.noises) EXPECT_EQ(std::ranges::count(sounds, noise), times) << noise;
    EXPECT_EQ(area().NextPageArrow->opacity(), OPACITY_HIDDEN);
    EXPECT_EQ(area().ReplayButton->opacity(), OPACITY_COUNTED);

    // Ends 4.9 seconds after the arrow is due. For the sheep, 16.9 + (20 - 17 + 5) = 24.9 seconds,
    // with the arrow due at 20.
    wait(page.arrowAfter - page.narrationAfter + 5);
    const std::string name = page.number == kEggPage ? "CHICKS.mp3" : fmt::format("Number_{}_Animal.mp3", page.number);
    EXPECT_THAT(takeSounds(), ElementsAre(numberSound(page.number), name));
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    EXPECT_EQ(area().ReplayButton->opacity(), OPACITY_IDLE);
    // Animals that walk over stay in the left page's rows but change parent, and the parent is
    // what isOnRightPage compares.
    EXPECT_EQ(std::ranges::count_if(characters(Side::Left), isOnRightPage), page.crossing);
    for (const Skeleton* animal : herd()) {
        SCOPED_TRACE(PrintToString(placeOf(animal)));
        EXPECT_TRUE(page.goal.contains(placeOf(animal)));
        EXPECT_EQ(animal->globalZ(), 0);
        // Rabbits end hidden in their hole, so they have no idle animation or exposed point to
        // check.
        if (page.number == kRabbitPage) {
            EXPECT_EQ(animal->opacity(), OPACITY_HIDDEN);
            continue;
        }
        EXPECT_EQ(animal->opacity(), OPACITY_IDLE);
        EXPECT_EQ(animal->currentAnimation(kTrack), page.lastAnimation);
        EXPECT_TRUE(exposedPointOf(animal));
    }

    tap(area().NextPageArrow);
    waitForTouch();
    EXPECT_EQ(view(), page.number + 1);
}

TEST_P(EveryNumberPage, AnimalsMoveWithoutAJoltUprightAndNoseFirst) {
    const auto all = animals();
    countAll();
    std::vector<Vec2> places;
    std::ranges::transform(all, std::back_inserter(places), placeOf);
    // Twenty seconds at 60 ticks each.
    for (int ticks = 0; ticks < 20 * 60; ++ticks) {
        tick();
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(fmt::format("animal {} after {} ticks", i, ticks));
            const Vec2 place = placeOf(all[i]);
            // The exchange stores the new place and yields the old one, so step is the movement of
            // a single tick. Places are measured from the spine, so a change of parent while
            // crossing is no jump in itself.
            const Vec2 step = place - std::exchange(places[i], place);
            ASSERT_LT(glm::length(step), 20);
            // The product is negative when an animal moves against its nose; half a unit of
            // backward drift per tick is allowed.
            ASSERT_GT(step.x * facingOf(all[i]), -0.5f);
            ASSERT_EQ(all[i]->rotationSkew().x, 0);
            ASSERT_LT(std::abs(place.x), 355) << "off the page";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BothEndings, ValuesIn(kSides),
                         [](const auto& info) { return info.param == Side::Left ? "Left" : "Right"; });

TEST_P(BothEndings, TheLastEggOfTheTappedPageHatchesLateAndTheChicksAreNamedOnce) {
    finish(kEggPage);
    EXPECT_EQ(area().FarmerIdleBubbleName->string(), "Chicks!");
    EXPECT_EQ(area().isVoiceBusy, pick(false, true));
    wait(1.5);
    for (const Skeleton* egg : herd()) {
        // After 1.5 seconds all eggs but the one tapped last must be in the second crack. That one
        // is the third character of the tapped page.
        EXPECT_EQ(egg->currentAnimation(kTrack) != "Touch_Count2_Crack2", egg == characters(GetParam())[2]);
    }
    takeSounds();
    tapOn(herd().front());
    EXPECT_THAT(takeSounds(), IsEmpty()) << "it is still hatching";

    wait(3.2);
    // 4.7 seconds have passed since the last tap and the naming is due at 5, so clearing here
    // leaves just the number and the chicks to be heard.
    takeSounds();
    wait(10);
    EXPECT_THAT(takeSounds(), ElementsAre("Number_5.mp3", "CHICKS.mp3"));
    EXPECT_FALSE(area().isVoiceBusy);
}

TEST_P(BothEndings, HensWalkLevelOrOnASlantAndComeHome) {
    finish(kHenPage);
    const Skeleton* hen = characters(Side::Left)[2];
    const Vec2 home = hen->position();
    wait(6.1);
    // Between 6.1 and 7.4 seconds the hen stays level after a last tap on the left, and comes down
    // by 28 after one on the right.
    const float firstY = hen->position().y;
    wait(1.3);
    EXPECT_NEAR(firstY - hen->position().y, pick(0, 28), 2);
    wait(7);
    EXPECT_THAT(hen->position(), IsNear(home.x, home.y, 0.01));
}

TEST_P(BothEndings, TheCountryScrollsPastTheHorsesAndComesToRestAtTheTub) {
    finish(kHorsePage);
    wait(1);
    EXPECT_FALSE(status().touch);
    EXPECT_TRUE(area().LeftStripesSprite->isVisible() && area().RightStripesSprite->isVisible());
    for (const Side side : kSides) {
        const Sprite* bush = scenery(side)[3];
        EXPECT_LT(placeOf(bush).x, bySide(side, -200, 200) - 40);
    }
    const Sprite* tub = scenery(Side::Right)[kWaterTubRow];
    wait(14);
    // At 15 seconds the tub is still 30 or 20 units short of its resting x of 280, which it must
    // have reached by 18 seconds.
    EXPECT_THAT(tub->position(), IsNear(pick(310, 300), 70, 2));

    wait(3);
    EXPECT_THAT(tub->position(), IsNear(280, 70, 0.01));
    EXPECT_FALSE(area().LeftStripesSprite->isVisible() || area().RightStripesSprite->isVisible());
    EXPECT_EQ(area().BookLayer->scale(), Vec2(1));
    for (const Side side : kSides) {
        // The tub's own row is left out, since its resting place was checked above; the rows
        // before it must be back at their recorded positions.
        for (int row = 0; row < kWaterTubRow; ++row) {
            const Vec3 home = scenery(side).record(row).position;
            EXPECT_THAT(scenery(side)[row]->position(), IsNear(home.x, home.y, 0.01));
            EXPECT_EQ(scenery(side)[row]->opacity(), OPACITY_IDLE);
        }
    }
}

TEST_P(BothEndings, RabbitsAndCarrotsAllVanish) {
    finish(kRabbitPage);
    const Skeleton* first = characters(Side::Right)[1];
    wait(5.5);
    EXPECT_EQ(first->scale().y, 0);
    // The rabbit is flattened to zero height in both cases, but by 5.5 seconds it is also hidden
    // only if the last tap was on the left.
    EXPECT_EQ(first->opacity(), pick(OPACITY_HIDDEN, OPACITY_IDLE));
    wait(12);
    EXPECT_FALSE(sees("7_Rabbit"));
    EXPECT_FALSE(sees("Number_9_Carrot.png"));
    EXPECT_TRUE(sees("Number_9_Carrot_hall.png"));
}
