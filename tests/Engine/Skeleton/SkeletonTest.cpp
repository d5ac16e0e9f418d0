/*
 * Loads one small skeleton and checks its pose, its drawn quad and its playback against numbers
 * worked out by hand. The fixture writes the skeleton, its atlas and the picture, then adds one
 * instance as arm. Tests start or queue animations on track 1, let time pass and read bones
 * through place() or quads through lastDrawn(). World positions of bones are in the skeleton's own
 * space, while boxes and quads include the node's position. What an animation has no keys for
 * keeps the pose it had, which several tests depend on.
 */
#include "Render/Png.h"
#include "Skeleton/Skeleton.h"
#include "support/EngineTest.h"
#include "support/LastDrawn.h"
#include "support/Near.h"

using namespace engine;
using namespace testing;

namespace {

// An arm that points up from (10, 20), stretched to twice its length, with a hand at its end.
const std::string kJson = R"({
"skeleton": {"width": 130, "height": 120},
"bones": [{"name": "root"},
          {"name": "arm", "parent": "root", "x": 10, "y": 20, "rotation": 90, "scaleX": 2},
          {"name": "hand", "parent": "arm", "x": 30}],
"slots": [{"name": "hand", "bone": "hand", "attachment": "open"}, {"name": "ring", "bone": "hand"}],
"skins": {"default": {"hand": {"open": {"x": 5, "width": 10, "height": 4}, "fist": {"width": 6, "height": 6}}}},
"animations": {
  "Slide": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 60}]}}},
  "Rise": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "y": 60}]}}},
  "Curves": {"bones": {"root": {"translate": [{"time": 0, "curve": "stepped"},
      {"time": 1, "x": 100, "curve": [0.42, 0, 1, 1]}, {"time": 2, "x": 200}]}}},
  "Wave": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": -360}],
                             "scale": [{"time": 0}, {"time": 1, "x": 3, "y": -3}]}}},
  "Grab": {"slots": {"hand": {
      "attachment": [{"time": 0, "name": "open"}, {"time": 0.5, "name": "fist"}, {"time": 1, "name": null}],
      "color": [{"time": 0}, {"time": 1, "color": "ff00ffff"}]}}},
  "Still": {}}})";

// Regions are in pixels from the top left of an 8 by 4 page. The text ends on the last digit it
// needs, so cutting off even one character breaks it.
const std::string kAtlas = "arm.png\nsize: 8,4\nopen\n  xy: 0, 0\n  size: 4, 1\nfist\n  xy: 4, 2\n  size: 2, 2";

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Changes the first match only. If the text is not found, replace() throws instead of quietly
    // leaving a sound file in the test.
    return text.replace(text.find(from), from.size(), to);
}

class Skeletons : public EngineTest {
protected:
    Skeletons() {
        folder.write("arm.json", kJson);
        folder.write("arm.atlas", kAtlas);
        savePng(Image(8, 4), folder.path() / "arm.png");
        arm = add();
    }

    Skeleton* add(float loadScale = 1) { return scene->addChild(Skeleton::create("arm.json", "arm.atlas", loadScale)); }
    // The bone must exist, because findBone() returns null for an unknown name.
    Vec2 place(const char* bone) const { return arm->findBone(bone)->worldPosition(); }

    Skeleton* arm = nullptr;
};

TEST_F(Skeletons, TheLoadScaleMultipliesLengthsAndNothingElse) {
    for (const float scale : {1.f, 0.5f}) {
        arm = add(scale);
        arm->setPosition({100, 200});
        // The hand sits 30 along an arm of scale 2 that points up from (10, 20), so at (10, 80).
        EXPECT_THAT(place("hand"), IsNear(10 * scale, 80 * scale, 1e-3));
        EXPECT_EQ(arm->findBone("hand")->worldScale(), Vec2(2, 1));
        EXPECT_EQ(arm->dataSize(), (Size{130, 120}));
        const Rect box = arm->boundingBox();
        EXPECT_THAT(Vec2(box.x, box.y), IsNear(100 + 8 * scale, 200 + 80 * scale, 1e-3));
        EXPECT_THAT(Vec2(box.width, box.height), IsNear(4 * scale, 20 * scale, 1e-3));

        const Quad quad = lastDrawn().at(0);
        // The picture's centre is 5 * 2 further up, at (10, 90). Its width of 10 becomes 20 and
        // points up, its height of 4 points left, and so the quad starts at (12, 80).
        EXPECT_THAT(Vec2(quad.origin), IsNear(100 + 12 * scale, 200 + 80 * scale, 1e-3));
        EXPECT_THAT(Vec2(quad.across), IsNear(0, 20 * scale, 1e-3));
        EXPECT_THAT(Vec2(quad.up), IsNear(-4 * scale, 0, 1e-3));
        // Texture coordinates count from the bottom: a region one pixel high at the top of a page
        // of 4 starts at 0.75.
        EXPECT_EQ(quad.uv, (Rect{0, 0.75, 0.5, 0.25}));
    }
}

