/*
 * Works out the state afresh from the running scene at each call and keeps nothing.
 */
#include "App/Play.h"

#include "PlayArea/PlayArea.h"
#include "Screens/Main_Screen.h"

namespace book {

Status status() {
    // Asked first, so that a screen is not reported while it is still being swapped.
    if (director().isInTransition()) return {.scene = "transition"};
    if (const auto* home = runningScreen<Main_Screen>()) return {.scene = "home", .touch = home->isTouchOn};
    if (const auto* area = runningScreen<PlayArea>()) {
        return {.scene = "book",
                .view = area->CurrentView,
                .counted = area->CountedItems,
                .target = area->target(),
                .touch = area->acceptsTouch()};
    }
    // Whatever is neither home nor book ends up here, even when no scene is running.
    return {.scene = "splash"};
}

}  // namespace book
