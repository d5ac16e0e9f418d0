/*
 * Draws a texture, or a part of it, as one quad; without a texture nothing is drawn. The
 * initialisers set the size, while a later `setTexture` leaves both size and `uv_` alone.
 */
#include "Scene/Sprite.h"

#include "Render/DrawList.h"
#include "Render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
    Sprite* sprite = make<Sprite>();
    sprite->initWithTexture(textures().get(file));
    return sprite;
}

void Sprite::setTexture(std::string_view file) {
    if (file != name()) setTexture(textures().get(file));
}

std::string_view Sprite::name() const {
    return texture_ ? texture_->name() : std::string_view();
}

void Sprite::initWithTexture(Texture* texture) {
    texture_ = texture;
    if (texture) setContentSize(texture->size());
}

void Sprite::initWithTexture(Texture& texture, Rect rect) {
    const auto [width, height] = texture.size();
    texture_ = &texture;
    // Turns a top-left origin into a bottom-left one: in a 100 by 50 texture, the rect {10, 5, 20,
    // 10} gives {0.1, 0.7, 0.2, 0.2}.
    uv_ = {rect.x / width, 1 - (rect.y + rect.height) / height, rect.width / width, rect.height / height};
    setContentSize({rect.width, rect.height});
}

void Sprite::draw(DrawList& list, const Mat4& toWorld) const {
    if (!texture_) return;
    Quad quad = Quad::of(toWorld, bounds(), color());
    quad.uv = uv_;
    list.add(*this, *texture_, quad);
}

}  // namespace engine
