/*
 * Works out where the bones lie and which pictures the slots show. Animations are written into
 * local placements and slot looks, and matrices are composed only when a bone or the pictures are
 * asked for. Both `reset` and `apply` clear the composed flag, so further queries between changes
 * reuse the last result.
 */
#include "Skeleton/Pose.h"

#include <glm/trigonometric.hpp>
#include <utility>

namespace engine {
namespace {

glm::mat3 matrixOf(const Placement& placement) {
    const float cosine = std::cos(glm::radians(placement.rotation));
    const float sine = std::sin(glm::radians(placement.rotation));
    // The columns of translate * rotate * scale. At 90 degrees and scale 1 the x axis becomes (0,
    // 1), a counter-clockwise turn with y up.
    return {Vec3(cosine, sine, 0) * placement.scale.x, Vec3(-sine, cosine, 0) * placement.scale.y,
            Vec3(placement.position, 1)};
}

}  // namespace

Pose::Pose(const SkeletonData& data) : data_(data), bones_(data.bones.size()), slots_(data.slots.size()) {
    reset();
}

void Pose::reset() {
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data_.bones[i].setup;
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i] = data_.slots[i].setup;
    isComposed_ = false;
}

void Pose::apply(const SkeletonData::Animation& animation, float time) {
    for (const auto& line : animation.rotations) {
        // Starts from the setup pose and not from the current one, so applying an animation again
        // does not add up, and a later animation replaces what an earlier one set for the same
        // bone.
        bones_[line.target].local.rotation = data_.bones[line.target].setup.rotation + line.at(time);
    }
    for (const auto& line : animation.translations) {
        bones_[line.target].local.position = data_.bones[line.target].setup.position + line.at(time);
    }
    for (const auto& line : animation.scales) {
        bones_[line.target].local.scale = data_.bones[line.target].setup.scale * line.at(time);
    }
    for (const auto& line : animation.attachments) slots_[line.target].attachment = line.at(time);
    for (const auto& line : animation.colors) slots_[line.target].color = line.at(time);
    isComposed_ = false;
}

const Pose::Bone& Pose::bone(std::size_t index) {
    compose();
    return bones_[index];
}

const std::vector<Pose::Picture>& Pose::pictures() {
    compose();
    return pictures_;
}

void Pose::compose() {
    if (std::exchange(isComposed_, true)) return;
    const Bone origin;
    // Parents stand before their children in the list, so one pass is enough: a parent's matrix is
    // already up to date when its child reads it.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Bone& parent = data_.bones[i].parent < 0 ? origin : bones_[data_.bones[i].parent];
        bones_[i].toSkeleton = parent.toSkeleton * matrixOf(bones_[i].local);
        bones_[i].worldScale = parent.worldScale * bones_[i].local.scale;
    }

    pictures_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].attachment == SlotLook::kNothing) continue;
        const auto& [placement, size, uv] = data_.attachments[slots_[i].attachment];
        const glm::mat3 matrix = bones_[data_.slots[i].bone].toSkeleton * matrixOf(placement);
        // The placement is that of the picture's centre, so the origin is stepped back from there
        // to a corner. The first two columns are directions, which the translation does not touch.
        pictures_.push_back(
            {matrix * Vec3(-size.centre(), 1), matrix[0] * size.width, matrix[1] * size.height, uv, slots_[i].color});
    }
}

}  // namespace engine
