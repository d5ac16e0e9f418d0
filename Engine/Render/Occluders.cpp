#include "Render/Occluders.h"

#include <algorithm>

#include "Render/Camera.h"

namespace engine {
namespace {

constexpr std::size_t kMostParts = 3;
// Units by which what is drawn reaches under its cover, so that no pixel can fall between the two.
constexpr float kOverlap = 0.25f;

// A box of `visible` that `cover` hides. Where their edges run alike, as in a stack of sheets, it misses nothing.
Box boxUnder(const Outline& cover, const Quad& quad, const Box& visible) {
    std::array<float, 4> as;
    std::array<float, 4> bs;
    for (std::size_t index = 0; index < as.size(); ++index) {
        const auto corner = camera::pick(cover.corners()[index], quad.origin, quad.across, quad.up);
        if (!corner) return {};
        as[index] = corner->x;
        bs[index] = corner->y;
    }
    std::ranges::sort(as);
    std::ranges::sort(bs);
    const Vec2 overlap = kOverlap / Vec2(glm::length(quad.across), glm::length(quad.up));
    const Box box = Box{Vec2(as[1], bs[1]) + overlap, Vec2(as[2], bs[2]) - overlap} & visible;
    const auto outline = Outline::of(quad, box);
    return !box.isEmpty() && outline && cover.contains(*outline) ? box : Box{};
}

}  // namespace

void Occluders::add(const Outline& opaque) {
    if (opaque.area() >= kAreaWorthSaving) outlines_.push_back(opaque);
}

bool Occluders::hide(const Outline& outline) const {
    return std::ranges::any_of(outlines_, [&](const Outline& cover) { return cover.contains(outline); });
}

std::vector<Box> Occluders::hiddenParts(const Quad& quad, const Box& visible) const {
    const auto outline = Outline::of(quad, visible);
    if (!outline || outline->area() < kAreaWorthSaving) return {};
    const float leastGain = kAreaWorthSaving * visible.area() / outline->area();

    struct Candidate {
        Box box;
        float gain;  // its area, less what the parts chosen so far hide of it
    };
    std::vector<Candidate> candidates;
    for (const Outline& cover : outlines_) {
        if ((cover.bounds() & outline->bounds()).area() < kAreaWorthSaving) continue;
        const Box box = boxUnder(cover, quad, visible);
        candidates.push_back({box, box.area()});
    }

    std::vector<Box> parts;
    while (parts.size() < kMostParts && !candidates.empty()) {
        const Candidate best = std::ranges::max(candidates, {}, &Candidate::gain);
        if (best.gain < leastGain) break;
        parts.push_back(best.box);
        for (auto& [box, gain] : candidates) gain -= (box & best.box).area();
    }
    return parts;
}

}  // namespace engine
