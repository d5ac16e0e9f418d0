// A picture that rides on a bone: a child of the skeleton that takes the bone's position, rotation and scale every
// tick, each plus an offset and each unless switched off. A failed check is logged and changes nothing.
#pragma once

#include <string>
#include <vector>

#include "Scene/Sprite.h"
#include "Skeleton/Skeleton.h"

namespace book {

class SkeletonSprite : public engine::Sprite {
public:
    // Has no picture and follows nothing.
    static SkeletonSprite* create() { return engine::make<SkeletonSprite>(); }
    // Each adds the sprite to `skeleton`, or gives null if there is no such picture.
    static SkeletonSprite* create(const char* file, engine::Skeleton* skeleton);
    static SkeletonSprite* create(const char* file, const engine::Rect& rect, engine::Skeleton* skeleton);

    void update(float seconds) override;
    virtual bool initWithFile(const char* file, engine::Skeleton* skeleton);
    virtual bool initWithFile(const char* file, const engine::Rect& rect, engine::Skeleton* skeleton);

    // The offsets that are not given stay as they are.
    void AttachBone(const char* bone);
    void AttachBone(const char* bone, float x, float y);
    void AttachBone(const char* bone, float x, float y, float scaleX, float scaleY, float rotation);
    const engine::Bone* GetBone() const { return bone_; }
    engine::Skeleton* getSkeletonNode() const { return skeleton_; }

    void CanUpdateScaling(bool follows) { followsScale_ = follows; }
    void CanUpdateRotation(bool follows) { followsRotation_ = follows; }
    void CanUpdatePosition(bool follows) { followsPosition_ = follows; }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }

    void SetOffsetPosition(float x, float y) { offset_ = {x, y}; }
    void SetOffsetRotation(float clockwise) { offsetRotation_ = clockwise; }
    void SetOffsetScaleX(float x) { offsetScale_.x = x; }
    void SetOffsetScaleY(float y) { offsetScale_.y = y; }
    float GetOffsetX() const { return offset_.x; }
    float GetOffsetY() const { return offset_.y; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScale_.x; }
    float GetOffsetScaleY() const { return offsetScale_.y; }

    // Kept for the caller: following depends on none of these.
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void SetForcedVisibility(bool forced) { isVisibilityForced_ = forced; }
    bool GetForcedVisibility() const { return isVisibilityForced_; }
    void ExcludedAnimationInList(const char* animation);

private:
    bool mount(const char* file, engine::Skeleton* skeleton);

    engine::Skeleton* skeleton_ = nullptr;
    const engine::Bone* bone_ = nullptr;
    engine::Vec2 offset_{};
    engine::Vec2 offsetScale_{};
    float offsetRotation_ = 0;
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    int track_ = 0;
    bool isVisibilityForced_ = false;
    std::vector<std::string> excludedAnimations_;
};

}  // namespace book