TEST_F(Skeletons, ItsFilesAreReadOnceWhateverTheLoadScale) {
    // The fixture has already loaded the file, so the emptied one goes unnoticed, even with a load
    // scale not used before.
    folder.write("arm.json", "");
    EXPECT_TRUE(add(0.3)->hasAnimation("Wave"));
}

TEST_F(Skeletons, RotationsAddAndScalesMultiply) {
    arm->setAnimation(1, "Wave", false);
    wait(0.75);
    // Three quarters of -360 is -270, added to the 90 of the setup pose. The turn is not shortened
    // to the nearest way round, which would be none at all.
    EXPECT_NEAR(arm->findBone("arm")->rotation(), -180, 1e-2);
    EXPECT_EQ(arm->findBone("hand")->rotation(), 0);
    // The animated scales are 1 + 2 * 0.75 = 2.5 and 1 - 4 * 0.75 = -2, and the setup pose doubles
    // the first.
    EXPECT_THAT(arm->findBone("hand")->worldScale(), IsNear(5, -2, 1e-3));
    EXPECT_THAT(place("hand"), IsNear(-140, 20, 1e-2));
}

TEST_F(Skeletons, CurvesShapeTheWayAndAOneShotHoldsItsLastPose) {
    arm->setAnimation(1, "Curves", false);
    // The waits add up to 0.9, 1.5, 2 and 5.3 seconds. The stepped key holds 0 until the first
    // second, and halfway through the next the curve has covered 0.3154 of the way from 100 to
    // 200.
    for (const auto& [seconds, x] : {std::pair{0.9, 0.0}, {0.6, 131.54}, {0.5, 200.0}, {3.3, 200.0}}) {
        wait(seconds);
        EXPECT_NEAR(place("root").x, x, 0.02);
    }
    EXPECT_EQ(arm->currentAnimation(1), "Curves");
}

TEST_F(Skeletons, SlotsSwapPicturesAndTakeTheNodesTint) {
    arm->setColor({100, 200, 50});
    arm->setOpacity(128);
    arm->setAnimation(1, "Grab", false);
    wait(0.25);
    // Green has fallen to three quarters, about 191, and the node's 200 out of 255 makes it 150.
    // Opacity is not mixed into the colour but travels with the draw item.
    EXPECT_EQ(lastDrawn().at(0).color, (Color{100, 150, 50, 255}));
    EXPECT_EQ(director().drawList().items().back().opacity, 128);
    wait(0.5);
    EXPECT_EQ(lastDrawn().at(0).uv, (Rect{0.5, 0, 0.25, 0.5}));
    wait(0.5);
    EXPECT_THAT(lastDrawn(), IsEmpty());
}

TEST_F(Skeletons, AQueueWaitsForTheCurrentRoundAndPassesOnLeftOverTime) {
    arm->setTimeScale(0.7);
    arm->addAnimation(1, "Slide", true);
    wait(3.5);
    // 3.5 * 0.7 = 2.45 rounds, so the third is at 0.45 * 60 = 27.
    EXPECT_THAT(place("root"), IsNear(27, 0, 1e-2));

    arm->addAnimation(1, "Still", true);
    arm->addAnimation(1, "Rise", false);
    wait(0.5);
    EXPECT_EQ(arm->currentAnimation(1), "Slide");
    wait(1);
    // The track is at 3.5 rounds. Slide ended its round at 3, Still has no length and passes on at
    // once, and Rise has had the remaining 0.5.
    EXPECT_THAT(place("root"), IsNear(0, 30, 1e-2));

    wait(10);
    // Rise finished long ago, so Slide starts now and is not credited with the idle time: 0.7 * 60
    // = 42.
    arm->addAnimation(1, "Slide", false);
    wait(1);
    EXPECT_THAT(place("root"), IsNear(42, 0, 1e-2));
}

