/*
 * Checks the figures and scenery that stand on the pages: they rise and fold with a turning leaf,
 * nothing of a shut page is drawn, and scenery goes back to rest when a turn interrupts it. The
 * tests compare what the director actually draws in a frame, through its draw list, with the pages
 * that may be seen at that moment. expectNoStraysUntilTouchIsBack() repeats this for each frame of
 * a turn or run, so it has to be called right after the touch that starts one.
 */
#include "PlayArea/Book/NamedRows.h"
#include "Render/Camera.h"
#include "support/PlayTest.h"

using namespace book;
using testing::IsEmpty;

namespace {

class PopUps : public PlayTest {
protected:
    // What is drawn of pages other than the open spread's, or than the four that a turning leaf shows.
    static std::vector<std::string> strays() {
        // A turning leaf belongs to two views, and figures of both may show. Leaf 17 lies between
        // views 2 and 3: 19 - 17 and 20 - 17. With no leaf turning, the open view is the sole one
        // allowed.
        const int turning = area().TurningLeaf;
        const int first = turning == kNoLeaf ? view() : 19 - turning;
        const int last = turning == kNoLeaf ? view() : 20 - turning;
        std::set<const Node*> drawn;
        for (const auto& item : director().drawList().items()) drawn.insert(item.node);

        std::vector<std::string> found;
        for (int other = VIEW_CONTENTS; other < VIEW_END; ++other) {
            if (other >= first && other <= last) continue;
            const auto collect = [&](const auto& rows) {
                for (const Node* node : rows) {
                    if (drawn.contains(node)) found.push_back(fmt::format("{} of view {}", node->name(), other));
                }
            };
            for (const Side side : kSides) {
                collect(area().characters(Page::of(other, side)));
                collect(area().scenery(Page::of(other, side)));
            }
        }
        return found;
    }

    void expectNoStraysUntilTouchIsBack() {
        // Checks before it ticks, so the frame at the start is covered too. The limit of 2000
        // ticks, about 33 seconds, keeps a run that never gives touch back from looping forever.
        for (int ticks = 0; ticks < 2000 && !status().touch; ++ticks) {
            ASSERT_THAT(strays(), IsEmpty()) << "on view " << view();
            tick();
        }
    }
};

TEST_F(PopUps, NothingOfAShutPageShowsInAnyFrameOfARun) {
    for (const int index : {VIEW_CONTENTS, VIEW_GAME_MENU}) {
        launch();
        openAt(index);
        // The last scenery row of the right page starts the run here, and the home button must
        // lead back to the view it started from.
        tapOn(scenery(Side::Right)[scenery(Side::Right).size() - 1]);
        expectNoStraysUntilTouchIsBack();
        tap(area().HomeButton);
        expectNoStraysUntilTouchIsBack();
        EXPECT_EQ(view(), index);
    }
}

TEST_F(PopUps, NothingOfAPageShowsOnceItIsTurnedAwayFromInTheMiddleOfItsPlay) {
    for (const int page : {kRabbitPage, VIEW_PAT, VIEW_SPOT}) {
        launch();
        openAt(page);
        for (const Side side : kSides) {
            // Lets the page's play get under way, so that the turn interrupts something.
            wait(5);
            const Vec2 start = grab(side);
            // Both distances carry the leaf past upright: 450 / 0.91 / 4 is about 124 degrees and
            // 620 / 0.91 / 6 about 114. On release it goes on to the neighbouring view instead of
            // falling back.
            const Vec2 end = start + Vec2(bySide(side, 450, -620), 0);
            slide(start, end);
            player->up(end);
            expectNoStraysUntilTouchIsBack();
            // Turns back to the page, so that the second side starts from the same view as the
            // first.
            turn(bySide(side, Side::Right, Side::Left));
        }
    }
}

TEST_F(PopUps, RiseAndFoldWithTheLeaf) {
    openAt(2);
    // The cow stands on the left page that gets covered, the farmer on the front of the turning
    // leaf, the dog on its back, and the next farmer on the page uncovered beneath it.
    const Skeleton* cow = characters(Side::Left)[0];
    const Skeleton* farmer = characters(Side::Right)[0];
    const Skeleton* dog = area().characters(Page::of(3, Side::Left))[0];
    const Skeleton* nextFarmer = area().characters(Page::of(3, Side::Right))[0];
    // A folded figure may keep some scale while hidden, so invisible counts as size 0.
    const auto size = [](const Node* node) { return node->isVisible() ? node->scale().x : 0; };
    const struct {
        float degrees;
        float cow, farmer, dog, nextFarmer;
    } stages[] = {{45, 0.58f, 0.58f, 0, 0}, {72, 0, 0.43f, 0, 0.29f}, {108, 0, 0, 0, 0.47f}, {162, 0, 0, 0.74f, 0.74f}};

    const Vec2 start = grab(Side::Right);
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.degrees);
        // Six book units make a degree when dragging left, and 0.91 converts them to window units:
        // 45 degrees take 245.7. The stages increase, so the finger never goes back, where the
        // rate would be different.
        player->move(start - Vec2(stage.degrees * 6 * 0.91f, 0));
        EXPECT_NEAR(size(cow), stage.cow, 0.001);
        EXPECT_NEAR(size(farmer), stage.farmer, 0.001);
        EXPECT_NEAR(size(dog), stage.dog, 0.001);
        EXPECT_NEAR(size(nextFarmer), stage.nextFarmer, 0.001);
        // One sprite serves both faces of the leaf and changes its picture when it passes upright.
        EXPECT_EQ(area().LeafSprites[17]->name(), stage.degrees < 90 ? "Pages_R_4.png" : "Pages_L_4.png");
    }
}

