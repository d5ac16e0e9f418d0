#include <cassert>

#include "PlayArea/PlayArea.h"
#include "Render/Camera.h"

namespace book {

// From a window point with a depth (0 on the near plane, 1 on the far one) to this layer's space.
Vec4 PlayArea::tavik(Vec3 window) const {
    const Mat4 finalMatrix = camera::viewProjection() * toWorld();
    assert(glm::determinant(finalMatrix) != 0 && "finalMatrix.inverse()");
    const Vec3 device = window / Vec3(kWindowSize.width, kWindowSize.height, 1) * 2.f - 1.f;
    // In doubles: the two points of a line of sight lie only a few units apart.
    const glm::dvec4 out = glm::inverse(glm::dmat4(finalMatrix)) * glm::dvec4(device, 1);
    assert(out.w != 0);
    return out / out.w;
}

// Where the line of sight through a window point meets this layer's plane.
Vec2 PlayArea::transformPointtavik(Vec2 window) const {
    const Vec3 near = tavik({window, 0});
    const Vec3 sight = Vec3(tavik({window, -1})) - near;
    return sight.z == 0 ? near : near - sight * (near.z / sight.z);
}

}  // namespace book
