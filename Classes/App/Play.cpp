#include "App/Play.h"

#include "PlayArea/PlayArea.h"
#include "Screens/Main_Screen.h"

namespace book {

Status status() {
    if (director().isInTransition()) return {.scene = "transition"};
    if (const auto* home = runningScreen<Main_Screen>()) return {.scene = "home", .touch = home->isTouchOn};
    if (runningScreen<PlayArea>()) return {.scene = "book"};
    return {.scene = "splash"};
}

}  // namespace book
