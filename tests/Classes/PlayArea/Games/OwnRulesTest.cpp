// What single games do in their own way.
#include <map>

#include "support/GamePlayTest.h"

using namespace book;
using namespace testing;

namespace {

class Games : public GamePlayTest {
protected:
    // Leaves the count one short of the target, so that the next right answer wins. A round with a
    // target of 1 needs no answer at all.
    void answerAllButOne() {
        while (status().counted < status().target - 1) answerWith(waitToSee());
    }
    // Found by its place in the scenery of the right page, so a change in the order of that
    // scenery breaks the tests of the gate.
    static Sprite* gate() { return area().scenery(game(GAME_MOVE).page(Side::Right))[3]; }
    // The height of 10 is part of the match: a gate still in the air fails even at the right x.
    static auto isAt(float x) {
        return Truly([x](Vec2 point) { return glm::distance(point, Vec2(x, 10)) < 0.01f; });
    }
};

TEST_F(Games, RunnersFaceTheWayTheyRun) {
    for (const int number : {GAME_CATCH, GAME_MOVE, GAME_SPOT}) {
        openGame(number, 6);
        int judged = 0;
        // The spot game gets ten times the glances, as its animals are out for moments only and
        // few are judged at a time.
        for (int glance = 0; glance < (number == GAME_SPOT ? 600 : 60); ++glance) {
            std::map<const Skeleton*, Vec2> before;
            for (const Skeleton* animal : animals()) before[animal] = animal->position();
            tick(2);
            for (const auto& [animal, from] : before) {
                const Vec2 step = animal->position() - from;
                // Measures the distance from the nearest half turn. 170 degrees is 10 away from
                // facing fully left and passes, while 90 is edge-on and is left out.
                const bool isTurning = std::abs(std::remainder(animal->rotationSkew().y, 180.f)) > 25;
                const bool runsAcross = std::abs(step.x) > 1 + std::abs(step.y);
                if (animal->opacity() != OPACITY_IDLE || isTurning || !runsAcross) continue;
                // The hen is drawn facing the other way. A last component of 0 makes this a
                // direction, so the animal's position doesn't shift it.
                const Vec4 nose = animal->toParent() * Vec4(animal->name() == "10_Hen" ? -1 : 1, 0, 0, 0);
                // The product is positive when both point the same way, as with a nose at -1 and a
                // step of -3.
                ASSERT_GT(nose.x * step.x, 0) << animal->name() << " in game " << number;
                ++judged;
            }
            tick(10);
        }
        // Without a least number of judged steps the test would pass on animals that stand still.
        EXPECT_GT(judged, 100) << number;
    }
}

TEST_F(Games, AWrongAnswerJustBeforeTheWinDoesNotBringItsAnimalBack) {
    for (const int number : {GAME_CATCH, GAME_MOVE}) {
        // The win below is the ninth and brings a star, which leaves a long pause before the next
        // round.
        openGame(number, 8);
        answerAllButOne();
        answerWith(waitToSee(false));
        winRound();
        // Long enough for a planned return of the wrongly chosen animal to show itself, had the
        // win not ended it.
        wait(11.5);
        for (const Skeleton* animal : animals()) EXPECT_EQ(animal->opacity(), OPACITY_HIDDEN) << number;
    }
}

TEST_F(Games, AFindAnimalIsWhollyHiddenAtRestAndCanBeTappedUnderItsLiftedBush) {
    openGame(GAME_FIND, 6);
    for (int round = 0; round < 10; ++round) {
        area().GenerateNew_FindGame();
        wait(1.95);
        // An empty result means that no point of the animal can be reached by a finger.
        for (const Skeleton* animal : animals()) EXPECT_FALSE(exposedPointOf(animal)) << animal->name();
    }

    // The first animal of a page is an asked one, behind the bush of row 4.
    Skeleton* hidden = characters(Side::Left)[0];
    // Its own actions would hide it again. Stopped and made opaque by hand, it stays behind its
    // bush for as long as the test needs.
    hidden->stopAllActions();
    hidden->setOpacity(OPACITY_IDLE);
    wait(0.1);
    tapOn(scenery(Side::Left)[4]);
    // The tap on the bush lifts it but doesn't answer for the animal behind.
    EXPECT_EQ(status().counted, 0);
    wait(0.4);
    tapOn(hidden);
    EXPECT_EQ(status().counted, 1);
}

TEST_F(Games, TheGateShutsOnAWinAndEveryNewRoundOpensIt) {
    openGame(GAME_MOVE, 1);
    answerAllButOne();
    const Sighting last = waitToSee();
    player->down(last.point);
    // The point is in the layer's own coordinates and has to become a screen point first.
    player->up(area().toWorldSpace({588, 250}));
    EXPECT_EQ(last.animal->parent(), area().LeafSprites[area().openPage(Side::Left).leaf]);

    // Also while a tap has it in the air.
    waitToSee();
    tapOn(gate());
    wait(0.3);
    // The win must bring the gate down from here as well as shut it.
    EXPECT_GT(gate()->position().y, 100);
    winRound();
    wait(2);
    // Shut is at x 115 and open at x 170.
    EXPECT_THAT(gate()->position(), isAt(115));
    waitForNextRound();
    wait(0.4);
    EXPECT_THAT(gate()->position(), isAt(170));

    // The round after a star is built while the child is away.
    winRound();
    waitForTouch();
    EXPECT_THAT(gate()->position(), isAt(115));
    turn(Side::Right);
    wait(4);
    EXPECT_THAT(gate()->position(), isAt(170));
    EXPECT_EQ(gate()->opacity(), OPACITY_IDLE);
}

TEST_F(Games, ARebuildOfTheMoveRoundEndsTheCarry) {
    openGame(GAME_MOVE);
    const Sighting seen = waitToSee();
    // The rebuild takes the animal off its page; without a reference of its own the test would
    // look at a dead one.
    const engine::Ref<Skeleton> carried = seen.animal;
    player->down(seen.point);
    ASSERT_EQ(area().DragMode, DRAG_MOVE_ANIMAL);
    // Delayed, so that the rebuild strikes in the middle of the slide and not before it.
    area().scheduleOnce(&PlayArea::Call_GenerateNew_MoveGame, 0.1f);
    slide(seen.point, kInThePen);
    player->up(kInThePen);

    EXPECT_EQ(carried->parent(), nullptr);
    EXPECT_EQ(status().counted, 0);
    // A carry left half finished would spoil the next answers, so the new round is played to its
    // end.
    winRound();
}

TEST_F(Games, ASpotRunnerStillAnswersAfterTheLeafWasLiftedAndLetGo) {
    openGame(GAME_SPOT);
    const Skeleton* runner = waitToSee().animal;
    const Vec2 from = grab(Side::Left);
    slide(from, from + Vec2(30, 0), 2);
    player->up(from + Vec2(30, 0));
    // Taps on until the runner is no longer fully shown. That happens when it is counted and also
    // when it slips away, so the count afterwards decides.
    for (; runner->opacity() == OPACITY_IDLE; tick(6)) {
        if (const auto point = exposedPointOf(runner)) tap(*point);
    }
    EXPECT_EQ(status().counted, 1);
}

TEST_F(Games, ASpottedRunnerGoesOutOfSightBeforeItRunsAgain) {
    openGame(GAME_SPOT);
    const auto [runner, point] = waitToSee();
    tap(point);
    // Calls both sides once for each kind, enough turns for a free animal to be picked. The
    // spotted one must be passed over while it fades and be taken again once hidden.
    const auto sendOutAll = [] {
        for (std::size_t each = 0; each < BushAnimalKinds.size(); ++each) {
            area().Spot_CharLeft_In();
            area().Spot_CharRight_In();
        }
    };
    sendOutAll();
    EXPECT_EQ(runner->opacity(), OPACITY_COUNTED);
    wait(0.6);
    EXPECT_EQ(runner->opacity(), OPACITY_HIDDEN);
    sendOutAll();
    EXPECT_EQ(runner->tag(), TAG_PAT_SPOT_TARGET);
}

TEST_F(Games, RubbingSoundsAndFoamsOnlyWhileMudComesOff) {
    openGame(GAME_CLEAN);
    const auto [animal, point] = waitToSee();
    const auto layerChildren = area().children().size();
    player->down(point);
    // Moves to and fro by one unit, so that each step is a real movement and the finger still
    // stays on the mud.
    for (int rub = 0; rub < 52; ++rub) player->move(point + Vec2(rub % 2, 0));
    EXPECT_EQ(mudOn(animal), 47);
    EXPECT_EQ(status().counted, 0);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("cleaning tap.mp3"));
    // Older foam bursts while new foam appears, so about 52 moves leave no more than five pieces.
    EXPECT_THAT(area().children().size() - layerChildren, AllOf(Ge(4), Le(5)));

