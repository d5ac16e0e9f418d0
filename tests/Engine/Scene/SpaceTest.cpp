/*
 * Checks how points pass between a node, the world and the screen when its ancestors are scaled
 * and tilted in depth. The fixture hangs a leaf, hinged at its left edge, in a tilted layer inside
 * a squeezed one, and the tests turn the leaf or lay a card on it.
 */
#include "support/EngineTest.h"
#include "support/Near.h"

using namespace engine;

namespace {

// A leaf of a tilted book in a squeezed layer.
class Space : public EngineTest {
protected:
    Space() {
        Layer* layer = scene->addChild(Layer::create());
        layer->setScaleX(0.91);
        Layer* book = layer->addChild(Layer::create());
        book->setRotation3D({-50, 0, 0});
        book->addChild(leaf);
        leaf->setContentSize({380, 490});
        leaf->setAnchor({0, 0.5});
        leaf->setPosition({512, 280});
        leaf->setScale(0.95, 0.9);
    }

    Node* leaf = make<Node>();
};

TEST_F(Space, WorldPointsIgnoreThePerspectiveAndDrawnPointsFollowIt) {
    const struct {
        float angle;
        Vec2 point, world, drawn;
    } cases[] = {
        {0, {290, 370}, {762.7, 389.5}, {760.3, 389.4}},
        {0, {250, 10}, {728.1, 181.2}, {851.5, 65.4}},
        {-180, {200, 100}, {339.1, 233.3}, {275.1, 177.5}},
    };
    for (const auto& [angle, point, world, drawn] : cases) {
        leaf->setRotation3D({0, angle, 0});
        EXPECT_THAT(leaf->toWorldSpace(point), IsNear(world.x, world.y, 0.1));
        EXPECT_THAT(*leaf->drawnAt(point), IsNear(drawn.x, drawn.y, 0.1));
    }
    leaf->setRotation3D({0, 0, 0});
    // The point is taken at depth zero and the depth of the result is dropped, so on a tilted node
    // this does not undo toWorldSpace().
    EXPECT_THAT(leaf->toNodeSpace({721, 242}), IsNear(241.8, 259.1, 0.1));
    // Lower points come nearer to the eye, and one this far down has no place on the screen.
    EXPECT_FALSE(leaf->drawnAt({70, -1000000}));
}

TEST_F(Space, ACardOnALeftPageStandsUprightAndUnmirrored) {
    leaf->setRotation3D({0, -180, 0});
    Node* card = leaf->addChild(make<Node>());
    card->setPosition({200, 100});
    card->setRotation3D({35, 180, 0});
    // The card's own origin point is drawn at (275.1, 177.5) in the test above; this point lies
    // right of it and higher, so neither direction is flipped.
    EXPECT_THAT(*card->drawnAt({50, 100}), IsNear(341.2, 305.8, 0.1));
}

TEST_F(Space, SkewAnglesTurnTheAxesClockwiseAndTheBoxFollows) {
    Node* node = scene->addChild(make<Node>());
    node->setContentSize({40, 10});
    node->setRotationSkew({0, 180});
    EXPECT_THAT(node->toWorldSpace({40, 10}), IsNear(-40, 10, 0.001));
    node->setRotation(90);
    // A clockwise quarter turn sends (40, 0) to (0, -40) and (0, 10) to (10, 0).
    EXPECT_EQ(node->boundingBox(), (Rect{0, -40, 10, 40}));
}

}  // namespace
