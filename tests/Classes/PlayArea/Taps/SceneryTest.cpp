/*
 * Taps pictures of the scenery and checks their answer: a bounce, a sound, a lift into the air or
 * a page turn. Some pictures keep the touch to themselves and others let the page have it too,
 * which shows in isTouchHandled while the finger is still down. The tests therefore press and
 * release separately, through press(), and then let time pass to see the picture return to its
 * resting state.
 */
#include "support/PlayTest.h"

namespace book {
namespace {

using namespace testing;

constexpr const char* kGrass = "Grass Tap.mp3";
constexpr const char* kHouse = "Home tap.mp3";
constexpr const char* kTree = "Small Tree Tap.mp3";

class Scenery : public PlayTest {
protected:
    // Leaves the finger down.
    Vec2 press(const Sprite* picture) {
        // The point must be one where the picture is not covered; value() throws if there is none.
        // Sounds are cleared before the finger goes down, so the next takeSounds() holds this
        // press and what follows.
        const Vec2 point = exposedPointOf(picture).value();
        takeSounds();
        player->down(point);
        return point;
    }
};

TEST_F(Scenery, BouncesOnceWithItsSoundAndOnlySomeKeepTheTouchFromThePage) {
    struct Case {
        int view;
        Side side;
        int row;
        std::vector<std::string> sounds;
        bool passesTheTouchOn;
    };
    const Case cases[] = {
        {1, Side::Left, 1, {kHouse}, false},
        {2, Side::Left, 0, {kGrass}, false},
        {3, Side::Right, 2, {kGrass}, true},
        {4, Side::Left, 0, {kTree}, false},
        {4, Side::Right, 1, {}, true},
        {7, Side::Left, 6, {kTree}, false},
        {7, Side::Right, 0, {kTree}, false},
        {9, Side::Left, 9, {kTree}, false},
        {9, Side::Right, 8, {}, true},
        {9, Side::Right, 12, {kTree}, true},
        {10, Side::Right, 3, {"jump on trampoline.mp3"}, true},
        {VIEW_CATCH, Side::Left, 0, {kGrass}, true},
        {VIEW_CLEAN, Side::Right, 1, {}, false},
    };
    for (const Case& tapped : cases) {
        SCOPED_TRACE(fmt::format("view {}, row {}", tapped.view, tapped.row));
        // Each case starts from a fresh launch, so no count or running reaction carries over from
        // the one before.
        launch();
        openAt(tapped.view);
        wait(5);
        const Sprite* picture = scenery(tapped.side)[tapped.row];
        const float scale = picture->scale().y;
        const Vec2 point = press(picture);
        EXPECT_EQ(area().isTouchHandled, !tapped.passesTheTouchOn);
        player->up(point);
        // A second tap while the bounce is still running. The sounds below must be those of a
        // single bounce, so this tap may add none.
        tap(point);
        tick(2);
        EXPECT_GT(picture->scale().y, scale + 0.07f);
        EXPECT_EQ(takeSounds(), tapped.sounds);

        wait(0.2);
        EXPECT_NEAR(picture->scale().y, scale, 0.04);
        EXPECT_EQ(picture->opacity(), OPACITY_IDLE);
        // Tapping scenery must not count towards the animals of a number page.
        EXPECT_EQ(status().counted, 0);
    }
}

TEST_F(Scenery, ABushOfTheFindGameLiftsOffItsOwnShadow) {
    openAt(VIEW_FIND);
    wait(5);
    for (const Side side : kSides) {
        for (const int row : {2, 4, 6}) {
            const Sprite* bush = scenery(side)[row];
            const Vec2 place = bush->position();
            // The shadows lie in the odd rows and the bushes in the even ones, but their order
            // need not match, so the shadow nearest to the resting bush is taken. This has to
            // happen before the press moves the bush.
            const Sprite* shadow =
                std::ranges::min({scenery(side)[1], scenery(side)[3], scenery(side)[5]}, {},
                                 [&](Sprite* each) { return glm::distance(each->position(), place); });
            player->up(press(bush));
            EXPECT_THAT(takeSounds(), ElementsAre(bush->name() == "Find_Bush_4.png" ? "Tractor Tap.mp3" : kGrass));
            // At half a second the bush is 200 units up and its shadow has shrunk to 0.7; at 1.6
            // seconds it is down again.
            wait(0.5);
            EXPECT_NEAR(bush->position().y, place.y + 200, 0.1);
            EXPECT_FLOAT_EQ(shadow->scale().x, 0.7f);
            wait(1.1);
            EXPECT_NEAR(bush->position().y, place.y, 0.1);
            EXPECT_EQ(bush->opacity(), OPACITY_IDLE);
        }
    }
}

TEST_F(Scenery, TheGateOfThePenIsNotLeftInTheAirByAPageTurn) {
    openAt(VIEW_MOVE);
    const Sprite* gate = scenery(Side::Right)[3];
    const Vec2 place = gate->position();
    player->up(press(gate));
    // The gate is at its full height when the page is turned away. On return it must stand exactly
    // where it began, with its opacity idle again, or it could not be tapped as before.
    wait(0.3);
    EXPECT_NEAR(gate->position().y, place.y + 200, 0.1);
    drag({960, 75}, {100, 75}, 3);
    waitForTouch();
    ASSERT_EQ(view(), VIEW_PAT);
    turn(Side::Left);
    EXPECT_EQ(gate->position(), place);
    EXPECT_EQ(gate->opacity(), OPACITY_IDLE);
}

TEST_F(Scenery, TheGamesIconTurnsOneLeafWhateverTheFingerDoesNext) {
    openAt(VIEW_ALL_TEN);
    wait(1);
    // The finger goes down on the icon and then slides on. The press alone may turn a leaf, and
    // the slide must not turn another.
    drag(exposedPointOf(scenery(Side::Right)[0]).value(), {1000, 300});
    waitForTouch();
    EXPECT_EQ(view(), VIEW_GAME_MENU);
    EXPECT_FALSE(sees("You have got all 10 Perfectly!"));
}

}  // namespace
}  // namespace book
