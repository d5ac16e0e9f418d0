/*
 * Lays out the farm and times its entry. init stops the old sound, drops cached textures and
 * builds the whole screen at once; the pieces that make an entrance start offstage, flat or hidden
 * and run delayed actions that bring them in. Calls scheduled in init carry the rest: the
 * platform's popup and the music volume at 0.5 s, its More button and the back key at 1 s, the
 * buttons and the title sound at 2 s, and touch at 3 s.
 */
#include "Screens/Main_Screen.h"

#include "Animation/Sway.h"
#include "Animation/Track.h"
#include "App/Globals.h"
#include "App/GoogleAnalytics.h"
#include "App/Opacity.h"
#include "App/PlatformBridge.h"
#include "App/Sounds.h"
#include "Screens/Placing.h"

namespace book {
namespace {

enum class Facing { Left, Right };

// A negative x scale mirrors the animal to face left, while the height stays 0.9. A timeScale
// below 1 slows the idle loop, so 0.5 plays it at half speed.
Skeleton* addAnimal(Node& parent, const std::string& name, Vec2 position, Facing facing, float timeScale) {
    Skeleton* animal = parent.addChild(Skeleton::create(name + ".json", name + ".atlas", 1), 2);
    animal->setPosition(position);
    animal->setScale(facing == Facing::Left ? -0.9f : 0.9f, 0.9f);
    animal->setTimeScale(timeScale);
    animal->setAnimation(kTrack, "Idle_EB", true);
    return animal;
}

Sprite* addBush(Node& parent, Vec2 position, float wait) {
    // The picture is drawn for the book's pages, where the animals are smaller.
    constexpr float kScale = 1.4f;
    // The bush starts at full width but no height, and being anchored on its base it grows upwards
    // out of the ground.
    Sprite* bush = addPicture(parent, "NUm_2_Bush_1.png",
                              {.position = position, .scale = {kScale, 0}, .anchor = kOnItsBase, .z = 3});
    bush->run(sequence(delay(wait), easeBackIn(scaleTo(0.5, kScale))));
    return bush;
}

// The book and its shadow share start, wait and speed, so they slide in as one; only z sets them
// apart.
Sprite* addBookPicture(Node& parent, std::string_view file, int z) {
    Sprite* picture = addPicture(parent, file, {.position = {1400, 252}, .z = z});
    picture->run(sequence(delay(0.7f), moveTo(1, {752, 252})));
    return picture;
}

Action* arrive(float wait, Vec2 place) {
    return sequence(delay(wait), easeBackOut(moveTo(1, place)));
}

Action* hops(int count) {
    // The offset is zero, so the hops end at the height where they began.
    return jumpBy(1, {0, 0}, 20, count);
}

Action* hopIn(float wait, Vec2 place) {
    // A fade of no length shows the node at once when the wait is over; the move and the three
    // hops then share the same second.
    return sequence(delay(wait), fadeTo(0, OPACITY_IDLE), spawn(moveTo(1, place), hops(3)));
}

void logStage(int stage) {
    logInfo("Main Screen {}", stage);
}

}  // namespace

bool Main_Screen::init() {
    if (!Layer::init()) return false;
    addChild(GoogleAnalytics::create())->call_google_analytics("PBWK : MainScreen");
    logStage(1);
    audio().stopAllEffects();
    scheduleOnce(&Main_Screen::Show_More, 1);
    scheduleOnce(&Main_Screen::Show_CustomPopup, 0.5);
    // This has to come before the first picture is made, or the textures of this screen would be
    // dropped with the old ones.
    textures().removeAll();
    applyWideFrameInset();
    audio().stopMusic();
    // The music starts even when its switch is off; Start_BG raises the volume half a second later
    // only if it is on.
    audio().playMusic(kHomeMusic, true);

    Create_Scenery();
    Create_Cloud();
    Create_Buttons();
    CloudDrops = addChild(ParticleSystem::create("Particle_Cloud_Drops.plist"), 199);
    CloudDrops->stopSystem();
    scheduleOnce(&Main_Screen::Buttons_entry, 2);
    logStage(11);

    Create_Popup();
    listen(TouchListener{.began = std::bind_front(&Main_Screen::onTouchesBegan, this),
                         .moved = std::bind_front(&Main_Screen::onTouchesMoved, this),
                         .ended = std::bind_front(&Main_Screen::onTouchesEnded, this)});
    // By then the farm has arrived, the title last at 0.9 + 1 = 1.9 s, but the popup button goes
    // on with its entry until 3.5 s.
    scheduleOnce(&Main_Screen::TouchOn, 3);
    Create_Loading();
    // Opacity serves as a state here: the title counts as busy until Start_Sound, at 2 s, sets it
    // idle after 3 s more, about five seconds after init.
    Title->setOpacity(OPACITY_BUSY);
    scheduleOnce(&Main_Screen::Start_Sound, 2);
    scheduleOnce(&Main_Screen::Start_BG, 0.5);
    logStage(12);

    if (isIphone5) setScaleX(0.85f);
    scheduleOnce(&Main_Screen::EnabledKeyBack, 1);
    return true;
}

void Main_Screen::Create_Scenery() {
    Background = addPicture(*this, "Main_bg.png", {.scale = {1.2, 1.1}, .z = 1});
    logStage(2);
    Bush1 = addBush(*this, {417 - I5_Width, -40}, 0.1f);
    logStage(3);
    Bush2 = addBush(*this, {32, 160}, 0.3f);
    logStage(4);

    CowSkeleton = addAnimal(*this, "Cow copy", {1200, 248}, Facing::Left, 0.5);
    CowSkeleton->run(arrive(0.4f, {178, 248}));
    logStage(5);
    SheepSkeleton = addAnimal(*this, "3_Sheep copy", {-336, 50}, Facing::Right, 0.45f);
    SheepSkeleton->run(arrive(0.5, {336, 50}));
    logStage(6);

    BookShadow = addBookPicture(*this, "Main_book_Shedow.png", 1);
    logStage(7);
    Book = addBookPicture(*this, "Main_book.png", 2);
    logStage(8);

    Title = addPicture(*this, kTitlePicture, {.position = {327, 1500}, .z = 3});
    Title->run(arrive(0.9f, {327, 579}));
    logStage(9);
    const auto [width, height] = Title->contentSize();
    // The duck is a child of the title and rides in with it. Its place is a share of the title's
    // size, about 85% of the width and 71% of the height, so it follows a change of picture.
    DuckSkeleton = addAnimal(*Title, "6_Duck", {width / 1.18f, height / 1.4f}, Facing::Left, 0.2f);
    logStage(10);
}

Action* Main_Screen::drift(float shortest, float longest) {
    const float seconds = randomBetween(shortest, longest);
    return moveTo(seconds, {randomBetween(0, 1024), randomBetween(500, 700)});
}

// The first cloud enters from the left and the others from the right. The three legs are drawn
// once per cloud, so it goes round the same three places for as long as it drifts.
void Main_Screen::Create_Cloud() {
    for (int k = 0; k < std::ssize(CloudSprites); ++k) {
        const Vec2 start{k == 0 ? randomBetween(-200, -80) : randomBetween(1100, 1300), randomBetween(571, 700)};
        CloudSprites[k] = addPicture(*this, fmt::format("PA_Number_1_Cloud_{}.png", k + 1),
                                     {.position = start, .scale = {1.8, 1.8}, .anchor = kOnItsBase, .z = 1});
        // In braces the legs are drawn in order, so that a seed replays alike with any compiler.
        CloudSprites[k]->run(repeatForever(sequence({drift(9, 15), drift(9, 15), drift(9, 15)})));
    }
}

void Main_Screen::Create_Buttons() {
    const auto addButton = [this](std::string_view file, Vec2 start) {
        Sprite* button = addPicture(*this, file, {.position = start, .anchor = kOnItsBase, .z = 5});
        button->setOpacity(OPACITY_HIDDEN);
        // The wait is drawn once per button, so each hops in a steady rhythm of its own, even
        // while still hidden.
        button->run(repeatForever(sequence(delay(randomBetween(2, 5)), hops(2))));
        return button;
    };
    // The order must match the Button enum, which indexes the array. The first button already
    // stands in its final place and only fades in; the others start elsewhere and are moved by
    // Buttons_entry.
    Buttons = {addButton("Main_Button_1.png", {351, 185}), addButton("Main_Button_3.png", {-200, 70}),
               addButton("Main_Button_4.png", {1150, 643}), addButton("Main_Button_5.png", {1150, 643})};
    // There is only English to choose.
    Buttons[kLanguageButton]->setScale(0);
    showSwitches();
    // In case the book was left before the click of its switch had been heard.
    if (!effects) audio().setEffectsVolume(0);
}

// This only reads the two flags, so it has to be called after either changes for the pictures to
// agree.
void Main_Screen::showSwitches() {
    Buttons[kMusicButton]->setTexture(music ? "Main_Button_4.png" : "Main_Button_4_1.png");
    Buttons[kEffectsButton]->setTexture(effects ? "Main_Button_5.png" : "Main_Button_5_1.png");
}

void Main_Screen::Show_CustomPopup() {
    PlatformBridge::WYXPromotion_ShowHomeScreenPopup(true);
}

void Main_Screen::Start_BG() {
    if (music) audio().setMusicVolume(1);
}

void Main_Screen::Show_More() {
    PlatformBridge::WYXPromotion_ShowMoreButton();
}

void Main_Screen::Buttons_entry() {
    Buttons[kPopupButton]->run(sequence(delay(0.5), spawn(hops(3), fadeIn(0.8f))));
    Buttons[kLanguageButton]->run(hopIn(0, {184 - 2 * I5_Width, 70}));
    Buttons[kMusicButton]->run(hopIn(0.3f, {952 + 2 * I5_Width, 643}));
    Buttons[kEffectsButton]->run(hopIn(0, {831 + 2 * I5_Width, 643}));
    // breathing is given the scale of this moment, so the bushes must be fully grown first: the
    // later one is done at 0.3 + 0.5 = 0.8 s, and this runs at 2 s.
    for (Sprite* bush : {Bush1, Bush2}) bush->run(breathing(bush->scale()));
}

void Main_Screen::Start_Sound() {
    audio().playEffect(kTitleSound);
    Title->run(sequence(delay(3), fadeTo(0, OPACITY_IDLE)));
}

}  // namespace book
