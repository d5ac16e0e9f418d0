// The program that runs on the engine. A host makes exactly one, and every callback comes on the render thread.
#pragma once

namespace engine {

// Bits a pixel.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Null while there is none.
    static Application* instance();

    // Called once the runtime stands, to run the first scene. False if the application cannot start.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // Asked before there is a window or a runtime.
    virtual GlAttributes glAttributes() const { return {}; }
};

}  // namespace engine
