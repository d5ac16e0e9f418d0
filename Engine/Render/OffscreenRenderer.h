// Draws without a display. Its GL context is made when it first has something to draw; if there is none to be had,
// that is logged once and nothing is drawn.
#pragma once

#include <filesystem>
#include <memory>

#include "Render/Renderer.h"

namespace engine {

class OffscreenRenderer {
public:
    // The design space is stretched over `width` x `height` pixels.
    explicit OffscreenRenderer(int width = 1024, int height = 768);
    ~OffscreenRenderer();

    // Also writes the pending render targets. Empty without GL.
    Image draw(const DrawList& list);
    // False, and logged, if it failed.
    bool drawToPng(const DrawList& list, const std::filesystem::path& path);
    // Costs nothing while none is pending.
    void writeRenderTargets();

    // With its context made current; null without GL.
    Renderer* renderer();

private:
    struct Context;

    int width_;
    int height_;
    std::unique_ptr<Context> context_;
};

}  // namespace engine
