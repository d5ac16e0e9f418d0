// Where a skeleton's bones are and what its slots show, at load scale 1.
#pragma once

#include <glm/mat3x3.hpp>

#include "Skeleton/SkeletonData.h"

namespace engine {

class Pose {
public:
    struct Bone {
        Placement local;
        glm::mat3 toSkeleton{1};
        Vec2 worldScale{1, 1};  // the product of the scales from the root down, so a mirrored axis is negative
    };

    // The parallelogram `origin + a * across + b * up` in the skeleton's space, with a and b from 0 to 1.
    struct Picture {
        Vec2 origin;
        Vec2 across;
        Vec2 up;
        Rect uv;
        Vec4 color;
    };

    // `data` must outlive the pose.
    explicit Pose(const SkeletonData& data);

    void reset();
    // Bones and slots for which `animation` has no timeline keep what they have.
    void apply(const SkeletonData::Animation& animation, float time);

    const Bone& bone(std::size_t index);
    // Back first.
    const std::vector<Picture>& pictures();

private:
    void compose();

    const SkeletonData& data_;
    std::vector<Bone> bones_;
    std::vector<SlotLook> slots_;
    std::vector<Picture> pictures_;
    bool isComposed_ = false;
};

}  // namespace engine
