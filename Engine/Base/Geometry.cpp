/*
 * Finds the bounds of a set of points and reads colours from hexadecimal text.
 */
#include "Base/Geometry.h"

#include <charconv>
#include <glm/common.hpp>

namespace engine {

Rect Rect::around(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Color> Color::fromHex(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no digit, so "12345g78" ends early and is
    // refused.
    if (text.size() != 8 || std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // The cast keeps the lowest eight bits: "ff800040" gives 255, 128, 0 and 64.
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine
