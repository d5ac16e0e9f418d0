#pragma once

#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {

// A picture, anchored at its centre. It keeps its size when its texture changes.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5, 0.5}); }

    // A missing picture gives an empty sprite.
    static Sprite* create(std::string_view file);

    Texture* texture() const { return texture_; }
    void setTexture(Texture* texture) { texture_ = texture; }
    void setTexture(std::string_view file);
    std::string_view name() const override;

protected:
    // Shows the whole of `texture`, which may be null, at its own size.
    void initWithTexture(Texture* texture);
    // Shows `rect` of it: design units from its top left corner.
    void initWithTexture(Texture& texture, Rect rect);
    void draw(DrawList& list, const Mat4& toWorld) const override;

private:
    Ref<Texture> texture_;
    Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
