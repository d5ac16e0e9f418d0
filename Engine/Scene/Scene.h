#pragma once

#include "Scene/Node.h"

namespace engine {

// Has the window's size, and scales and turns about its centre while its position stays (0, 0).
class Layer : public Node {
public:
    Layer();

    static Layer* create() { return make<Layer>(); }
    // The set-up step of a derived screen; false if it failed.
    virtual bool init() { return true; }
};

// Makes a layer and sets it up; null if that failed.
template <class T>
T* makeLayer() {
    T* layer = make<T>();
    return layer->init() ? layer : nullptr;
}

class Scene : public Layer {
public:
    // A scene with `layer`, if there is one, as its only child.
    static Scene* with(Layer* layer);

    virtual void render(DrawList& list) const;
};

// Runs in place of the outgoing scene and draws both scenes under its own children. Both run until `finish`.
class Transition : public Scene {
public:
    bool initWithDuration(float duration, Scene* incoming);

    void onEnter() override;
    void onExit() override;
    void render(DrawList& list) const override;
    // What the incoming scene will show once it is revealed; nothing while it is shown.
    void renderHiddenIncoming(DrawList& list) const;

    Scene* incoming() const { return incoming_; }
    Scene* outgoing() const { return outgoing_; }
    void setOutgoing(Scene* scene) { outgoing_ = scene; }

protected:
    float duration() const { return duration_; }
    void hideOutgoingShowIncoming();
    // Makes the incoming scene the running one.
    void finish();

private:
    float duration_ = 0;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
};

}  // namespace engine
