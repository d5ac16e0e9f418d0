// The desktop's own answers to the book's Java calls. Sharing opens the saved picture in the user's viewer; the other
// calls have no meaning here and do nothing.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "Services/Java.h"

namespace desktop {

class DesktopJava : public engine::JavaSide {
public:
    void callStatic(const engine::JavaCall& call) override;

    // Call after each drawn frame: only then is a picture that was asked for on the disk. Never blocks.
    void afterFrame();

private:
    void openInViewer(const std::string& name);

    std::vector<std::string> toShare_;
    std::vector<pid_t> openers_;
};

}  // namespace desktop
