#pragma once

#include "DesktopJava.h"
#include "Runtime.h"
#include "Window.h"

namespace desktop {

// Feeds the window's events to the runtime, ticks, draws and sleeps, until the window is closed or the application
// ends. The left button and the first finger are the touch, Escape is the back key, and a minimised window is in the
// background.
void runLoop(Window& window, engine::Runtime& runtime, DesktopJava& java);

}  // namespace desktop
