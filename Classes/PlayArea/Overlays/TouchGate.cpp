// The gate keeps no count: the last switch wins.
#include "PlayArea/PlayArea.h"

namespace book {

void PlayArea::closeTouch() {
    unschedule(&PlayArea::TouchOn);
    TouchOff();
}

void PlayArea::closeTouchFor(float seconds) {
    closeTouch();
    scheduleOnce(&PlayArea::TouchOn, seconds);
}

}  // namespace book
