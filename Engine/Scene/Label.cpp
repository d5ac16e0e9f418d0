/*
 * Text is measured at once but painted through a callback given to the texture, so the content
 * size is right before any drawing. The constructor and the setters all end in `typeset`, which
 * replaces size and texture together.
 */
#include "Scene/Label.h"

#include "Render/DrawList.h"

namespace engine {

Label::Label(std::string_view text, Font* font, float size, TextBox box)
    : text_(text), font_(font), size_(size), box_(box) {
    setAnchor({0.5, 0.5});
    typeset();
}

Label* Label::createWithTTF(std::string_view text, std::string_view fontFile, float size, TextBox box) {
    Font* font = Font::fromAsset(fontFile);
    return font ? make<Label>(text, font, size, box) : nullptr;
}

Label* Label::createWithSystemFont(std::string_view text, std::string_view family, float size, TextBox box) {
    return make<Label>(text, Font::fromSystem(family), size, box);
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    typeset();
}

void Label::setDimensions(Size dimensions) {
    box_.dimensions = dimensions;
    typeset();
}

void Label::typeset() {
    if (!font_) return;
    setContentSize(font_->measure(text_, size_, box_.dimensions));
    // The callback has its own copies of text, size and box, so later changes to the label do not
    // reach it. The font is held by plain pointer and must outlive it.
    texture_ = Ref<Texture>::create(text_, contentSize(), [font = font_, text = text_, size = size_, box = box_] {
        return font->paint(text, size, box);
    });
}

void Label::draw(DrawList& list, const Mat4& toWorld) const {
    if (texture_ && !text_.empty()) list.add(*this, *texture_, Quad::of(toWorld, bounds(), color()));
}

}  // namespace engine
