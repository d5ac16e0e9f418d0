/*
 * Turns a line of script into a call on the `Player`, and the outcome into JSON. The first word
 * picks a handler from `kCommands`; the handler reads the rest of the line, acts, and returns an
 * object, which is empty when there is nothing to tell. Handlers check their arguments before they
 * touch the player. A `BadLine` becomes the answer's `error`, while other exceptions pass on to
 * the caller.
 */
#include "Commands.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace script {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 1e6;  // seconds

struct BadLine : std::runtime_error {
    using runtime_error::runtime_error;
};

// Reads all that is left of a line into `values`.
template <class... Values>
void read(std::istream& words, const char* expected, Values&... values) {
    std::string extra;
    // Reading stops at the first word that does not fit. "down 10 20 30" fills both values, then
    // fails because 30 is left over. Without any values, only the check for leftovers remains.
    if (!((words >> values) && ...) || words >> extra) throw BadLine(fmt::format("expected {}", expected));
}

double toTenths(double value) {
    return std::round(value * 10) / 10;
}

// Makes a method of `Player` into a function of the one signature that `kCommands` holds.
template <void (Player::*act)()>
Json plain(Player& player, std::istream& words) {
    read(words, "nothing after the command");
    (player.*act)();
    return Json::object();
}

template <void (Player::*act)(Vec2)>
Json atPoint(Player& player, std::istream& words) {
    Vec2 point;
    read(words, "X Y", point.x, point.y);
    (player.*act)(point);
    return Json::object();
}

Json wait(Player& player, std::istream& words) {
    double seconds = 0;
    read(words, "SECONDS", seconds);
    // The limit keeps a single line to 60 million ticks.
    if (seconds < 0 || seconds > kLongestWait) throw BadLine(fmt::format("expected 0 to {} seconds", kLongestWait));
    player.wait(seconds);
    return Json::object();
}

Json shot(Player& player, std::istream& words) {
    std::string file;
    // Takes the whole rest of the line, so a file name may contain spaces.
    std::getline(words >> std::ws, file);
    // Also drops the `\r` of a line that ended in `\r\n`. If nothing but blanks is found, `npos +
    // 1` is 0 and the whole string goes, which the next check turns down.
    file.erase(file.find_last_not_of(" \t\r") + 1);
    if (!file.ends_with(".png")) throw BadLine("expected FILE.png");
    if (!player.shot(file)) throw BadLine("cannot write " + file);
    return Json::object();
}

Json state(Player& player, std::istream& words) {
    // Must come before `takeState()`, which uses up the list of started sounds: a bad line would
    // otherwise lose them for the next answer.
    read(words, "nothing after the command");
    const auto [status, sounds, things] = player.takeState();
    Json answer = {{"scene", status.scene},   {"view", status.view},   {"counted", status.counted},
                   {"target", status.target}, {"touch", status.touch}, {"sounds", sounds},
                   {"things", Json::array()}};
    for (const Thing& thing : things) {
        answer["things"].push_back({{"name", thing.name},
                                    {"tag", thing.tag},
                                    {"opacity", thing.opacity},
                                    {"x", toTenths(thing.middle.x)},
                                    {"y", toTenths(thing.middle.y)}});
    }
    return answer;
}

const std::map<std::string, Json (*)(Player&, std::istream&)> kCommands = {
    {"wait", wait},
    {"down", atPoint<&Player::down>},
    {"move", atPoint<&Player::move>},
    {"up", atPoint<&Player::up>},
    {"back", plain<&Player::back>},
    {"background", plain<&Player::background>},
    {"foreground", plain<&Player::foreground>},
    {"shot", shot},
    {"state", state},
};

Json answerTo(Player& player, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // A comment is answered too, with `{}`, so answers and lines stay in step. An empty line is no
    // comment and gets "no such command".
    if (name.starts_with('#')) return Json::object();
    try {
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw BadLine("no such command");
        return command->second(player, words);
    } catch (const BadLine& problem) {
        return {{"error", fmt::format("'{}': {}", name, problem.what())}};
    }
}

}  // namespace

std::string runCommand(Player& player, const std::string& line) {
    // An error repeats the command's name, which may hold any bytes. `replace` puts a substitute
    // character for invalid UTF-8, where the default would throw. The indent of -1 keeps the
    // answer on one line.
    return answerTo(player, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace script
