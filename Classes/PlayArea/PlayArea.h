#pragma once

#include "App/Engine.h"

namespace book {

class PlayArea : public Layer {
public:
    static Scene* createScene() { return Scene::with(makeLayer<PlayArea>()); }
};

}  // namespace book
