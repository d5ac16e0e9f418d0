/*
 * Checks in which order nodes are drawn and what happens to drawing, running and input while one
 * scene gives way to another. Sprites carry a letter as their tag, so a whole draw list reads as a
 * short string, from the first drawn to the last. A replaced scene stays until the next tick, so
 * tests call replaceScene() and then tick() or wait() before they look at the new one.
 */
#include "Actions/Actions.h"
#include "Render/Png.h"
#include "Scene/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shows the incoming scene after a second.
struct Cut : Transition {
    explicit Cut(Scene* incoming) { initWithDuration(1, incoming); }

    // The base class enters first, then an action on the transition itself calls finish() once the
    // duration is over.
    void onEnter() override {
        Transition::onEnter();
        run(sequence(delay(duration()), call([this] { finish(); })));
    }
};

class Scenes : public EngineTest {
protected:
    Scenes() { savePng(Image(1, 1), folder.path() / "dot.png"); }

    static Node* add(Node* parent, char letter, int localZ = 0) {
        Sprite* sprite = parent->addChild(Sprite::create("dot.png"), localZ);
        sprite->setTag(letter);
        return sprite;
    }
    static std::string lettersOf(const DrawList& list) {
        std::string letters;
        for (const auto& item : list.items()) letters += static_cast<char>(item.node->tag());
        return letters;
    }
    static std::string drawn() { return lettersOf(director().drawList()); }
    static std::string hidden() { return lettersOf(director().hiddenDrawList()); }
};

TEST_F(Scenes, NodesDrawByLocalZThenArrivalThenGlobalZ) {
    Node* parent = add(scene, 'p');
    add(parent, 'c', 1);
    Node* first = add(parent, 'a');
    Node* second = add(parent, 'b');
    add(parent, 'n', -1);
    add(scene, 'q');
    // A negative local z puts n before its own parent, while children at zero or above follow the
    // parent and come before its next sibling.
    EXPECT_EQ(drawn(), "npabcq");
    // Setting the value it already has still counts as a new arrival, so a moves behind b. Adding
    // b again below does the same for b.
    first->setLocalZ(0);
    EXPECT_EQ(drawn(), "npbacq");
    parent->addChild(second);
    EXPECT_EQ(drawn(), "npabcq");
    parent->setGlobalZ(1);
    second->setGlobalZ(1);
    // Global z is not inherited: p and b go last in their former order, while a and c stay with
    // the rest.
    EXPECT_EQ(drawn(), "nacqpb");
}

TEST_F(Scenes, VisibilityIsInheritedAndOpacityIsNot) {
    Node* parent = add(scene, 'p');
    add(parent, 'c');
    parent->setOpacity(0);
    EXPECT_EQ(drawn(), "c");
    parent->setVisible(false);
    EXPECT_EQ(drawn(), "");
}

TEST_F(Scenes, AReplacedSceneLastsOutTheTickAndIsThenFreed) {
    // The reference keeps the node alive after its scene is gone, so its state can still be read.
    const Ref<Node> witness = add(scene, 'a');
    Scene* next = Scene::with(nullptr);
    add(next, 'b');
    director().replaceScene(next);
    EXPECT_EQ(drawn(), "a");
    tick();
    EXPECT_EQ(drawn(), "b");
    EXPECT_EQ(witness->parent(), nullptr);
    EXPECT_FALSE(witness->isRunning());
}

TEST_F(Scenes, ANodeRemovedWhileItsSceneStartsDoesNotRun) {
    struct Remover : Node {
        void onEnter() override { parent()->removeChildByTag('a'); }
    };
    Scene* next = Scene::with(nullptr);
    // Added before the sprite, so its onEnter removes the sprite before the sprite's own turn to
    // start.
    next->addChild(make<Remover>());
    const Ref<Node> removed = add(next, 'a');
    director().replaceScene(next);
    tick();
    EXPECT_FALSE(removed->isRunning());
}

TEST_F(Scenes, ATransitionDrawsOverBothScenesAndTheIncomingOneRunsThroughout) {
    const Ref<Node> leaving = add(scene, 'a');
    leaving->setGlobalZ(9);
    Scene* next = Scene::with(nullptr);
    Node* arriving = add(next, 'b');
    arriving->setGlobalZ(5);
    arriving->run(moveBy(2, {120, 0}));
    Cut* cut = make<Cut>(next);
    add(cut, 't');
    director().replaceScene(cut);
    // The first tick swaps the scenes and 30 more bring the transition to its middle. Global z
    // sorts within one scene here, or t at zero would come before b and a.
    tick(31);
    EXPECT_EQ(drawn(), "abt");
    wait(1);
    EXPECT_EQ(drawn(), "b");
    // Of 91 ticks, 90 ran the action: 1.5 seconds at 60 units a second, with no restart when the
    // transition ended.
    EXPECT_NEAR(arriving->position().x, 90, 1e-2);
    EXPECT_EQ(leaving->parent(), nullptr);
}

TEST_F(Scenes, WhatATransitionHidesIsListedApartUntilItShows) {
    add(scene, 'a');
    Scene* next = Scene::with(nullptr);
    add(next, 'b');
    add(next, 'c')->setGlobalZ(-1);
    EXPECT_EQ(hidden(), "");
    director().replaceScene(make<Cut>(next));
    tick();
    EXPECT_EQ(hidden(), "");
    next->setVisible(false);
    EXPECT_EQ(drawn(), "a");
    EXPECT_EQ(hidden(), "cb");
    // Finishing shows the incoming scene again although it was hidden by hand.
    wait(1);
    EXPECT_EQ(drawn(), "cb");
    EXPECT_EQ(hidden(), "");
}

TEST_F(Scenes, ATransitionEndsTheTouchAndDeliversNoInput) {
    std::string trace;
    Scene* next = Scene::with(nullptr);
    for (Scene* each : {scene, next}) {
        each->listen(TouchListener{.began = [&](const Touch&) { return trace += 'b', true; },
                                   .ended = [&](const Touch&) { trace += 'e'; }});
        each->listen(KeyListener{[&](Key) { trace += 'k'; }});
    }
    InputDispatcher& input = director().input();
    input.touchDown({});
    director().replaceScene(make<Cut>(next));
    wait(0.5);
    EXPECT_EQ(trace, "be");

    // None of these three reaches a listener, and the touch begun here stays unheard when it is
    // lifted after the transition. The later key alone adds the k.
    input.touchUp({});
    input.keyReleased(Key::Back);
    input.touchDown({});
    wait(1);
    input.touchUp({});
    input.keyReleased(Key::Back);
    tick();
    EXPECT_EQ(trace, "bek");
}

}  // namespace
