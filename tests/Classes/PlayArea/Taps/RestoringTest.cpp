#include "NumberPages.h"
#include "PlayArea/Book/NamedRows.h"
#include "support/Near.h"

using namespace book;
using namespace testing;

namespace {

template <class NodeType>
void expectAtHome(PageRows<NodeType> rows, const Node* leaf) {
    for (int row = 0; row < rows.size(); ++row) {
        const Node* node = rows[row];
        const PageObjectRecord home = rows.record(row);
        SCOPED_TRACE(fmt::format("{} in row {}", home.name, row));
        EXPECT_EQ(node->parent(), leaf);
        EXPECT_THAT(node->position(), IsNear(home.position.x, home.position.y, 0.01));
        if (home.name == "Number_7_WaterTub.png") continue;
        EXPECT_EQ(node->rotation3D(), home.rotation);
        EXPECT_EQ(node->rotationSkew(), Vec2(0));
        EXPECT_EQ(node->globalZ(), 0);
        EXPECT_EQ(node->opacity(), OPACITY_IDLE);
        EXPECT_TRUE(node->isVisible());
        EXPECT_THAT(node->scale(), IsNear(0.88, 0.88, 0.13)) << "neither swollen nor flat, though it may breathe";
    }
}

class Restoring : public EveryNumberPage {
protected:
    // Nothing of the finale is left, and the page can be counted again.
    void expectFreshPage() {
        ASSERT_EQ(view(), page.number);
        wait(8);
        EXPECT_EQ(area().CountedItems, 0);
        for (const Side side : kSides) {
            const Node* leaf = area().LeafSprites[area().openPage(side).leaf];
            expectAtHome(characters(side), leaf);
            expectAtHome(scenery(side), leaf);
        }
        for (const Skeleton* animal : animals()) {
            EXPECT_THAT(std::string(animal->currentAnimation(kTrack)), StartsWith("Idle"));
        }
        EXPECT_NE(area().FarmerIdleBubbleName->string(), "Chicks!");
        EXPECT_EQ(area().BookLayer->position(), Vec2(0));
        countAll();
    }

    // At this time some duck, pig, rabbit or sheep is in the air. The cows and horses let nobody interrupt so early.
    void reachMidFinale() {
        wait(6);
        waitForTouch();
    }

    void replay() {
        ASSERT_EQ(area().ReplayButton->opacity(), OPACITY_IDLE);
        tap(area().ReplayButton);
        waitForTouch();
    }

    void leaveAndReturn(Side towards) {
        turn(towards);
        ASSERT_NE(view(), page.number);
        takeSounds();
        wait(5);
        const auto sounds = takeSounds();
        for (const auto& noise : page.noises) EXPECT_THAT(sounds, Not(Contains(noise.first)));
        EXPECT_EQ(area().NextPageArrow->opacity(), OPACITY_HIDDEN);
        turn(bySide(towards, Side::Right, Side::Left));
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, Restoring, ValuesIn(kNumberPages), PrintToStringParamName());

TEST_P(Restoring, ByReplayAfterTheFinale) {
    countAll();
    wait(page.arrowAfter + 1.5);
    replay();
    expectFreshPage();
}

TEST_P(Restoring, ByReplayInMidFinale) {
    countAll();
    reachMidFinale();
    // Putting the big number down brings the buttons back, and with them the replay.
    tap(area().BigNumberSprite);
    // Until the number has flown home and gone back behind the buttons.
    ASSERT_TRUE(waitUntil([] { return area().BigNumberSprite->opacity() == OPACITY_IDLE; }, 2));
    waitForTouch();
    replay();
    wait(page.arrowAfter);  // the arrow still comes, and shuts the gate for a moment
    expectFreshPage();
}

TEST_P(Restoring, ByLeavingEitherWayAfterTheFinale) {
    countAll();
    for (const Side towards : kSides) {
        wait(page.arrowAfter + 5);
        leaveAndReturn(towards);
        expectFreshPage();
    }
}

TEST_P(Restoring, ByLeavingEitherWayInMidFinale) {
    countAll(Side::Left);
    for (const Side towards : kSides) {
        reachMidFinale();
        leaveAndReturn(towards);
        expectFreshPage();
    }
}
