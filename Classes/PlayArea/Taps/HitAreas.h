// Which object a finger means. What is drawn on top under it answers, and nothing else does. Where nothing that
// answers is drawn there, what answers and is seen nearest within a fingertip does.
#pragma once

#include "PlayArea/PlayArea.h"

namespace book {

// The guard of a character, on its page.
bool takesTaps(const Node* character, Side side);

// The page on the finger's half of the book, or that of the drawn object if it leans over the spine.
Page touchedPage(PlayArea& area, std::optional<PageObject> drawn);

// An object's position as a world point, which ignores the perspective.
Vec2 leafPoint(const PlayArea& area, Page page, const Node* node);

}  // namespace book
