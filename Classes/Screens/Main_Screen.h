// The home screen: a farm that arrives piece by piece, and the popup that opens the book. The layer is squeezed to
// 0.85 of its width; every place here is in its own space, before the squeeze. The scene graph owns every node.
#pragma once

#include <array>

#include "App/Drag.h"
#include "App/Engine.h"
#include "App/Finger.h"

namespace book {

constexpr int TAG_HOME_OVERLAY = 2373;

class Main_Screen : public Layer {
public:
    // The indices of `Buttons`.
    enum Button { kPopupButton, kLanguageButton, kMusicButton, kEffectsButton };

    static Main_Screen* create() { return makeLayer<Main_Screen>(); }
    static Scene* createScene() { return Scene::with(create()); }
    bool init() override;

    // Main_Screen.cpp: the farm and the timeline of its entry.
    void Create_Scenery();
    void Create_Cloud();
    void Create_Buttons();
    void showSwitches();
    void Show_CustomPopup();
    void Start_BG();
    void Show_More();
    void Buttons_entry();
    void Start_Sound();
    void TouchOn() { isTouchOn = true; }
    void TouchOff() { isTouchOn = false; }

    // Main_Screen_Popups.cpp: what covers the farm, and the way into the book.
    void Create_Popup();
    void Create_Loading();
    void Popup_In();
    void Popup_Out();
    void tapPopup();
    void leaveFor(int start, Sprite* bar);
    void NavigateToPlayArea();
    void Multi_Open();
    void EnabledKeyBack();
    void onKeyReleased(Key key);

    // Main_Screen_Touch.cpp: the farm's answers to the finger.
    bool onTouchesBegan(const Touch& touch);
    void onTouchesMoved(const Touch& touch);
    void onTouchesEnded(const Touch& touch);
    // All that can take a touch now, each with whether it answers one, in the order that they are asked.
    std::vector<Tappable> tappables() const;
    // Whether the touch that began is meant for `node`.
    bool isUnderFinger(const Node* node) const { return node == TouchedNode; }
    bool answersTouch(const Node* node) const;
    void pickUpCloud();
    void carryCloud();
    void dropCloud();
    void tapFarm();
    void tapButtons();

    bool isTouchOn = false;  // filters only the start of a touch
    Vec2 TouchPoint{};
    const Node* TouchedNode = nullptr;  // what the touch means, from where it began
    SoundId RainSoundId = 0;
    int DraggedCloudIndex = 0;
    Drag DragMode = DRAG_NONE;

    Sprite* Background = nullptr;
    Sprite* Bush1 = nullptr;
    Sprite* Bush2 = nullptr;
    Skeleton* CowSkeleton = nullptr;
    Skeleton* SheepSkeleton = nullptr;
    Skeleton* DuckSkeleton = nullptr;
    Sprite* Book = nullptr;
    Sprite* BookShadow = nullptr;
    Sprite* Title = nullptr;
    std::array<Sprite*, 3> CloudSprites{};
    std::array<Sprite*, 4> Buttons{};
    ParticleSystem* CloudDrops = nullptr;

    bool isPopupOpen = false;  // from the tap on its button, before it starts to open
    bool isLeaving = false;    // a bar was tapped, and touch is off for good
    Layer* PopupLayer = nullptr;
    Sprite* PopupShade = nullptr;
    Sprite* PopupBoard = nullptr;
    Sprite* ReadBar = nullptr;
    Sprite* GamesBar = nullptr;
    Label* ReadLabel = nullptr;  // null without the font, like the next
    Label* GamesLabel = nullptr;
    Sprite* PopupClose = nullptr;

    Layer* LoadingLayer = nullptr;
    Sprite* LoadingBackground = nullptr;
    Sprite* LoadingTitle = nullptr;
    Sprite* LoadingSpinner = nullptr;

private:
    static constexpr const char* kTitlePicture = "Main_title_13.png";  // 13 is English
    static constexpr const char* kTitleSound = "PEBBLEWICK.mp3";

    static Action* press() { return sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1)); }
    // A move to a random place in the sky, in a random time.
    static Action* drift(float shortest, float longest);
};

}  // namespace book
