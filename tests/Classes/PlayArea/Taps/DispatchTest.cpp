#include "support/PlayTest.h"

namespace book {
namespace {

using namespace testing;

using Dispatch = PlayTest;

// Everything is piled on one animal. Each tap must reach the top of the pile alone, which is then taken away.
TEST_F(Dispatch, AskedInOrderTheFirstTakerKeepsTheTouch) {
    openAt(4);
    tapOn(animals()[0]);
    wait(5);
    const Vec2 point = exposedPointOf(animals()[3]).value();
    const auto pileUp = [&](std::span<Node* const> nodes) {
        for (Node* node : nodes) {
            settleAt(node, OPACITY_IDLE);
            node->setPosition(node->position() + area().toNodeSpace(point) - node->boundingBox().centre());
        }
    };
    const std::vector<Node*> pile{area().ShareButton,      area().EffectsButton,           area().MusicButton,
                                  area().CloudSprites[0],  area().CloudSprites[1],         area().BigNumberSprite,
                                  area().FarmerIdleBubble, area().TopPanelCountLabel.get()};
    // Whether the node took the touch, asked while the finger is still down.
    const std::function<bool()> hasAnswered[] = {
        [&] { return std::filesystem::remove(folder.path() / "Image_Save.png"); },
        [] { return std::exchange(effects, 1) == 0; },
        [] { return std::exchange(music, 1) == 0; },
        [] { return area().DragMode == DRAG_CLOUD && area().DraggedCloudIndex == 0; },
        [] { return area().DragMode == DRAG_CLOUD && area().DraggedCloudIndex == 1; },
        [] { return area().DragMode == DRAG_NUMBER; },
    };
    takeSounds();
    for (std::size_t top = 0; top < std::size(hasAnswered); ++top) {
        SCOPED_TRACE(pile[top]->name());
        pileUp(std::span(pile).subspan(top));
        player->down(point);
        for (std::size_t each = 0; each < std::size(hasAnswered); ++each) EXPECT_EQ(hasAnswered[each](), each == top);
        EXPECT_FALSE(area().isPageDragArmed);
        EXPECT_EQ(status().counted, 1);
        player->up(point);
        wait(4);
        pile[top]->stopAllActions();
        pile[top]->setPosition({0, -1000});
    }

    // The bubble comes before the count, and neither keeps the touch from the page.
    takeSounds();
    tap(point);
    wait(2);
    EXPECT_THAT(takeSounds(), AllOf(Contains("Number_4_Animal.mp3"), Not(Contains("Number_1.mp3"))));
    EXPECT_EQ(status().counted, 2);
}

TEST_F(Dispatch, AnAnimalKeepsTheTouchFromTheLeafButBareGroundDoesNot) {
    openAt(2);
    const Vec2 cow = exposedPointOf(animals()[1]).value();
    drag(cow, cow + Vec2(600, 0));
    wait(3);
    EXPECT_EQ(view(), 2);
    EXPECT_EQ(status().counted, 1);
    drag({60, 75}, {660, 75});
    waitForTouch();
    EXPECT_EQ(view(), 1);
}

TEST_F(Dispatch, ATouchThatFindsTheGateClosedStaysIgnoredAfterItOpens) {
    openAt(2);
    tapOn(characters(Side::Right)[0]);
    ASSERT_FALSE(status().touch);
    tapOn(animals()[0]);
    player->down({960, 75});
    waitForTouch();
    slide({960, 75}, {200, 75});
    player->up({200, 75});
    wait(3);
    EXPECT_EQ(view(), 2);
    EXPECT_EQ(status().counted, 0);
}

TEST_F(Dispatch, OverlaysThatAreNotShownTakeNoTouch) {
    openAt(1);
    turn(Side::Left);
    wait(1);
    takeSounds();
    const Node* const hidden[] = {area().CloudSprites[0], area().BigNumberSprite, area().FarmerIdleBubble,
                                  area().ReplayButton,    area().NextPageArrow,   area().TopPanelStar};
    for (const Node* node : hidden) {
        drag(middleOf(node), middleOf(node) + Vec2(0, 10));
        EXPECT_TRUE(status().touch) << node->name();
    }
    wait(2);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

}  // namespace
}  // namespace book
