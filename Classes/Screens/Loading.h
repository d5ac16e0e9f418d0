// One picture for a second, then the book. It takes no touches.
#pragma once

#include "App/Engine.h"

namespace book {

class Loading : public Layer {
public:
    static Loading* create() { return makeLayer<Loading>(); }
    static Scene* createScene() { return Scene::with(create()); }
    bool init() override;

private:
    void OpenLevel();
};

}  // namespace book
