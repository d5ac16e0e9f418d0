// An animated cut-out figure. Its origin is between its feet and its content size is zero; the node's colour and
// opacity apply to all its slots.
//
// A tick only moves the clocks of its tracks. The pose is worked out when it is drawn or asked for, and is the same
// however seldom that happens. Higher tracks are applied over lower ones.
#pragma once

#include <memory>

#include "Render/Texture.h"
#include "Scene/Node.h"
#include "Skeleton/Pose.h"

namespace engine {

class Skeleton;

// Answers for the skeleton's current pose, and lives as long as the skeleton.
class Bone {
public:
    Bone(const Skeleton& skeleton, std::size_t index) : skeleton_(skeleton), index_(index) {}

    // In the skeleton node's space.
    Vec2 worldPosition() const;
    // The load scale is no part of it.
    Vec2 worldScale() const;
    // Counter-clockwise, against the parent bone.
    float rotation() const;

private:
    const Skeleton& skeleton_;
    std::size_t index_;
};

class Skeleton : public Node {
public:
    Skeleton(std::string_view jsonFile, std::string_view atlasFile, float loadScale);

    // `loadScale` multiplies every length. Missing or broken files give a skeleton without bones.
    static Skeleton* create(std::string_view jsonFile, std::string_view atlasFile, float loadScale = 1);

    // "default" is the only skin, and is worn from the start; any other name is logged.
    void setSkin(std::string_view skin) const;

    // Replaces what the track plays and has queued. A one-shot that has ended holds its last pose. An unknown name is
    // logged and changes nothing.
    void setAnimation(int track, std::string_view animation, bool loop);
    // Starts when the one before has played to its end, or to the end of its round if it loops.
    void addAnimation(int track, std::string_view animation, bool loop);
    // Leaves the pose as it is.
    void clearTracks();
    // What is playing takes hold again at the next tick.
    void setToSetupPose();
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    bool hasAnimation(std::string_view animation) const { return data_->animations.contains(animation); }
    // Empty for an empty track.
    std::string_view currentAnimation(int track) const;
    // As the file gives it: not multiplied by the load scale.
    Size dataSize() const { return data_->size; }
    // Null if there is none of that name.
    const Bone* findBone(std::string_view bone) const;

    Rect bounds() const override;
    std::string_view name() const override { return name_; }
    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Mat4& toWorld) const override;

private:
    friend class Bone;

    struct Entry {
        const SkeletonData::Animation* animation;
        bool loops;
    };
    struct Track {
        std::vector<Entry> entries;  // never empty; the first is playing
        double time = 0;
    };

    const SkeletonData::Animation* findAnimation(std::string_view animation) const;
    void advance(Track& track, double seconds);
    // Also called before a track changes, since what an animation leaves behind stays in the pose.
    Pose& currentPose() const;

    std::string name_;
    std::shared_ptr<const SkeletonData> data_;
    Ref<Texture> texture_;
    float loadScale_;
    float timeScale_ = 1;
    std::vector<Bone> bones_;
    std::map<int, Track> tracks_;
    mutable Pose pose_;
    mutable bool isPoseStale_ = false;
};

}  // namespace engine