    for (int rub = 0; rub < 5; ++rub) player->move(point + Vec2(rub % 2, 0));
    // Five moves more take the remaining 47 away, and with the mud gone the sound has to stop
    // before the finger lifts.
    EXPECT_EQ(mudOn(animal), 0);
    EXPECT_EQ(status().counted, 1);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    player->up(point);
    wait(2);
    // The newest foam waits, burst, for the next.
    EXPECT_LE(area().children().size() - layerChildren, 1);
}

TEST_F(Games, ACarriedCloudRainsTheAnimalsClean) {
    openGame(GAME_CLEAN);
    wait(1);
    const auto offCentre = [](const Sprite* cloud) { return std::abs(middleOf(cloud).x - 512); };
    const auto nearest = [&] { return std::ranges::min(area().CloudSprites, {}, offCentre); };
    // Waits for a cloud between x 162 and x 862, where a finger can get hold of its middle.
    ASSERT_TRUE(waitUntil([&] { return offCentre(nearest()) < 350; }, 30));
    player->down(middleOf(nearest()));
    ASSERT_EQ(area().DragMode, DRAG_CLOUD);
    Vec2 finger{};
    // The outermost first, which the perspective moves the most.
    auto herd = animals();
    std::ranges::sort(herd, std::greater(), [](const Skeleton* animal) { return animal->position().x; });
    for (const Skeleton* animal : herd) {
        // Well above its head, so that it is the rain and not the finger.
        finger = middleOf(animal) + Vec2(0, 220);
        for (int move = 0; move < 53; ++move) player->move(finger + Vec2(move % 2, 0));
        EXPECT_EQ(mudOn(animal), 0) << finger.x;
    }
    player->up(finger);
    // The rain on the last animal wins the round while the cloud is still held.
    EXPECT_EQ(roundsWon(GAME_CLEAN), 1);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());

    // The dropped cloud washes nothing.
    waitForNextRound();
    waitForTouch();
    answerWith(waitToSee());
    // Mud at full opacity is untouched. One animal was washed by hand, so all the others must
    // still have theirs.
    EXPECT_EQ(std::ranges::count(animals(), OPACITY_IDLE, mudOn), status().target - 1);
}

TEST_F(Games, TheCleanGameCanBeWonWithoutItsMudPictures) {
    const TemporaryFolder assets;
    for (const auto& entry : std::filesystem::directory_iterator(findAssetFolder())) {
        const std::string name = entry.path().filename();
        // Links keep this copy of the assets cheap; only the mud pictures are left out.
        if (!name.starts_with("Char_Dirt_")) std::filesystem::create_symlink(entry, assets.path() / name);
    }
    launch({.assetFolder = assets.path()});
    openAt(VIEW_CLEAN);
    winRound();
    EXPECT_THAT(log.errors, AllOf(Not(IsEmpty()), Each(HasSubstr("Char_Dirt_"))));
    log.errors.clear();
    // The folder goes at the end of this body, before the fixture's own members, so the game that
    // reads from it has to end first.
    player.reset();
}

}  // namespace
