/*
 * Checks how DesktopJava shares the saved picture: it hands the path to xdg-open, goes on at once
 * and logs what went wrong. The fixture makes a temporary folder the whole PATH, so a shell script
 * written there plays the viewer. Each share() is one request followed by one afterFrame(), and a
 * viewer that fails later is awaited by calling afterFrame() again.
 */
#include "DesktopJava.h"

#include <gmock/gmock.h>

#include "App/PlatformBridge.h"
#include "Runtime.h"
#include "Services/Files.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using book::PlatformBridge;
using testing::ElementsAre;
using testing::HasSubstr;

// The only xdg-open to be found is the one that a test installs.
class DesktopJavaTest : public testing::Test {
protected:
    DesktopJavaTest() {
        setenv("PATH", folder.path().c_str(), true);
        fs::create_directory(data);
        std::ofstream(data / PlatformBridge::kSharePicture) << "picture";
    }
    ~DesktopJavaTest() override { setenv("PATH", usualPath.c_str(), true); }

    void installOpener(const std::string& script) {
        // The script needs the usual PATH back for commands such as sleep, and works in the
        // temporary folder, where the tests look for what it writes.
        folder.write("xdg-open",
                     fmt::format("#!/bin/sh\nPATH='{}'; cd '{}'\n{}\n", usualPath, folder.path().string(), script));
        fs::permissions(folder.path() / "xdg-open", fs::perms::owner_all);
    }
    void share() {
        PlatformBridge::Open_Share_Sheet();
        java.afterFrame();
    }

    const std::string usualPath = std::getenv("PATH");
    TemporaryFolder folder;
    // Apostrophe, blanks, dollar sign and semicolon would each upset a path that passes through a
    // shell unquoted.
    const fs::path data = folder.path() / "Ann's $HOME; data";
    LogCapture log;
    desktop::DesktopJava java;
    engine::Runtime runtime{{.writableFolder = data, .java = &java}};
};

TEST_F(DesktopJavaTest, OnlySharingOpensTheViewerAndItIsNotWaitedFor) {
    // Runs as long as its file exists, so share() would hang if it waited. Since the script
    // appends, a second opening would show as a longer text.
    installOpener(R"(printf %s "$*" >>opened; while [ -e opened ]; do sleep 0.05; done)");
    PlatformBridge::WYXPromotion_ShowMoreButton();
    PlatformBridge::My_LanguageCodeIs(13);
    share();
    EXPECT_THAT(log.lines, ElementsAre("Sharing Done"));
    const std::string picture = fs::canonical(data / PlatformBridge::kSharePicture);
    EXPECT_TRUE(eventually([&] { return engine::readFile(folder.path() / "opened") == picture; }));
}

TEST_F(DesktopJavaTest, SaysWhyItCannotShare) {
    share();
    EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre(HasSubstr("xdg-open: No such file"), "Sharing Done"));

    installOpener("exit 3");
    share();
    // The exit code arrives some time after the share, so frames go on until it is logged.
    eventually([&] {
        java.afterFrame();
        return log.lines.size() > 1;
    });
    EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre("Sharing Done", HasSubstr("picture viewer")));

    fs::remove(data / PlatformBridge::kSharePicture);
    share();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Image_Save.png: No such file"), "Sharing Done"));
}

}  // namespace
