// What a host on a PC finds out from its system before it makes the runtime.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The baked assets: beside the program in a build tree, or under its prefix once it is installed. Throws
// `std::runtime_error`, with advice for the user, if there are none.
std::filesystem::path findAssetFolder();

// The folder `name` in the user's XDG data folder. It may not exist yet.
std::filesystem::path userDataFolder(std::string_view name);

// The two-letter code of the user's locale; "en" if it names no language.
std::string localeLanguage();

}  // namespace engine
