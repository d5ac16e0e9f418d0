/*
 * Checks who gets a touch when several things could take it: the topmost of a pile, an animal
 * before the leaf beneath it, and nobody while touch is off or when the thing is hidden. A touch
 * has three visible effects here, namely a changed setting or drag mode, a spoken line, or an
 * armed leaf. Each test reads them at the moment they can be told apart, some while the finger is
 * down and some after it is lifted.
 */
#include <set>
#include <utility>

#include "support/PlayTest.h"

namespace book {
namespace {

using namespace testing;

using Dispatch = PlayTest;

// Everything is piled on one animal. Each tap must reach what is drawn on top of the pile alone, which is then taken
// away, until the animal is seen again.
TEST_F(Dispatch, OnlyTheTopOfAPileTakesTheTouch) {
    openAt(4);
    // One animal is counted first, so that the count label has a number to say when it is tapped.
    tapOn(animals()[0]);
    wait(5);
    // The pile goes on the fourth animal, which is not counted yet, so a touch that slips through
    // would raise the count to 2.
    const Vec2 point = exposedPointOf(animals()[3]).value();
    // The order matches `hasAnswered` entry by entry, and the first six are those that can be
    // asked while the finger is down.
    std::vector<Node*> pile{area().ShareButton,      area().EffectsButton,           area().MusicButton,
                            area().CloudSprites[0],  area().CloudSprites[1],         area().BigNumberSprite,
                            area().FarmerIdleBubble, area().TopPanelCountLabel.get()};
    // Whether each took the touch: asked while the finger is still down, or from what is said after.
    const std::function<bool(const std::vector<std::string>&)> hasAnswered[] = {
        [&](auto&) { return std::filesystem::remove(folder.path() / "Image_Save.png"); },
        [](auto&) { return std::exchange(effects, 1) == 0; },
        [](auto&) { return std::exchange(music, 1) == 0; },
        [](auto&) { return area().DragMode == DRAG_CLOUD && area().DraggedCloudIndex == 0; },
        [](auto&) { return area().DragMode == DRAG_CLOUD && area().DraggedCloudIndex == 1; },
        [](auto&) { return area().DragMode == DRAG_NUMBER; },
        [](auto& said) { return std::ranges::count(said, "Number_4_Animal.mp3") > 0; },
        [](auto& said) { return std::ranges::count(said, "Number_1.mp3") > 0; },
    };
    const auto onTop = [&] {
        // The frontmost node may be a child of something in the pile, so its parents are searched
        // too.
        for (const Node* node = director().drawList().frontAt(point); node; node = node->parent()) {
            if (const auto found = std::ranges::find(pile, node); found != pile.end()) return found - pile.begin();
        }
        return std::ssize(pile);
    };
    std::set<Node*> left(pile.begin(), pile.end());
    while (!left.empty()) {
        for (Node* node : left) {
            // Done anew each round, because clouds and the number move by themselves during the
            // waits.
            settleAt(node, OPACITY_IDLE);
            node->setPosition(node->position() + area().toNodeSpace(point) - node->boundingBox().centre());
        }
        const auto top = onTop();
        ASSERT_LT(top, std::ssize(pile)) << "the pile does not cover the animal";
        SCOPED_TRACE(pile[top]->name());
        takeSounds();
        player->down(point);
        std::vector<bool> answered;
        // Asking also resets: the saved picture is deleted and the two settings go back to 1, so
        // an answer is not found again in the next round.
        for (std::size_t each = 0; each < 6; ++each) answered.push_back(hasAnswered[each]({}));
        EXPECT_EQ(area().isPageDragArmed, top >= 6) << "a narration leaves the touch to the leaf";
        player->up(point);
        // Gives the spoken answers, those of the bubble and the count label, time to be heard.
        wait(4);
        const auto said = takeSounds();
        for (std::size_t each = 6; each < std::size(hasAnswered); ++each) answered.push_back(hasAnswered[each](said));
        for (std::size_t each = 0; each < pile.size(); ++each)
            EXPECT_EQ(answered[each], std::cmp_equal(each, top)) << each;
        EXPECT_EQ(status().counted, 1) << "the animal is hidden";
        pile[top]->stopAllActions();
        // Far below the window, so the next thing in the pile comes to the top.
        pile[top]->setPosition({0, -1000});
        left.erase(pile[top]);
    }
    tap(point);
    EXPECT_EQ(status().counted, 2);
}

TEST_F(Dispatch, AnAnimalKeepsTheTouchFromTheLeafButBareGroundDoesNot) {
    openAt(2);
    const Vec2 cow = exposedPointOf(animals()[1]).value();
    // The same sweep of 600 to the right that turns the page from bare ground below. Here it
    // counts the animal and the page stays.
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
    // This finger comes down while touch is off, and slides and lifts only once it is on again.
    // The whole gesture must be dropped, though its second half alone would look like a turn of
    // the page.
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
    // Touch staying on after each one, and the silence at the end, show that nothing hidden has
    // reacted.
    for (const Node* node : hidden) {
        drag(middleOf(node), middleOf(node) + Vec2(0, 10));
        EXPECT_TRUE(status().touch) << node->name();
    }
    wait(2);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

}  // namespace
}  // namespace book
