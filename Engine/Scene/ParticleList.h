// What a particle list says. Its keys are the names of the members below, and all but "picture" may be left out. A
// range is one number or an array of the lowest and the highest, from which each particle draws its own value; a
// vector is an array of x and y. Times are seconds, and angles are counter-clockwise from the right.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "Base/Geometry.h"

namespace engine {

struct ParticleList {
    struct Range {
        float low = 0;
        float high = low;
    };

    // A missing or broken file is reported and gives a list that emits nothing.
    static ParticleList load(std::string_view file);

    std::string picture;
    std::vector<Color> colors{Color{}};  // "rrggbbaa" tints; each particle takes one

    float burst = 0;                                          // particles at the start
    float rate = 0;                                           // particles a second after that
    float duration = std::numeric_limits<float>::infinity();  // of the emission
    Range life{1};
    bool staysBehind = false;  // what has been emitted does not follow the emitter

    Range x;  // where a particle starts
    Range y;
    Range angle{90};
    Range speed;
    float drag = 0;  // the launch speed falls to 1/e in 1/drag seconds
    Vec2 gravity{};
    float sway = 0;  // how far it wanders left and right

    Range size{16};    // its width at birth
    float growth = 1;  // the factor on that by its death
    Range rotation;
    Range spin;                // degrees a second
    bool followsPath = false;  // the picture's top points the way it flies
    float fadeIn = 0;          // fractions of its life
    float fadeOut = 0;
};

}  // namespace engine
