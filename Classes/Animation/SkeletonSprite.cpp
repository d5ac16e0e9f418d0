/*
 * Loads a picture, hangs it on a skeleton and makes it follow one of the bones. Both `create`
 * overloads run `initWithFile`, which goes through `mount` to load the texture, keep the skeleton
 * and ask for ticks. Nothing moves until `AttachBone` finds a bone by name in that skeleton; from
 * then on `update` combines the bone's values with the offsets.
 */
#include "Animation/SkeletonSprite.h"

#include <source_location>

#include "Services/Log.h"

namespace book {

using namespace engine;

namespace {

// `where` is filled in at the call, so the log names the caller's line and not this one. An empty
// message logs the place alone.
bool check(bool holds, std::string_view message, std::source_location where = std::source_location::current()) {
    if (holds) return true;
    if (!message.empty()) logInfo("Assert failed: {}", message);
    logError("{} function:{} line:{}", where.file_name(), where.function_name(), where.line());
    return false;
}

}  // namespace

SkeletonSprite* SkeletonSprite::create(const char* file, Skeleton* skeleton) {
    SkeletonSprite* sprite = create();
    // `skeleton` must not be null here: it is dereferenced once the picture has loaded.
    return sprite->initWithFile(file, skeleton) ? skeleton->addChild(sprite) : nullptr;
}

SkeletonSprite* SkeletonSprite::create(const char* file, const Rect& rect, Skeleton* skeleton) {
    SkeletonSprite* sprite = create();
    return sprite->initWithFile(file, rect, skeleton) ? skeleton->addChild(sprite) : nullptr;
}

bool SkeletonSprite::initWithFile(const char* file, Skeleton* skeleton) {
    if (!check(file, "Invalid filename for sprite") || !mount(file, skeleton)) return false;
    initWithTexture(texture());
    return true;
}

bool SkeletonSprite::initWithFile(const char* file, const Rect& rect, Skeleton* skeleton) {
    if (!check(file, "") || !mount(file, skeleton)) return false;
    initWithTexture(*texture(), rect);
    return true;
}

bool SkeletonSprite::mount(const char* file, Skeleton* skeleton) {
    setTexture(file);
    if (!texture()) return false;
    // Reached only with a texture, so a sprite whose picture is missing asks for no ticks.
    skeleton_ = skeleton;
    scheduleUpdate();
    return true;
}

void SkeletonSprite::AttachBone(const char* bone) {
    // An unknown name clears the former bone too, and the sprite then stays as the last tick left
    // it.
    bone_ = skeleton_ ? skeleton_->findBone(bone) : nullptr;
    check(bone_, "Argument must be non-NULL, Can not find Bone");
}

void SkeletonSprite::AttachBone(const char* bone, float x, float y) {
    AttachBone(bone);
    offset_ = {x, y};
}

void SkeletonSprite::AttachBone(const char* bone, float x, float y, float scaleX, float scaleY, float rotation) {
    AttachBone(bone, x, y);
    offsetScale_ = {scaleX, scaleY};
    offsetRotation_ = rotation;
}

void SkeletonSprite::ExcludedAnimationInList(const char* animation) {
    check(skeleton_ && skeleton_->hasAnimation(animation), "Invalid Animation Name");
    excludedAnimations_.emplace_back(animation);
}

void SkeletonSprite::update(float) {
    if (!bone_) return;
    if (followsScale_) {
        // Added, not multiplied: a bone scale of 1 with an offset of 0.25 gives 1.25, and an
        // offset of 0 keeps the bone's scale.
        const Vec2 scale = bone_->worldScale() + offsetScale_;
        setScale(scale.x, scale.y);
    }
    // A bone's angle counts counter-clockwise, a node's clockwise.
    if (followsRotation_) setRotation(offsetRotation_ - bone_->rotation());
    if (followsPosition_) setPosition(bone_->worldPosition() + offset_);
}

}  // namespace book
