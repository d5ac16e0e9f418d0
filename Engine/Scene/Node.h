// A place in the scene graph. A parent owns its children; one that is removed lives on until the end of the tick, so
// any callback may remove or re-parent any node.
//
// The matrix is translate(position) * rotateY * rotateX * skew * scale * translate(-anchor * size). Children draw by
// local z, then by arrival, and those below 0 before their parent. Visibility is inherited; opacity and global z are
// not. Actions, timers and the per-frame update run only while the node is in a running scene.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Base/Geometry.h"
#include "Base/Ref.h"
#include "Scene/Input.h"
#include "Scene/Timer.h"

namespace engine {

class Action;
class DrawList;

class Node : public Counted {
public:
    Node();
    ~Node() override;
    // In a scene or not.
    static int liveCount();

    // The tree. Adding takes a node from its old parent, as `removeFromParent` does.
    template <class T>
    T* addChild(T* child) {
        adopt(*child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int localZ) {
        child->setLocalZ(localZ);
        return addChild(child);
    }
    // Also stops the actions and timers of the node and of all below it.
    void removeFromParent();
    void removeChildByTag(int tag);
    Node* childByTag(int tag) const;
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    bool isRunning() const { return isRunning_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int localZ() const { return localZ_; }
    // Counts as a new arrival, also when the value stays.
    void setLocalZ(int z);
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(opacity); }
    // The tint, with the opacity as its alpha.
    Color color() const { return color_; }
    // Leaves the opacity as it is.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    Vec2 position() const { return position_; }
    Vec3 position3D() const { return position_; }
    void setPosition(Vec2 position) { setPosition3D({position, position_.z}); }
    void setPosition3D(Vec3 position) { change(position_, position); }

    Vec2 scale() const { return scale_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { change(scale_, Vec2(x, y)); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    // The X angle turns the node's y axis clockwise and the Y angle its x axis, so a Y angle of 180 mirrors it.
    Vec2 rotationSkew() const { return skew_; }
    void setRotationSkew(Vec2 angles) { change(skew_, angles); }
    float rotation() const { return skew_.x; }
    void setRotation(float clockwise) { setRotationSkew(Vec2(clockwise)); }
    Vec3 rotation3D() const { return {tilt_, skew_.x}; }
    // Sets both skew angles to z.
    void setRotation3D(Vec3 angles);

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { change(anchor_, anchor); }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { change(contentSize_, size); }

    // Spaces. The conversions take (x, y, 0) through the matrix and drop z: they apply no perspective.
    const Mat4& toParent() const;
    Mat4 toWorld() const;
    Vec2 toWorldSpace(Vec2 point) const;
    Vec2 toNodeSpace(Vec2 world) const;
    // Where in the window a point of the node's own space is drawn; nothing if it lies behind the eye.
    std::optional<Vec2> drawnAt(Vec2 point) const;
    // What the node covers in its own space.
    virtual Rect bounds() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    // `bounds` in the parent's space, boxed on the axes.
    Rect boundingBox() const;

    // Actions. `run` starts the action at once; it first advances in the next action phase of a tick.
    void run(Action* action);
    void stopAllActions();
    int runningActionCount() const;

    // Timers, each known by its member function. Scheduling one that is already scheduled changes only its interval:
    // a pending one-shot fires once, at the time first set. An interval of 0 repeats every tick.
    void scheduleOnce(TimerTarget target, float delay);
    void schedule(TimerTarget target, float interval);
    void unschedule(TimerTarget target);
    // Has `update` called every tick for the rest of the node's life.
    void scheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Input is offered to listening nodes front to back.
    void listen(TouchListener listener) { touchListener_ = std::move(listener); }
    void listen(KeyListener listener) { keyListener_ = std::move(listener); }
    const TouchListener& touchListener() const { return touchListener_; }
    const KeyListener& keyListener() const { return keyListener_; }

    // Adds the node and all below it to `list`.
    void visit(DrawList& list, const Mat4& parentToWorld) const;
    // The picture file, skeleton name or text that the node shows; empty for any other node.
    virtual std::string_view name() const { return {}; }

    // The director and parents call these as the node joins and leaves a running scene.
    virtual void onEnter();
    virtual void onExit();
    void cleanUp();

protected:
    virtual void draw(DrawList& /*list*/, const Mat4& /*toWorld*/) const {}
    // Makes the position that of the node's corner, while it still scales and turns about its anchor.
    void positionByCorner() { change(isPositionedByCorner_, true); }

private:
    template <class T>
    void change(T& member, const T& value) {
        member = value;
        isMatrixStale_ = true;
    }
    void adopt(Node& child);
    void insertChild(Node& child);
    void addTimer(TimerTarget target, float interval, bool repeats);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;  // in drawing order
    bool isRunning_ = false;
    bool isVisible_ = true;
    int tag_ = 0;
    int localZ_ = 0;
    float globalZ_ = 0;
    Color color_;

    Vec3 position_{};
    Vec2 scale_{1, 1};
    Vec2 tilt_{};
    Vec2 skew_{};
    Vec2 anchor_{};
    Size contentSize_;
    bool isPositionedByCorner_ = false;
    mutable bool isMatrixStale_ = true;
    mutable Mat4 toParent_{1};

    std::vector<Ref<Action>> actions_;
    std::vector<Ref<Timer>> timers_;
    Ref<Timer> updateTimer_;
    TouchListener touchListener_;
    KeyListener keyListener_;
};

}  // namespace engine
