/*
 * Looks up phrases in the table that the launch loads, which must have happened first, and makes
 * labels in a font that suits the language.
 */
#include "App/Phrases.h"

#include <set>

#include "App/GameApplication.h"
#include "App/Globals.h"
#include "App/Language.h"

namespace book {

using namespace engine;

const char* WyxMultiLanguageString(std::string phrase) {
    LanguageID = chosenLanguage().value_or(kEnglish);
    const Property& english = (*towerPositions)[phrase].at(kEnglish);
    if (english.kind == Property::Kind::String) return english.text.c_str();

    // A set never moves its strings, so the returned pointers stay good as more are added, and a
    // repeated phrase gets the same one.
    static std::set<std::string> missing;
    return missing.insert(std::move(phrase)).first->c_str();
}

Label* createLanguageLabel(std::string_view text, std::string_view fontFile, float size, TextBox box) {
    if (GameApplication::instance().languageInUse() == kEnglish) {
        return Label::createWithTTF(text, fontFile, std::trunc(size), box);
    }
    // `fontFile` is not used here, and the size drops by 8: 30 becomes 22.
    return Label::createWithSystemFont(text, "Arial", size - 8, box);
}

}  // namespace book
