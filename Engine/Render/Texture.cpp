/*
 * Keeps a picture's painter and, for hit tests, a mask of its solid pixels. The mask is made at
 * the first isSolidAt() and kept, while the painted image is dropped.
 */
#include "Render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(std::string name, Size size, Painter painter)
    : name_(std::move(name)), size_(size), painter_(std::make_shared<const Painter>(std::move(painter))) {}

bool Texture::isSolidAt(Vec2 uv) const {
    if (!mask_) {
        // An image that failed leaves an empty mask, so it is not painted again.
        const Image image = paint();
        mask_ = Mask{image.width, image.height, std::vector<bool>(image.pixels.size())};
        std::transform(image.pixels.begin(), image.pixels.end(), mask_->isSolid.begin(),
                       [](Color pixel) { return pixel.a >= 128; });
    }
    const auto& [width, height, isSolid] = *mask_;
    const auto index = [](float fraction, int count) {
        return std::clamp(static_cast<int>(fraction * static_cast<float>(count)), 0, count - 1);
    };
    // Rows count from the top but uv.y from the bottom: with 100 rows, 0.25 falls in row 75. The
    // empty test comes first because the clamp needs at least one pixel.
    return !isSolid.empty() && isSolid[index(1 - uv.y, height) * width + index(uv.x, width)];
}

}  // namespace engine
