// Looks on after every tick: throws when something that must always hold does not, and notes what play reaches.
#pragma once

#include <filesystem>
#include <optional>

#include "Coverage.h"
#include "support/LogCapture.h"

namespace play {

class Watch {
public:
    explicit Watch(Coverage& coverage) : coverage_(coverage) {}

    void afterTick();
    // Slower. `wasReset` if the reset popup's Yes has been touched since the last call.
    void checkProgress(bool wasReset);
    void afterRest(const std::filesystem::path& dataFolder);

private:
    Coverage& coverage_;
    LogCapture log_;
    std::optional<int> view_;
    bool wasFinished_ = false;
    std::array<std::optional<int>, book::kGameCount> rounds_;
};

}  // namespace play
