// Draws with OpenGL ES 2. The context that is current when a renderer is made must be current whenever it is used and
// when it is destroyed; a new context needs a new renderer. It needs no depth or stencil buffer.
#pragma once

#include <memory>

#include "Render/Mesh.h"

namespace engine {

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Writes the pending render targets, then stretches the design space over the window's `width` x `height` pixels.
    void draw(const DrawList& list, int width, int height);
    // The same frame, drawn aside and read back.
    Image drawToImage(const DrawList& list, int width, int height);
    // Uploads the first picture, front to back, that drawing `list` would need and the GPU does not have yet. A few
    // frames of this spread the cost of a scene's first showing.
    void prepare(const DrawList& list, int width, int height);
    void writeRenderTargets();

    void setCulling(Culling culling);
    // What the pictures now take on the GPU.
    std::size_t textureBytes() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace engine
