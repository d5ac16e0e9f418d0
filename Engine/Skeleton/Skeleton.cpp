/*
 * Plays queued animations on numbered tracks and draws the resulting pose as textured quads. A
 * tick moves the track times and marks the pose stale; queries and drawing go through
 * `currentPose`, which then applies the first entry of each track in ascending order. Since an
 * animation's last values stay in the pose, replacing or clearing a track first brings the pose up
 * to date. The load scale is multiplied in only on the way out, so the shared data and the pose
 * stay at scale 1.
 */
#include "Skeleton/Skeleton.h"

#include <glm/common.hpp>

#include "Render/DrawList.h"
#include "Render/TextureCache.h"
#include "Services/Log.h"
#include "Skeleton/SkeletonCache.h"

namespace engine {
namespace {

// From this opacity on no part can be seen through another, and it is cheaper to fade each by itself.
constexpr int kNearlyOpaque = 245;

}  // namespace

Vec2 Bone::worldPosition() const {
    // The third column is where the matrix puts (0, 0), the bone's own origin.
    return Vec2(skeleton_.currentPose().bone(index_).toSkeleton[2]) * skeleton_.loadScale_;
}

Vec2 Bone::worldScale() const {
    return skeleton_.currentPose().bone(index_).worldScale;
}

float Bone::rotation() const {
    return skeleton_.currentPose().bone(index_).local.rotation;
}

Skeleton::Skeleton(std::string_view jsonFile, std::string_view atlasFile, float loadScale)
    : name_(jsonFile.substr(0, jsonFile.rfind('.'))),
      data_(skeletons().get(jsonFile, atlasFile)),
      loadScale_(loadScale),
      pose_(*data_) {
    // Data from broken files has no picture name. There is then no texture, and `draw` returns at
    // once.
    if (!data_->picture.empty()) texture_ = textures().get(data_->picture);
    // The list is filled only here, so the pointers that `findBone` hands out stay valid as long
    // as the skeleton.
    for (std::size_t i = 0; i < data_->bones.size(); ++i) bones_.emplace_back(*this, i);
    scheduleUpdate();
}

Skeleton* Skeleton::create(std::string_view jsonFile, std::string_view atlasFile, float loadScale) {
    return make<Skeleton>(jsonFile, atlasFile, loadScale);
}

void Skeleton::setSkin(std::string_view skin) const {
    if (skin != "default") logError("{} has no skin \"{}\"", name_, skin);
}

const SkeletonData::Animation* Skeleton::findAnimation(std::string_view animation) const {
    if (const auto found = data_->animations.find(animation); found != data_->animations.end()) return &found->second;
    // A broken skeleton has been reported already.
    if (!bones_.empty()) logError("{} has no animation \"{}\"", name_, animation);
    return nullptr;
}

void Skeleton::setAnimation(int track, std::string_view animation, bool loop) {
    const auto* found = findAnimation(animation);
    if (!found) return;
    // Settles the old animation at its present time before its entry is dropped. Bones that the
    // new one does not move keep what it left.
    currentPose();
    tracks_[track] = {.entries = {{found, loop}}};
    isPoseStale_ = true;
}

void Skeleton::addAnimation(int track, std::string_view animation, bool loop) {
    const auto playing = tracks_.find(track);
    if (playing == tracks_.end()) {
        setAnimation(track, animation, loop);
    } else if (const auto* found = findAnimation(animation)) {
        // An ended one-shot is held at its duration, so an entry queued behind it starts at the
        // next forward tick.
        playing->second.entries.push_back({found, loop});
    }
}

void Skeleton::clearTracks() {
    currentPose();
    tracks_.clear();
}

void Skeleton::setToSetupPose() {
    pose_.reset();
    // If the pose stayed stale, the next query would apply the tracks and undo the reset.
    isPoseStale_ = false;
}

std::string_view Skeleton::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? std::string_view() : found->second.entries.front().animation->name;
}

const Bone* Skeleton::findBone(std::string_view bone) const {
    const auto found = std::ranges::find(data_->bones, bone, &SkeletonData::Bone::name);
    return found == data_->bones.end() ? nullptr : &bones_[found - data_->bones.begin()];
}

void Skeleton::update(float seconds) {
    for (auto& [number, track] : tracks_) advance(track, seconds * timeScale_);
    isPoseStale_ = true;
}

void Skeleton::advance(Track& track, double seconds) {
    track.time += seconds;
    while (true) {
        const auto [animation, loops] = track.entries.front();
        const double over = track.time - animation->duration;
        // The slack counts an end as reached when the summed ticks fall just short of it by
        // rounding.
        if (over + kTimeSlack < 0) return;
        if (track.entries.size() == 1) {
            const bool wraps = loops && animation->duration > 0;
            // With a duration of 2 and a time of 2.3, a loop goes on at 0.3, while a one-shot is
            // put back to 2 and holds there. A loop without duration holds too, since `fmod` by
            // zero gives no number.
            track.time = wraps ? std::fmod(std::max(over, 0.0), animation->duration) : animation->duration;
            return;
        }
        // Leaves the end of this animation in the pose, as the next one may not touch the same
        // bones. The time left over passes to the next entry, so one long tick can finish several
        // in turn.
        pose_.apply(*animation, animation->duration);
        track.entries.erase(track.entries.begin());
        track.time = std::max(over, 0.0);
    }
}

Pose& Skeleton::currentPose() const {
    if (std::exchange(isPoseStale_, false)) {
        for (const auto& [number, track] : tracks_) {
            pose_.apply(*track.entries.front().animation, static_cast<float>(track.time));
        }
    }
    return pose_;
}

Rect Skeleton::bounds() const {
    std::vector<Vec2> corners;
    for (const auto& [origin, across, up, uv, color] : currentPose().pictures()) {
        for (const Vec2 corner : {origin, origin + across, origin + up, origin + across + up}) {
            corners.push_back(corner * loadScale_);
        }
    }
    return Rect::around(corners);
}

void Skeleton::draw(DrawList& list, const Mat4& toWorld) const {
    if (!texture_) return;
    // The fourth component is 0, so the matrix turns and scales the edge but does not move it.
    const auto inWorld = [&](Vec2 way) { return Vec3(toWorld * Vec4(way * loadScale_, 0, 0)); };
    const bool isSeeThrough = color().a < kNearlyOpaque;
    // At opacity 200 the pictures are listed without the node's fading and the figure is faded as
    // a whole below, so overlapping parts do not show through. At 250 each picture carries the
    // opacity itself.
    const Vec4 tint(color().r, color().g, color().b, isSeeThrough ? 255 : color().a);
    for (const Pose::Picture& picture : currentPose().pictures()) {
        // Adding 0.5 makes the cut to whole numbers round: 0.5 * 255 = 127.5 becomes 128.
        const glm::u8vec4 shade(glm::clamp(picture.color, 0.f, 1.f) * tint + 0.5f);
        list.add(*this, *texture_,
                 {.origin = transformed(toWorld, picture.origin * loadScale_),
                  .across = inWorld(picture.across),
                  .up = inWorld(picture.up),
                  .uv = picture.uv,
                  .color = {shade.r, shade.g, shade.b, shade.a}});
    }
    if (isSeeThrough) list.fadeAsOne(*this, color().a);
}

}  // namespace engine
