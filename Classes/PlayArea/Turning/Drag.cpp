// What a touch does after it has begun. The touch gate has no say here: a touch that began is followed to its end.
#include <algorithm>

#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// Distances from where the touch began.
constexpr float kStartsDrag = 15;
constexpr float kStillATap = 5;
// Units of the finger's travel for a degree of the leaf's.
constexpr float kForwardGearing = 6;
constexpr float kBackwardGearing = 4;

float travelled(const PlayArea& area) {
    return glm::distance(area.TouchPoint, area.TouchStartPoint);
}

void dragLeaf(PlayArea& area) {
    area.TurningLeaf = area.GrabbedLeaf;
    const Vec2 step = area.TouchPoint - area.PreviousTouchPoint;
    if (step.x == 0) return;
    const float before = area.leafAngle(area.TurningLeaf);
    const float turn = glm::length(step) / (step.x < 0 ? -kForwardGearing : kBackwardGearing);
    const float angle = std::clamp(before + turn, kLyingLeft, kLyingRight);
    area.setLeafAngle(area.TurningLeaf, angle);
    if (angle != before && !area.isAllPopupsHidden) area.Hide_All_Popup();
}

void letLeafSettle(PlayArea& area) {
    area.isTurnForward = area.leafAngle(area.TurningLeaf) < kUpright;
    area.isLeafTurning = true;
    area.TouchOff();
}

}  // namespace

void PlayArea::onTouchesMoved(const Touch& touch) {
    TouchPoint = toNodeSpace(touch.location);
    if (DragMode != DRAG_NONE) carry();
    if (isPageDragArmed && travelled(*this) > kStartsDrag) {
        dragLeaf(*this);
    } else if (CurrentView == VIEW_CLEAN && (DragMode == DRAG_NONE || DragMode == DRAG_CLOUD)) {
        rub();
    }
    PreviousTouchPoint = TouchPoint;
}

void PlayArea::onTouchesEnded(const Touch& touch) {
    TouchPoint = toNodeSpace(touch.location);
    GrabbedLeaf = kNoLeaf;
    isPageDragArmed = false;
    if (DragMode != DRAG_NONE) {
        drop();
    } else if (TurningLeaf != kNoLeaf) {
        letLeafSettle(*this);
    } else if (travelled(*this) < kStillATap) {
        tapIndexIcon();
    }
    stopRubSound();
    logInfo("End : Vec2(POSX*{:.0f},POSY*{:.0f})", TouchPoint.x, TouchPoint.y);
}

}  // namespace book
