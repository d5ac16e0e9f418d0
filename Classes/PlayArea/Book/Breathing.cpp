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

}  // namespace

void PlayArea::Object_Effect(Node* node) {
    const Vec2 s = node->scale();
    node->run(randomBelow(2) == 0 ? breathing(s)
                                  : repeatForever(sequence(scaleTo(1.5f, s.x + 0.05f, s.y),
                                                           scaleTo(1.5f, s.x, s.y + 0.05f), scaleTo(1.5f, s.x, s.y))));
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
