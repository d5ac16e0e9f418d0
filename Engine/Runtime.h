// Everything that the engine keeps while it runs. A host makes exactly one; for as long as it lives, `director()`,
// `files()`, `textures()` and their like answer with its parts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Audio/AudioBackend.h"
#include "Services/Java.h"

namespace engine {

class Runtime {
public:
    struct Options {
        std::filesystem::path assetFolder;
        std::filesystem::path writableFolder;
        std::uint32_t seed = 0;
        std::string language = "en";
        JavaSide* java = nullptr;                    // outlives the runtime; without one, calls do nothing
        std::unique_ptr<AudioBackend> audioBackend;  // without one, silence
    };

    explicit Runtime(Options options);
    ~Runtime();

    // Moves the application on by 1/60 s.
    void tick();

    // Ends the touch, tells the application and saves the store.
    void enterBackground();
    void enterForeground();

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
