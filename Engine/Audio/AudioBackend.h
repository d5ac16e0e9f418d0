// What turns sound commands into sound. As it stands it is silence, which is what a host without a sound card gets.
#pragma once

#include <string>

namespace engine {

// Never reused. 0 is none.
using SoundId = unsigned;

// Files are the names of assets that exist. Volumes are from 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playEffect(SoundId /*id*/, const std::string& /*file*/, bool /*loop*/) {}
    virtual void stopEffect(SoundId /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsPaused(bool /*paused*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}

    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setMusicVolume(float /*volume*/) {}

    // Reports the files that have turned out to be broken since the last call.
    virtual void reportFailures() {}
};

}  // namespace engine
