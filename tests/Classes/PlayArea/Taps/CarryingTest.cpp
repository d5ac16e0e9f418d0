/*
 * Picks up the Farmer, clouds, the big number and the animals, carries them across the page and
 * checks that each follows the finger and goes home when let go. `carry` leaves the finger down,
 * so a test can look at the scene in mid-drag and must then end the touch itself. Places are
 * compared in window points, as a node's own position is relative to its parent.
 */
#include "support/PlayTest.h"

namespace book {
namespace {

using namespace testing;

constexpr Vec2 kFarAway{300, 200};

class Carrying : public PlayTest {
protected:
    // Leaves the finger down.
    void carry(const Node* node, Vec2 from, Vec2 to = kFarAway) {
        // The start must be a point where the node is really on top, or something else takes the
        // touch. What is tested is that the node's own position, and not the point where it was
        // gripped, ends up within 1 of the finger.
        player->down(from);
        slide(from, to);
        EXPECT_LT(glm::distance(feetOf(node), to), 1) << node->name();
    }
    static Vec2 feetOf(const Node* node) { return node->parent()->drawnAt(node->position()).value(); }
};

TEST_F(Carrying, TheFarmerTakesThePagesBubbleAlongAndBothReturn) {
    // Pointers to members are listed, not sprites, because each round launches the book again and
    // the sprite must be looked up in the new play area.
    const std::pair<int, Sprite * PlayArea::*> bubbles[] = {{3, &PlayArea::FarmerDragBubble},
                                                            {VIEW_ALL_TEN, &PlayArea::AllTenBubble},
                                                            {VIEW_GAME_MENU, &PlayArea::MenuPageBubble},
                                                            {VIEW_COUNTING, &PlayArea::Counting_Popup},
                                                            {VIEW_CLEAN, &PlayArea::Clean_Popup}};
    for (const auto& [page, member] : bubbles) {
        SCOPED_TRACE(page);
        launch();
        openAt(page);
        wait(1);
        // This is the Farmer who stands on the page, while `FarmerSkeleton` is the one who follows
        // the finger.
        const Skeleton* farmer = characters(Side::Right)[0];
        const Sprite* bubble = area().*member;
        const Vec2 bubbleHome = bubble->position();

        carry(area().FarmerSkeleton, exposedPointOf(farmer).value());
        // Two skeletons and several bubbles can play these parts, so one of each in view shows
        // that the page's own is hidden while the other is carried.
        EXPECT_EQ(timesSeen("Farmer"), 1);
        EXPECT_EQ(timesSeen("PA_Farmer_Popup.png"), 1);
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_LT(glm::distance(feetOf(bubble), kFarAway), 300);
        EXPECT_FALSE(sees(area().HomeButton->name()));

        player->up(kFarAway);
        EXPECT_FALSE(status().touch);
        // Touch is off from the moment of letting go, and within 0.4 s the page's Farmer must be
        // back and touch on again.
        wait(0.4);
        EXPECT_TRUE(status().touch && farmer->isVisible());
        EXPECT_EQ(timesSeen("Farmer"), 1);
        EXPECT_EQ(timesSeen("PA_Farmer_Popup.png"), 1);
        EXPECT_LT(glm::distance(bubble->position(), bubbleHome), 30);
        EXPECT_TRUE(sees(area().HomeButton->name()));
        EXPECT_EQ(view(), page);
    }
}

TEST_F(Carrying, TheBubbleOfTheNumberPagesSurvivesATripOfTheFarmerElsewhere) {
    openAt(VIEW_ALL_TEN);
    drag(exposedPointOf(characters(Side::Right)[0]).value(), kFarAway);
    waitForTouch();
    // The trip must not spoil the bubble that the number pages use, so one of those is opened to
    // look at it.
    turn(Side::Left);
    EXPECT_TRUE(sees("sheep!"));
}

TEST_F(Carrying, ThePacingFarmerOfTheCatchGameOnlyTalks) {
    openAt(VIEW_CATCH);
    ASSERT_TRUE(waitUntil([&] { return !area().isVoiceBusy; }, 6));
    player->down(exposedPointOf(characters(Side::Right)[0]).value());
    EXPECT_THAT(takeSounds(), Contains(StartsWith("Farmer_Sentence_")));
    // The finger is still down here, so a drag, had one begun, would show.
    EXPECT_EQ(area().DragMode, DRAG_NONE);
}

TEST_F(Carrying, ACloudRainsUntilItIsLetGoAndThenDriftsBackToTheSky) {
    // A touch may also end without the finger being lifted, when the app goes to the background.
    // Both endings must stop the rain.
    const std::function<void()> endings[] = {[&] { player->up(kFarAway); },
                                             [&] {
                                                 player->background();
                                                 player->foreground();
                                             }};
    for (const auto& letGo : endings) {
        launch();
        openAt(VIEW_ALL_TEN);
        wait(1);
        const Sprite* cloud = area().CloudSprites[0];
        carry(cloud, middleOf(cloud));
        wait(1);
        EXPECT_THAT(audio().loopingEffects(), ElementsAre("Rain.mp3"));
        EXPECT_GT(area().RainParticle->particleCount(), 0);
        EXPECT_LT(glm::distance(feetOf(area().RainParticle), kFarAway), 50);

        letGo();
        wait(3.1);
        EXPECT_THAT(audio().loopingEffects(), IsEmpty());
        EXPECT_EQ(area().RainParticle->particleCount(), 0);
        // Besides being high up again, the cloud must give up the layer it was carried on, or it
        // would cover the top panel.
        EXPECT_GT(cloud->position().y, 570);
        EXPECT_EQ(cloud->globalZ(), 0);
        EXPECT_LT(cloud->localZ(), area().TopPanelBar->localZ());
    }
}

TEST_F(Carrying, TheBigNumberSpringsHomeAndWobblesOnEvenIfThePageTurnsUnderIt) {
    openAt(2);
    wait(1);
    const Sprite* number = area().BigNumberSprite;
    const Vec2 home = number->position();
    // One second is allowed for the way home. After that the number must lean past 2 to both
    // sides, which a wobble that had stopped or stuck would not do.
    const auto expectAtHome = [&] {
        wait(1);
        EXPECT_LT(glm::distance(number->position(), home), 0.1);
        EXPECT_EQ(number->opacity(), OPACITY_IDLE);
        EXPECT_TRUE(waitUntil([&] { return number->rotation() > 2; }, 3));
        EXPECT_TRUE(waitUntil([&] { return number->rotation() < -2; }, 3));
    };
    carry(number, middleOf(number));
    player->up(kFarAway);
    expectAtHome();

    carry(number, middleOf(number));
    player->up(kFarAway);
    // The page is turned straight after the release, while the number is still on its way. Page 3
    // keeps its number at the same place, so `home` holds for both.
    drag({960, 75}, {200, 75}, 3);
    waitForTouch();
    ASSERT_EQ(view(), 3);
    expectAtHome();
}

TEST_F(Carrying, EachOfTheTenAnimalsCallsInItsOwnVoiceAndReturnsToItsPlace) {
    const std::map<std::string_view, std::string> calls{{"Duck2", "Egg tap.mp3"},   {"Horse", "horse tap.mp3"},
                                                        {"8_Cat", "Cat tap.mp3"},   {"3_Sheep", "Sheep tap.mp3"},
                                                        {"5_Dog", "Dog tap.mp3"},   {"7_Rabbit", "rabbit tap.mp3"},
                                                        {"10_Hen", "Hen tap.mp3"},  {"Cow", "Cow tap.mp3"},
                                                        {"6_Duck", "Duck tap.mp3"}, {"4_pig", "Pig tap.mp3"}};
    openAt(VIEW_ALL_TEN);
    wait(2);
    // Drops what the opening of the page has played, so that each carry below is matched against
    // its own call alone.
    takeSounds();
    ASSERT_EQ(animals().size(), calls.size());
    for (const Skeleton* animal : animals()) {
        SCOPED_TRACE(animal->name());
        const Vec2 place = feetOf(animal);
        // Mirrors the animal's place across the 1024 wide spread: one at x 200 is carried to x
        // 824.
        const Vec2 overTheOtherPage{1024 - place.x, 600};
        carry(animal, exposedPointOf(animal).value(), overTheOtherPage);
        EXPECT_THAT(takeSounds(), ElementsAre(calls.at(animal->name())));
        EXPECT_EQ(animal->currentAnimation(kTrack), "Jump");
        player->up(overTheOtherPage);
        wait(0.4);
        EXPECT_LT(glm::distance(feetOf(animal), place), 1);
        EXPECT_EQ(animal->currentAnimation(kTrack), "Idle_EB");
        EXPECT_EQ(animal->opacity(), OPACITY_IDLE);
    }
    // An animal that was carried must leave with its page like the others.
    turn(Side::Right);
    for (const auto& [name, call] : calls) EXPECT_FALSE(sees(name)) << name;
}

}  // namespace
}  // namespace book
