/*
 * Runs the built program through a shell and judges it by exit code and output. Every command goes
 * through run(), which drops the display settings and makes the test's folder the home, so that
 * the user's own desktop and files stay out of it. The tests cover the help text, failed starts,
 * and an installed copy that has to be heard.
 */
#include <gmock/gmock.h>

#include "support/Shell.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    ShellResult run(const std::string& command) {
        return runShell(folder, "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export HOME=$PWD\n" + command);
    }

    TemporaryFolder folder;
};

TEST_F(ProgramTest, ExplainsItselfWithoutADisplay) {
    const auto help = run("XDG_DATA_HOME=/somewhere pebblewick --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, Contains(HasSubstr("--fullscreen")));
    EXPECT_THAT(help.out, Contains(HasSubstr("/somewhere/pebblewick")));
    // An empty XDG_DATA_HOME counts as unset, so the folder under HOME is expected.
    EXPECT_THAT(run("XDG_DATA_HOME= pebblewick --help").out, Contains(HasSubstr("/.local/share/pebblewick")));
    EXPECT_THAT(run("pebblewick --version").out, ElementsAre(testing::MatchesRegex("Pebblewick [0-9.]+")));
    EXPECT_NE(run("pebblewick --no-such-option").exitCode, 0);
}

TEST_F(ProgramTest, SaysInOneLineWhatToDoWhenItCannotStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"SDL_KMSDRM_DEVICE_INDEX=99 pebblewick", "set DISPLAY"},
        {"SDL_VIDEODRIVER=dummy pebblewick", "install a graphics driver"},
        {"cp \"$BUILD/pebblewick\" . && ./pebblewick", "run scripts/play"},
    };
    for (const auto& [command, advice] : cases) {
        const auto result = run(command);
        EXPECT_EQ(result.exitCode, 1) << command;
        // One matcher in ElementsAre demands exactly one line, so extra chatter on the error
        // stream fails too.
        EXPECT_THAT(result.err, ElementsAre(HasSubstr(advice))) << command;
    }
}

TEST_F(ProgramTest, OnceInstalledItPlaysFromItsOwnAssetsAndEndsCleanly) {
    // After the move the install path no longer exists, so the program has to find its assets from
    // where it now lies.
    ASSERT_EQ(run("cmake --install \"$BUILD\" --prefix first && mv first moved").exitCode, 0);
    for (const char* file : {"applications/pebblewick.desktop", "icons/hicolor/512x512/apps/pebblewick.png"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "moved/share" / file)) << file;
    }
    // The disk driver writes the samples to a file, and the loop waits up to 60 seconds for a byte
    // other than zero, which means sound and not silence. wait hands on the exit code of the
    // killed program, so 0 means that it took the signal as a request to end.
    const auto result = run(R"(
        export LSAN_OPTIONS=detect_leaks=0  # the GL driver leaks as it is unloaded
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=heard moved/bin/pebblewick &
        timeout 60 sh -c 'until [ -s heard ] && tr -d "\0" <heard | grep -aq .; do sleep 0.1; done' && echo heard
        kill $!; wait $!)");
    EXPECT_THAT(result.out, ElementsAre("heard"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.err, testing::Not(Contains(HasSubstr("error"))));
}

}  // namespace
