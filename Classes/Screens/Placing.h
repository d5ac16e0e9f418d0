/*
 * Creates a sprite, adds it to a parent and applies its whole placement in one call. The defaults
 * centre the picture at full opacity, so callers name only what differs.
 */
#pragma once

#include "Scene/Sprite.h"

namespace book {

// The anchor of whatever stands on the ground.
constexpr engine::Vec2 kOnItsBase{0.5, 0};

// Designated initialisers must keep to the order of these fields.
struct Placing {
    engine::Vec2 position = engine::kWindowSize.centre();
    engine::Vec2 scale{1, 1};
    engine::Vec2 anchor{0.5, 0.5};
    int z = 0;
    float globalZ = 0;
    int opacity = 255;
    bool isVisible = true;
};

// The sprite returned is already a child of `parent`.
inline engine::Sprite* addPicture(engine::Node& parent, std::string_view file, const Placing& placing = {}) {
    engine::Sprite* sprite = parent.addChild(engine::Sprite::create(file), placing.z);
    sprite->setPosition(placing.position);
    sprite->setScale(placing.scale.x, placing.scale.y);
    sprite->setAnchor(placing.anchor);
    sprite->setGlobalZ(placing.globalZ);
    sprite->setOpacity(placing.opacity);
    sprite->setVisible(placing.isVisible);
    return sprite;
}

}  // namespace book
