/*
 * Runs a shell command for a test and returns its exit code with its output and errors split into
 * lines.
 */
#pragma once

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "Services/Files.h"
#include "support/TemporaryFolder.h"

struct ShellResult {
    int exitCode = 0;
    std::vector<std::string> out;  // lines
    std::vector<std::string> err;
};

// Runs `command` in `folder`. The programs of this build come first on its PATH, and $BUILD is their folder.
inline ShellResult runShell(const TemporaryFolder& folder, std::string_view command, std::string_view input = "") {
    // The streams get a folder of their own, so the command's folder holds only what the test or
    // the command put there.
    const TemporaryFolder streams;
    streams.write("in", input);
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The redirection by exec applies to everything after it, so `command` may span several lines
    // or hold pipes.
    const auto script =
        fmt::format("cd '{0}'; BUILD='{1}'; PATH=$BUILD:$PATH; exec <'{2}/in' >'{2}/out' 2>'{2}/err'\n{3}",
                    folder.path().string(), build.string(), streams.path().string(), command);
    const int status = std::system(script.c_str());
    const auto linesOf = [&](const char* name) {
        std::istringstream text(engine::readFile(streams.path() / name).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    };
    // A shell ended by a signal gets 128 plus its number, as shells report it: 139 for signal 11.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), linesOf("out"), linesOf("err")};
}
