// Leaves move by frames, not by time. A leaf that reaches its end exactly is stepped once more, so that the run step
// and the settle step, which move a run's leaf together, agree on who finishes it.
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

constexpr float kDegreesPerFrame = 3;
// Longer than a frame, in which the next leaf only settles; so each leaf of a run starts off gently.
constexpr float kPauseBetweenLeaves = 0.2f;

void turnRunLeaf(PlayArea& area, int leaf, bool forward) {
    area.closeTouch();
    area.isRunAskedFor = false;
    area.isTurnForward = forward;
    area.isLeafTurning = true;
    area.isPageDragArmed = false;
    area.TurningLeaf = area.GrabbedLeaf = area.JumpCurrentLeaf = leaf;
}

void stepSettlingLeaf(PlayArea& area) {
    const float angle = area.leafAngle(area.TurningLeaf);
    if (area.isTurnForward ? angle < kLyingLeft : angle > kLyingRight) {
        area.completeTurn();
    } else {
        area.setLeafAngle(area.TurningLeaf, angle + (area.isTurnForward ? -kDegreesPerFrame : kDegreesPerFrame));
    }
}

}  // namespace

void PlayArea::update(float /*seconds*/) {
    // A run that went on would open pages that nothing has readied.
    if (isBeingLeft) return;
    ChangePageTexture();
    CheckPageStatus();
    if (isJumpingForward || isJumpingBackward) stepRun();
    if (TurningLeaf != kNoLeaf) scalePopUps();
    if (TurningLeaf != kNoLeaf && isLeafTurning) stepSettlingLeaf(*this);
    // Last, since a completed turn restores the page that it has just shut.
    foldPopUpsAway();
    HomeButton->setTexture(isNumberView(CurrentView) || isGameView(CurrentView) ? "setting_menu.png"
                                                                                : "setting_home.png");
}

void PlayArea::Next_Jump(int first, int last) {
    isJumpingForward = true;
    JumpTargetLeaf = last;
    turnRunLeaf(*this, first, true);
}

void PlayArea::Prev_Jump(int first, int last) {
    isJumpingBackward = true;
    JumpTargetLeaf = last;
    turnRunLeaf(*this, first, false);
}

void PlayArea::stepRun() {
    const bool forward = isJumpingForward;
    const float angle = leafAngle(JumpCurrentLeaf);
    if (forward ? angle >= kLyingLeft : angle < kLyingRight) {
        setLeafAngle(JumpCurrentLeaf, angle + (forward ? -kDegreesPerFrame : kDegreesPerFrame));
        return;
    }

    setLeafAngle(JumpCurrentLeaf, forward ? kLyingLeft : kLyingRight);
    isJumpingForward = isJumpingBackward = false;
    if (forward ? JumpCurrentLeaf <= JumpTargetLeaf : JumpCurrentLeaf >= JumpTargetLeaf) {
        scheduleOnce(&PlayArea::TouchOn, 1);
        scheduleOnce(&PlayArea::Show_Setting, 1);
        return;
    }

    Hide_All_Popup();
    // The narration of a page that the run only passes.
    stopAllActions();
    audio().stopAllEffects();
    scheduleOnce(forward ? &PlayArea::reset_NextOn : &PlayArea::reset_PrevOn, kPauseBetweenLeaves);
    turnRunLeaf(*this, JumpCurrentLeaf + (forward ? -1 : 1), forward);
}

}  // namespace book
