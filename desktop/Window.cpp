/*
 * Opens an SDL window with an OpenGL ES 2 context and draws lists of pictures into it. The
 * constructor goes from video subsystem to GL attributes, window, context and renderer, since the
 * later steps build on the earlier ones. Drawing measures the surface in pixels but mouse
 * positions come in window units, and on a high-density screen the two differ.
 */
#include "Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "Render/Png.h"

namespace desktop {
namespace {

constexpr int kFirstWidth = 1200;
constexpr int kFirstHeight = 800;

struct Video {
    Video() {
        // Left to choose, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL picks its video driver here, so the driver hint has to be set before this call.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error("there is no display: start Pebblewick from a graphical desktop, or set DISPLAY");
        }
        // Otherwise a touch screen may bring up its keyboard.
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }
};

// Must run before the window and the context are created, as SDL reads the attributes then. The
// bit sizes are minimums, and the driver may give more.
void askFor(const engine::GlAttributes& bits) {
    const std::pair<SDL_GLattr, int> wishes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, bits.red},
        {SDL_GL_GREEN_SIZE, bits.green},
        {SDL_GL_BLUE_SIZE, bits.blue},
        {SDL_GL_ALPHA_SIZE, bits.alpha},
        {SDL_GL_DEPTH_SIZE, bits.depth},
        {SDL_GL_STENCIL_SIZE, bits.stencil},
    };
    for (const auto& [attribute, value] : wishes) SDL_GL_SetAttribute(attribute, value);
}

void setIcon(SDL_Window* window, engine::Image icon) {
    if (icon.isEmpty()) return;
    // The surface borrows the pixels, which live as long as the by-value parameter. SDL keeps its
    // own copy of the icon, so the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

// Members are destroyed from last to first: renderer, context, window, then SDL itself. Another
// order could free GL objects without their context.
struct Window::Parts {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<engine::Renderer> renderer;
};

Window::Window(const engine::GlAttributes& attributes, bool fullscreen, const std::filesystem::path& icon)
    : parts_(std::make_unique<Parts>()) {
    askFor(attributes);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("Pebblewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstWidth,
                                          kFirstHeight, flags);
    parts_->window.reset(window);
    if (window) parts_->context.reset(SDL_GL_CreateContext(window));
    // A failed window ends here too, because the context then stays null. Throwing is enough to
    // clean up, as `parts_` already owns what was made.
    if (!parts_->context) {
        throw std::runtime_error(fmt::format(
            "there is no OpenGL ES 2 ({}): install a graphics driver, such as libgl1-mesa-dri", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window, kFirstWidth / 4, kFirstHeight / 4);
    setIcon(window, engine::loadPng(icon));
    parts_->renderer.emplace();
}

// Defined where Parts is complete, which `unique_ptr` needs in order to delete it.
Window::~Window() = default;

void Window::show(const engine::DrawList& list) {
    const glm::ivec2 pixels = drawableSize();
    parts_->renderer->draw(list, pixels.x, pixels.y);
    SDL_GL_SwapWindow(parts_->window.get());
}

void Window::prepare(const engine::DrawList& list) {
    const glm::ivec2 pixels = drawableSize();
    parts_->renderer->prepare(list, pixels.x, pixels.y);
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(parts_->window.get(), &pixels.x, &pixels.y);
    return pixels;
}

engine::Renderer& Window::renderer() {
    return *parts_->renderer;
}

engine::Vec2 Window::toDesignSpace(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(parts_->window.get(), &size.x, &size.y);
    // Adding 0.5 aims at the middle of the pixel. In a window of 1200 by 800, (0, 0) gives the
    // fractions 0.0004 and 0.0006, and since SDL counts y downwards, y lands at 0.9994 of the
    // design height.
    const engine::Vec2 fraction = (engine::Vec2(x, y) + 0.5f) / engine::Vec2(size);
    return {fraction.x * engine::kWindowSize.width, (1 - fraction.y) * engine::kWindowSize.height};
}

}  // namespace desktop
