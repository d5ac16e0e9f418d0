/*
 * Starts the desktop program: reads the command line into Choices, builds the application, window
 * and runtime from them, and runs the loop until it ends. A `std::runtime_error` from any of these
 * steps is logged and becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "App/GameApplication.h"
#include "Audio/SoundCard.h"
#include "Heap.h"
#include "Loop.h"
#include "Services/Log.h"
#include "Services/Surroundings.h"

namespace {

struct Choices {
    bool fullscreen = false;
    std::filesystem::path dataFolder = engine::userDataFolder("pebblewick");
};

// The order of the locals matters. The window needs the application's GL attributes, and the
// runtime keeps company with `java` by pointer, so `java` is declared first and destroyed later.
void play(const Choices& choices) {
    const auto assetFolder = engine::findAssetFolder();
    book::GameApplication application;
    desktop::Window window(application.glAttributes(), choices.fullscreen, assetFolder / "game_Icon.png");
    desktop::DesktopJava java;
    engine::Runtime runtime({.assetFolder = assetFolder,
                             .writableFolder = choices.dataFolder,
                             .seed = std::random_device()(),
                             .language = engine::localeLanguage(),
                             .java = &java,
                             .audioBackend = engine::openSoundCard()});
    if (!application.launch()) throw std::runtime_error("the book could not start");
    desktop::runLoop(window, runtime, java);
}

}  // namespace

int main(int argc, char** argv) {
    desktop::prepareHeap();
    Choices choices;
    CLI::App commandLine("A pop-up counting book for children of two to five.", "pebblewick");
    commandLine.add_flag("--fullscreen", choices.fullscreen, "Fill the screen");
    // The help text reads the folder before parsing, so it shows the default and not the user's
    // choice.
    commandLine
        .add_option("--data-dir", choices.dataFolder,
                    fmt::format("Where progress is kept (default: {})", choices.dataFolder.string()))
        ->option_text("DIR");
    commandLine.set_version_flag("--version", "Pebblewick " PEBBLEWICK_VERSION);
    commandLine.footer("Play with the mouse or a finger. Escape goes back.");
    // Returns from main by itself after `--help`, `--version` or a bad option, before any window
    // opens.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        play(choices);
    } catch (const std::runtime_error& problem) {
        engine::logError("{}", problem.what());
        return EXIT_FAILURE;
    }
}
