/*
 * Renders the running scene offscreen and lets a test read back single pixels. A test adds sprites
 * painted from small images, then asks for a frame or a colour, and matches it with a small
 * tolerance. Nothing is kept between calls: each request draws the director's current list again.
 */
#pragma once

#include "Render/OffscreenRenderer.h"
#include "Render/Png.h"
#include "Scene/Sprite.h"
#include "support/EngineTest.h"

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace engine

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kBlue{0, 0, 255};
constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kClear{0, 0, 0, 0};

// Allows for the rounding of filtering and blending.
inline bool looksLike(engine::Color a, engine::Color b) {
    // The largest difference over the four channels decides, alpha included, so 252 passes for 255
    // and 251 does not.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= 3;
}

MATCHER_P(LooksLike, color, "") {
    return looksLike(arg, color);
}

inline engine::Image imageOf(int width, int height, const std::function<engine::Color(int x, int y)>& colorAt) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x, y) = colorAt(x, y);
    }
    return image;
}

// Draws the scene with real GL, at one pixel a unit.
class RenderTest : public EngineTest {
protected:
    // Its picture counts in `paintCount` each time that it is asked for.
    engine::Sprite* addSprite(engine::Node* parent, const engine::Image& image, engine::Vec2 position = {512, 384}) {
        const engine::Size size{static_cast<float>(image.width), static_cast<float>(image.height)};
        auto* sprite = parent->addChild(engine::make<engine::Sprite>());
        // The image is captured by value, since the texture may ask for it after the caller's own
        // is gone.
        sprite->setTexture(engine::make<engine::Texture>("picture", size, [this, image] {
            ++paintCount;
            return image;
        }));
        sprite->setContentSize(size);
        sprite->setPosition(position);
        return sprite;
    }

    engine::Image frame() { return gl.draw(engine::director().drawList()); }
    engine::Color colorAt(engine::Vec2 point) {
        // Scene y grows upwards but image rows count from the top, so y = 0 reads row 767 and y =
        // 700 reads row 67.
        return frame().at(static_cast<int>(point.x), 767 - static_cast<int>(point.y));
    }

    engine::OffscreenRenderer gl;
    int paintCount = 0;
};
