// The book scene. One object holds all of its state; the folders beside this file are its jobs, and share its members.
//
// A tappable node carries its state in its opacity (OPACITY_IDLE and its like) and its role in its tag. Nodes belong to
// the scene graph; the grids also hold the pages' objects, which finales and fingers move from parent to parent.
#pragma once

#include <optional>

#include "App/Drag.h"
#include "App/Engine.h"
#include "App/Finger.h"
#include "PlayArea/Animals.h"
#include "PlayArea/Book/PageRows.h"
#include "PlayArea/Choreography.h"
#include "PlayArea/Games/Game.h"
#include "PlayArea/Tags.h"
#include "PlayArea/Views.h"

namespace book {

// A character or a piece of scenery of the open spread.
struct PageObject {
    Page page;
    bool isCharacter;
    int row;

    bool operator==(const PageObject&) const = default;
};

class PlayArea : public Layer {
public:
    static Scene* createScene();
    static PlayArea* create();

    bool init() override;
    void update(float seconds) override;
    virtual void onKeyReleased(Key key);
    virtual bool onTouchesBegan(const Touch& touch);
    virtual void onTouchesMoved(const Touch& touch);
    virtual void onTouchesEnded(const Touch& touch);

    // Book/: set-up, page content, construction, leaf pictures, restore, breathing, picking.
    void Start_PlayArea();
    void SetObjects();
    void Create_BookPage();
    PageRows<Skeleton> characters(Page page);
    PageRows<Sprite> scenery(Page page);
    Page openPage(Side side) const { return Page::of(CurrentView, side); }
    // Both make the node of a row on its leaf, at scale 0.
    Skeleton* makeCharacter(Page page, int row, const char* animation);
    Sprite* makeScenery(Page page, int row);
    float leafAngle(int leaf) const { return LeafSprites.at(leaf)->rotation3D().y; }
    void setLeafAngle(int leaf, float angle) { LeafSprites.at(leaf)->setRotation3D({0, angle, 0}); }
    void ChangePageTexture();
    void CheckPageStatus();
    void Reset_PlayArea(int view);
    void Object_Effect(Node* node);
    void StopAll_ObjectEffect();
    // Scenery of the open spread that stands still starts to breathe, but for what lies on the ground.
    void breatheOpenSpread();
    Vec4 tavik(Vec3 window) const;
    Vec2 transformPointtavik(Vec2 window) const;

    Sprite *ShareIconSprite{}, *BackgroundSprite{}, *TableSprite{};
    Layer* BookLayer{};
    std::array<Sprite*, LeafCount> LeafSprites{}, LeftEdgeSprites{}, RightEdgeSprites{};
    ParticleSystem* AllTenStarParticle{};
    Sprite *RightStripesSprite{}, *LeftStripesSprite{};
    FrameAnimation RightStripesAnimation, LeftStripesAnimation;

    // Turning/: the turn engine, runs, completion, drag and release.
    void Next_Jump(int first, int last);
    void Prev_Jump(int first, int last);
    void reset_NextOn() { isJumpingForward = true; }
    void reset_PrevOn() { isJumpingBackward = true; }
    void stepRun();
    void scalePopUps();
    void foldPopUpsAway();
    void completeTurn();
    // A run is asked for or under way, or a leaf is settling.
    bool isBookMoving() const { return isRunAskedFor || isLeafTurning || isJumpingForward || isJumpingBackward; }
    void Hide_All_Popup();
    void Navigate_To_MainScreen();
    void tapIndexIcon();

    int CurrentView = VIEW_CLOSED, PreviousView = VIEW_CLOSED;
    int TurningLeaf = kNoLeaf, GrabbedLeaf = kNoLeaf;
    int JumpCurrentLeaf = 0, JumpTargetLeaf = 0;
    bool isLeafTurning = false;  // on its own, not under the finger
    bool isTurnForward = false;
    bool isJumpingForward = false, isJumpingBackward = false, isRunAskedFor = false;
    bool isPageDragArmed = false;
    bool isAllPopupsHidden = false;
    bool isBeingLeft = false;  // the book stands still while it fades out

