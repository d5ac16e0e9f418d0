/*
 * Shows the splash picture and schedules the change to the home screen, asking the platform to
 * hide its more button both at the start and just before the change.
 */
#include "Screens/SplashScreen.h"

#include "App/PlatformBridge.h"
#include "Screens/Main_Screen.h"
#include "Screens/Placing.h"

namespace book {

bool SplashScreen::init() {
    if (!Layer::init()) return false;
    PlatformBridge::WYXPromotion_HideMoreButton();
    SplashSprite = addPicture(*this, "Splash.png");
    scheduleOnce(&SplashScreen::RunMyScene, 1.5);
    return true;
}

void SplashScreen::RunMyScene(float) {
    PlatformBridge::WYXPromotion_HideMoreButton();
    director().replaceScene(Main_Screen::createScene());
}

}  // namespace book
