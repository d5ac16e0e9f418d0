// How the play stands, for a script or a test that watches from outside.
#pragma once

#include <string>

#include "Scene/Director.h"

namespace book {

struct Status {
    std::string scene;  // "splash", "home", "book" or "transition"
    int view = -1;      // the open spread; -1 while the book is closed or not shown
    int counted = 0;
    int target = 0;      // the page's number or the round's count, else 0
    bool touch = false;  // a new touch would be answered
};

Status status();

// The running scene's layer, if it is a `Screen`.
template <class Screen>
Screen* runningScreen() {
    const engine::Scene* scene = engine::director().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<Screen*>(scene->children().front().get());
}

}  // namespace book