    // Overlays/: the touch gate, panel, numbers, clouds, voice, bubbles, stars, settings.
    void TouchOn() { isTouchOn = true; }
    void TouchOff() { isTouchOn = false; }
    // Both also cancel a pending `TouchOn` timer.
    void closeTouch();
    void closeTouchFor(float seconds);
    bool acceptsTouch() const { return isTouchOn && !isBookMoving(); }
    void TapSound();
    void EnabledKeyBack();

    void Create_Top_NumberPanel();
    void Top_Panel_In();
    void Top_Panel_Out();
    void Top_Panel_AddEgg();
    void Top_Panel_Reset() {}
    void fadeCountOut();

    void Create_Numbers();
    void Number_In();
    void Number_Out();
    void wobbleBigNumber();
    // The open page's number or the open round's count; otherwise 0.
    int target() const;
    void Generate_Number(int number, Vec2 point);
    void RemoveFromParentByTag(int tag) { removeChildByTag(tag); }
    // One more on the count: the number floats up from the finger, and the panel gets an egg.
    void countOne();

    void Create_Cloud();
    void Cloud_In();
    void Cloud_Out();
    void pickUpCloud(int index);
    void carryCloud();
    void dropCloud();

    void Farmer_Sentence();
    void Reset_Voice() { isVoiceBusy = false; }
    // From now, whatever was left of an earlier hold.
    void holdVoiceFor(float seconds);
    // The words of a number page's bubble: "three dogs".
    Action* sayPageAnimals() const;
    void View_End_Vocal();
    // Stops the page's narration on arrival, said or still to come.
    void hushArrivalNarration();
    void Sound_Other_Objects(int type);
    void Wrong_Appriciation();
    void createFarmerBubbles();
    void Idle_Farmer_Popup_In();
    void Idle_Farmer_Popup_Out();
    void nameAnimalsInBubbles();

    void Create_Mini_Stars();
    void Mini_Starts_In();
    void Mini_Starts_Out();
    void Clear_All_Stars();
    void Create_popupminiLevel_confirm();
    void Show_popupminiLevel_confirm();
    void Hide_popupminiLevel_confirm();

    void CreateSetting();
    void OpenSetting();
    void CloseSetting();
    void Show_Setting();
    void Hide_Setting();
    void showSoundSwitches();
    void captureForSharing();
    void Share();
    void Action_FadeInOut();
    void pulseNextPageArrow();
    void Show_Smoke() {}
    void Hide_Smoke() {}

    bool isTouchOn = false;
    int CountedItems = 0;
    Sprite *TopPanelBar{}, *TopPanelStar{};
    Ref<Label> TopPanelCountLabel;
    std::array<Sprite*, 10> TopPanelEggs{};
    Layer* NumbersLayer{};
    Sprite* BigNumberSprite{};
    std::array<Sprite*, 3> CloudSprites{};
    ParticleSystem* RainParticle{};
    SoundId RainSoundId = 0, VoiceSoundId = 0;
    Ref<Action> ArrivalNarration;
    bool isCloudOut = false, isVoiceBusy = false;
    Skeleton* FarmerSkeleton{};  // carried in place of the page's own Farmer
    Sprite *FarmerDragBubble{}, *FarmerDragBubbleIcon{}, *FarmerIdleBubble{}, *FarmerIdleBubbleIcon{};
    Ref<Label> FarmerDragBubbleNumber, FarmerDragBubbleName, FarmerIdleBubbleNumber, FarmerIdleBubbleName;
    Sprite *MenuPageBubble{}, *AllTenBubble{};
    Ref<Label> MenuPageBubbleLabel, AllTenBubbleLabel;
    std::array<ParticleSystem*, kGameCount> MiniStarParticles{};
    std::array<std::array<Sprite*, kStarsPerGame + 1>, kGameCount> MiniStarSprites{};  // star 0 is the empty slot
    Sprite *RemoveStarsButton{}, *AwardStar{};
    bool isConfirmPopupOpen = false;
    Layer* ConfirmPopupLayer{};
    Sprite *ConfirmPopupDim{}, *ConfirmPopupPanel{}, *ConfirmPopupClose{}, *ConfirmPopupYesBar{}, *ConfirmPopupNoBar{};
    Ref<Label> ConfirmPopupQuestion, ConfirmPopupYesLabel, ConfirmPopupNoLabel;
    bool isSettingOpen = false;
    Sprite *SettingButton{}, *HomeButton{}, *ShareButton{}, *EffectsButton{}, *MusicButton{};
    Sprite *MenuIcon{}, *ReplayButton{}, *NextPageArrow{}, *IrisSprite{};

