// Plays the real application from its launch, with touches alone. A step that does not lead where it should throws
// `std::runtime_error`, so that no figure is ever taken of the wrong scene.
#pragma once

#include <functional>

#include "App/Globals.h"
#include "Player.h"
#include "Services/ScratchFolder.h"

namespace speed {

class Reader {
public:
    enum class Sound { Off, On };

    explicit Reader(Sound sound);

    // To the touch that opens the book.
    void pressBar(int start);
    // Onwards from there, until the book answers.
    void waitForBook();
    void turnTo(int view);
    // The last tap starts the finale.
    void countAll();
    // Every view in turn, with each finale watched and each game tapped at, and the last leaf turned.
    void readWholeBook();

    void wait(double seconds);
    void waitUntil(const std::function<bool()>& holds);

    // Called after every tick with the seconds that it took.
    std::function<void(double)> afterTick = [](double) {};

private:
    void tick();
    void tap(const engine::Node& node, engine::Vec2 fromMiddle = {});
    void tapEveryAnimal(engine::Vec2 fromMiddle);
    void dragLeft(engine::Vec2 from);
    void waitForTouch();

    engine::ScratchFolder folder_;
    script::Player player_;
};

}  // namespace speed
