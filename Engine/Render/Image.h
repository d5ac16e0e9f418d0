// Pixels in memory, in rows from the top. Alpha is straight unless a function says otherwise.
#pragma once

#include <cstddef>
#include <vector>

#include "Base/Geometry.h"

namespace engine {

struct Image {
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    bool isEmpty() const { return pixels.empty(); }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

Color premultiplied(Color color);
void premultiply(Image& image);
void unpremultiply(Image& image);
void flipVertically(Image& image);
// Shrinks a premultiplied image to half its size, rounded up.
void halve(Image& image);

}  // namespace engine
