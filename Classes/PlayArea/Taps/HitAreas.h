// Which object a finger means. What is drawn under it answers, and nothing else does. Where nothing that reacts is
// drawn, each object has a generous rectangle near it, in the scene layer's space, that catches a near miss.
#pragma once

#include "PlayArea/PlayArea.h"

namespace book {

using HitArea = Rect (*)(PlayArea& area, Page page, int row);

Rect sceneryArea(PlayArea& area, Page page, int row);
Rect characterArea(PlayArea& area, Page page, int row);
Rect iconArea(PlayArea& area, Page page, int row);
Rect rubbingArea(PlayArea& area, Page page, int row);

// `drawn` is the scene's `objectUnderFinger()`.
bool isHit(PlayArea& area, PageObject object, std::optional<PageObject> drawn, HitArea hitArea);

// The page on the finger's half of the book, or that of the drawn object if it leans over the spine.
Page touchedPage(PlayArea& area, std::optional<PageObject> drawn);

// An object's position as a world point, which ignores the perspective.
Vec2 leafPoint(const PlayArea& area, Page page, const Node* node);

}  // namespace book
