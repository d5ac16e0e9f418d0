/*
 * Reads small property lists from the test folder and checks the values, the answers for missing
 * entries and the treatment of broken files. Lookups can be chained through entries that do not
 * exist, and exists() tells an empty value from an absent one. A broken file yields a dictionary
 * of size zero and one log line.
 */
#include "Services/PropertyList.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

using PropertyList = EngineTest;

TEST_F(PropertyList, ReadsEveryKindOfValue) {
    folder.write("a.plist", R"(<?xml version="1.0"?><!-- note --><plist><dict>
        <key>cats &amp; dogs</key> <array><string>Kätzchen</string><string/></array>
        <key>inner</key> <dict><key>count</key><integer>-3</integer><key>share</key><real> 0.25 </real></dict>
        <key>yes</key> <true/> <key>no</key> <false/></dict></plist>)");
    const Dictionary& list = *Dictionary::create("a.plist");

    EXPECT_EQ(list["cats & dogs"].at(0).text, "Kätzchen");
    EXPECT_TRUE(list["cats & dogs"].at(1).exists());
    EXPECT_EQ(list["inner"]["count"].number, -3);
    EXPECT_EQ(list["inner"]["share"].number, 0.25);
    EXPECT_EQ(list["yes"].number, 1);
    EXPECT_EQ(list["no"].number, 0);
    EXPECT_FALSE(list["cats & dogs"].at(2).exists());
    EXPECT_FALSE(list["hens"].at(13)["eggs"].exists());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(PropertyList, ABrokenFileIsNamedOnceAndHasNoEntries) {
    // The sound entry in front shows that a later fault discards what was already read as well.
    const auto entry = [](const std::string& text) {
        return "<plist><dict><key>fine</key><true/>" + text + "</dict></plist>";
    };
    std::string opening;
    std::string closing;
    // Nesting this deep would exhaust the stack of a reader that calls itself for each level
    // without a limit.
    for (int i = 0; i < 100000; ++i) opening += "<array>", closing += "</array>";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", entry("").substr(0, 30)},
        {"no-dictionary", "<plist><array/></plist>"},
        {"no-key", entry("<string>a</string>")},
        {"no-value", entry("<key>a</key>")},
        {"unknown-value", entry("<key>a</key><blob/>")},
        {"bad-number", entry("<key>a</key><real>1.5x</real>")},
        {"bottomless", entry("<key>a</key>" + opening + closing)},
    };
    for (const auto& [name, text] : cases) {
        folder.write(name, text);
        EXPECT_EQ(Dictionary::create(name)->size(), 0u) << name;
        // Reading the same file again must not log a second line.
        Dictionary::create(name);
        EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
