#pragma once

#include "App/Engine.h"
#include "PlayArea/Views.h"

namespace book {

constexpr int kSpotPathCount = 4;

// A run round the bushes of a page, from fading in at the back to fading out there. It sets off towards +x.
Action* spotPath(Side side, int path, bool isHen);

}  // namespace book