TEST_F(PopUps, SceneryBreathesButWhatIsBuiltOnTheGroundStaysStill) {
    openAt(VIEW_MOVE);
    const Sprite* house = scenery(Side::Left)[0];
    const Sprite* fence = scenery(Side::Right)[2];
    // The scales are copied before the wait, as the nodes themselves go on changing.
    const auto before = std::pair(house->scale(), fence->scale());
    wait(0.7);
    EXPECT_GT(glm::distance(house->scale(), before.first), 0.01);
    EXPECT_LT(glm::distance(house->scale(), before.first), 0.06);
    EXPECT_EQ(fence->scale(), before.second);
}

TEST_F(PopUps, SceneryWhoseReactionATurnCutsShortAnswersAgain) {
    openAt(VIEW_MOVE);
    const Sprite* gate = scenery(Side::Right)[3];
    const Vec2 place = gate->position();
    tapOn(gate);
    ASSERT_EQ(gate->opacity(), OPACITY_BUSY);
    const Vec2 start = grab(Side::Left);
    // 20 / 0.91 is about 22 units, beyond the 15 at which a leaf starts to follow. It lifts by
    // some 5 degrees, enough to cut the gate's reaction short, and falls back on release.
    player->move(start + Vec2(20, 0));
    player->up(start + Vec2(20, 0));
    wait(3);
    EXPECT_EQ(gate->opacity(), OPACITY_IDLE);
    EXPECT_EQ(gate->position(), place);
}

}  // namespace

// His boots stand just behind the icon's far corner, where a star may pass them now and then.
TEST_F(PopUps, TheAllTenStarsTwinkleAboutTheGamesIconAndHardlyEverOverTheFarmer) {
    openAt(VIEW_ALL_TEN);
    const Node* icon = scenery(Side::Right)[kGamesIconRow];
    const Node* farmer = characters(Side::Right)[0];
    // Lets frontAt() look past the stars themselves and find what lies behind one.
    const auto isNotAStar = [](const Node* node) { return node != area().AllTenStarParticle; };
    int stars = 0, overFarmer = 0;
    // A hundred samples, six frames apart, over ten seconds.
    for (int frame = 0; frame < 600; frame += 6) {
        tick(6);
        const DrawList& list = director().drawList();
        for (const DrawList::Item& item : list.items()) {
            if (item.node != area().AllTenStarParticle) continue;
            for (const Quad& quad : list.quads(item)) {
                // The middle of the star's quad, projected into the window, where the icon's
                // middle is measured as well.
                const Vec2 star = camera::project(quad.at({0.5f, 0.5f})).value();
                ++stars;
                EXPECT_LT(glm::distance(star, middleOf(icon)), 130) << "at frame " << frame;
                overFarmer += list.frontAt(star, isNotAStar) == farmer;
            }
        }
    }
    // Without a fair number of stars the share below would mean little; with none, 0 < 0 would
    // fail.
    EXPECT_GT(stars, 100);
    // Fewer than one star in twenty may be over the farmer: of 200, at most 9.
    EXPECT_LT(overFarmer * 20, stars) << overFarmer << " of " << stars;
}
