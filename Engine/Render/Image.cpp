#include "Render/Image.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Works on two channels at a time: each has a spare byte above it to add up in.
Color average(Color a, Color b, Color c, Color d) {
    constexpr std::uint32_t kAlternate = 0x00ff00ff;
    const auto channels = [&](int shift) {
        const auto of = [shift](Color color) { return std::bit_cast<std::uint32_t>(color) >> shift & kAlternate; };
        return ((of(a) + of(b) + of(c) + of(d) + 0x00020002) >> 2 & kAlternate) << shift;
    };
    return std::bit_cast<Color>(channels(0) | channels(8));
}

}  // namespace

Color premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

void premultiply(Image& image) {
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : premultiplied(pixel);
    }
}

void unpremultiply(Image& image) {
    for (Color& pixel : image.pixels) {
        if (pixel.a == 0) continue;
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void flipVertically(Image& image) {
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
}

// In place: a pixel is written no later in the buffer than the first of the four that it is made from.
void halve(Image& image) {
    Color* out = image.pixels.data();
    const int lastColumn = image.width - 1;
    for (int y = 0; y < image.height; y += 2) {
        const Color* upper = &image.at(0, y);
        const Color* lower = &image.at(0, std::min(y + 1, image.height - 1));
        for (int left = 0; left <= lastColumn; left += 2) {
            const int right = std::min(left + 1, lastColumn);
            *out++ = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    image.width = (image.width + 1) / 2;
    image.height = (image.height + 1) / 2;
    image.pixels.resize(out - image.pixels.data());
}

}  // namespace engine
