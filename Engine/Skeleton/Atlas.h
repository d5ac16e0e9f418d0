// NAME.atlas says where a skeleton's pictures lie on its one page, in pixels from the top left:
//
//     NAME.png
//     size: 512,256
//     head
//       xy: 2, 2
//       size: 120, 100
#pragma once

#include <map>
#include <string>

#include "Base/Geometry.h"

namespace engine {

struct Atlas {
    // Throws `std::runtime_error` at malformed text.
    static Atlas parse(const std::string& text);

    std::string picture;
    std::map<std::string, Rect> regions;  // fractions of the page, from its bottom left
};

}  // namespace engine
