#include "Render/Coverage.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kCell = 8;        // pixels; large areas are sought in cells, then grown by the pixel
constexpr float kReach = 0.6f;  // pixels: the filter's half, and a little for its rounding
constexpr std::uint8_t kClear = 0;
constexpr std::uint8_t kOpaque = 255;

// Pixels or cells from the top left; `right` and `bottom` are just outside.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int size() const { return (right - left) * (bottom - top); }
};

bool isAll(const Image& image, Area area, std::uint8_t alpha) {
    const auto wanted = std::bit_cast<std::uint32_t>(Color{.a = alpha});
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t difference = 0;
        for (const Color pixel : std::span(&image.at(area.left, y), area.right - area.left)) {
            difference |= std::bit_cast<std::uint32_t>(pixel) ^ wanted;
        }
        if (std::bit_cast<Color>(difference).a != 0) return false;
    }
    return true;
}

Area toPixels(const Image& image, Area cells) {
    return {cells.left * kCell, cells.top * kCell, std::min(cells.right * kCell, image.width),
            std::min(cells.bottom * kCell, image.height)};
}

Area withoutClearMargins(const Image& image) {
    Area area{0, 0, image.width, image.height};
    auto& [left, top, right, bottom] = area;
    while (top < bottom && isAll(image, {left, top, right, top + 1}, kClear)) ++top;
    while (top < bottom && isAll(image, {left, bottom - 1, right, bottom}, kClear)) --bottom;
    while (left < right && isAll(image, {left, top, left + 1, bottom}, kClear)) ++left;
    while (left < right && isAll(image, {right - 1, top, right, bottom}, kClear)) --right;
    return area;
}

Area largestInCells(const Image& image, std::uint8_t alpha) {
    const int columns = (image.width + kCell - 1) / kCell;
    std::vector<int> heights(columns + 1);  // of the run of matching cells that ends in this row; the last stays 0
    std::vector<int> rising;                // columns whose heights no later column has undercut yet
    Area best;
    for (int row = 0; row * kCell < image.height; ++row) {
        rising.clear();
        for (int column = 0; column <= columns; ++column) {
            const bool matches =
                column < columns && isAll(image, toPixels(image, {column, row, column + 1, row + 1}), alpha);
            heights[column] = matches ? heights[column] + 1 : 0;
            while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const Area area{rising.empty() ? 0 : rising.back() + 1, row + 1 - height, column, row + 1};
                if (area.size() > best.size()) best = area;
            }
            rising.push_back(column);
        }
    }
    return toPixels(image, best);
}

Area largest(const Image& image, std::uint8_t alpha) {
    Area area = largestInCells(image, alpha);
    if (area.size() == 0) return {};
    auto& [left, top, right, bottom] = area;
    // The sides take turns, so that none uses up the room of the others in a round shape.
    for (int step = 1; step < kCell; ++step) {
        if (left > 0 && isAll(image, {left - 1, top, left, bottom}, alpha)) --left;
        if (right < image.width && isAll(image, {right, top, right + 1, bottom}, alpha)) ++right;
        if (top > 0 && isAll(image, {left, top - 1, right, top}, alpha)) --top;
        if (bottom < image.height && isAll(image, {left, bottom, right, bottom + 1}, alpha)) ++bottom;
    }
    return area;
}

// Moves each side out by `outset` pixels, but for one on the picture's edge, beyond which the filter does not reach.
Box toBox(const Image& image, Area area, float outset) {
    if (area.size() == 0) return {};
    const auto fraction = [](int side, float shift, int whole) {
        return (static_cast<float>(side) + (side == 0 || side == whole ? 0 : shift)) / static_cast<float>(whole);
    };
    return {{fraction(area.left, -outset, image.width), 1 - fraction(area.bottom, outset, image.height)},
            {fraction(area.right, outset, image.width), 1 - fraction(area.top, -outset, image.height)}};
}

}  // namespace

Coverage Coverage::of(const Image& image) {
    if (isAll(image, {0, 0, image.width, image.height}, kOpaque)) return {.opaque = kUnitBox};
    return {.visible = toBox(image, withoutClearMargins(image), kReach),
            .hole = toBox(image, largest(image, kClear), -kReach),
            .opaque = toBox(image, largest(image, kOpaque), -kReach)};
}

}  // namespace engine
