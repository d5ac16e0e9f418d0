/*
 * Draws scenes and passes control from one to the next. A Transition draws the outgoing scene,
 * then the incoming one, then its own children, so later ones lie on top. It enters the incoming
 * scene itself and, on its own exit, ends both scenes except the one that the director is running
 * by then.
 */
#include "Scene/Scene.h"

#include "Render/DrawList.h"
#include "Scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(kWindowSize);
    setAnchor({0.5, 0.5});
    positionByCorner();
}

Scene* Scene::with(Layer* layer) {
    Scene* scene = make<Scene>();
    if (layer) scene->addChild(layer);
    return scene;
}

void Scene::render(DrawList& list) const {
    // Sorting starts at this scene's first item, so its global z cannot move anything below scenes
    // that were drawn earlier.
    const std::size_t first = list.items().size();
    visit(list, Mat4(1));
    list.sortByGlobalZ(first);
}

bool Transition::initWithDuration(float duration, Scene* incoming) {
    duration_ = duration;
    incoming_ = incoming;
    return true;
}

void Transition::onEnter() {
    Scene::onEnter();
    incoming_->onEnter();
}

void Transition::onExit() {
    Scene::onExit();
    for (Scene* scene : {outgoing_.get(), incoming_.get()}) {
        // After `finish` the incoming scene may be the running one, and ending it here would stop
        // it.
        if (!scene || scene == director().runningScene()) continue;
        scene->onExit();
        scene->cleanUp();
    }
}

void Transition::render(DrawList& list) const {
    if (outgoing_) outgoing_->render(list);
    incoming_->render(list);
    Scene::render(list);
}

void Transition::renderHiddenIncoming(DrawList& list) const {
    if (incoming_->isVisible()) return;
    for (const auto& child : incoming_->children()) child->visit(list, incoming_->toParent());
    list.sortByGlobalZ(0);
}

void Transition::hideOutgoingShowIncoming() {
    if (outgoing_) outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void Transition::finish() {
    hideOutgoingShowIncoming();
    director().replaceScene(incoming_);
}

}  // namespace engine
