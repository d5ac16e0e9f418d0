/*
 * Makes the labels and speech bubbles that the overlays share, with their common defaults.
 * addBubble gives a hidden bubble, and addSentence fills one by way of addLabel.
 */
#include "PlayArea/Overlays/Widgets.h"

#include "App/Phrases.h"

namespace book {

Label* addLabel(Node* parent, const std::string& text, const LabelSetUp& setUp) {
    Label* label = createLanguageLabel(text, kFontFile, setUp.size, setUp.box);
    // This label gets no parent, so only the caller's Ref keeps it alive. Later calls on it still
    // work but show nothing.
    if (!label) return make<Label>(text, nullptr, setUp.size, setUp.box);
    label->setPosition(setUp.position);
    label->setColor(setUp.color);
    return parent->addChild(label, setUp.localZ);
}

Sprite* addBubble(Node* parent, Vec2 position, int localZ) {
    return addPicture(*parent, "PA_Farmer_Popup.png",
                      {.position = position, .anchor = {0, 0}, .z = localZ, .isVisible = false});
}

Label* addSentence(Sprite* bubble, const std::string& text, float size, Size box) {
    return addLabel(
        bubble, text,
        {.size = size, .position = kBubbleMiddle, .box = {box, Align::Centre, VerticalAlign::Centre}, .color = kBlack});
}

Vec2 fractionOf(const Node* node, float x, float y) {
    // The divisors must not be 0; 2 and 2 give the centre.
    return {node->contentSize().width / x, node->contentSize().height / y};
}

}  // namespace book
