// Text, anchored at its centre and white until the node is given a colour. It wraps in its box and shrinks until it
// fits. Nothing is rasterised until the label is drawn.
#pragma once

#include "Render/Font.h"
#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {

class Label : public Node {
public:
    // Without a font it shows nothing.
    Label(std::string_view text, Font* font, float size, TextBox box);

    // Null if the font is missing or broken.
    static Label* createWithTTF(std::string_view text, std::string_view fontFile, float size, TextBox box = {});
    // Never null: any installed font stands in for an unknown family.
    static Label* createWithSystemFont(std::string_view text, std::string_view family, float size, TextBox box = {});

    const std::string& string() const { return text_; }
    void setString(std::string_view text);
    void setDimensions(Size dimensions);
    std::string_view name() const override { return text_; }

protected:
    void draw(DrawList& list, const Mat4& toWorld) const override;

private:
    void typeset();

    std::string text_;
    Font* font_;
    float size_;
    TextBox box_;
    Ref<Texture> texture_;
};

}  // namespace engine
