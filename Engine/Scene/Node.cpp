/*
 * Nodes form a tree in which the running state spreads downwards through `onEnter` and `onExit`.
 * `children_` is kept sorted on insertion, so `visit` can draw it in one pass. Setters merely mark
 * the matrix stale, and `toParent` rebuilds it when next asked. Callbacks may change the tree at
 * any time, which is why several loops run over copies and removal defers the release.
 */
#include "Scene/Node.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_transform.hpp>

#include "Actions/Action.h"
#include "Render/Camera.h"
#include "Scene/Scheduler.h"

namespace engine {
namespace {

// Exact at the multiples of 90 degrees, so that a leaf lying flat lies exactly on the one below.
Vec2 direction(float degrees) {
    constexpr Vec2 kAxes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const float quarters = degrees / 90;
    // The mask wraps negative turns too: -90 gives -1, and -1 & 3 is 3, the axis (0, -1).
    if (quarters == std::floor(quarters)) return kAxes[static_cast<long>(quarters) & 3];
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

int liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

Node::~Node() {
    --liveNodes;
    stopAllActions();
    for (const auto& timer : timers_) timer->cancel();
    if (updateTimer_) updateTimer_->cancel();
    // Someone else may still hold a child, which must not keep a pointer to this node.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node& child) {
    child.removeFromParent();
    child.parent_ = this;
    insertChild(child);
    // Comes last, so the child's callbacks already find it in the tree.
    if (isRunning_) child.onEnter();
}

void Node::insertChild(Node& child) {
    // The upper bound puts a newcomer behind its equals: a 0 joining -1, 0, 2 lands just before
    // the 2.
    children_.emplace(std::ranges::upper_bound(children_, child.localZ_, {}, &Node::localZ_), &child);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent may hold the last reference, so the release is deferred before the erase below.
    // `onExit` and `cleanUp` still see the parent.
    autorelease(this);
    if (isRunning_) onExit();
    cleanUp();
    std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setLocalZ(int z) {
    localZ_ = z;
    if (!parent_) return;
    // Erasing drops the parent's reference, which may be the only one.
    const Ref<Node> keep = this;
    std::erase(parent_->children_, this);
    parent_->insertChild(*this);
}

void Node::onEnter() {
    // Set before the children enter, so that a child added by one of their callbacks enters
    // through `adopt`.
    isRunning_ = true;
    for (const auto& child : std::vector(children_)) {
        // An earlier child may have removed or re-added this one.
        if (child->parent_ == this && !child->isRunning_) child->onEnter();
    }
}

void Node::onExit() {
    isRunning_ = false;
    for (const auto& child : std::vector(children_)) child->onExit();
}

// Leaves `updateTimer_` alone, so a node that is added again still gets its updates.
void Node::cleanUp() {
    stopAllActions();
    for (const auto& timer : std::exchange(timers_, {})) timer->cancel();
    for (const auto& child : children_) child->cleanUp();
}

void Node::setRotation3D(Vec3 angles) {
    change(tilt_, Vec2(angles));
    setRotation(angles.z);
}

const Mat4& Node::toParent() const {
    if (!std::exchange(isMatrixStale_, false)) return toParent_;
    const Vec2 aboutX = direction(tilt_.x);
    const Vec2 aboutY = direction(tilt_.y);
    const glm::mat3 tilt = glm::mat3(aboutY.x, 0, -aboutY.y, 0, 1, 0, aboutY.y, 0, aboutY.x) *
                           glm::mat3(1, 0, 0, 0, aboutX.x, aboutX.y, 0, -aboutX.y, aboutX.x);
    // Swapping cosine and sine turns the y axis clockwise. With both skew angles at 90, x becomes
    // (0, -1) and y becomes (1, 0).
    const Vec2 lean = direction(skew_.x);
    const Vec3 xAxis = tilt * Vec3(direction(-skew_.y) * scale_.x, 0);
    const Vec3 yAxis = tilt * Vec3(Vec2(lean.y, lean.x) * scale_.y, 0);
    const Vec2 pivot = anchor_ * Vec2(contentSize_.width, contentSize_.height);
    // Adding the unscaled pivot puts the corner at the position when the node is neither scaled
    // nor turned, and keeps the anchor fixed when it is.
    const Vec3 place = isPositionedByCorner_ ? position_ + Vec3(pivot, 0) : position_;
    // The last column is chosen so that the pivot lands on `place`. A node of 100 by 40 with
    // anchor (0.5, 0.5), scale 2 and position (200, 100) has its origin at (100, 60), and its
    // pivot (50, 20) maps back to (200, 100).
    toParent_ =
        Mat4(Vec4(xAxis, 0), Vec4(yAxis, 0), Vec4(tilt[2], 0), Vec4(place - xAxis * pivot.x - yAxis * pivot.y, 1));
    return toParent_;
}

Mat4 Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::toWorldSpace(Vec2 point) const {
    return transformed(toWorld(), point);
}

Vec2 Node::toNodeSpace(Vec2 world) const {
    return transformed(glm::inverse(toWorld()), world);
}

std::optional<Vec2> Node::drawnAt(Vec2 point) const {
    return camera::project(transformed(toWorld(), point));
}

Rect Node::boundingBox() const {
    const auto [x, y, width, height] = bounds();
    std::array<Vec2, 4> corners{{{x, y}, {x + width, y}, {x, y + height}, {x + width, y + height}}};
    // All four corners are needed once the node turns: 100 by 40 with anchor (0, 0), turned by 90,
    // covers x from 0 to 40 and y from -100 to 0.
    for (Vec2& corner : corners) corner = transformed(toParent(), corner);
    return Rect::around(corners);
}

void Node::run(Action* action) {
    // Finished actions stay in the list until the next `run`, so counting has to test each one.
    std::erase_if(actions_, [](const Action* old) { return !old->isRunning(); });
    actions_.emplace_back(action);
    scheduler().add(*action);
    action->start(*this);
}

void Node::stopAllActions() {
    // The list is emptied first, so an action started by a `stop` is neither stopped here nor able
    // to upset the loop.
    for (const auto& action : std::exchange(actions_, {})) {
        if (action->isRunning()) action->stop();
    }
}

int Node::runningActionCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, &Action::isRunning));
}

void Node::scheduleOnce(TimerTarget target, float delay) {
    addTimer(target, delay, false);
}

void Node::schedule(TimerTarget target, float interval) {
    addTimer(target, interval, true);
}

void Node::addTimer(TimerTarget target, float interval, bool repeats) {
    // Must precede the search, or a timer that has lost its owner would be found and given an
    // interval instead of being replaced.
    std::erase_if(timers_, [](const Timer* old) { return !old->owner(); });
    if (const auto found = std::ranges::find(timers_, target, &Timer::target); found != timers_.end()) {
        (*found)->setInterval(interval);
    } else {
        scheduler().addTimer(*timers_.emplace_back(Ref<Timer>::create(*this, target, interval, repeats)));
    }
}

void Node::unschedule(TimerTarget target) {
    for (const auto& timer : timers_) {
        if (timer->target() == target) timer->cancel();
    }
}

void Node::scheduleUpdate() {
    if (updateTimer_) return;
    updateTimer_ = Ref<Timer>::create(*this, &Node::update, 0.f, true);
    scheduler().addUpdate(*updateTimer_);
}

void Node::visit(DrawList& list, const Mat4& parentToWorld) const {
    if (!isVisible_ || scale_.x == 0 || scale_.y == 0) return;
    // An ease that swings back through 0 would otherwise show the node small and upside down.
    if (scale_.x < 0 && scale_.y < 0) return;
    const Mat4 matrix = parentToWorld * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) (*child)->visit(list, matrix);
    // A fully transparent node skips its own drawing, but its children still draw.
    if (color_.a > 0) draw(list, matrix);
    for (; child != children_.end(); ++child) (*child)->visit(list, matrix);
}

}  // namespace engine
