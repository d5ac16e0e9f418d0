#include <algorithm>

#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// Scenery that lies on the ground or is built on it does not breathe.
struct StillRows {
    int view;
    Side side;
    int first;
    int last;
};

constexpr StillRows kStillRows[] = {
    {4, Side::Right, 1, 1}, {5, Side::Right, 1, 1},  {6, Side::Right, 1, 1}, {6, Side::Left, 1, 1},
    {8, Side::Left, 1, 2},  {9, Side::Right, 2, 7},  {9, Side::Left, 3, 9},  {10, Side::Right, 2, 3},
    {10, Side::Left, 1, 1}, {13, Side::Right, 1, 1}, {13, Side::Left, 1, 1}, {16, Side::Right, 1, 3},
    {16, Side::Left, 3, 3}, {18, Side::Right, 0, 0}, {18, Side::Left, 0, 0}, {19, Side::Right, 1, 1},
    {19, Side::Left, 1, 2},
};

void startBreathing(PlayArea& area, Side side) {
    const Page page = area.openPage(side);
    if (!page.exists()) return;
    const auto rows = area.scenery(page);
    for (int row = 0; row < rows.size(); ++row) {
        const auto holdsRow = [&](const StillRows& still) {
            return still.view == area.CurrentView && still.side == side && row >= still.first && row <= still.last;
        };
        // One that has not been stopped still breathes from an earlier turn.
        const bool isAtRest = rows[row]->runningActionCount() == 0;
        if (isAtRest && std::ranges::none_of(kStillRows, holdsRow)) area.Object_Effect(rows[row]);
    }
}

void narrate(PlayArea& area) {
    const int view = area.CurrentView;
    if (isNumberView(view)) {
        // Until the page has been named, which ends 3.8 s from now, whichever way the leaf turned.
        area.holdVoiceFor(4);
        area.run(sequence(delay(2), area.sayPageAnimals()));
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
    const float there = randomBetween(1, 3);
    const float back = randomBetween(1, 3);
    farmer->setToSetupPose();
    farmer->setAnimation(kTrack, "Jump_walk_EB", true);
    restart(farmer, repeatForever(sequence(moveTo(there, {100, y}), moveTo(back, {330, y}))));
}

void changeView(PlayArea& area) {
    area.NextPageArrow->setOpacity(OPACITY_HIDDEN);
    area.pulseNextPageArrow();
    area.ReplayButton->setOpacity(OPACITY_HIDDEN);
    area.stopAllActions();
    audio().stopAllEffects();
    area.Reset_PlayArea(area.PreviousView);
    area.CountedItems = 0;
    area.PreviousView = area.CurrentView;
    area.isQuestionDue = false;
    narrate(area);
    if (area.CurrentView == VIEW_CATCH) paceFarmer(area);

    area.unschedule(&PlayArea::GenerateNewCountingGame);
    area.unschedule(&PlayArea::Call_GenerateNewCountingGame);
    for (const Game& game : games()) {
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
    CurrentView = LeafCount - (isTurnForward ? 1 : 2) - TurningLeaf;
    logInfo("Current View = {}", CurrentView);

    if (CurrentView != PreviousView) changeView(*this);
    if (isTurnForward) StopAll_ObjectEffect();
    // They would only flash on a page that a run passes.
    if (!isRunning || JumpCurrentLeaf == JumpTargetLeaf) bringOverlaysIn(*this);
    startBreathing(*this, Side::Right);
    startBreathing(*this, Side::Left);
    Show_Smoke();
    if (CurrentView == VIEW_ALL_TEN) pulseGamesIcon(*this);
    if (!isRunning) Show_Setting();

    isAllPopupsHidden = false;
    isLeafTurning = false;
    TurningLeaf = kNoLeaf;
    scheduleOnce(&PlayArea::TouchOn, 0.5f);
    if (CurrentView == VIEW_END) offerTheWayHome(*this);
}

}  // namespace book
