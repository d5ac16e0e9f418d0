// Smooths the slanted edges of large quads, such as a book's pages, at far less cost than multisampling: just outside
// each, a strip one pixel wide fades from the edge's colour to nothing.
#pragma once

#include <vector>

#include "Render/Box.h"
#include "Render/DrawList.h"

namespace engine {

class Feathers {
public:
    struct Strip {
        Vec2 from;  // along the edge, in the quad's (a, b)
        Vec2 to;
        Vec2 outwards;  // to the faded side, in the window
    };

    // `pixel` is the size of one in units of the window.
    explicit Feathers(Vec2 pixel) : pixel_(pixel) {}

    // Takes quads front to back, each wholly before the eye, and leaves out the sides that `visible` does not reach.
    // Where edges lie on one line, as in a stack of sheets, only the first gets a strip: many would add up to a hard
    // edge again.
    std::vector<Strip> add(const Quad& quad, const Box& visible);

private:
    struct Edge {
        Vec3 from;
        Vec3 to;
    };

    // The stretch of `edge`, in fractions of it, that those before it leave bare.
    std::pair<float, float> barePartOf(const Edge& edge) const;

    Vec2 pixel_;
    std::vector<Edge> edges_;
};

}  // namespace engine
