// How the overlays' nodes are made, and where those that a finger can carry belong.
#pragma once

#include "App/Engine.h"
#include "Screens/Placing.h"

namespace book {

constexpr Vec2 kBigNumberHome{100, 450};
constexpr Vec2 kAllTenBubbleHome{617, 537};
constexpr Vec2 kMenuBubbleHome{599, 530};
constexpr Vec2 kQuestionBubbleHome{675, 555};
// From the feet of the carried Farmer to the corner of his bubble.
constexpr Vec2 kBubbleOffset{-100, 230};
// The middle of a bubble's body, above its tail, and the place of an animal's face in it.
constexpr Vec2 kBubbleMiddle{200, 116};
constexpr Vec2 kBubbleIcon{332, kBubbleMiddle.y};

struct LabelSetUp {
    float size;
    Vec2 position{};
    int localZ = 0;
    TextBox box;
    Color color;
};

// Without its font the label is left out of the scene, so that its users need not test for it.
Label* addLabel(Node* parent, const std::string& text, const LabelSetUp& setUp);

// A hidden speech bubble with its lower left corner at `position`.
Sprite* addBubble(Node* parent, Vec2 position, int localZ);

// Black text, centred both ways in a box about the middle of the bubble.
Label* addSentence(Sprite* bubble, const std::string& text, float size, Size box);

// The point (width / x, height / y) of a node's own space.
Vec2 fractionOf(const Node* node, float x, float y);

}  // namespace book
