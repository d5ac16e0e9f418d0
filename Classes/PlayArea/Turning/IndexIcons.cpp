// The icons of the contents and of the game menu, which answer when the finger lifts.
#include "PlayArea/PlayArea.h"
#include "PlayArea/Taps/HitAreas.h"

namespace book {
namespace {

constexpr int kFlowerRow = 0;  // on the right of the menu

int viewOfIcon(int view, Side side, int row) {
    if (view == VIEW_CONTENTS) return VIEW_NUMBER_FIRST + bySide(side, 0, 5) + row;
    return side == Side::Left ? VIEW_COUNTING + row : VIEW_PAT + row - 1;
}

void openFromMenu(PlayArea& area, Side side, int firstLeaf, int lastLeaf) {
    area.closeTouch();
    area.isRunAskedFor = true;
    for (const Game& game : games()) {
        if ((game.view() < VIEW_PAT) == (side == Side::Left)) (area.*game.members.generate)();
    }
    area.run(sequence(delay(0.5f), call([=, &area] { area.Next_Jump(firstLeaf, lastLeaf); })));
}

void press(PlayArea& area, Page page, int row) {
    const bool isMenu = area.CurrentView == VIEW_GAME_MENU;
    Sprite* icon = area.scenery(page)[row];
    area.TapSound();
    bounce(icon);
    if (isMenu && !page.isLeft() && row == kFlowerRow) return;

    area.Hide_All_Popup();
    const int firstLeaf = area.openPage(Side::Right).leaf;
    const int lastLeaf = Page::of(viewOfIcon(area.CurrentView, page.side, row), Side::Left).leaf;
    if (isMenu) {
        openFromMenu(area, page.side, firstLeaf, lastLeaf);
    } else {
        area.Next_Jump(firstLeaf, lastLeaf);
    }
}

}  // namespace

void PlayArea::tapIndexIcon() {
    // Not with the touch that pressed the button that removes the stars.
    if (!isTouchOn || (CurrentView != VIEW_CONTENTS && CurrentView != VIEW_GAME_MENU)) return;
    const auto drawn = objectUnderFinger();
    const Page page = touchedPage(*this, drawn);
    for (int row = 0; row < scenery(page).size(); ++row) {
        if (scenery(page)[row]->opacity() == OPACITY_IDLE && drawn == PageObject{page, false, row}) {
            press(*this, page, row);
            return;
        }
    }
}

}  // namespace book