    // Taps/: dispatch, hit tests, buttons, pick-ups, scenery, number pages, settling.
    // Whether the touch that began is meant for `node`.
    bool isTouched(const Node* node) const { return node == TouchedNode; }
    // All that can take a touch now, each with whether it answers one, in the order that the touch-began handler
    // asks them.
    std::vector<Tappable> tappables();
    // Which of them the finger means where it is now.
    const Node* nodeUnderFinger(std::span<const Tappable> tappables) const;
    // The character, icon or reacting scenery of the open spread that the finger means where it is now.
    std::optional<PageObject> objectUnderFinger();
    std::optional<PageObject> pageObjectOf(const Node* node);
    // These return true if the touch ends with them.
    bool tapButtons();
    bool tapWidgets();
    bool tapScenery(Page page, std::optional<PageObject> drawn);
    bool sceneryReacts(Page page, int row) const;
    void tapNumberPageAnimal(Page page, int row);
    // Ends what a finale of the open page still had to do: its voices and noises, its arrow and its touch pause. The
    // page's nodes are left to `Reset_PlayArea`.
    void cutFinaleShort();
    // Ends every action, timer and sound of the book, which is being left, and stops its leaves where they are.
    void fallSilent();

    void pickUpFarmer(Page page);
    void pickUpNumber();
    void pickUpAllTenAnimal(Page page, int row);
    void liftAnimal(Page page, int row, Drag dragMode, int opacity);
    // Puts the carried animal on a leaf, under the finger.
    Skeleton* setDownAnimal(int leaf, Vec3 rotation, float scale, const char* animation);
    void carry();
    void drop();

    void changeParent(Skeleton* animal, Node* newParent, int settleType);
    void Duck_Water_Particle(Vec2 point);
    void Pig_Water_Particle(Vec2 point);
    void Particle_Egg_Crack(Node* egg);
    void setOpacityCustom(Node* node, int opacity) { node->setOpacity(opacity); }

    Vec2 TouchPoint{}, PreviousTouchPoint{}, TouchStartPoint{};  // in this layer's space
    bool isTouchHandled = false;
    const Node* TouchedNode{};  // what the touch means, from where it began
    Drag DragMode = DRAG_NONE;
    int FarmerPickupLeaf = 0, FarmerPickupIndex = 0, DraggedObjectLeaf = 0, DraggedObjectIndex = 0;
    int DraggedCloudIndex = 0;

    // Games/: the round family, the popups, the answers, and what each game needs besides.
    void generateRound(const Game& game);
    void askQuestion(const Game& game, float questionSeconds);
    void awardStar(const Game& game, int star);
    void createPopup(const Game& game);
    void showPopup(const Game& game);
    void hidePopup(const Game& game);
    void checkAnswer(const Game& game, Page page, int row);
    // `side` is the page of the last right answer.
    void endRound(const Game& game, Side side);

    void GenerateNewCountingGame() { generateRound(game(GAME_COUNTING)); }
    void GenerateNew_CatchGame() { generateRound(game(GAME_CATCH)); }
    void GenerateNew_FindGame() { generateRound(game(GAME_FIND)); }
    void GenerateNew_MoveGame() { generateRound(game(GAME_MOVE)); }
    void GenerateNew_PatGame() { generateRound(game(GAME_PAT)); }
    void GenerateNew_SpotGame() { generateRound(game(GAME_SPOT)); }
    void GenerateNew_CleanGame();
    // Timers of their own, for the round that follows a star.
    void Call_GenerateNewCountingGame() { GenerateNewCountingGame(); }
    void Call_GenerateNew_CatchGame() { GenerateNew_CatchGame(); }
    void Call_GenerateNew_FindGame() { GenerateNew_FindGame(); }
    void Call_GenerateNew_MoveGame() { GenerateNew_MoveGame(); }
    void Call_GenerateNew_PatGame() { GenerateNew_PatGame(); }
    void Call_GenerateNew_SpotGame() { GenerateNew_SpotGame(); }
    void Call_GenerateNew_CleanGame() { GenerateNew_CleanGame(); }

