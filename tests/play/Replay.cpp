/*
 * Reads a script back: its leading comments give the start, and its lines then go through
 * `Playthrough::run` one by one, with the expectations checked in between.
 */
#include "Replay.h"

#include <sstream>

#include "Fault.h"
#include "GrownUp.h"
#include "Looking.h"

namespace play {
namespace {

// What follows `keyword` in a comment that starts with it.
std::optional<std::istringstream> after(std::string_view keyword, const std::string& line) {
    const std::string opening = fmt::format("# {} ", keyword);
    if (!line.starts_with(opening)) return std::nullopt;
    return std::istringstream(line.substr(opening.size()));
}

void expect(std::istream& words) {
    int view = 0;
    std::string count;
    words >> view >> count;
    require(isOpenAt(view) && status().counted == (count == "all" ? status().target : std::stoi(count)),
            "the script expects view {} and a count of {}", view, count);
}

}  // namespace

Start startOf(const std::filesystem::path& script) {
    Start start;
    std::ifstream lines(script);
    // Stops at the first line that is no comment; rounds missing from a short list stay 0.
    for (std::string line; std::getline(lines, line) && line.starts_with('#');) {
        if (auto words = after("seed", line)) *words >> start.seed;
        if (auto words = after("rounds", line)) {
            for (int& rounds : start.rounds) *words >> rounds;
        }
    }
    return start;
}

void replay(Playthrough& play, const std::filesystem::path& script) {
    std::ifstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        play.run(line);
        // `run` does nothing with a comment but write it down, so the expectation sees the state
        // that the lines above it have left.
        if (auto words = after("expect", line)) expect(*words);
    }
    play.rest();
    GrownUp(play).finish();
}

}  // namespace play
