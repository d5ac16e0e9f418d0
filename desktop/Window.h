#pragma once

#include <filesystem>
#include <memory>

#include "Application.h"
#include "Base/Geometry.h"
#include "Render/Renderer.h"

namespace desktop {

// The window, its GL context and the renderer that draws into it.
class Window {
public:
    // Throws `std::runtime_error`, with advice for the user, if there is no display or no GL.
    Window(const engine::GlAttributes& attributes, bool fullscreen, const std::filesystem::path& icon);
    ~Window();

    void show(const engine::DrawList& list);
    // Readies a picture of what is to be shown soon, between frames.
    void prepare(const engine::DrawList& list);
    engine::Renderer& renderer();
    // From the coordinates of mouse events.
    engine::Vec2 toDesignSpace(int x, int y) const;

private:
    struct Parts;

    glm::ivec2 drawableSize() const;

    std::unique_ptr<Parts> parts_;
};

}  // namespace desktop
