// Sound as the application sees it: one piece of music and many effects. It behaves the same with or without a sound
// card. A volume, from 0 to 1, also reaches what is already playing. A missing file is reported once and is silent.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Audio/AudioBackend.h"

namespace engine {

class Audio {
public:
    // Without a backend, it is silent.
    explicit Audio(std::unique_ptr<AudioBackend> backend);

    SoundId playEffect(std::string_view file, bool loop = false);
    // Stopping one that has finished does nothing.
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects() { setEffectsPaused(true); }
    void resumeAllEffects() { setEffectsPaused(false); }
    bool areEffectsPaused() const { return areEffectsPaused_; }
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // Takes the place of the music before it.
    void playMusic(std::string_view file, bool loop = false);
    void stopMusic();
    void pauseMusic() { setMusicPaused(true); }
    void resumeMusic() { setMusicPaused(false); }
    bool isMusicPaused() const { return isMusicPaused_; }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    // The music last started and not stopped; empty if none.
    const std::string& music() const { return music_; }
    // Oldest first.
    std::vector<std::string> loopingEffects() const;
    // The effects and music asked for since the last call, oldest first.
    std::vector<std::string> takeStarted();

    void tick() { backend_->reportFailures(); }

private:
    // Notes the start. False if the file is missing.
    bool start(std::string_view file);
    void setEffectsPaused(bool paused);
    void setMusicPaused(bool paused);

    std::unique_ptr<AudioBackend> backend_;
    SoundId lastId_ = 0;
    std::map<SoundId, std::string> loops_;
    std::string music_;
    std::deque<std::string> started_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool areEffectsPaused_ = false;
    bool isMusicPaused_ = false;
};

Audio& audio();

}  // namespace engine
