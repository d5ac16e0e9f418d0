/*
 * Opens shared pictures with `xdg-open`. `callStatic` only queues the file name; `afterFrame`
 * later starts a viewer for each and then makes the share callback, whether or not the viewer
 * could be started. The process ids are kept so that later frames can collect the ended ones.
 */
#include "DesktopJava.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "App/PlatformBridge.h"
#include "Services/Files.h"
#include "Services/Log.h"

namespace desktop {
namespace {

using engine::logError;

bool hasEnded(pid_t opener) {
    int status = 0;
    // `WNOHANG` returns 0 at once while the child still runs. Collecting an ended child keeps it
    // from staying a zombie.
    if (waitpid(opener, &status, WNOHANG) == 0) return false;
    if (status != 0) logError("cannot show the picture: xdg-open failed; is a picture viewer installed?");
    return true;
}

}  // namespace

void DesktopJava::callStatic(const engine::JavaCall& call) {
    if (call.method == "SaveImageAndroidJNI" && call.argument) toShare_.push_back(*call.argument);
}

void DesktopJava::afterFrame() {
    std::erase_if(openers_, hasEnded);
    // The queue is emptied before the loop, so a share requested during the callback waits for the
    // next frame and does not disturb the iteration.
    for (const auto& name : std::exchange(toShare_, {})) {
        openInViewer(name);
        book::PlatformBridge::saveShareCallback();
    }
}

void DesktopJava::openInViewer(const std::string& name) {
    std::error_code error;
    // An absolute path cannot be taken for an option.
    std::string picture = std::filesystem::canonical(engine::files().writableFolder() / name, error);
    if (error) return logError("cannot show {}: {}", name, error.message());

    std::string program = "xdg-open";
    char* const words[] = {program.data(), picture.data(), nullptr};
    pid_t opener = 0;
    if (const int failure = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, words, environ)) {
        return logError("cannot show {}: xdg-open: {}", picture, std::strerror(failure));
    }
    openers_.push_back(opener);
}

}  // namespace desktop
