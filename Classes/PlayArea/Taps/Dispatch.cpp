// Who gets a touch: the reset popup, the buttons, the widgets, the scenery, the characters, and last the leaf. The
// touch is meant for one of them at most, and those asked before it let it pass.
#include <algorithm>

#include "PlayArea/Taps/HitAreas.h"

namespace book {
namespace {

void react(PlayArea& area, Page page, int row) {
    if (row < page.firstAnimal()) {
        area.pickUpFarmer(page);
    } else if (isNumberView(area.CurrentView)) {
        area.tapNumberPageAnimal(page, row);
    } else if (area.CurrentView == VIEW_ALL_TEN) {
        area.pickUpAllTenAnimal(page, row);
    } else if (area.CurrentView == VIEW_MOVE) {
        area.pickUpMoveAnimal(page, row);
    } else if (const Game* game = gameOn(area.CurrentView); game && game->rules->answers) {
        area.checkAnswer(*game, page, row);
    }
}

void tapCharacters(PlayArea& area, Page page, std::optional<PageObject> drawn) {
    const auto characters = area.characters(page);
    for (int row = 0; row < characters.size(); ++row) {
        if (takesTaps(characters[row], page.side) && drawn == PageObject{page, true, row}) {
            area.isTouchHandled = true;
            react(area, page, row);
            return;
        }
    }
}

// True if the touch ends here.
bool tapOpenSpread(PlayArea& area) {
    const auto drawn = area.pageObjectOf(area.TouchedNode);
    const Page page = touchedPage(area, drawn);
    if (area.tapScenery(page, drawn)) return true;
    // On the last page, scenery that answered does not keep the touch from the animals before it.
    if (!area.isTouchHandled || page.leaf == 0) tapCharacters(area, page, drawn);
    return false;
}

// A leaf's box ignores the perspective, and so misses its near outer corner.
bool isOnLeaf(PlayArea& area, const Sprite* leaf) {
    if (leaf->boundingBox().contains(area.TouchPoint)) return true;
    const auto isLeaf = [leaf](const Node* node) { return node == leaf; };
    return !director().drawList().nodesAt(area.toWorldSpace(area.TouchPoint), isLeaf).empty();
}

void grabLeaf(PlayArea& area) {
    for (const Side side : kSides) {
        const Page page = area.openPage(side);
        if (!page.exists() || !isOnLeaf(area, area.LeafSprites[page.leaf])) continue;
        logInfo("Tap 2");
        area.isPageDragArmed = true;
        area.GrabbedLeaf = page.leaf;
        return;
    }
}

}  // namespace

bool PlayArea::onTouchesBegan(const Touch& touch) {
    if (!acceptsTouch()) return false;
    TouchStartPoint = PreviousTouchPoint = TouchPoint = toNodeSpace(touch.location);
    isTouchHandled = false;
    TouchedNode = nodeUnderFinger(tappables());

    if (tapButtons()) return false;
    if (CurrentView > VIEW_CLOSED && CurrentView < VIEW_END) {
        if (!isTouchHandled && tapWidgets()) return false;
        if (!isTouchHandled && isTouchOn && tapOpenSpread(*this)) return false;
    }
    if (!isTouchHandled) grabLeaf(*this);
    return true;
}

}  // namespace book
