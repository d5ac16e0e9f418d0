// Real sound. Commands are carried out in order on a thread of their own, so reading and decoding never hold up a
// frame. Music is streamed; effects are decoded whole, and the most recent ones are kept.
#pragma once

#include <memory>

#include "Audio/AudioBackend.h"

namespace engine {

// Null, after a line in the log, if there is no sound card.
std::unique_ptr<AudioBackend> openSoundCard();

}  // namespace engine
