/*
 * Checks the actions and sprites that tie sounds, skeletons and scenes together, by advancing a
 * simulated clock and then reading the resulting state. Stage gives a test an empty scene, while
 * BoneSprite builds a tiny rig whose positions can be worked out by hand. Times are chosen just
 * before and just after a change, so an action that runs a little early or late is noticed.
 */
#include "Animation/SkeletonSprite.h"
#include "Animation/StepActions.h"
#include "Animation/Track.h"
#include "Animation/TransitionRoundFade.h"
#include "Services/Files.h"
#include "support/BookTest.h"
#include "support/Near.h"

namespace book {
namespace {

using namespace testing;

// An empty scene in place of the splash.
class Stage : public BookTest {
protected:
    Stage() {
        director().runWithScene(scene);
        // Drops the sounds played so far, so that a test sees just its own.
        takeSounds();
    }

    Scene* scene = Scene::with(nullptr);
};

using StepActions = Stage;

TEST_F(StepActions, ASoundLastsExactlyItsStepOrUntilItsNodeIsStopped) {
    // One round takes a second: half with the sound and half without. The checks fall at 0.45 s
    // (sounding), 0.55 s (silent) and 1.05 s, when the second round has begun and can be stopped
    // midway.
    scene->run(repeatForever(sequence(SoundAction::create("Rain.mp3", 0.5, 1), delay(0.5))));
    wait(0.45);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Rain.mp3"));
    wait(0.1);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());

    wait(0.5);
    EXPECT_THAT(takeSounds(), ElementsAre("Rain.mp3", "Rain.mp3"));
    scene->stopAllActions();
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST_F(StepActions, AnimationsGoToTheGivenSkeletonAndZOrdersToTheRunningNode) {
    Skeleton* duck = scene->addChild(Skeleton::create("6_Duck.json", "6_Duck.atlas"));
    Node* runner = scene->addChild(make<Node>());
    duck->setAnimation(kTrack, "Idle", true);
    // The delay of 0.1 s is 6 ticks of 1/60 s. After 5 nothing has changed, and the sixth runs the
    // four instant actions together, which empties the runner's list.
    runner->run(sequence(delay(0.1f), SetAnimation::create(duck, "Jump", false), ZorderLocal::create(5),
                         AddAnimation::create(duck, "Idle_EB", true), ZorderGlobal::create(7)));
    tick(5);
    EXPECT_EQ(duck->currentAnimation(kTrack), "Idle");
    EXPECT_EQ(runner->localZ(), 0);

    tick();
    EXPECT_EQ(duck->currentAnimation(kTrack), "Jump");
    EXPECT_EQ(runner->localZ(), 5);
    EXPECT_EQ(runner->globalZ(), 7);
    EXPECT_EQ(runner->runningActionCount(), 0);
    // The added animation waits in the queue behind Jump, so it shows once Jump has played to its
    // end.
    wait(5);
    EXPECT_EQ(duck->currentAnimation(kTrack), "Idle_EB");
}

using RoundFade = Stage;

TEST_F(RoundFade, SwapsTheScenesHalfwayWhileItsHoleIsSmallest) {
    Scene* next = Scene::with(nullptr);
    scene->addChild(Sprite::create("Splash.png"));
    next->addChild(Sprite::create("Main_bg.png"));
    director().replaceScene(TransitionRoundFade::create(2, next));
    // The first tick starts the transition with the mask at scale 17. The next 60 bring it down to
    // 1, where the scenes are swapped, 30 more bring it back to 9, halfway to 17, and the last 30
    // finish the 2 seconds.
    tick();
    const Node* mask = director().runningScene()->childByTag(TAG_ROUND_FADE_MASK);
    // Matches exactly two drawn things in order: the scene's picture, then the mask over it.
    const auto over = [](const char* picture) {
        return ElementsAre(Field(&script::Thing::name, picture),
                           Field(&script::Thing::name, "QvTransitionRoundFade.png"));
    };
    EXPECT_EQ(mask->scale().x, 17);

    tick(59);
    EXPECT_THAT(player->things(), over("Splash.png"));
    tick();
    EXPECT_THAT(player->things(), over("Main_bg.png"));
    EXPECT_THAT(mask->scale(), IsNear(1, 1, 0.01));
    tick(30);
    EXPECT_THAT(mask->scale(), IsNear(9, 9, 0.01));
    tick(30);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_THAT(player->things(), SizeIs(1));
}

// One bone, turned by 30 degrees and half as tall, that moves 60 units to the right in a second.
class BoneSprite : public BookTest {
protected:
    BoneSprite() {
        assets.write("Rig.json", R"({
            "skeleton": {"width": 8, "height": 8}, "slots": [], "skins": {"default": {}},
            "bones": [{"name": "Shadow", "y": 20, "rotation": 30, "scaleY": 0.5}],
            "animations": {"Go": {"bones": {"Shadow": {"translate": [{"time": 0}, {"time": 1, "x": 60}]}}}}})");
        assets.write("Rig.atlas", "Mud.png\nsize: 8,8\n");
        // The launch below makes this folder the asset folder, so the picture has to be copied in
        // under the name that the atlas gives.
        std::filesystem::copy_file(files().assetPath("Char_Dirt_0.png"), assets.path() / "Mud.png");
        launch({.assetFolder = assets.path()});
        log.errors.clear();
        director().runWithScene(Scene::with(nullptr));
        rig = director().runningScene()->addChild(Skeleton::create("Rig.json", "Rig.atlas"));
        rig->setAnimation(kTrack, "Go", false);
        mud = SkeletonSprite::create("Mud.png", rig);
    }

