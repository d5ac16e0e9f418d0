// The first scene of every run: one picture for 1.5 s, then the home screen.
#pragma once

#include "App/Engine.h"

namespace book {

class SplashScreen : public Layer {
public:
    static SplashScreen* create() { return makeLayer<SplashScreen>(); }
    static Scene* createScene() { return Scene::with(create()); }
    bool init() override;

private:
    void RunMyScene(float seconds);

    Sprite* SplashSprite = nullptr;
};

}  // namespace book
