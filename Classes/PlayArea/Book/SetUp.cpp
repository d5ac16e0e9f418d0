/*
 * Builds the play area once, then leaves it to touches, the update tick and two delayed calls.
 * Control runs through init, which calls the helpers above it and the area's own methods in a
 * fixed order, and they keep the nodes they make in the area's fields. Later steps rely on earlier
 * ones: the stripes are added to leaves 12 and 13, which must exist by then. Half a second after
 * init, Start_PlayArea chooses the opening jump from StartFrom.
 */
#include "App/Globals.h"
#include "App/GoogleAnalytics.h"
#include "App/PlatformBridge.h"
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// The old music is stopped before the level's track starts; the other way round, stopMusic would
// silence the new track too.
void announceScreen(PlayArea& area) {
    area.addChild(GoogleAnalytics::create())->call_google_analytics("PBWK : PlayArea");
    PlatformBridge::setMultiTouchOn(false);
    PlatformBridge::WYXPromotion_ShowHomeScreenPopup(false);
    PlatformBridge::WYXPromotion_HideMoreButton();
    audio().stopAllEffects();
    audio().stopMusic();
    audio().playMusic("LEVEL SCREEN.mp3", true);
}

void createCarriedFarmer(PlayArea& area) {
    Skeleton* farmer = area.addChild(Skeleton::create("Farmer.json", "Farmer.atlas", 1), 200);
    farmer->setSkin("default");
    farmer->setAnimation(kTrack, "Idle", true);
    farmer->setTimeScale(randomBetween(0.6f, 0.9f));
    farmer->setPosition({781, 379});
    farmer->setScale(1.25f);
    farmer->setGlobalZ(50);
    farmer->setVisible(false);
    area.FarmerSkeleton = farmer;
}

// The speed lines of the horses' gallop.
void createStripes(PlayArea& area) {
    const auto addStripes = [&](const char* file, int leaf) {
        Sprite* page = area.LeafSprites[leaf];
        return addPicture(*page, file, {.position = page->contentSize().centre(), .isVisible = false});
    };
    area.RightStripesSprite = addStripes("R_Page Stripes_1.png", 13);
    area.LeftStripesSprite = addStripes("L_Page Stripes_1.png", 12);
    area.RightStripesAnimation.secondsPerFrame = area.LeftStripesAnimation.secondsPerFrame = 0.1f;
    // Every fifth picture from 1 to 146 gives 30 frames, so at 0.1 seconds each one pass lasts 3
    // seconds.
    for (int frame = 1; frame <= 146; frame += 5) {
        area.RightStripesAnimation.frames.push_back(fmt::format("R_Page Stripes_{}.png", frame));
        area.LeftStripesAnimation.frames.push_back(fmt::format("L_Page Stripes_{}.png", frame));
    }
}

void createPageButtons(PlayArea& area) {
    const auto addButton = [&](const char* file, Vec2 position) {
        return addPicture(area, file, {.position = position, .z = 500, .opacity = OPACITY_HIDDEN});
    };
    area.MenuIcon = addButton("setting_menu.png", {165, 7000000});
    area.NextPageArrow = addButton("setting_back.png", {977 + I5_Width, 412});
    // The negative x scale mirrors the back arrow's picture, so that it points the other way.
    area.NextPageArrow->setScale(-0.7f, 0.7f);
    area.pulseNextPageArrow();
    area.ReplayButton = addButton("Setting_replay.png", {165 - I5_Width, 700});
    area.IrisSprite = addPicture(area, "QvTransitionRoundFade.png", {.globalZ = 5000, .opacity = OPACITY_HIDDEN});
}

void createGames(PlayArea& area) {
    for (const Game& game : games()) area.createPopup(game);
    area.GenerateNew_CleanGame();
    // The clean game's rub tests this picture's bounding box against the animals, which works
    // while it is invisible. Anchored at its top middle, the box hangs below its position.
    area.Clean_CloudTouchSprite = addPicture(area, "Clean_Cloud_Touch.png",
                                             {.position = {0, 0}, .anchor = {0.5, 1}, .z = 20, .isVisible = false});
    area.Create_Mini_Stars();
    area.AwardStar =
        addPicture(area, "Big_Mini_Level_Star_1.png", {.scale = {0, 0}, .anchor = kOnItsBase, .globalZ = 10});
}

}  // namespace

Scene* PlayArea::createScene() {
    return Scene::with(create());
}

PlayArea* PlayArea::create() {
    return makeLayer<PlayArea>();
}

bool PlayArea::init() {
    if (!Layer::init()) return false;
    announceScreen(*this);
    applyWideFrameInset();
    // Emptied before the pictures below are loaded, or their textures would be dropped from the
    // cache as well.
    textures().removeAll();

    // Only ever drawn into the shared picture: on screen the background covers it.
    ShareIconSprite = addPicture(*this, "game_Icon.png", {.position = {512, 512}});
    BackgroundSprite = addPicture(*this, "PA_bg_Ipad.png", {.scale = {isIphone5 ? 1.2 : 1, 1}});
    Create_Cloud();
    SetObjects();
    Create_BookPage();
    Create_Numbers();
    Create_Top_NumberPanel();
    createCarriedFarmer(*this);
    createFarmerBubbles();
    createGames(*this);
    createStripes(*this);
    CreateSetting();
    createPageButtons(*this);
    Create_popupminiLevel_confirm();
    ChangePageTexture();
    // Scaling the layer narrows its children too: the background's 1.2 becomes 1.2 times 0.91,
    // about 1.09.
    if (isIphone5) setScaleX(0.91f);

    listen(TouchListener{.began = [this](const Touch& touch) { return onTouchesBegan(touch); },
                         .moved = [this](const Touch& touch) { onTouchesMoved(touch); },
                         .ended = [this](const Touch& touch) { onTouchesEnded(touch); }});
    scheduleUpdate();
    scheduleOnce(&PlayArea::Start_PlayArea, 0.5f);
    scheduleOnce(&PlayArea::EnabledKeyBack, 1);
    return true;
}

void PlayArea::Start_PlayArea() {
    TouchOff();
    // The last leaf is the cover, and both jumps pass it first. Any other value of StartFrom makes
    // no jump.
    const int cover = LeafCount - 1;
    if (StartFrom == START_READ) Next_Jump(cover, cover);
    if (StartFrom == START_GAMES) Next_Jump(cover, Page::of(VIEW_GAME_MENU, Side::Left).leaf);
}

}  // namespace book
