/*
 * Keeps the sound state that the application can ask about and passes requests on to the backend.
 * Effects and music both go through `start`, which notes the file and checks that it exists. A
 * missing file therefore still gets an id or becomes the current music, but it is not played.
 */
#include "Audio/Audio.h"

#include <algorithm>

#include "Services/Files.h"

namespace engine {
namespace {

// In real play nobody takes the list of started files, so it must not grow for ever.
constexpr std::size_t kMostRemembered = 4096;

}  // namespace

// Without a backend, a plain AudioBackend stands in, so the other methods need no null check.
Audio::Audio(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<AudioBackend>()) {}

SoundId Audio::playEffect(std::string_view file, bool loop) {
    // Ids begin at 1 and 0 is not given out first.
    const SoundId id = ++lastId_;
    if (loop) loops_.emplace(id, file);
    if (start(file)) backend_->playEffect(id, std::string(file), loop);
    return id;
}

void Audio::stopEffect(SoundId id) {
    loops_.erase(id);
    backend_->stopEffect(id);
}

void Audio::stopAllEffects() {
    loops_.clear();
    backend_->stopAllEffects();
}

void Audio::setEffectsPaused(bool paused) {
    areEffectsPaused_ = paused;
    backend_->setEffectsPaused(paused);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setEffectsVolume(effectsVolume_);
}

void Audio::playMusic(std::string_view file, bool loop) {
    // `file` may be a view of `music_` itself, which stopMusic clears, so the name is copied
    // first.
    std::string next(file);
    stopMusic();
    music_ = std::move(next);
    if (start(music_)) backend_->playMusic(music_, loop);
}

void Audio::stopMusic() {
    music_.clear();
    backend_->stopMusic();
    // Lifts the pause too, so the next music does not start paused.
    setMusicPaused(false);
}

void Audio::setMusicPaused(bool paused) {
    isMusicPaused_ = paused;
    backend_->setMusicPaused(paused);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_);
}

std::vector<std::string> Audio::loopingEffects() const {
    std::vector<std::string> names;
    // The map is sorted by id and ids grow, which gives oldest first.
    for (const auto& [id, file] : loops_) names.push_back(file);
    return names;
}

std::vector<std::string> Audio::takeStarted() {
    std::vector<std::string> names(started_.begin(), started_.end());
    started_.clear();
    return names;
}

bool Audio::start(std::string_view file) {
    // When full, the oldest name makes room.
    if (started_.size() == kMostRemembered) started_.pop_front();
    started_.emplace_back(file);

    std::error_code error;
    // With an error code, a failed lookup counts as missing and does not throw.
    const bool exists = std::filesystem::is_regular_file(files().assetPath(file), error);
    if (!exists) files().reportBadAsset(file, "cannot be read");
    return exists;
}

}  // namespace engine
