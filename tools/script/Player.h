// The real application without a display or a sound card, as fast as it will go. The same seed and the same calls
// replay exactly. Only one may live at a time; while it does, `director()`, `audio()` and their like answer for it.
//
// Points are in the 1024 x 768 window space, origin bottom left.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "App/Play.h"
#include "Render/OffscreenRenderer.h"
#include "Runtime.h"
#include "Services/Surroundings.h"

namespace script {

using engine::Vec2;

// A sprite, skeleton or label that is seen in the window.
struct Thing {
    std::string name;  // its picture file, skeleton name or text
    int tag = 0;
    int opacity = 0;
    Vec2 middle{};  // where it is drawn
};

struct State {
    book::Status status;
    std::vector<std::string> sounds;  // the files started since the state was last taken
    std::vector<Thing> things;
};

class Player {
public:
    struct Options {
        std::uint32_t seed = 0;
        std::filesystem::path dataFolder;
        engine::JavaSide* java = nullptr;
        std::string language = "en";
        std::filesystem::path assetFolder = engine::findAssetFolder();
        bool hasSound = false;  // opens the sound card after all
    };

    // Launches the application. Throws `std::runtime_error` if it cannot.
    explicit Player(const Options& options);

    void tick(long count = 1);
    // The nearest whole number of ticks.
    void wait(double seconds);

    // Each takes one tick.
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void back();

    void background() { runtime_.enterBackground(); }
    void foreground() { runtime_.enterForeground(); }

    // Writes the window as a PNG. False, and logged, if it cannot.
    bool shot(const std::filesystem::path& file);
    State takeState();
    // In drawing order.
    std::vector<Thing> things() const;

private:
    book::GameApplication application_;
    engine::Runtime runtime_;
    engine::OffscreenRenderer renderer_;
};

}  // namespace script
