#pragma once

#include "Scene/Sprite.h"

namespace book {

struct Placing {
    engine::Vec2 position = engine::kWindowSize.centre();
    engine::Vec2 scale{1, 1};
    engine::Vec2 anchor{0.5, 0.5};
    int z = 0;
};

inline engine::Sprite* addPicture(engine::Node& parent, std::string_view file, const Placing& placing = {}) {
    engine::Sprite* sprite = parent.addChild(engine::Sprite::create(file), placing.z);
    sprite->setPosition(placing.position);
    sprite->setScale(placing.scale.x, placing.scale.y);
    sprite->setAnchor(placing.anchor);
    return sprite;
}

}  // namespace book
