// A node that can be tapped carries its state in its opacity.
#pragma once

namespace book {

constexpr int OPACITY_IDLE = 255;   // answers a tap
constexpr int OPACITY_BUSY = 254;   // its reaction is running
constexpr int OPACITY_HELD = 253;   // carried by the finger
constexpr int OPACITY_WRONG = 200;  // tapped, but not the animal asked for
constexpr int OPACITY_COUNTED = 150;
constexpr int OPACITY_COUNTED_BUSY = 149;  // counted, and reacting to another tap
constexpr int OPACITY_HIDDEN = 0;

}  // namespace book
