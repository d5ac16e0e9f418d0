// The large opaque areas of a frame, gathered front to back, and what they hide of each quad behind them.
#pragma once

#include "Render/Outline.h"

namespace engine {

// Square units of the window; less than this is drawn sooner than it is reasoned about.
constexpr float kAreaWorthSaving = 4000;

class Occluders {
public:
    void add(const Outline& opaque);

    // Whether one of them covers all of `outline`.
    bool hide(const Outline& outline) const;
    // A few large boxes of `visible`, in the quad's (a, b), that are covered.
    std::vector<Box> hiddenParts(const Quad& quad, const Box& visible) const;

private:
    std::vector<Outline> outlines_;
};

}  // namespace engine
