/*
 * Plays effects and music through SDL_mixer. The backend's commands only post tasks, so a single
 * worker thread loads, plays and stops sounds, and the cache, the channel records and the music
 * need no lock. The list of failures is the exception: the worker fills it and reportFailures
 * empties it on the caller's thread, under a mutex. The device must be open before anything is
 * loaded, because SDL_mixer converts a sound to the device's format as it loads it.
 */
#include "Audio/SoundCard.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <list>
#include <utility>
#include <vector>

#include "Audio/Mp3.h"
#include "Base/Worker.h"
#include "Services/Files.h"
#include "Services/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// At 44100 frames a second and 4 bytes a frame, a second takes 176400 bytes, and 6291456 / 176400
// is about 35.7.
constexpr std::size_t kCacheBytes = 6 << 20;  // about 35 s of sound

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

using Chunk = std::shared_ptr<Mix_Chunk>;

// A file that fails either way gives a chunk that tests as false.
Chunk loadChunk(const fs::path& path) {
    return {isCutShort(path) ? nullptr : Mix_LoadWAV(path.c_str()), Mix_FreeChunk};
}

class SoundCard final : public AudioBackend {
public:
    // SDL keeps an error text for each thread, and frees it unasked only for threads of its own making.
    ~SoundCard() override { worker_.post(SDL_TLSCleanup); }

    void playEffect(SoundId id, const std::string& file, bool loop) override {
        // The path is worked out on the caller's thread and copied into the task, which may run
        // much later.
        worker_.post([=, this, path = files().assetPath(file)] {
            const auto chunk = decode(path);
            if (!chunk) return;
            const int index = spareChannel();
            // The new sound takes the channel over before the record changes, so the samples of an
            // effect that is cut off outlive its playing.
            Mix_PlayChannel(index, chunk.get(), loop ? -1 : 0);
            channels_[index] = {id, chunk};
        });
    }
    void stopEffect(SoundId id) override {
        worker_.post([=, this] {
            for (int index = 0; index < kChannels; ++index) {
                // A finished effect may still have its id here until spareChannel clears it;
                // halting an idle channel does nothing.
                if (channels_[index].id == id) Mix_HaltChannel(index);
            }
        });
    }
    void stopAllEffects() override {
        worker_.post([] { Mix_HaltChannel(-1); });
    }
    void setEffectsPaused(bool paused) override {
        worker_.post([=] { paused ? Mix_Pause(-1) : Mix_Resume(-1); });
    }
    void setEffectsVolume(float volume) override {
        // The volume belongs to the channels, not to the sounds, so effects started later have it
        // too.
        worker_.post([=] { Mix_Volume(-1, mixerVolume(volume)); });
    }

    void playMusic(const std::string& file, bool loop) override {
        worker_.post([=, this, path = files().assetPath(file)] {
            // The new file is loaded first, and then freeing the old music stops it. If loading
            // fails, the old music stops all the same.
            music_.reset(isCutShort(path) ? nullptr : Mix_LoadMUS(path.c_str()));
            if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 0) < 0) noteFailure(path);
        });
    }
    void stopMusic() override {
        // Freeing music that is playing halts it first.
        worker_.post([this] { music_.reset(); });
    }
    void setMusicPaused(bool paused) override {
        worker_.post([=] { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); });
    }
    void setMusicVolume(float volume) override {
        worker_.post([=] { Mix_VolumeMusic(mixerVolume(volume)); });
    }

    void reportFailures() override {
        const std::lock_guard lock(failuresMutex_);
        // Taking the whole list leaves it empty, so no entry is reported twice. A file that failed
        // at two attempts has two entries.
        for (const auto& file : std::exchange(failures_, {})) files().reportBadAsset(file, "is not a whole sound");
    }

private:
    struct Decoded {
        fs::path path;
        Chunk chunk;
    };
    struct Channel {
        SoundId id = 0;
        Chunk chunk;  // keeps the samples while they play, whatever the cache does
    };
    // This is a member because the body of a destructor runs before the members go, while the
    // worker may still have tasks to play.
    struct Closer {
        ~Closer() {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    };

    // Finds a sound in the cache or loads it, and puts it at the front either way. A failure is
    // not cached, so the next attempt reads the file again.
    Chunk decode(const fs::path& path) {
        if (const auto found = std::ranges::find(cache_, path, &Decoded::path); found != cache_.end()) {
            // Splicing moves the list node itself, so `found` stays valid.
            cache_.splice(cache_.begin(), cache_, found);
            return found->chunk;
        }
        const Chunk chunk = loadChunk(path);
        if (!chunk) {
            noteFailure(path);
            return nullptr;
        }
        cache_.push_front({path, chunk});
        std::size_t bytes = 0;
        // The running total goes from newest to oldest and counts dropped sounds too, so all after
        // the first that exceeds the limit go. Sounds of 2, 3, 2 and 1 MiB add up to 2, 5, 7 and
        // 8, and the last two are dropped. One above 6 MiB is dropped at once, but the returned
        // chunk still holds it.
        std::erase_if(cache_, [&](const Decoded& sound) { return (bytes += sound.chunk->alen) > kCacheBytes; });
        return chunk;
    }

    // An idle channel, or else that of the oldest effect.
    int spareChannel() {
        for (int index = 0; index < kChannels; ++index) {
            // Clearing a finished channel lets go of its samples and sets its id to 0, which is
            // below the id of any effect, so the search for the least id prefers idle channels.
            if (!Mix_Playing(index)) channels_[index] = {};
        }
        return static_cast<int>(std::ranges::min_element(channels_, {}, &Channel::id) - channels_.begin());
    }

    void noteFailure(const fs::path& path) {
        const std::lock_guard lock(failuresMutex_);
        failures_.push_back(path.filename());
    }

    // In this order, the worker ends before the sounds are freed, and they before the device closes.
    Closer closer_;
    std::list<Decoded> cache_;  // last played first
    std::array<Channel, kChannels> channels_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::mutex failuresMutex_;
    std::vector<std::string> failures_;
    Worker worker_;
};

// On a machine without a card, the system's sound libraries fill standard error with their search for one.
bool openDeviceQuietly() {
    // The copy is the way back to the real standard error once /dev/null has taken its place.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    // Allowing no changes of format makes SDL convert for the hardware, so samples stay 16-bit
    // stereo, as decodeSound and the cache's size assume.
    const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return isOpen;
}

}  // namespace

std::unique_ptr<AudioBackend> openSoundCard() {
    if (!openDeviceQuietly()) {
        logInfo("No sound card, so playing in silence ({})", SDL_GetError());
        // The subsystem may have started even though the device did not open. SDL's error text has
        // been read by now.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer starts with 8 channels, and the indices used here go up to 31.
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SoundCard>();
}

std::vector<std::int16_t> decodeSound(const fs::path& path) {
    const Chunk chunk = loadChunk(path);
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // The length is in bytes, so a second of sound, 176400 bytes, gives 88200 samples. They are
    // copied, as the chunk is freed on return.
    return {samples, samples + chunk->alen / sizeof *samples};
}

}  // namespace engine
