// States that no script reaches without luck, under the monkey's checks.
#include <gmock/gmock.h>

#include "GrownUp.h"
#include "Looking.h"
#include "Services/ScratchFolder.h"

namespace play {
namespace {

// A finger that comes down just beside an animal holds the leaf, and rubs the animal too.
bool winCleanRoundHoldingALeaf(Playthrough& play) {
    PlayArea& area = *openBook();
    const auto animals = animalsOf(area);
    for (const Skeleton* dirty : animals) {
        for (Skeleton* animal : animals) animal->childByTag(TAG_DIRT)->setOpacity(animal == dirty ? 45 : 0);
        area.CountedItems = area.target() - 1;
        const Vec2 middle = dirty->drawnAt(dirty->bounds().centre()).value();
        for (const Vec2 outwards : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            for (float distance = 20; distance < 120; distance += 4) {
                play.down(middle + distance * outwards);
                if (area.isPageDragArmed) play.move(play.finger() - 13.f * outwards);
                if (area.CountedItems == area.target()) return true;
                play.up();
            }
        }
    }
    return false;
}

// The next round of any game earns a star.
struct RareStates : testing::Test {
    ScratchFolder folder;
    Coverage coverage;
    Playthrough play{{.rounds = {2, 2, 2, 2, 2, 2, 2}}, folder.path(), coverage};
    GrownUp grownUp{play};
};

TEST_F(RareStates, AGateTappedAsItSlidesOpenStillOpens) {
    grownUp.goTo(VIEW_MOVE);
    grownUp.finish();
    // After a star, touch is back before the next round comes.
    while (status().counted > 0) play.wait(kTickSeconds);
    play.wait(0.1);
    grownUp.tapOn(openBook()->scenery(openBook()->openPage(Side::Right))[3]);
    play.rest();
}

TEST_F(RareStates, AStarAwardedUnderALiftedLeafLeavesNothingOnTheNextView) {
    grownUp.goTo(VIEW_CLEAN);
    ASSERT_TRUE(winCleanRoundHoldingALeaf(play));

    play.slide(play.finger() + Vec2(play.finger().x < 512 ? 450 : -620, 0), 5);
    play.wait(5);
    play.up();
    play.rest();
    EXPECT_NE(status().view, VIEW_CLEAN);
}

}  // namespace
}  // namespace play