TEST_F(Skeletons, SettingDropsTheQueueButAnUnknownNameChangesNothing) {
    arm->setAnimation(1, "Wave", false);
    arm->addAnimation(1, "Rise", false);
    arm->setAnimation(1, "Slide", false);
    arm->setAnimation(1, "Fly", false);
    arm->addAnimation(1, "Swim", false);
    wait(3);
    // Had Rise stayed in the queue, it would have followed Slide and left the root at (0, 60).
    EXPECT_EQ(place("root"), Vec2(60, 0));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Fly"), HasSubstr("Swim")));
}

TEST_F(Skeletons, WhatAnAnimationLeavesStaysUntilTheSetupPose) {
    arm->setAnimation(1, "Slide", true);
    wait(0.5);
    arm->clearTracks();
    wait(0.25);
    EXPECT_THAT(place("root"), IsNear(30, 0, 1e-2));

    arm->setAnimation(1, "Rise", true);
    wait(0.5);
    arm->setToSetupPose();
    // Still has no keys, so the root shows what the reset left behind and not the 30 that Rise had
    // reached.
    arm->setAnimation(1, "Still", true);
    tick();
    EXPECT_EQ(place("root"), Vec2(0, 0));
}

TEST_F(Skeletons, OneThatNobodyLooksAtEndsInTheSamePose) {
    Skeleton* unseen = add();
    // A scale of zero leaves nothing of it to see, while its pose must still advance.
    unseen->setScale(0);
    for (Skeleton* each : {arm, unseen}) each->setAnimation(1, "Wave", true);
    for (int i = 0; i < 200; ++i) {
        tick();
        lastDrawn();
        // Wave is cut off after 81 ticks, in the middle of its second round. Slide and Grab have
        // no keys for the arm bone, so the hand's final place depends on the pose at that moment.
        if (i != 80) continue;
        for (Skeleton* each : {arm, unseen}) {
            each->setAnimation(1, "Slide", false);
            each->addAnimation(1, "Grab", true);
        }
    }
    EXPECT_EQ(unseen->findBone("root")->worldPosition(), Vec2(60, 0));
    EXPECT_EQ(unseen->findBone("hand")->worldPosition(), place("hand"));
    EXPECT_EQ(unseen->bounds(), arm->bounds());
}

TEST_F(Skeletons, GoesOnAnimatingUnderANewParent) {
    arm->setAnimation(1, "Slide", false);
    wait(0.25);
    // Moves the skeleton without removing it first. Had it stopped or started over, the root would
    // be at 15 and not at 30.
    scene->addChild(make<Node>())->addChild(arm);
    wait(0.25);
    EXPECT_THAT(place("root"), IsNear(30, 0, 1e-2));
}

TEST_F(Skeletons, ABrokenFileIsNamedOnceAndGivesAnEmptySkeleton) {
    std::vector<std::pair<std::string, std::string>> cases = {
        {".json", "[]"},
        {".json", replaced(kJson, R"("parent": "root")", R"("parent": "hand")")},
        {".json", replaced(kJson, R"("bone": "hand")", R"("bone": "foot")")},
        {".json", replaced(kJson, R"("name": "fist")", R"("name": "claw")")},
        {".json", replaced(kJson, R"("x": 30)", R"("x": "far")")},
        {".json", replaced(kJson, R"("time": 2)", R"("time": 0.5)")},
        {".json", replaced(kJson, "0.42, 0, 1, 1", "0.42")},
        {".json", replaced(kJson, "ff00ffff", "pink")},
        {".atlas", replaced(kAtlas, "8,4", "0,0")},
        {".atlas", replaced(kAtlas, "xy: 4", "xy: 7")},
    };
    for (std::size_t size = 0; size < kJson.size(); size += 97) cases.emplace_back(".json", kJson.substr(0, size));
    for (std::size_t size = 0; size < kAtlas.size(); ++size) cases.emplace_back(".atlas", kAtlas.substr(0, size));

    arm->removeFromParent();
    for (int number = 0; const auto& [ending, text] : cases) {
        SCOPED_TRACE(text);
        // Files are kept once read, so each case needs a name of its own.
        const std::string name = std::to_string(++number);
        folder.write(name + ".json", kJson);
        folder.write(name + ".atlas", kAtlas);
        // Overwrites one of the two sound files, so the log must name that one and not its
        // partner.
        folder.write(name + ending, text);
        arm = scene->addChild(Skeleton::create(name + ".json", name + ".atlas"));
        arm->setAnimation(1, "Wave", true);
        tick();
        EXPECT_EQ(arm->findBone("root"), nullptr);
        EXPECT_THAT(lastDrawn(), IsEmpty());
        // One line in all, so playing an animation on the empty skeleton must add no error of its
        // own.
        EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre(HasSubstr(name + ending)));
    }
}

}  // namespace
