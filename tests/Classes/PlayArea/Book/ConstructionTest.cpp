/*
 * Builds a play area without opening it and walks through both sides of each leaf, checking that
 * the rows hang on that leaf and are folded to scale zero. The totals pin down how many rows the
 * book is built with.
 */
#include "support/PlayTest.h"

using namespace book;

namespace {

using Construction = PlayTest;

TEST_F(Construction, TheBookStartsShutWithEveryRowFoldedOnItsLeaf) {
    reachHome();
    const Ref<PlayArea> shut = PlayArea::create();
    std::array<int, 2> characterRows{}, sceneryRows{};
    int chimneys = 0;
    for (int leaf = 0; leaf < LeafCount; ++leaf) {
        EXPECT_EQ(shut->leafAngle(leaf), 0);
        for (const Side side : kSides) {
            const auto count = [&](const auto& rows) {
                for (const Node* node : rows) {
                    EXPECT_EQ(node->parent(), shut->LeafSprites[leaf]);
                    EXPECT_EQ(node->scale(), Vec2(0));
                    // Adds 1 for a smoke node with exactly one child, and 0 otherwise.
                    chimneys += node->tag() == TAG_HOUSE_SMOKE && node->children().size() == 1;
                }
                return rows.size();
            };
            // The comparison serves as the index: 0 for the left side, 1 for the right.
            characterRows[side == Side::Right] += count(shut->characters({side, leaf}));
            sceneryRows[side == Side::Right] += count(shut->scenery({side, leaf}));
        }
    }
    // The clean game's first round is there from the start.
    EXPECT_EQ(characterRows[0] + characterRows[1] - shut->Clean_TargetCount, 51 + 35);
    EXPECT_THAT(sceneryRows, testing::ElementsAre(65, 68));
    EXPECT_EQ(chimneys, 10);
    EXPECT_EQ(shut->LeafSprites.back()->name(), "Pages_L_Cover.png");
    EXPECT_FALSE(shut->AllTenStarParticle->isActive());
    EXPECT_FALSE(shut->acceptsTouch());
}

}  // namespace
