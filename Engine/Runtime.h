// Everything that the engine keeps while it runs. A host makes exactly one; for as long as it lives, `director()`,
// `files()`, `textures()` and their like answer with its parts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class Runtime {
public:
    struct Options {
        std::filesystem::path assetFolder;
        std::filesystem::path writableFolder;
        std::uint32_t seed = 0;
    };

    explicit Runtime(Options options);
    ~Runtime();

    // Moves the application on by 1/60 s.
    void tick();

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
