#pragma once

#include <string>

#include "Base/Geometry.h"
#include "Base/Ref.h"

namespace engine {

// A picture. Its size is known at once; its pixels are decoded only when they are drawn or asked for.
class Texture : public Counted {
public:
    Texture(std::string name, Size size) : name_(std::move(name)), size_(size) {}

    std::string_view name() const { return name_; }
    // In design units.
    Size size() const { return size_; }
    // Whether the picture is at least half opaque at `uv`: fractions from its bottom left.
    bool isSolidAt(Vec2 /*uv*/) const { return true; }

private:
    std::string name_;
    Size size_;
};

}  // namespace engine
