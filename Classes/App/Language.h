// A language is known by its number, 0 to 54, which is also its index in each array of the phrase table.
#pragma once

#include <optional>
#include <string_view>

namespace book {

constexpr int kEnglish = 13;

// English for anything but one of the known two-letter codes, in lower case.
int languageNumber(std::string_view code);

// The choice made in the language overlay, in this run or an earlier one.
std::optional<int> chosenLanguage();
void storeChosenLanguage(int number);

}  // namespace book
