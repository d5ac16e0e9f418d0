/*
 * Holds the routes that the runners take round the bushes, four for each page, and turns a chosen
 * one into an action. A route is a list of legs, each a move relative to where the last one ended,
 * so it fits the bushes only from the place where launch sets the runner down. launch must also
 * have hidden it, faced it along +x and set its first local z, since the routes build on all
 * three.
 */
#include "PlayArea/Games/SpotPaths.h"

#include "Animation/StepActions.h"

namespace book {
namespace {

// The bushes' rows stand at local z 6, 11 and 16. A runner that takes a row's z passes just in front of it.
constexpr int kSameZ = -1;

// The move and the turn start together, and `thenZ` is applied when both are over, so it holds for
// the legs that follow. The turn may be the shorter: one of 0.5 s in a leg of 2 s leaves the
// runner going straight for the remaining 1.5 s.
struct Leg {
    Vec2 move;
    float seconds;
    float turn = 0;  // degrees towards facing the other way
    float turnSeconds = 0;
    // kSameZ is -1 because 0 is a real value here: it takes the runner behind all the bushes.
    int thenZ = kSameZ;
    Vec2 henOffset{};  // added to `move` for the hen
};

struct Path {
    std::vector<Leg> legs;
    bool fadesOnLastLeg;  // otherwise the runner is gone at once when it ends
};

// clang-format off
const Path kLeftPaths[kSpotPathCount] = {
    {{{{ 100,    0}, 0.3f},
      {{ 100,  -80}, 0.8f,  90, 0.8f, 2},
      {{-250,    0}, 2,     90, 0.5f},
      {{-100,   60}, 0.5f,  90, 0.5f, 0,      {0,  20}},
      {{ 100,  100}, 1,     90, 0.7f, kSameZ, {0, -30}}}, true},
    {{{{ 100,    0}, 0.3f},
      {{ 100,  -80}, 0.8f,  90, 0.8f, 2},
      {{-270,    0}, 2,     90, 0.5f},
      {{ -90, -150}, 0.5f, -90, 0.5f, 6},
      {{ 270,  -20}, 2,    -90, 0.3f},
      {{  50,  -90}, 0.5f,  90, 0.5f, 11},
      {{-270,    0}, 2,     90, 0.5f},
      {{ -50,   30}, 0.3f, 110, 0.3f, 0},
      {{ -10,  260}, 1,      0, 0,    kSameZ, {0, -30}},
      {{ 120,   60}, 0.5f,  70, 0.2f, kSameZ, {0,  20}}}, false},
    {{{{ 100,    0}, 0.3f},
      {{ 100,  -80}, 0.8f,  90, 0.8f, 2},
      {{-270,    0}, 2,     90, 0.5f},
      {{ -90, -150}, 0.5f, -90, 0.5f, 6},
      {{ 270,  -20}, 2,    -90, 0.3f},
      {{  50, -170}, 0.5f,  90, 0.5f, 16},
      {{-270,    0}, 2,     90, 0.5f},
      {{ -50,   30}, 0.3f, 110, 0.3f, 0},
      {{ -10,  290}, 1.3f,   0, 0,    kSameZ, {0,  20}},
      {{ 120,  110}, 0.5f,  70, 0.2f, kSameZ, {0, -30}}}, false},
    {{{{ 130,    0}, 0.3f},
      {{ 100, -230}, 1,     90, 0.8f, 6},
      {{-360,    0}, 2,     90, 0.5f},
      {{ -60,  210}, 1,    110, 0.5f, 0,      {10,   0}},
      {{ 120,  100}, 1,     70, 0.7f, kSameZ, {10, -10}}}, true},
};

// Runners on this page start at local z 2, not 0, and so come back to 2 at the end. The turns need
// not make a full circle, and those of the second route add up to 380 degrees, because launch sets
// the rotation anew for each run.
const Path kRightPaths[kSpotPathCount] = {
    {{{{ 100,    0}, 0.3f},
      {{ 100,  -80}, 0.8f,  90, 0.8f, 4},
      {{-230,    0}, 2,     90, 0.5f},
      {{-100,   60}, 0.5f,  90, 0.5f, 2},
      {{ 100,   90}, 1,     90, 0.7f}}, true},
    {{{{ 100,    0}, 0.3f},
      {{ 100,  -80}, 0.8f,  90, 0.8f, 4},
      {{-250,    0}, 2,     90, 0.5f},
      {{ -70, -150}, 0.5f, -90, 0.5f, 6},
      {{ 270,  -20}, 2,    -90, 0.3f},
      {{  50,  -90}, 0.5f,  90, 0.5f, 11},
      {{-280,    0}, 2,     90, 0.5f},
      {{ -10,   30}, 0.3f, 130, 0.3f},
      {{   0,  240}, 1,      0, 0,    2,      {0, -30}},
      {{ 120,   90}, 0.5f,  70, 0.2f, kSameZ, {0,  30}}}, false},
    {{{{ 100,    0}, 0.3f},
      {{ 100,  -80}, 0.8f,  90, 0.8f, 4},
      {{-250,    0}, 2,     90, 0.5f},
      {{ -70, -150}, 0.5f, -90, 0.5f, 6},
      {{ 270,  -20}, 2,    -90, 0.3f},
      {{  50, -170}, 0.5f,  90, 0.5f, 16},
      {{-260,    0}, 2,     90, 0.5f},
      {{ -40,   30}, 0.3f, 130, 0.3f},
      {{   0,  310}, 1.3f,   0, 0,    2,      {0, -20}},
      {{ 120,   80}, 0.5f,  70, 0.2f, kSameZ, {0,  30}}}, false},
    {{{{ 130,    0}, 0.3f},
      {{ 100, -230}, 1,     90, 0.8f, 6},
      {{-340,    0}, 2,     90, 0.5f},
      {{   0,  210}, 1,    120, 0.5f, 2},
      {{ 120,   90}, 1,     70, 0.7f}}, true},
};
// clang-format on

}  // namespace

// `path` must be below kSpotPathCount, as it is used as an index unchecked. For the hen, the
// offset changes the move but not its time: {-100, 60} with {0, 20} becomes {-100, 80}.
Action* spotPath(Side side, int path, bool isHen) {
    const auto& [legs, fadesOnLastLeg] = bySide(side, kLeftPaths, kRightPaths)[path];
    std::vector<Action*> steps;
    for (const Leg& leg : legs) {
        std::vector<Action*> together{moveBy(leg.seconds, isHen ? leg.move + leg.henOffset : leg.move),
                                      rotateBy(leg.turnSeconds, 0, leg.turn)};
        // The first and last legs are recognised by address, which works only while `leg` is a
        // reference into the list; a copy would never match.
        if (&leg == &legs.front()) together.push_back(fadeIn(leg.seconds));
        if (&leg == &legs.back() && fadesOnLastLeg) together.push_back(fadeOut(leg.seconds));
        steps.push_back(spawn(together));
        if (leg.thenZ != kSameZ) steps.push_back(ZorderLocal::create(leg.thenZ));
    }
    // On a route that does not fade on its last leg, this is what makes the runner disappear. It
    // then stays hidden through the pause that launch adds after the route.
    steps.push_back(fadeOut(0));
    return sequence(steps);
}

}  // namespace book
