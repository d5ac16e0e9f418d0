// Sets text in white. Lines break at spaces and line feeds; text that does not fit its box shrinks until it does, so
// it is never clipped and no word is split. A font is opened once and stays open.
#pragma once

#include <string>

#include "Render/Image.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextBox {
    Size dimensions;  // a side of 0 fits the text
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

// Sizes are design units; a font's size is that of its em.
class Font {
public:
    // Null for a missing or broken font, which is reported.
    static Font* fromAsset(std::string_view file);
    // Null, and reported, only if no font at all is installed.
    static Font* fromSystem(std::string_view family);

    virtual ~Font() = default;

    // The box's dimensions, with the text's own for a side of 0.
    virtual Size measure(std::string_view text, float size, Size dimensions) = 0;
    // Covers what `measure` gives.
    virtual Image paint(std::string_view text, float size, const TextBox& box) = 0;
};

// The file of the installed font that is nearest to `family`; empty if there is none at all.
std::string findSystemFont(const std::string& family);

}  // namespace engine
