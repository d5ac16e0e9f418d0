#include <algorithm>

#include "Animation/Sway.h"
#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// A bounce or a lift that is cut short must not leave its picture busy or in the air.
void calm(PageRows<Sprite> rows, int row) {
    Sprite* picture = rows[row];
    const PageObjectRecord home = rows.record(row);
    picture->stopAllActions();
    picture->setGlobalZ(static_cast<float>(home.globalZ));
    if (picture->opacity() != OPACITY_BUSY) return;
    picture->setOpacity(OPACITY_IDLE);
    picture->setPosition3D(home.position);
}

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

void breathe(PlayArea& area, Side side) {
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

}  // namespace

void PlayArea::Object_Effect(Node* node) {
    const Vec2 s = node->scale();
    node->run(randomBelow(2) == 0 ? breathing(s)
                                  : repeatForever(sequence(scaleTo(1.5f, s.x + 0.05f, s.y),
                                                           scaleTo(1.5f, s.x, s.y + 0.05f), scaleTo(1.5f, s.x, s.y))));
}

void PlayArea::breatheOpenSpread() {
    breathe(*this, Side::Right);
    breathe(*this, Side::Left);
}

void PlayArea::StopAll_ObjectEffect() {
    for (int view = VIEW_CONTENTS; view < VIEW_END; ++view) {
        // The find game's bushes, and the scenery that scrolls past the horses, keep to their own actions.
        const bool onlyFirstRow = view == VIEW_FIND || (view == kHorsePage && CurrentView == kHorsePage);
        for (const Side side : kSides) {
            const auto rows = scenery(Page::of(view, side));
            for (int row = 0; row < (onlyFirstRow ? 1 : rows.size()); ++row) calm(rows, row);
        }
    }
}

}  // namespace book
