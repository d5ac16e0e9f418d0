#include "App/Phrases.h"
#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// By animal kind.
constexpr const char* kIcons[] = {"Cat", "Cow", "Dog", "Duck", "Egg", "Hen", "Horse", "Pig", "Rabbit", "sheep"};

// A bubble that names a page's animals: "3 dogs!" and their picture.
struct NamingBubble {
    Sprite*& bubble;
    Sprite*& icon;
    Ref<Label>& number;
    Ref<Label>& name;

    std::array<Node*, 4> nodes() const { return {bubble, icon, number.get(), name.get()}; }
};

NamingBubble idleBubble(PlayArea& area) {
    return {area.FarmerIdleBubble, area.FarmerIdleBubbleIcon, area.FarmerIdleBubbleNumber, area.FarmerIdleBubbleName};
}

NamingBubble dragBubble(PlayArea& area) {
    return {area.FarmerDragBubble, area.FarmerDragBubbleIcon, area.FarmerDragBubbleNumber, area.FarmerDragBubbleName};
}

void build(PlayArea& area, NamingBubble parts, Vec2 offset, float iconHeightDivisor) {
    Sprite* bubble = parts.bubble = addBubble(&area, area.FarmerSkeleton->position() + offset, 100);
    bubble->setScale(0.9f, 0.8f);
    parts.icon = addPicture(*bubble, "Char_Icon_Cat.png",
                            {.position = fractionOf(bubble, 1.2f, iconHeightDivisor), .scale = {1, 1.45}, .z = 101});
    parts.number = addLabel(bubble, "1",
                            {.size = 70,
                             .position = fractionOf(bubble, 8, 1.8f),
                             .localZ = 101,
                             .box = {.align = Align::Right},
                             .color = kBlack});
    parts.name = addLabel(bubble, WyxMultiLanguageString("Cat!"),
                          {.size = 55,
                           .position = fractionOf(bubble, 2.7f, 1.9f),
                           .localZ = 101,
                           .box = {.dimensions = {110, 70}},
                           .color = kBlack});
}

Label* addSentence(Sprite* bubble, const char* phrase, float size, Size box) {
    return addLabel(
        bubble, WyxMultiLanguageString(phrase),
        {.size = size, .position = fractionOf(bubble, 2, 1.9f), .box = {box, Align::Centre}, .color = kBlack});
}

const char* animalPhrase(int page, int counted) {
    if (page == VIEW_NUMBER_FIRST) return "Cat";
    return page == kEggPage && counted == page ? "Chicks" : AnimalPluralNames[page - 1];
}

}  // namespace

void PlayArea::createFarmerBubbles() {
    build(*this, dragBubble(*this), kBubbleOffset, 1.8f);
    float globalZ = 49;
    for (Node* node : dragBubble(*this).nodes()) node->setGlobalZ(globalZ++);

    build(*this, idleBubble(*this), {-80, 230}, 1.75f);
    for (Node* node : idleBubble(*this).nodes()) node->setOpacity(OPACITY_HIDDEN);

    MenuPageBubble = addBubble(this, kMenuBubbleHome, 90);
    MenuPageBubbleLabel = addSentence(MenuPageBubble, "Enjoy my counting games!", 45, {280, 120});
    AllTenBubble = addBubble(this, kAllTenBubbleHome, 100);
    AllTenBubbleLabel = addSentence(AllTenBubble, "You have got all 10 Perfectly!", 40, {350, 100});
}

void PlayArea::nameAnimalsInBubbles() {
    for (const NamingBubble& parts : {idleBubble(*this), dragBubble(*this)}) {
        parts.icon->setTexture(fmt::format("Char_Icon_{}.png", kIcons[CurrentView - 1]));
        parts.number->setString(std::to_string(CurrentView));
        parts.name->setString(fmt::format("{}!", WyxMultiLanguageString(animalPhrase(CurrentView, CountedItems))));
    }
}

void PlayArea::Idle_Farmer_Popup_In() {
    nameAnimalsInBubbles();
    FarmerIdleBubble->setVisible(true);
    for (Node* node : idleBubble(*this).nodes()) restart(node, fadeIn(0.5f));
}

void PlayArea::Idle_Farmer_Popup_Out() {
    for (Node* node : idleBubble(*this).nodes()) restart(node, fadeOut(0.5f));
}

}  // namespace book