    void Counting_Dust_Particle_L(Vec2 point, int leaf);
    void pickUpMoveAnimal(Page page, int row);
    void dropMoveAnimal();
    void Pat_CharLeft_In();
    void Pat_CharRight_In();
    void Spot_CharLeft_In();
    void Spot_CharRight_In();
    void rub();
    void stopRubSound();
    void Reset_Clean_Particle() { Clean_isLeftBubbleRecent = false; }
    void Reset_Clean_Particle_R() { Clean_isRightBubbleRecent = false; }
    void Remove_Exra_Buble_Particle();

    bool isRoundWon = false;
    bool isQuestionDue = false;  // a round came while its page was lifted, and asks once the page lies open again
    int Counting_TargetCount = 0, Catch_TargetCount = 0, Find_TargetCount = 0, Move_TargetCount = 0,
        Pat_TargetCount = 0, Spot_TargetCount = 0, Clean_TargetCount = 0;
    int Counting_TargetKind = 0, Catch_TargetKind = 0, Find_TargetKind = 0, Move_TargetKind = 0, Pat_TargetKind = 0,
        Spot_TargetKind = 0, Clean_TargetKind = 0;
    Sprite *Counting_Popup{}, *Catch_Popup{}, *Find_Popup{}, *Move_Popup{}, *Pat_Popup{}, *Spot_Popup{}, *Clean_Popup{};
    Sprite *Counting_PopupIcon{}, *Catch_PopupIcon{}, *Find_PopupIcon{}, *Move_PopupIcon{}, *Pat_PopupIcon{},
        *Spot_PopupIcon{}, *Clean_PopupIcon{};
    Ref<Label> Counting_PopupLabel, Catch_PopupLabel, Find_PopupLabel, Move_PopupLabel, Pat_PopupLabel, Spot_PopupLabel,
        Clean_PopupLabel;
    std::array<bool, 10> Move_UsedPenSlots{};
    BushPoints Pat_LeftBushPoints{}, Pat_RightBushPoints{};
    // True while taken. Animals are counted from their page's first.
    std::array<bool, kBushesPerPage> Pat_LeftBushStates{}, Pat_RightBushStates{};
    std::array<bool, BushAnimalKinds.size()> Pat_LeftAnimalStates{}, Pat_RightAnimalStates{}, Spot_LeftAnimalStates{},
        Spot_RightAnimalStates{};
    Sprite* Clean_CloudTouchSprite{};  // never shown: its box is where a carried cloud's rain falls
    int Clean_NextBubbleTag = TAG_BUBBLE_FIRST;
    bool Clean_isLeftBubbleRecent = false, Clean_isRightBubbleRecent = false, Clean_isRubSoundPlaying = false;
    SoundId Clean_RubSoundId = 0;

private:
    // The four page object tables and their node grids, reached through `characters` and `scenery`.
    PerLeaf<std::string> CharLeftNames, CharRightNames, ObjectLeftNames, ObjectRightNames;
    PerLeaf<Vec3> CharLeftRotations, CharRightRotations, ObjectLeftRotations, ObjectRightRotations;
    PerLeaf<float> CharLeftScales, CharRightScales, ObjectLeftScales, ObjectRightScales;
    PerLeaf<Vec3> CharLeftPositions, CharRightPositions, ObjectLeftPositions, ObjectRightPositions;
    PerLeaf<int> CharLeftLocalZ, CharRightLocalZ, ObjectLeftLocalZ, ObjectRightLocalZ;
    PerLeaf<int> CharLeftGlobalZ, CharRightGlobalZ, ObjectLeftGlobalZ, ObjectRightGlobalZ;
    PerLeaf<Ref<Skeleton>> CharLeftNodes, CharRightNodes;
    PerLeaf<Ref<Sprite>> ObjectLeftNodes, ObjectRightNodes;
};

}  // namespace book
