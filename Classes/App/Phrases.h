// The texts that the book shows, and the labels that show them. The text is always English; the language decides only
// the font.
#pragma once

#include <string>

#include "Scene/Label.h"

namespace book {

constexpr const char* kFontFile = "Marker Felt.ttf";

// The text stored for an English phrase, or the phrase itself if there is none. Good for the rest of the run.
const char* WyxMultiLanguageString(std::string phrase);

// In `fontFile` for English, and then null if that font is missing or broken; in a system font for other languages.
engine::Label* createLanguageLabel(std::string_view text, std::string_view fontFile, float size,
                                   engine::TextBox box = {});

}  // namespace book
