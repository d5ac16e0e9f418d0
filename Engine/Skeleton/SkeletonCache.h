#pragma once

#include <memory>

#include "Skeleton/SkeletonData.h"

namespace engine {

// Reads each pair of files once.
class SkeletonCache {
public:
    // Never null. A missing or broken file is reported and gives data without bones.
    std::shared_ptr<const SkeletonData> get(std::string_view jsonFile, std::string_view atlasFile);

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> loaded_;
};

SkeletonCache& skeletons();

}  // namespace engine
