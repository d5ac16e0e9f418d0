// PNG files. Reading says nothing of a failure: the caller knows what to call the file.
#pragma once

#include <filesystem>
#include <optional>

#include "Render/Image.h"

namespace engine {

// The size in design units, from the file's header alone: the text chunk "design-size", else one unit a pixel.
std::optional<Size> readDesignSize(const std::filesystem::path& path);

// Empty if the file is missing or broken.
Image loadPng(const std::filesystem::path& path);

// A failure is logged.
bool savePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
