#pragma once

#include <filesystem>

namespace engine {

// Whether an MP3 file ends within its header, or before the header says. A decoder would play the start of it and say
// nothing.
bool isCutShort(const std::filesystem::path& path);

}  // namespace engine
