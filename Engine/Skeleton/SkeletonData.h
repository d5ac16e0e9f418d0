// What a skeleton's files say, at load scale 1. It never changes, so any number of nodes share it. Angles are
// counter-clockwise, and colours run from 0 to 1.
#pragma once

#include <map>
#include <string>

#include "Skeleton/Timeline.h"

namespace engine {

struct Placement {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SlotLook {
    static constexpr int kNothing = -1;

    int attachment = kNothing;
    Vec4 color{1};
};

struct SkeletonData {
    struct Bone {
        std::string name;
        int parent;  // earlier in the list; -1 for a root
        Placement setup;
    };

    struct Slot {
        std::string name;
        std::size_t bone;
        SlotLook setup;
    };

    struct Attachment {
        Placement placement;  // of the picture's centre, in the bone's space
        Size size;
        Rect uv;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline<float>> rotations;
        std::vector<Timeline<Vec2>> translations;
        std::vector<Timeline<Vec2>> scales;
        std::vector<Timeline<int>> attachments;
        std::vector<Timeline<Vec4>> colors;
    };

    Size size;
    std::string picture;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back first
    std::vector<Attachment> attachments;
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace engine
