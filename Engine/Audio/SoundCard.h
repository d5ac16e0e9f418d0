// Real sound. Commands are carried out in order on a thread of their own, so reading and decoding never hold up a
// frame. Music is streamed; effects are decoded whole, and the most recent ones are kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "Audio/AudioBackend.h"

namespace engine {

constexpr int kSampleRate = 44100;

// Null, after a line in the log, if there is no sound card.
std::unique_ptr<AudioBackend> openSoundCard();

// What the open card would play for a file, left and right in turn. Empty if the file is missing or broken.
std::vector<std::int16_t> decodeSound(const std::filesystem::path& path);

}  // namespace engine
