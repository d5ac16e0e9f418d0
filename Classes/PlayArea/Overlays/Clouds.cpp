/*
 * Three clouds loop over random points of the sky, and a finger can carry one of them about while
 * it rains. They are made hidden, and Cloud_In and Cloud_Out then fade them in turn, with
 * isCloudOut holding which of the two came last. A carry begins with pickUpCloud, follows
 * TouchPoint through carryCloud and ends with dropCloud. All three steps find their cloud by
 * DraggedCloudIndex.
 */
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

constexpr float kCloudScale = 1.8f;
// Far outside the page, so that once a cloud is dropped neither the rain nor the box that stands
// for it lies over anything.
constexpr Vec2 kParked{10000, 102156};

Vec2 skyPoint() {
    return {randomBetween(-100, 1224), randomBetween(571, 700)};
}

// Three legs for ever, the first of them in the time given. After it the cloud is back behind the overlays.
Action* drift(float shortest, float longest) {
    const auto leg = [](float low, float high) {
        const float duration = randomBetween(low, high);
        return moveTo(duration, skyPoint());
    };
    // The points and durations are drawn once, while this is built, so a cloud repeats the same
    // three legs until drift is called again.
    return repeatForever(
        sequence({leg(shortest, longest), ZorderLocal::create(1), ZorderGlobal::create(0), leg(5, 10), leg(5, 10)}));
}

}  // namespace

void PlayArea::Create_Cloud() {
    int number = 0;
    for (Sprite*& cloud : CloudSprites) {
        cloud = addPicture(*this, fmt::format("PA_Number_1_Cloud_{}.png", ++number),
                           {.position = skyPoint(),
                            .scale = Vec2(kCloudScale),
                            .anchor = kOnItsBase,
                            .z = 1,
                            .opacity = OPACITY_HIDDEN});
        cloud->run(drift(5, 10));
    }
    isCloudOut = true;
    RainParticle = addChild(ParticleSystem::create("Particle_Cloud_Drops.plist"), 199);
    RainParticle->stopSystem();
}

void PlayArea::Cloud_In() {
    // The exchange tests and sets the flag in one step, so a second call in a row does nothing.
    // The fade runs beside the drift and does not replace it.
    if (!std::exchange(isCloudOut, false)) return;
    for (Sprite* cloud : CloudSprites) cloud->run(fadeIn(1));
}

void PlayArea::Cloud_Out() {
    if (std::exchange(isCloudOut, true)) return;
    for (Sprite* cloud : CloudSprites) cloud->run(fadeOut(1));
}

void PlayArea::pickUpCloud(int index) {
    Hide_Setting();
    TapSound();
    RainSoundId = audio().playEffect("Rain.mp3", true);
    DragMode = DRAG_CLOUD;
    DraggedCloudIndex = index;
    isTouchHandled = true;
    Sprite* cloud = CloudSprites.at(index);
    // This takes the place of the drift, which would otherwise pull the cloud away from the
    // finger.
    restart(cloud, repeatForever(sequence(scaleTo(0.5f, 1.95f, 1.65f), scaleTo(0.8f, kCloudScale))));
    cloud->setLocalZ(200);
    cloud->setGlobalZ(10);
    carryCloud();
    RainParticle->resetSystem();
}

void PlayArea::carryCloud() {
    CloudSprites.at(DraggedCloudIndex)->setPosition(TouchPoint);
    RainParticle->setPosition(TouchPoint + Vec2(0, 40));
    Clean_CloudTouchSprite->setPosition(TouchPoint + Vec2(0, 10));
}

void PlayArea::dropCloud() {
    audio().stopEffect(RainSoundId);
    // A short first leg takes the cloud back to the sky in 1 to 3 seconds. Until that leg ends it
    // keeps the raised order it got when picked up.
    restart(CloudSprites.at(DraggedCloudIndex), drift(1, 3));
    RainParticle->stopSystem();
    RainParticle->setPosition(kParked);
    Clean_CloudTouchSprite->setPosition(kParked);
}

}  // namespace book
