#include "NumberPages.h"
#include "PlayArea/Book/NamedRows.h"
#include "support/Near.h"

using namespace book;
using namespace testing;

namespace {

// What a child can see of one object of the open spread.
struct Look {
    std::string name;
    const Node* parent;
    Vec3 position;
    Vec2 scale;
    Vec3 rotation;
    Vec2 skew;
    int localZ;
    float globalZ;
    int opacity;
    bool isVisible;
    std::string animation;
    bool isMoving;  // scenery breathes
};

template <class NodeType>
void addLooks(PageRows<NodeType> rows, std::vector<Look>& looks) {
    for (const NodeType* node : rows) {
        std::string animation;
        if constexpr (std::is_same_v<NodeType, Skeleton>) animation = node->currentAnimation(kTrack);
        looks.push_back({std::string(node->name()), node->parent(), node->position3D(), node->scale(),
                         node->rotation3D(), node->rotationSkew(), node->localZ(), node->globalZ(), node->opacity(),
                         node->isVisible(), animation, node->runningActionCount() > 0});
    }
}

class Restoring : public EveryNumberPage {
protected:
    void SetUp() override {
        EveryNumberPage::SetUp();
        firstSeen = looks();
    }

    static std::vector<Look> looks() {
        std::vector<Look> found;
        for (const Side side : kSides) {
            addLooks(characters(side), found);
            addLooks(scenery(side), found);
        }
        return found;
    }

    // Everything stands, faces, shows and moves as on the first arrival, and the page can be counted again.
    void expectAsFirstSeen() {
        ASSERT_EQ(view(), page.number);
        EXPECT_EQ(area().CountedItems, 0);
        const auto now = looks();
        ASSERT_EQ(now.size(), firstSeen.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Look& was = firstSeen[i];
            const Look& is = now[i];
            SCOPED_TRACE(fmt::format("object {}, {}", i, was.name));
            EXPECT_EQ(is.parent, was.parent);
            EXPECT_LT(glm::distance(is.position, was.position), 0.01f);
            // The last step of a turn leaves a page's pop-ups within 0.025 of their size, and a breath sways by 0.05
            // either way.
            EXPECT_THAT(is.scale, IsNear(was.scale.x, was.scale.y, was.isMoving ? 0.125f : 0.025f));
            EXPECT_EQ(is.rotation, was.rotation);
            EXPECT_EQ(is.skew, was.skew);
            EXPECT_EQ(is.localZ, was.localZ);
            EXPECT_EQ(is.globalZ, was.globalZ);
            EXPECT_EQ(is.opacity, was.opacity);
            EXPECT_EQ(is.isVisible, was.isVisible);
            EXPECT_EQ(is.animation, was.animation);
            EXPECT_EQ(is.isMoving, was.isMoving);
        }
        EXPECT_NE(area().FarmerIdleBubbleName->string(), "Chicks!");
        EXPECT_EQ(area().BookLayer->position(), Vec2(0));
        countAll();
    }

    // Long after the finale would have ended, nothing of it has been heard or seen, and touch never went off.
    void expectNothingLeftOfTheFinale() {
        ASSERT_TRUE(waitUntil([] { return status().touch; }, 1.5));
        takeSounds();
        std::vector<std::string> heard;
        for (int second = 0; second < 25; ++second) {
            for (int frame = 0; frame < 60; ++frame) {
                tick();
                ASSERT_TRUE(status().touch) << "at " << second << " s";
                ASSERT_EQ(area().NextPageArrow->opacity(), OPACITY_HIDDEN) << "at " << second << " s";
            }
            std::ranges::copy(takeSounds(), std::back_inserter(heard));
        }
        for (const auto& sound : heard) EXPECT_FALSE(isVoice(sound)) << sound;
        for (const auto& noise : page.noises) EXPECT_THAT(heard, Not(Contains(noise.first)));
    }

    // Putting the big number down brings the buttons back, and with them the replay.
    void replay() {
        waitForTouch();
        tap(area().BigNumberSprite);
        // Until the number has flown home and gone back behind the buttons.
        ASSERT_TRUE(waitUntil([] { return area().BigNumberSprite->opacity() == OPACITY_IDLE; }, 2));
        waitForTouch();
        ASSERT_EQ(area().ReplayButton->opacity(), OPACITY_IDLE);
        tap(area().ReplayButton);
    }

    void leaveAndReturn(Side towards) {
        turn(towards);
        ASSERT_NE(view(), page.number);
        takeSounds();
        wait(page.arrowAfter);
        const auto sounds = takeSounds();
        for (const auto& noise : page.noises) EXPECT_THAT(sounds, Not(Contains(noise.first)));
        EXPECT_THAT(sounds, Not(Contains(numberSound(page.number))));
        EXPECT_EQ(area().NextPageArrow->opacity(), OPACITY_HIDDEN);
        turn(bySide(towards, Side::Right, Side::Left));
        wait(4);
    }

    std::vector<Look> firstSeen;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, Restoring, ValuesIn(kNumberPages), PrintToStringParamName());

TEST_P(Restoring, ByReplayAfterTheFinale) {
    countAll();
    wait(page.arrowAfter + 1.5);
    replay();
    expectNothingLeftOfTheFinale();
    expectAsFirstSeen();
}

// Early on, some duck, pig, rabbit or sheep is in the air; later, the Farmer names the page.
TEST_P(Restoring, ByReplayInMidFinale) {
    for (const float after : {6.f, page.narrationAfter + 0.5f}) {
        SCOPED_TRACE(fmt::format("replayed {} s after the last tap", after));
        countAll();
        wait(after);
        replay();
        expectNothingLeftOfTheFinale();
        expectAsFirstSeen();
        takeSounds();
    }
}

TEST_P(Restoring, ByLeavingEitherWayAfterTheFinale) {
    countAll();
    for (const Side towards : kSides) {
        wait(page.arrowAfter + 5);
        leaveAndReturn(towards);
        expectAsFirstSeen();
    }
}

TEST_P(Restoring, ByLeavingEitherWayInMidFinale) {
    countAll(Side::Left);
    for (const Side towards : kSides) {
        wait(6);
        waitForTouch();
        leaveAndReturn(towards);
        expectAsFirstSeen();
    }
}
