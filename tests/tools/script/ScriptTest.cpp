// Through the real process, as a fault report would use it.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/Shell.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

// Each test pipes a whole script into the program and compares the JSON answers, which come back
// one per input line and in the same order.
class ScriptTest : public testing::Test {
protected:
    // Each line of `script` must end in a newline, the last one too, because the number of answers
    // is checked against the number of newlines.
    std::vector<Json> play(const std::string& script, const std::string& options = "") {
        const auto result = runShell(folder, "unset DISPLAY; pebblewick-script " + options, script);
        EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(result.err);
        EXPECT_EQ(std::ssize(result.out), std::ranges::count(script, '\n'));
        std::vector<Json> answers;
        for (const auto& line : result.out) answers.push_back(Json::parse(line));
        return answers;
    }

    TemporaryFolder folder;
};

TEST_F(ScriptTest, PlaysFromTheSplashToTheHomeScreenAndTakesAPicture) {
    // The last line checks two things at once: a file name may contain a space, and a carriage
    // return before the newline is not part of it.
    const auto answers = play("state\nwait 12\nstate\nstate\nshot home screen.png\r\n");
    EXPECT_EQ(answers.at(0)["scene"], "splash");
    EXPECT_THAT(answers.at(0)["sounds"], ElementsAre("MAIN SCREEN.mp3"));
    EXPECT_EQ(answers.at(1), Json::object());
    EXPECT_EQ(answers.at(2)["scene"], "home");
    EXPECT_EQ(answers.at(2)["touch"], true);
    // Sounds are reported once. No time passes between the two states, so the second has none left
    // to tell.
    EXPECT_EQ(answers.at(3)["sounds"], Json::array());
    EXPECT_EQ(answers.at(4), Json::object());
    EXPECT_GT(std::filesystem::file_size(folder.path() / "home screen.png"), 50'000u);
}

TEST_F(ScriptTest, AThingCanBeTappedWhereItIsSaidToBe) {
    const auto find = [](const Json& state, std::string_view name) {
        const auto& things = state["things"];
        const auto thing = std::find_if(things.begin(), things.end(), [&](auto& each) { return each["name"] == name; });
        // A missing thing gives a null value, which the checks below compare with `Json()`.
        return thing == things.end() ? Json() : *thing;
    };
    const Json button = find(play("wait 12\nstate\n").back(), "Main_Button_1.png");
    // The coordinates go back exactly as the program printed them, so this also shows that its
    // answers fit its own input.
    const auto tap = fmt::format("wait 12\ndown {0} {1}\nmove {0} {1}\nup {0} {1}\nwait 3\n", button.at("x").dump(),
                                 button.at("y").dump());
    EXPECT_NE(find(play(tap + "state\n").back(), "main_popup.png"), Json());
    EXPECT_EQ(find(play(tap + "back\nwait 3\nstate\n").back(), "main_popup.png"), Json());
}

TEST_F(ScriptTest, TimeStandsStillInTheBackground) {
    // Answers count from 0, so the two states are answers 2 and 5. Twenty seconds in the
    // background leave the splash up, though twelve in the foreground are enough to reach home.
    const auto answers = play("background\nwait 20\nstate\nforeground\nwait 12\nstate\n", "--data-dir kept");
    EXPECT_EQ(answers.at(2)["scene"], "splash");
    EXPECT_EQ(answers.at(5)["scene"], "home");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "kept/progress.json"));
}

TEST_F(ScriptTest, TheSeedDecidesAllChance) {
    const std::string script = "wait 120\nstate\n";
    const auto first = play(script, "--seed 1");
    EXPECT_EQ(play(script, "--seed 1"), first);
    // Without this check, a program that ignored its seed would pass.
    EXPECT_NE(play(script, "--seed 2"), first);
}

TEST_F(ScriptTest, ABadLineIsAnsweredWithAnErrorAndChangesNothing) {
    const char* const lines[] = {"",
                                 "dance",
                                 "\xff\"",
                                 "wait",
                                 "wait -1",
                                 "wait nan",
                                 "wait 1s",
                                 "wait 1e300",
                                 "wait 1 2",
                                 "down 5",
                                 "down 5 x",
                                 "up 1e99 0",
                                 "back now",
                                 "shot",
                                 "shot a.txt",
                                 "state 1",
                                 "shot /dev/null/a.png"};
    std::string script = "wait 6\n";
    for (const char* line : lines) script += fmt::format("{}\n", line);
    const auto answers = play(script + "state\n");
    // Answer 0 belongs to the opening wait, so the 17 bad lines have answers 1 to 17. The empty
    // line gets an error too.
    for (std::size_t index = 1; const char* line : lines) EXPECT_TRUE(answers.at(index++).contains("error")) << line;
    // The final state must equal that of a run which never had the bad lines.
    EXPECT_EQ(answers.back(), play("wait 6\nstate\n").back());
}

TEST_F(ScriptTest, AnswersEachLineBeforeItReadsTheNext) {
    // The second command is sent only once the first answer has reached the file. If answers were
    // held back until the input ends, the timeout would fail after 20 seconds, `&&` would skip the
    // second echo, and only one answer would appear.
    const auto result = runShell(folder, R"(
        (echo back; timeout 20 sh -c 'until [ -s answers ]; do sleep 0.02; done' && echo back) |
            pebblewick-script >answers; cat answers)");
    EXPECT_THAT(result.out, ElementsAre("{}", "{}"));
}

}  // namespace
