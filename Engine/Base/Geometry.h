// Lengths are design units, x to the right and y up; angles are degrees.
#pragma once

#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The smallest rectangle that holds every point.
    static Rect around(std::span<const Vec2> points);

    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // Edges are inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

// Alpha is straight, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // From "rrggbbaa"; nothing for any other text.
    static std::optional<Color> fromHex(std::string_view text);

    bool operator==(const Color&) const = default;
};

constexpr Color kBlack{0, 0, 0};

// The design space, which is stretched to the window on each axis.
constexpr Size kWindowSize{1024, 768};

inline Vec3 transformed(const Mat4& matrix, Vec2 point) {
    return Vec3(matrix[0] * point.x + matrix[1] * point.y + matrix[3]);
}

}  // namespace engine
