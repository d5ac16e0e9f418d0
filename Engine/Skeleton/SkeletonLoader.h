// Reads NAME.json. Lengths are design units, y up; angles are degrees, counter-clockwise; times are seconds.
//
//   {"skeleton": {"width": 130, "height": 120},
//    "bones": [{"name": "root"}, {"name": "head", "parent": "root", PLACEMENT}],
//    "slots": [{"name": "face", "bone": "head", "attachment": "smile", "color": "ffffffff"}],
//    "skins": {"default": {"face": {"smile": {"width": 60, "height": 50, PLACEMENT}}}},
//    "animations": {"Idle": {
//       "bones": {"head": {"rotate": [{"time": 0, "angle": 0, "curve": [0.4, 0, 0.6, 1]}],
//                          "translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}],
//                          "scale": [{"time": 0, "x": 1, "y": 1}]}},
//       "slots": {"face": {"attachment": [{"time": 0, "name": "smile"}],
//                          "color": [{"time": 0, "color": "ffffffff"}]}}}}}
//
// - PLACEMENT is "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, and composes as translate * rotate * scale.
//   Colours, and all numbers but widths and heights, may be left out and then have the values shown.
// - Parents come before their children, and slots are listed back first. A slot without "attachment", or a key whose
//   "name" is null, shows nothing. An attachment is placed by its centre and shows the atlas region of its name.
// - Rotate and translate keys add to the setup pose, and scale keys multiply it. Angles blend as plain numbers.
//   "curve" shapes the way to the next key: straight if absent, "stepped", or the control points of a cubic Bezier.
// - An animation lasts until its last key.
#pragma once

#include <stdexcept>

#include "Skeleton/Atlas.h"
#include "Skeleton/SkeletonData.h"

namespace engine {

// The atlas lacks a picture that the skeleton needs.
struct MissingRegion : std::runtime_error {
    using runtime_error::runtime_error;
};

// Throws a `std::exception` at malformed text.
SkeletonData parseSkeleton(const std::string& text, const Atlas& atlas);

}  // namespace engine
