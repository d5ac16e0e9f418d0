// Where files are: the read-only assets, looked up by bare name, and the one folder that may be written to.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace engine {

class Files {
public:
    Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder);

    std::filesystem::path assetPath(std::string_view name) const { return assetFolder_ / name; }
    const std::filesystem::path& writableFolder() const { return writableFolder_; }

    // The bytes of an asset. One that cannot be read is reported.
    std::optional<std::string> readAsset(std::string_view name);

    // Logs an error that names the asset, once however often it is asked for.
    void reportBadAsset(std::string_view name, std::string_view problem);

private:
    std::filesystem::path assetFolder_;
    std::filesystem::path writableFolder_;
    std::set<std::string, std::less<>> reported_;
};

Files& files();

std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace engine
