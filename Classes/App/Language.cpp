/*
 * Turns language codes into numbers and keeps the user's choice in the store. The choice takes two
 * keys, a flag and a number, which are written together and read flag first.
 */
#include "App/Language.h"

#include <algorithm>
#include <array>

#include "Services/Store.h"

namespace book {
namespace {

using engine::store;

// The position is the number. Stored choices and the phrase table rely on it, so a code put in the
// middle would shift the meaning of those after it.
constexpr auto kCodes = std::to_array<std::string_view>(
    {"ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
     "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
     "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"});
// Catches a shift before "en" only; one further on still compiles.
static_assert(kCodes[kEnglish] == "en");

constexpr const char* kIsChosenKey = "IsLocalAppLanguage";
constexpr const char* kChoiceKey = "MyMultiLanguageID";

}  // namespace

int languageNumber(std::string_view code) {
    const auto found = std::ranges::find(kCodes, code);
    // "fr" gives 19, while "FR" or an unknown code gives 13.
    return found == kCodes.end() ? kEnglish : static_cast<int>(found - kCodes.begin());
}

std::optional<int> chosenLanguage() {
    // The flag is needed because 0 is itself a valid language number.
    if (!store().getBool(kIsChosenKey, false)) return std::nullopt;
    return store().getInt(kChoiceKey, 0);
}

// One flush, so that the flag is never stored without its number.
void storeChosenLanguage(int number) {
    store().setBool(kIsChosenKey, true);
    store().setInt(kChoiceKey, number);
    store().flush();
}

}  // namespace book
