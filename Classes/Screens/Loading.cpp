/*
 * init puts up the picture and schedules OpenLevel, which replaces the whole scene with the
 * book's.
 */
#include "Screens/Loading.h"

#include "PlayArea/PlayArea.h"
#include "Screens/Placing.h"

namespace book {

bool Loading::init() {
    if (!Layer::init()) return false;
    addPicture(*this, "Loading.png");
    scheduleOnce(&Loading::OpenLevel, 1);
    return true;
}

void Loading::OpenLevel() {
    director().replaceScene(PlayArea::createScene());
}

}  // namespace book
