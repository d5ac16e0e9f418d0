/*
 * Finishes the turn of a leaf. `completeTurn` lays the leaf flat, derives the new view from its
 * number and, if the view has changed, clears up the old one and starts the narration. Only then
 * does it bring in the overlays and release the flags of the turn, with touches following 0.5 s
 * later. In a run through several leaves the overlays wait for the last one.
 */
#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

void narrate(PlayArea& area) {
    const int view = area.CurrentView;
    if (isNumberView(view)) {
        // Until the page has been named, which ends 3.8 s from now, whichever way the leaf turned.
        area.holdVoiceFor(4);
        area.ArrivalNarration = sequence(delay(2), area.sayPageAnimals());
        area.run(area.ArrivalNarration);
    } else if (view == VIEW_ALL_TEN) {
        area.holdVoiceFor(4);
        area.run(sequence(delay(1), sound("YOU HAVE GOT ALL 10 PERFECTLY.mp3", 3)));
    } else if (const Game* game = gameOn(view)) {
        area.askQuestion(*game, game->question.secondsOnArrival);
    }
}

void paceFarmer(PlayArea& area) {
    Skeleton* farmer = area.characters(area.openPage(Side::Right))[0];
    const float y = farmer->position().y;
    // Drawn once, so the farmer keeps the same pace for as long as he walks.
    const float there = randomBetween(1, 3);
    const float back = randomBetween(1, 3);
    farmer->setToSetupPose();
    farmer->setAnimation(kTrack, "Jump_walk_EB", true);
    restart(farmer, repeatForever(sequence(moveTo(there, {100, y}), moveTo(back, {330, y}))));
}

void changeView(PlayArea& area) {
    // Has to precede `narrate`, because it stops every action of the layer, and the new narration
    // is one.
    area.cutFinaleShort();
    area.ReplayButton->setOpacity(OPACITY_HIDDEN);
    // Needs the view that is being left, so `PreviousView` is overwritten only afterwards.
    area.Reset_PlayArea(area.PreviousView);
    area.CountedItems = 0;
    area.PreviousView = area.CurrentView;
    area.isQuestionDue = false;
    narrate(area);
    if (area.CurrentView == VIEW_CATCH) paceFarmer(area);

    area.unschedule(&PlayArea::GenerateNewCountingGame);
    area.unschedule(&PlayArea::Call_GenerateNewCountingGame);
    for (const Game& game : games()) {
        // Stops the timers of all games; `bringOverlaysIn` starts those of the open one again.
        game.stopTimers(area);
        // So that its animals rise with the page when the child turns to it.
        if (std::abs(game.view() - area.CurrentView) == 1) (area.*game.members.generate)();
    }
}

void bringOverlaysIn(PlayArea& area) {
    const int view = area.CurrentView;
    if (view == VIEW_GAME_MENU) area.Mini_Starts_In();
    if (view == VIEW_ALL_TEN) {
        restart(area.AllTenBubble, sequence(delay(0.5f), show()));
        area.Cloud_In();
    }
    if (!isNumberView(view) && !isGameView(view)) return;

    area.Cloud_In();
    area.Number_In();
    area.Top_Panel_In();
    restart(area.MenuIcon, fadeIn(0.5f));
    if (const Game* game = gameOn(view)) {
        area.showPopup(*game);
        game->startTimers(area);
        if (std::exchange(area.isQuestionDue, false)) area.askQuestion(*game, game->question.secondsInPlay);
    } else {
        area.Idle_Farmer_Popup_In();
    }
}

void pulseGamesIcon(PlayArea& area) {
    Sprite* icon = area.scenery(area.openPage(Side::Right))[kGamesIconRow];
    const Vec2 s = icon->scale();
    restart(icon, repeatForever(sequence(scaleTo(0.5f, s.x - 0.1f, s.y), scaleTo(0.5f, s.x - 0.1f, s.y + 0.1f),
                                         delay(0.5f), scaleTo(0.5f, s.x, s.y))));
}

void offerTheWayHome(PlayArea& area) {
    area.TapSound();
    if (!std::exchange(area.isSettingOpen, true)) area.OpenSetting();
    area.HomeButton->run(repeatForever(buttonPress(area.HomeButton)));
}

}  // namespace

void PlayArea::completeTurn() {
    const bool isRunning = isJumpingForward || isJumpingBackward;
    setLeafAngle(TurningLeaf, isTurnForward ? kLyingLeft : kLyingRight);
    // Leaves are numbered against the views. With 12 leaves, turning leaf 4 forward opens view 12
    // - 1 - 4 = 7, and turning it back opens 12 - 2 - 4 = 6.
    CurrentView = LeafCount - (isTurnForward ? 1 : 2) - TurningLeaf;
    logInfo("Current View = {}", CurrentView);

    // A leaf that falls back to where it was leaves the view as it is, and nothing is reset or
    // narrated.
    if (CurrentView != PreviousView) changeView(*this);
    if (isTurnForward) StopAll_ObjectEffect();
    // They would only flash on a page that a run passes.
    if (!isRunning || JumpCurrentLeaf == JumpTargetLeaf) bringOverlaysIn(*this);
    breatheOpenSpread();
    Show_Smoke();
    if (CurrentView == VIEW_ALL_TEN) pulseGamesIcon(*this);
    if (!isRunning) Show_Setting();

    isAllPopupsHidden = false;
    isLeafTurning = false;
    // Cleared this late because the angle and the view above are worked out from it.
    TurningLeaf = kNoLeaf;
    scheduleOnce(&PlayArea::TouchOn, 0.5f);
    if (CurrentView == VIEW_END) offerTheWayHome(*this);
}

}  // namespace book
