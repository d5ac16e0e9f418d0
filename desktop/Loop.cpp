/*
 * Runs the window's events and frames until the user quits or no scene is running. Waiting events
 * are handled first, and a frame is played when there are none. A frame runs the due ticks, shows
 * the scene, prepares what is still hidden, lets the Java side act and sleeps until the next tick.
 * In the background the loop blocks on events instead, so nothing ticks or is drawn.
 */
#include "Loop.h"

#include <SDL.h>

#include <thread>

#include "Pacer.h"
#include "Scene/Director.h"

namespace desktop {
namespace {

using engine::director;

class Loop {
public:
    Loop(Window& window, engine::Runtime& runtime, DesktopJava& java)
        : window_(window), runtime_(runtime), java_(java) {}

    void run() {
        while (!isClosed_ && director().runningScene()) {
            SDL_Event event;
            // `SDL_PollEvent` returns 0 once the queue is empty, so input that has arrived is
            // handled before the ticks that should see it.
            if (isInBackground_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
                handle(event);
            } else {
                playFrame();
            }
        }
    }

private:
    void playFrame() {
        // If several ticks are due, all of them run but only the last state is drawn.
        for (int due = pacer_.takeDueTicks(Pacer::Clock::now()); due > 0; --due) runtime_.tick();
        window_.show(director().drawList());
        window_.prepare(director().hiddenDrawList());
        // Comes after `show`, since a picture asked for in a tick is on the disk only once the
        // frame is drawn.
        java_.afterFrame();
        std::this_thread::sleep_until(pacer_.nextTick());
    }

    // SDL reports the first finger on a touch screen as the mouse too, and no other.
    void handle(const SDL_Event& event) {
        auto& input = director().input();
        switch (event.type) {
            case SDL_QUIT: isClosed_ = true; break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            case SDL_MOUSEMOTION: input.touchMove(window_.toDesignSpace(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    const auto point = window_.toDesignSpace(event.button.x, event.button.y);
                    event.button.state == SDL_PRESSED ? input.touchDown(point) : input.touchUp(point);
                }
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) input.keyReleased(engine::Key::Back);
                break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            // The button may be released over another window, and that event need not arrive here,
            // so the touch is ended now.
            case SDL_WINDOWEVENT_FOCUS_LOST: director().input().cancelTouch(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        }
    }

    void setInBackground(bool inBackground) {
        // Hiding a window can bring more than one of these events. The runtime is told only of
        // real changes, so its enter calls alternate.
        if (inBackground == isInBackground_) return;
        isInBackground_ = inBackground;
        inBackground ? runtime_.enterBackground() : runtime_.enterForeground();
    }

    Window& window_;
    engine::Runtime& runtime_;
    DesktopJava& java_;
    Pacer pacer_;
    bool isClosed_ = false;
    bool isInBackground_ = false;
};

}  // namespace

void runLoop(Window& window, engine::Runtime& runtime, DesktopJava& java) {
    Loop(window, runtime, java).run();
}

}  // namespace desktop
