/*
 * Converts between world and window, using the fixed eye and similar triangles rather than
 * inverting the matrix.
 */
#include "Render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine::camera {
namespace {

constexpr float kNear = 10;
constexpr float kFar = 3000;

}  // namespace

const Mat4& viewProjection() {
    static const Mat4 matrix =
        glm::perspective(glm::radians(60.f), kWindowSize.width / kWindowSize.height, kNear, kFar) *
        glm::translate(Mat4(1), -kEye);
    return matrix;
}

std::optional<Vec2> project(Vec3 world) {
    const float distance = kEye.z - world.z;
    if (distance < kNear) return std::nullopt;
    // Halfway to the eye, at z = 332.55, things are drawn twice as far from the centre; `beside`
    // therefore halves an offset there.
    return Vec2(kEye) + Vec2(world - kEye) * (kEye.z / distance);
}

Vec3 beside(Vec3 world, Vec2 offset) {
    return world + Vec3(offset * (kEye.z - world.z) / kEye.z, 0);
}

std::optional<Vec2> pick(Vec2 window, Vec3 origin, Vec3 across, Vec3 up) {
    const Vec3 sight = Vec3(window, 0) - kEye;
    const Vec3 normal = glm::cross(across, up);
    const float facing = glm::dot(normal, sight);
    // The plane is seen edge on, or `across` and `up` span no area.
    if (facing == 0) return std::nullopt;
    // Measured in lengths of `sight`: 0 is the eye and 1 the plane z = 0. Anything not above 0 is
    // not in front of the eye.
    const float reach = glm::dot(normal, origin - kEye) / facing;
    if (reach <= 0) return std::nullopt;
    const Vec3 offset = kEye + sight * reach - origin;
    // Crossing the offset with one side cancels that side's share, which leaves a and b separately
    // even if the sides are not at right angles.
    return Vec2(glm::dot(glm::cross(offset, up), normal), glm::dot(glm::cross(across, offset), normal)) /
           glm::dot(normal, normal);
}

}  // namespace engine::camera
