/*
 * Loads the data for a pair of files at the first request and shares the same object afterwards.
 * Empty data from a failed load is kept too, so a broken pair is not read or reported again.
 */
#include "Skeleton/SkeletonCache.h"

#include "Services/Files.h"
#include "Skeleton/SkeletonLoader.h"

namespace engine {
namespace {

SkeletonData load(std::string_view jsonFile, std::string_view atlasFile) {
    const auto json = files().readAsset(jsonFile);
    const auto regions = json ? files().readAsset(atlasFile) : std::nullopt;
    if (!regions) return {};

    // Stands outside the `try` so that the last handler can tell which file to blame: while it is
    // empty, the atlas itself failed to parse.
    std::optional<Atlas> atlas;
    try {
        atlas = Atlas::parse(*regions);
        return parseSkeleton(*json, *atlas);
    } catch (const MissingRegion& error) {
        files().reportBadAsset(atlasFile, error.what());
    } catch (const std::exception& error) {
        files().reportBadAsset(atlas ? jsonFile : atlasFile, error.what());
    }
    return {};
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonCache::get(std::string_view jsonFile, std::string_view atlasFile) {
    auto& data = loaded_[{std::string(jsonFile), std::string(atlasFile)}];
    if (!data) data = std::make_shared<const SkeletonData>(load(jsonFile, atlasFile));
    return data;
}

}  // namespace engine
