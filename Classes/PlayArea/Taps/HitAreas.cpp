/*
 * Finds what a touch at `TouchPoint` means. `tappables` lists the nodes that could answer, each
 * with a guard that tells whether it would do so now, `nodeUnderFinger` has `meantBy` choose one,
 * and `pageObjectOf` turns that node into a page and a row. `touchedPage` then settles which page
 * the touch belongs to. The list is built afresh for each call, because the guards read opacities
 * and running actions that change from moment to moment.
 */
#include "PlayArea/Taps/HitAreas.h"

namespace book {
namespace {

constexpr float kSpine = 512;

template <class NodeType>
std::optional<int> rowOf(PageRows<NodeType> rows, const Node* node) {
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row] == node) return row;
    }
    return std::nullopt;
}

bool isIdle(const Node* node) {
    return node->opacity() == OPACITY_IDLE;
}

bool isStill(const Node* node) {
    return node->runningActionCount() == 0;
}

}  // namespace

// The same busy character takes taps on the left page and refuses them on the right; idle and
// counted ones take them on both.
bool takesTaps(const Node* character, Side side) {
    const int opacity = character->opacity();
    return opacity == OPACITY_IDLE || opacity == OPACITY_COUNTED || (opacity == OPACITY_BUSY && side == Side::Left);
}

std::vector<Tappable> PlayArea::tappables() {
    // An open popup takes the place of the whole list, so that no page or button behind it can be
    // chosen.
    if (isConfirmPopupOpen) return {{ConfirmPopupYesBar}, {ConfirmPopupNoBar}, {ConfirmPopupClose}};
    // In the order in which the touch-began handler asks them, with the guard that each has there.
    std::vector<Tappable> found{{SettingButton},
                                {HomeButton},
                                {ShareButton, isStill(ShareButton)},
                                {EffectsButton, isStill(EffectsButton)},
                                {MusicButton, isStill(MusicButton)},
                                {NextPageArrow, isIdle(NextPageArrow)},
                                {ReplayButton, isIdle(ReplayButton)}};
    if (CurrentView <= VIEW_CLOSED || CurrentView >= VIEW_END) return found;
    const std::initializer_list<const Node*> widgets{RemoveStarsButton,        CloudSprites[0], CloudSprites[1],
                                                     CloudSprites[2],          BigNumberSprite, FarmerIdleBubble,
                                                     TopPanelCountLabel.get(), TopPanelStar};
    for (const Node* widget : widgets) {
        // A widget that is not idle stays on the list with a false guard, whereas scenery without
        // a reaction is left out of it below.
        found.push_back({widget, isIdle(widget)});
    }
    for (const Side side : kSides) {
        const Page page = openPage(side);
        if (!page.exists()) continue;
        const auto pictures = scenery(page);
        for (int row = 0; row < pictures.size(); ++row) {
            if (sceneryReacts(page, row)) found.push_back({pictures[row], isIdle(pictures[row])});
        }
        for (const Skeleton* character : characters(page)) found.push_back({character, takesTaps(character, side)});
    }
    return found;
}

const Node* PlayArea::nodeUnderFinger(std::span<const Tappable> tappables) const {
    // A count that floats up from a tap must not keep the next tap from what it was counted on.
    const auto isFloatingNumber = [this](const Node* node) {
        return node->parent() == this && node->tag() >= TAG_FLOATING_NUMBER_MIN &&
               node->tag() <= TAG_FLOATING_NUMBER_MAX;
    };
    return meantBy(*this, TouchPoint, tappables, isFloatingNumber);
}

std::optional<PageObject> PlayArea::pageObjectOf(const Node* node) {
    if (!node) return std::nullopt;
    for (const Side side : kSides) {
        const Page page = openPage(side);
        // The page is the one whose rows hold the character, which after a move is not the one it
        // stands on; `touchedPage` tells the two apart by the parent.
        if (const auto row = rowOf(characters(page), node)) return PageObject{page, true, *row};
        if (const auto row = rowOf(scenery(page), node)) return PageObject{page, false, *row};
    }
    return std::nullopt;
}

std::optional<PageObject> PlayArea::objectUnderFinger() {
    return pageObjectOf(nodeUnderFinger(tappables()));
}

Page touchedPage(PlayArea& area, std::optional<PageObject> drawn) {
    // An animal that has moved to the other page is done with, and must not keep the child from turning that page.
    const auto isAtHome = [&](PageObject object) {
        return !object.isCharacter ||
               area.characters(object.page)[object.row]->parent() == area.LeafSprites[object.page.leaf];
    };
    if (drawn && isAtHome(*drawn)) return drawn->page;
    // The spine itself counts as right: x = 511 gives the left page, 512 the right one.
    return area.openPage(area.TouchPoint.x < kSpine ? Side::Left : Side::Right);
}

Vec2 leafPoint(const PlayArea& area, Page page, const Node* node) {
    return area.LeafSprites[page.leaf]->toWorldSpace(node->position());
}

}  // namespace book
