/*
 * Input is queued as it is reported and played to the scene's listeners when `deliver` runs.
 * `finger_` keeps up with the reports and filters them, while `touch_` and `takers_` keep up with
 * the later delivery. A Down is offered from front to back, and the nodes whose `began` accepts it
 * become the takers, to whom the Moves and the Up then go.
 */
#include "Scene/InputDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Walks in the exact reverse of `Node::visit`, so that what is drawn last is found first.
void collectListeners(Node& node, std::vector<Ref<Node>>& found) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->localZ() >= 0; ++child) collectListeners(**child, found);
    if (node.touchListener().began || node.keyListener().released) found.emplace_back(&node);
    for (; child != children.rend(); ++child) collectListeners(**child, found);
}

std::vector<Ref<Node>> listenersFrontToBack(Node& scene) {
    std::vector<Ref<Node>> found;
    collectListeners(scene, found);
    // Stable, so nodes of equal global z keep the order of the walk.
    std::ranges::stable_sort(found, std::greater(), &Node::globalZ);
    return found;
}

void releaseKey(Node& scene, Key key) {
    for (const auto& node : listenersFrontToBack(scene)) {
        if (node->isRunning() && node->keyListener().released) node->keyListener().released(key);
    }
}

}  // namespace

void InputDispatcher::touchDown(Vec2 point) {
    if (finger_) return;
    finger_ = point;
    queue_.push_back({Kind::Down, point});
}

void InputDispatcher::touchMove(Vec2 point) {
    if (!finger_) return;
    finger_ = point;
    // Only a Move at the very end gives way, so a key between two moves keeps its place.
    if (!queue_.empty() && queue_.back().kind == Kind::Move) queue_.pop_back();
    queue_.push_back({Kind::Move, point});
}

void InputDispatcher::touchUp(Vec2 point) {
    if (std::exchange(finger_, std::nullopt)) queue_.push_back({Kind::Up, point});
}

void InputDispatcher::cancelTouch() {
    if (finger_) touchUp(*finger_);
}

void InputDispatcher::keyReleased(Key key) {
    queue_.push_back({.kind = Kind::Key, .key = key});
}

void InputDispatcher::deliver(Node* scene) {
    // The scene is going away: whoever follows the finger must let go of what it carries.
    if (!scene) {
        follow(&TouchListener::ended);
        takers_.clear();
        // With the queue empty, the loop below never touches the null scene.
        queue_.clear();
    }
    // Taken out first, so input that a callback reports waits for the next call.
    for (const Event& event : std::exchange(queue_, {})) {
        // A Down at (10, 10) and a Move to (14, 10) give the pair (14, 10), (10, 10). A Down is
        // paired with itself.
        if (event.kind != Kind::Key) touch_ = {event.point, event.kind == Kind::Down ? event.point : touch_.location};
        switch (event.kind) {
            case Kind::Down: begin(*scene); break;
            case Kind::Move: follow(&TouchListener::moved); break;
            case Kind::Up:
                follow(&TouchListener::ended);
                takers_.clear();
                break;
            case Kind::Key: releaseKey(*scene, event.key); break;
        }
    }
}

void InputDispatcher::begin(Node& scene) {
    for (const auto& node : listenersFrontToBack(scene)) {
        const TouchListener& listener = node->touchListener();
        if (!node->isRunning() || !listener.began || !listener.began(touch_)) continue;
        takers_.push_back(node);
        if (listener.swallows) return;
    }
}

void InputDispatcher::follow(std::function<void(const Touch&)> TouchListener::*callback) {
    for (const auto& node : takers_) {
        const auto& function = node->touchListener().*callback;
        // A taker may have left the running scene since it accepted the touch.
        if (node->isRunning() && function) function(touch_);
    }
}

}  // namespace engine
