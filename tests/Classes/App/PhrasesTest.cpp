/*
 * Checks how phrases, language numbers and label fonts depend on the device's language and on a
 * stored choice. Most tests launch with French as the device language and then store a choice,
 * which takes precedence.
 */
#include "App/Phrases.h"

#include "App/Language.h"
#include "support/BookTest.h"

namespace book {
namespace {

using namespace testing;
using Phrases = BookTest;

TEST(Language, OnlyAnExactCodeHasANumberOfItsOwn) {
    // Codes are compared whole and by case: "FR" and "fr-CA" do not count as "fr" (19) but get 13,
    // the number for English.
    const std::pair<const char*, int> cases[] = {{"ad", 0},  {"de", 10}, {"fr", 19}, {"hr", 22},    {"lv", 31},
                                                 {"th", 49}, {"zh", 54}, {"FR", 13}, {"fr-CA", 13}, {"", 13}};
    for (const auto& [code, number] : cases) EXPECT_EQ(languageNumber(code), number) << code;
}

TEST_F(Phrases, TheTextIsEnglishWhateverTheLanguage) {
    launch({.language = "fr"});
    EXPECT_STREQ(WyxMultiLanguageString("sheeps"), "sheep");
    // A launch in French sets 19, but looking up a phrase sets the number to the stored choice, or
    // to 13 if there is none.
    EXPECT_EQ(LanguageID, 13);

    storeChosenLanguage(5);
    EXPECT_STREQ(WyxMultiLanguageString("sheeps"), "sheep");
    EXPECT_EQ(LanguageID, 5);
}

TEST_F(Phrases, APhraseWithoutEnglishStandsForItselfAndStaysValid) {
    const TemporaryFolder assets;
    assets.write("MultiLanguage.plist",
                 "<plist><dict><key>Short</key><array><string>x</string></array></dict></plist>");
    launch({.assetFolder = assets.path()});
    log.errors.clear();

    const char* tooShort = WyxMultiLanguageString("Short");
    const char* missing = WyxMultiLanguageString("A phrase that nobody has written down");
    // A hundred further lookups would overwrite or move the earlier results if they lived in a
    // shared buffer.
    for (int i = 0; i < 100; ++i) WyxMultiLanguageString(std::to_string(i));
    EXPECT_STREQ(tooShort, "Short");
    EXPECT_STREQ(missing, "A phrase that nobody has written down");
}

TEST_F(Phrases, LabelsUseTheBooksFontOnlyInEnglish) {
    const auto sizeOfRead = [] { return createLanguageLabel("Read", kFontFile, 55)->contentSize(); };
    const Size english = sizeOfRead();
    EXPECT_EQ(createLanguageLabel("Read", "Missing.ttf", 55), nullptr);
    log.errors.clear();

    launch({.language = "fr"});
    // Outside English the given font file is ignored and size 55 becomes 47 in Arial, which is why
    // even a missing file yields a label below.
    EXPECT_EQ(sizeOfRead(), Label::createWithSystemFont("Read", "Arial", 47)->contentSize());
    EXPECT_NE(sizeOfRead(), english);
    EXPECT_NE(createLanguageLabel("Read", "Missing.ttf", 55), nullptr);

    storeChosenLanguage(kEnglish);
    EXPECT_EQ(sizeOfRead(), english);
}

}  // namespace
}  // namespace book
