/*
 * Reads whole files as unaltered bytes and logs trouble with assets. `reported_` goes by name
 * alone, so once an asset has been logged as unreadable, a different problem with it stays silent
 * too.
 */
#include "Services/Files.h"

#include <fstream>
#include <sstream>

#include "Services/Log.h"

namespace engine {

Files::Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder)
    : assetFolder_(std::move(assetFolder)), writableFolder_(std::move(writableFolder)) {}

std::optional<std::string> Files::readAsset(std::string_view name) {
    auto bytes = readFile(assetPath(name));
    if (!bytes) reportBadAsset(name, "cannot be read");
    return bytes;
}

void Files::reportBadAsset(std::string_view name, std::string_view problem) {
    if (reported_.emplace(name).second) logError("{}: {}", name, problem);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Called on an rvalue, `str` hands over its buffer instead of copying it.
    return std::move(bytes).str();
}

}  // namespace engine
