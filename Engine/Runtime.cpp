#include "Runtime.h"

#include <cassert>

#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "Scene/Scheduler.h"
#include "Services/Files.h"
#include "Services/Random.h"

namespace engine {

// Each part may use those above it.
struct Runtime::Parts {
    explicit Parts(Options& options) : files(options.assetFolder, options.writableFolder) {}

    Files files;
    TextureCache textures;
    Scheduler scheduler;
    Director director;
};

namespace {

Runtime::Parts* current = nullptr;

}  // namespace

Runtime::Runtime(Options options) : parts_(std::make_unique<Parts>(options)) {
    assert(!current);
    current = parts_.get();
    seedRandom(options.seed);
}

Runtime::~Runtime() {
    parts_->director.end();
    parts_.reset();
    releaseAutoreleased();
    current = nullptr;
}

void Runtime::tick() {
    parts_->director.tick();
}

Files& files() {
    return current->files;
}

TextureCache& textures() {
    return current->textures;
}

Scheduler& scheduler() {
    return current->scheduler;
}

Director& director() {
    return current->director;
}

}  // namespace engine
