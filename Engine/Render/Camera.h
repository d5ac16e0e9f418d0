// The one camera: it looks down -z at the window's centre from where the plane z = 0 maps one to one.
#pragma once

#include <optional>

#include "Base/Geometry.h"

namespace engine::camera {

// 60 degrees of vertical field over 768 units.
constexpr Vec3 kEye{512, 384, 665.1075f};

// From world space to clip space.
const Mat4& viewProjection();

// Where in the window a world point is drawn; nothing if it lies behind the eye.
std::optional<Vec2> project(Vec3 world);

// The world point, as deep as `world`, that is drawn `offset` away from it in the window.
Vec3 beside(Vec3 world, Vec2 offset);

// The (a, b) at which the line of sight through a window point meets the plane `origin + a * across + b * up`.
std::optional<Vec2> pick(Vec2 window, Vec3 origin, Vec3 across, Vec3 up);

}  // namespace engine::camera
