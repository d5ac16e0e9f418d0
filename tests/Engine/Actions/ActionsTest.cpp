/*
 * Checks how actions change a node tick by tick: where and when they end, how they nest, and what
 * happens when they are stopped in the middle. Many tests let their steps write to one string,
 * trace, through note and bracket, so comparing it shows both the order and the number of calls.
 * The node hangs in the running scene, without which its actions would not advance.
 */
#include "Actions/Actions.h"
#include "Render/Png.h"
#include "Scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/Near.h"

using namespace engine;

namespace {

// Writes '(' when it starts and ')' when it stops.
class Bracket : public IntervalAction {
public:
    Bracket(float duration, std::string& trace) : IntervalAction(duration), trace_(trace) {}

    void start(Node& node) override {
        IntervalAction::start(node);
        trace_ += '(';
    }
    void stop() override {
        IntervalAction::stop();
        trace_ += ')';
    }

private:
    std::string& trace_;
};

class Actions : public EngineTest {
protected:
    // The string is destroyed before the scene, which belongs to the base class. Cleaning up here
    // lets brackets that still run write their ')' while it exists.
    ~Actions() override { scene->cleanUp(); }

    Action* note(char letter) {
        return call([this, letter] { trace += letter; });
    }
    IntervalAction* bracket(float duration) { return make<Bracket>(duration, trace); }

