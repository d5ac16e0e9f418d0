/*
 * Reads commands from standard input until it ends, and writes one line of answer for each.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <optional>

#include "Commands.h"
#include "Services/Log.h"
#include "Services/ScratchFolder.h"

namespace {

// Keeps standard output for the answers alone: whatever else is printed goes to standard error.
std::FILE* takeStandardOutput() {
    // The copy must be made first, since `dup2` then turns descriptor 1 over to standard error.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

void play(script::Player::Options options) {
    // Declared before the player, so the folder outlives it. It stays empty when the caller named
    // a folder.
    std::optional<engine::ScratchFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().path();

    // Done before the player is built, so that nothing printed during the launch gets among the
    // answers.
    std::FILE* answers = takeStandardOutput();
    script::Player player(options);
    for (std::string line; std::getline(std::cin, line);) {
        fmt::print(answers, "{}\n", script::runCommand(player, line));
        // Lets a program at the other end of a pipe read each answer before it sends its next
        // command.
        std::fflush(answers);
    }
}

}  // namespace

int main(int argc, char** argv) {
    script::Player::Options options;
    CLI::App commandLine("Plays Pebblewick from a script, without a display and faster than real time.",
                         "pebblewick-script");
    commandLine.add_option("--seed", options.seed, "Decides all chance (default: 0)")->option_text("N");
    commandLine.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: it is thrown away)")
        ->option_text("DIR");
    commandLine.footer(script::kCommandsHelp);
    // Help is printed and the program left here, while standard output is still the real one.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        play(options);
    } catch (const std::runtime_error& problem) {
        engine::logError("{}", problem.what());
        return EXIT_FAILURE;
    }
}
