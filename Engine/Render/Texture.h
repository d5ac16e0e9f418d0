// A picture. Its size is known at once; its pixels are made only when they are drawn or asked for, and are not kept.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Base/Ref.h"
#include "Render/Image.h"

namespace engine {

class Texture : public Counted {
public:
    // Gives an empty image if it fails.
    using Painter = std::function<Image()>;

    Texture(std::string name, Size size, Painter painter);

    std::string_view name() const { return name_; }
    // In design units.
    Size size() const { return size_; }
    // Decodes or paints the picture afresh.
    Image paint() const { return (*painter_)(); }
    // Whether the picture is at least half opaque at `uv`: fractions from its bottom left.
    bool isSolidAt(Vec2 uv) const;

    // Expires with the texture, which tells a renderer that its own copy can go.
    std::weak_ptr<const void> identity() const { return painter_; }

private:
    // A bit for each pixel, in rows from the top.
    struct Mask {
        int width;
        int height;
        std::vector<bool> isSolid;
    };

    std::string name_;
    Size size_;
    std::shared_ptr<const Painter> painter_;
    mutable std::optional<Mask> mask_;
};

}  // namespace engine