    TemporaryFolder assets;
    Skeleton* rig = nullptr;
    SkeletonSprite* mud = nullptr;
};

TEST_F(BoneSprite, FollowsWithoutLagAndWithItsOffsetsUnlessSwitchedOff) {
    // After 0.5 s the bone is at (30, 20), and the offsets 1 and 2 make that (31, 22). The scale
    // offsets turn (1, 0.5) into (1.2, 0.5). The bone's 30 degrees count as -30 for the sprite,
    // and adding 10 gives -20.
    mud->AttachBone("Shadow", 1, 2, 0.2f, 0, 10);
    wait(0.5);
    EXPECT_THAT(mud->position(), IsNear(31, 22, 0.01));
    EXPECT_THAT(mud->scale(), IsNear(1.2, 0.5, 0.001));
    EXPECT_FLOAT_EQ(mud->rotation(), -20);

    mud->CanUpdateRotation(false);
    mud->CanUpdateScaling(false);
    // Zero offsets would give scale (1, 0.5) and rotation -30 if those two still followed. The
    // position does follow, and at 0.75 s the bone is at 45.
    mud->AttachBone("Shadow", 0, 0, 0, 0, 0);
    wait(0.25);
    EXPECT_THAT(mud->position(), IsNear(45, 20, 0.01));
    EXPECT_THAT(mud->scale(), IsNear(1.2, 0.5, 0.001));
    EXPECT_FLOAT_EQ(mud->rotation(), -20);

    mud->CanUpdatePosition(false);
    wait(0.25);
    EXPECT_THAT(mud->position(), IsNear(45, 20, 0.01));
}

TEST_F(BoneSprite, AFailedCheckIsLoggedAndChangesNothing) {
    log.lines.clear();
    mud->setPosition({5, 5});
    mud->AttachBone("Tail");
    // The rig has this animation, so nothing is logged for it. Only "Fly" fails the check.
    mud->ExcludedAnimationInList("Go");
    mud->ExcludedAnimationInList("Fly");
    EXPECT_EQ(SkeletonSprite::create(nullptr, rig), nullptr);
    EXPECT_EQ(SkeletonSprite::create(nullptr, {0, 0, 4, 4}, rig), nullptr);
    const auto place = MatchesRegex(".*SkeletonSprite.cpp function:.* line:[0-9]+");
    EXPECT_THAT(log.lines, ElementsAre("Assert failed: Argument must be non-NULL, Can not find Bone", place,
                                       "Assert failed: Invalid Animation Name", place,
                                       "Assert failed: Invalid filename for sprite", place, place));

    EXPECT_EQ(SkeletonSprite::create("Missing.png", rig), nullptr);
    log.errors.clear();
    // A tick would move the sprite if the failed attachment had left it a bone to follow.
    tick();
    EXPECT_THAT(rig->children(), SizeIs(1));
    EXPECT_EQ(mud->position(), Vec2(5, 5));
}

}  // namespace
}  // namespace book
