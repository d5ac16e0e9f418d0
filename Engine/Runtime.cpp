/*
 * Holds the parts of the engine and answers the global functions from them through one pointer,
 * `current`. That pointer is set once all the parts are built, so their constructors cannot use
 * those functions, and nothing may call them without a live Runtime. A tick delivers network
 * replies, then moves the director on, then the audio.
 */
#include "Runtime.h"

#include <cassert>

#include "Application.h"
#include "Audio/Audio.h"
#include "Render/RenderTarget.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "Scene/Scheduler.h"
#include "Services/Files.h"
#include "Services/Http.h"
#include "Services/Language.h"
#include "Services/Random.h"
#include "Services/Store.h"
#include "Skeleton/SkeletonCache.h"

namespace engine {

// Each part may use those above it.
struct Runtime::Parts {
    // Taken by reference because the audio backend is moved out of the options; the seed is still
    // read from them afterwards.
    explicit Parts(Options& options)
        : files(options.assetFolder, options.writableFolder),
          language(options.language),
          java(options.java ? *options.java : noJava),
          store(options.writableFolder),
          audio(std::move(options.audioBackend)) {}

    Files files;
    std::string language;
    JavaSide noJava;
    // The host's object or the noJava above, so that callers need no test for null.
    JavaSide& java;
    Store store;
    Audio audio;
    Http http;
    TextureCache textures;
    RenderTargets renderTargets;
    SkeletonCache skeletons;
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
    parts_->http.dropAll();
    // The scene ends while every part still exists, since its exit may use them.
    parts_->director.end();
    // Parts are destroyed from the last to the first, and `current` still points at them
    // meanwhile, so that each can reach those above it.
    parts_.reset();
    releaseAutoreleased();
    current = nullptr;
}

void Runtime::tick() {
    // Replies come first, so that the scene's updates in this tick see what they changed.
    parts_->http.deliverReplies();
    parts_->director.tick();
    parts_->audio.tick();
}

void Runtime::enterBackground() {
    // The touch ends first, so that whatever its end sets off is paused with the rest.
    parts_->director.input().cancelTouch();
    // Delivered at once rather than left to a next tick.
    parts_->director.deliverInput();
    if (auto* application = Application::instance()) application->enterBackground();
    // Comes last, so that what the application stores on its way out is saved too.
    parts_->store.flush();
}

void Runtime::enterForeground() {
    if (auto* application = Application::instance()) application->enterForeground();
}

const std::string& deviceLanguage() {
    return current->language;
}

JavaSide& java() {
    return current->java;
}

Store& store() {
    return current->store;
}

Audio& audio() {
    return current->audio;
}

Http& http() {
    return current->http;
}

Files& files() {
    return current->files;
}

TextureCache& textures() {
    return current->textures;
}

// Where saveAsPng() leaves its pictures and a Renderer picks them up.
RenderTargets& pendingRenderTargets() {
    return current->renderTargets;
}

SkeletonCache& skeletons() {
    return current->skeletons;
}

Scheduler& scheduler() {
    return current->scheduler;
}

Director& director() {
    return current->director;
}

}  // namespace engine