    std::string trace;
    Node* node = scene->addChild(make<Node>());
};

TEST_F(Actions, StepsEndExactlyOnTheirTargetsAndOnTime) {
    node->setPosition({0.1, 1e5});
    node->setScale(0.37);
    node->setRotation(33.3);
    node->run(spawn(easeBackOut(scaleTo(0.3, 1)), easeBounceOut(jumpTo(0.3, {7.7, 0.3}, 400, 3)),
                    easeBackIn(rotateTo(0.3, 0.1, 180)), fadeTo(0.3, 49)));
    // 0.3 seconds are 18 ticks, so all four steps still run after 17. The values are compared
    // exactly, as a start at 100000 would leave a rounding error if the target were reached by
    // adding up small steps.
    tick(17);
    EXPECT_EQ(node->runningActionCount(), 1);
    tick();
    EXPECT_EQ(node->runningActionCount(), 0);
    EXPECT_EQ(node->scale(), Vec2(1));
    EXPECT_EQ(node->position(), Vec2(7.7, 0.3));
    EXPECT_EQ(node->rotationSkew(), Vec2(0.1, 180));
    EXPECT_EQ(node->opacity(), 49);
}

TEST_F(Actions, AStepReadsItsStartValuesWhenItsTurnComes) {
    node->run(sequence(delay(1), spawn(moveTo(1, {200, 0}), fadeIn(1), rotateTo(1, 10))));
    wait(0.5);
    node->setPosition({100, 0});
    node->setOpacity(100);
    node->setRotation(330);
    wait(1);
    // Half of the second step has passed: x is halfway from 100 to 200, opacity halfway from 100
    // to 255, cut to 177, and the rotation has gone 20 of the 40 degrees from 330 up to 10, the
    // short way, to 350 or -10.
    EXPECT_THAT(node->position(), IsNear(150, 0, 1e-3));
    EXPECT_EQ(node->opacity(), 177);
    EXPECT_NEAR(std::remainder(node->rotation(), 360), -10, 1e-3);
}

TEST_F(Actions, MovesAndJumpsAddUpWhileTheLastScaleWins) {
    node->run(moveTo(1, {120, 0}));
    node->run(jumpBy(1, {0, 0}, 40, 2));
    node->run(moveBy(2, {0, 80}));
    node->run(scaleTo(1, 9));
    node->run(scaleTo(1, 5));
    wait(0.25);
    // After a quarter second the move gives x 120 / 4 = 30. The first of two jumps is at its top
    // of 40 and the slower move adds 80 / 8 = 10, which makes 50. The last scale alone counts: 1 +
    // 4 / 4 = 2.
    EXPECT_THAT(node->position(), IsNear(30, 50, 1e-2));
    EXPECT_THAT(node->scale(), IsNear(2, 2, 1e-3));
    wait(2);
    EXPECT_THAT(node->position(), IsNear(120, 80, 1e-2));
}

TEST_F(Actions, EasesFollowTheirCurves) {
    const std::pair<IntervalAction* (*)(IntervalAction*), float> halfWay[] = {
        {easeBackIn, -8.77}, {easeBackOut, 108.77}, {easeBounceOut, 76.56}};
    for (const auto& [ease, x] : halfWay) {
        node->setPosition({0, 0});
        node->run(ease(moveBy(1, {100, 0})));
        wait(0.5);
        EXPECT_NEAR(node->position().x, x, 0.01);
        node->stopAllActions();
    }
}

TEST_F(Actions, LeftOverTimeGoesToTheNextStep) {
    // A round takes 0.013 + 0.007 = 0.02 seconds, as spawn lasts as long as its longest part, and
    // 500 rounds take 10 seconds or 600 ticks. If each step began on a new tick, the note would
    // come far later.
    node->run(sequence(repeat(sequence(delay(0.013), spawn(delay(0.004), delay(0.007))), 500), note('a')));
    tick(599);
    EXPECT_EQ(trace, "");
    tick();
    EXPECT_EQ(trace, "a");
}

TEST_F(Actions, ZeroLengthStepsRunOnceAndInOrder) {
    node->run(
        sequence(note('a'), delay(0.001), bracket(0), repeat(note('b'), 2), spawn(note('c'), delay(0.02)), note('d')));
    // One tick of about 0.0167 seconds covers the delay of 0.001 and the steps without length;
    // only the 0.02 beside 'c' is left over and holds back 'd'.
    tick();
    EXPECT_EQ(trace, "a()bbc");
    wait(1);
    EXPECT_EQ(trace, "a()bbcd");
}

TEST_F(Actions, AnEndlessLoopOfNoLengthGoesRoundOnceATick) {
    node->run(repeatForever(sequence(note('a'), delay(0))));
    // Without a limit of one round a tick, a loop that uses up no time would never let the tick
    // end.
    tick(3);
    EXPECT_EQ(trace, "aaa");
}

TEST_F(Actions, StoppingReachesEachRunningStepOnce) {
    const std::function<void()> ways[] = {[&] { node->stopAllActions(); }, [&] { node->parent()->removeFromParent(); }};
    for (const auto& stop : ways) {
        node = scene->addChild(make<Node>())->addChild(make<Node>());
        node->run(repeatForever(sequence(bracket(0.1), spawn(bracket(0.1), easeBackIn(bracket(1))), bracket(1))));
        wait(0.5);
        // The first pair is the first bracket. Of the two that start together, the short one has
        // ended and the eased one is still open, so stopping must add exactly one ')'.
        EXPECT_EQ(std::exchange(trace, ""), "()(()");
        stop();
        EXPECT_EQ(trace, ")");
        wait(3);
        EXPECT_EQ(std::exchange(trace, ""), ")");
    }
}

TEST_F(Actions, ACallbackMayEndItsOwnActionInAnyWay) {
    // The callback runs deep inside a repeat, a sequence and a spawn. The last way also releases
    // the autoreleased objects, so the node may be destroyed while its action is still being
    // stepped.
    const std::function<void()> ways[] = {
        [&] { node->stopAllActions(); },
        [&] { node->removeFromParent(); },
        [&] { node->parent()->removeFromParent(); },
        [&] { scene->addChild(node); },
        [&] {
            node->removeFromParent();
            releaseAutoreleased();
        },
    };
    for (const auto& end : ways) {
        node = scene->addChild(make<Node>())->addChild(make<Node>());
        node->run(repeatForever(sequence(delay(0.1), spawn(sequence(note('a'), call(end), note('x')), note('y')))));
        node->run(sequence(delay(0.1), note('z')));
        wait(1);
        // After 'a' nothing may follow: not the next step 'x', not 'y' beside it, and not 'z' from
        // another action due in the same tick.
        EXPECT_EQ(std::exchange(trace, ""), "a");
    }
}

TEST_F(Actions, AStepMayStopItsNodeAsItStarts) {
    struct Stopper : IntervalAction {
        void start(Node& node) override {
            IntervalAction::start(node);
            node.stopAllActions();
        }
        void update(float) override { ADD_FAILURE() << "advanced after it was stopped"; }
    };
    // Tried as the first part of a sequence, of a spawn and of a repeat; in none may the bracket
    // start or the stopper be advanced.
    for (int way = 0; way < 3; ++way) {
        Action* stopper = make<Stopper>();
        node->run(way == 0   ? sequence(stopper, bracket(1))
                  : way == 1 ? spawn(stopper, bracket(1))
                             : repeat(stopper, 2));
        tick(2);
    }
    EXPECT_EQ(trace, "");
}

TEST_F(Actions, AnActionStartedByACallbackBeginsInTheNextTick) {
    node->run(call([&] {
        node->stopAllActions();
        for (int i = 0; i < 100; ++i) node->run(moveBy(1, {60, 0}));
    }));
    tick(2);
    // Each move adds 60 / 60 = 1 in a tick. The callback takes the first tick, so the hundred
    // moves have had one and reach 100, not 200.
    EXPECT_THAT(node->position(), IsNear(100, 0, 1e-2));
}

TEST_F(Actions, TheyWaitUntilTheNodeIsInARunningScene) {
    // The reference keeps the node alive while it has no parent.
    const Ref<Node> outsider = make<Node>();
    outsider->run(moveBy(1, {60, 0}));
    wait(1);
    scene->addChild(outsider.get());
    wait(0.5);
    EXPECT_THAT(outsider->position(), IsNear(30, 0, 1e-3));
}

TEST_F(Actions, AFrameAnimationShowsEachPictureAndKeepsTheLast) {
    for (const char* file : {"a.png", "b.png"}) savePng(Image(1, 1), folder.path() / file);
    // The sprite starts with the second picture, so seeing the first one proves that the animation
    // set it. The looks come at 0.4, 0.8 and 1.2 seconds, the last one after its end at 1.
    Sprite* sprite = scene->addChild(Sprite::create("b.png"));
    sprite->run(animate({.secondsPerFrame = 0.5, .frames = {"a.png", "b.png"}}));
    for (const char* file : {"a.png", "b.png", "b.png"}) {
        wait(0.4);
        EXPECT_EQ(sprite->name(), file);
    }
}

}  // namespace
