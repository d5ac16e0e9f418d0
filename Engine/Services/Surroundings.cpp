/*
 * Asks the process's surroundings for the asset folder, the user's data folder and the language.
 * Missing assets throw, while an unset locale falls back to "en".
 */
#include "Services/Surroundings.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path findAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {programFolder / "Resources", programFolder / INSTALLED_ASSETS}) {
        std::error_code error;
        // `is_empty` also gives false when it fails, so without the test of `error` a missing
        // folder would pass as a full one.
        if (!fs::is_empty(folder, error) && !error) return folder.lexically_normal();
    }
    throw std::runtime_error("the pictures and sounds are not in " + (programFolder / "Resources").string() +
                             ": run scripts/play to make them");
}

fs::path userDataFolder(std::string_view name) {
    const fs::path chosen = environment("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME is passed over in favour of the home folder.
    return (chosen.is_absolute() ? chosen : fs::path(environment("HOME")) / ".local/share") / name;
}

std::string localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(name);
        if (locale.empty()) continue;
        // "de_DE.UTF-8" gives "de". "C.UTF-8" gives "C", which is not two letters, so the answer
        // is "en" and later variables are not consulted.
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

}  // namespace engine
