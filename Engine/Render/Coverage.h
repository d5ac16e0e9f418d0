// Where a picture needs drawing at all, and where it hides what lies behind it. The boxes are fractions of the picture
// from its bottom left, and allow for the half pixel that linear filtering reaches.
#pragma once

#include "Render/Box.h"
#include "Render/Image.h"

namespace engine {

struct Coverage {
    Box visible = kUnitBox;  // all outside it is transparent
    Box hole;                // a large part that is transparent too
    Box opaque;              // a large part that is opaque

    static Coverage of(const Image& image);
};

}  // namespace engine
