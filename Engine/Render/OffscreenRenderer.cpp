/*
 * Opens a hidden SDL window with a GL ES 2 context on first use and draws through a Renderer kept
 * beside it. Drawing goes through renderer(), which makes the Context once, remembers a failure
 * and makes the GL context current before it hands the Renderer out.
 */
#include "Render/OffscreenRenderer.h"

#include <SDL.h>

#include <optional>

#include "Render/Png.h"
#include "Render/RenderTarget.h"
#include "Services/Log.h"

namespace engine {
namespace {

// The GL driver then stays loaded for the rest of the process, since it leaks each time that it is unloaded.
bool startVideo() {
    // Video that is already running is used as it is, with whatever driver and GL attributes it
    // was given.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // The override priority beats an SDL_VIDEODRIVER set in the environment, which wins over a
    // plain hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // The attributes go before the library and the window, since both are chosen by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

struct OffscreenRenderer::Context {
    Context(int width, int height) {
        if (startVideo()) window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) gl = SDL_GL_CreateContext(window);
        if (gl) {
            renderer.emplace();
        } else {
            logError("cannot draw without a display: {}", SDL_GetError());
        }
    }

    ~Context() {
        if (gl) {
            // Another context may have been made current since, and the Renderer deletes its GL
            // objects in whichever is current. It must go before the context does.
            SDL_GL_MakeCurrent(window, gl);
            renderer.reset();
            SDL_GL_DeleteContext(gl);
        }
        if (window) SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    // Optional, so that it can be made after the context and destroyed before it.
    std::optional<Renderer> renderer;
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {}

// Defined here because Context is incomplete in the header.
OffscreenRenderer::~OffscreenRenderer() = default;

Image OffscreenRenderer::draw(const DrawList& list) {
    return renderer() ? renderer()->drawToImage(list, width_, height_) : Image();
}

bool OffscreenRenderer::drawToPng(const DrawList& list, const std::filesystem::path& path) {
    const Image image = draw(list);
    return !image.isEmpty() && savePng(image, path);
}

void OffscreenRenderer::writeRenderTargets() {
    // The queue is looked at first, so that no context is made for an empty one.
    if (!pendingRenderTargets().empty() && renderer()) renderer()->writeRenderTargets();
}

Renderer* OffscreenRenderer::renderer() {
    // A Context that failed is kept too, so the attempt and its log line are not repeated.
    if (!context_) context_ = std::make_unique<Context>(width_, height_);
    if (!context_->renderer) return nullptr;
    SDL_GL_MakeCurrent(context_->window, context_->gl);
    return &*context_->renderer;
}

}  // namespace engine
