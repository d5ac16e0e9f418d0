/*
 * Builds the Farmer's two naming bubbles, one for when he stands idle and one for when he is
 * carried, besides the menu's greeting and the all-ten message. The naming bubbles are built and
 * filled by the same code, which reaches their members through NamingBubble. Their words come from
 * CurrentView and CountedItems and are written afresh each time the idle bubble fades in.
 * FarmerSkeleton must exist before createFarmerBubbles runs, because both are placed from its
 * position.
 */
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
    // These are references to the members of PlayArea, so what build assigns through them lands in
    // the scene object. A NamingBubble must not outlive its area.
    Sprite*& bubble;
    Sprite*& icon;
    Ref<Label>& number;
    Ref<Label>& name;

    // Reads the pointers at the time of the call, so it is of use only after build. The bubble
    // comes first and its contents after it, an order that createFarmerBubbles relies on.
    std::array<Node*, 4> nodes() const { return {bubble, icon, number.get(), name.get()}; }
};

NamingBubble idleBubble(PlayArea& area) {
    return {area.FarmerIdleBubble, area.FarmerIdleBubbleIcon, area.FarmerIdleBubbleNumber, area.FarmerIdleBubbleName};
}

NamingBubble dragBubble(PlayArea& area) {
    return {area.FarmerDragBubble, area.FarmerDragBubbleIcon, area.FarmerDragBubbleNumber, area.FarmerDragBubbleName};
}

void build(PlayArea& area, NamingBubble parts, Vec2 offset) {
    Sprite* bubble = parts.bubble = addBubble(&area, area.FarmerSkeleton->position() + offset, 100);
    bubble->setScale(0.9f, 0.8f);
    parts.icon = addPicture(*bubble, "Char_Icon_Cat.png", {.position = kBubbleIcon, .scale = {1, 1.45}, .z = 101});
    // Aligned right, against a name that is aligned left, so that 1 and 10 both end next to the
    // word.
    parts.number = addLabel(bubble, "1",
                            {.size = 70,
                             .position = {62, kBubbleMiddle.y},
                             .localZ = 101,
                             .box = {{80, 0}, Align::Right},
                             .color = kBlack});
    // A little lower, so that it stands on one line with the larger numeral.
    parts.name = addLabel(bubble, WyxMultiLanguageString("Cat!"),
                          {.size = 55,
                           .position = {203, kBubbleMiddle.y - 4},
                           .localZ = 101,
                           .box = {{170, 70}, Align::Left, VerticalAlign::Centre},
                           .color = kBlack});
}

// The first page has a single animal and so takes the singular. The egg page changes its word once
// all its eggs are counted; the other pages take the plural at page - 1.
const char* animalPhrase(int page, int counted) {
    if (page == VIEW_NUMBER_FIRST) return "Cat";
    return page == kEggPage && counted == page ? "Chicks" : AnimalPluralNames[page - 1];
}

}  // namespace

void PlayArea::createFarmerBubbles() {
    build(*this, dragBubble(*this), kBubbleOffset);
    float globalZ = 49;
    // The four nodes get 49, 50, 51 and 52, which keeps the picture and the text in front of their
    // bubble.
    for (Node* node : dragBubble(*this).nodes()) node->setGlobalZ(globalZ++);

    build(*this, idleBubble(*this), {-80, 230});
    // Fades run on each of the four nodes, so each has to start out hidden.
    for (Node* node : idleBubble(*this).nodes()) node->setOpacity(OPACITY_HIDDEN);

    MenuPageBubble = addBubble(this, kMenuBubbleHome, 90);
    // It stands before the star board.
    MenuPageBubble->setScale(0.72f);
    MenuPageBubbleLabel =
        addSentence(MenuPageBubble, WyxMultiLanguageString("Enjoy my counting games!"), 45, {330, 120});
    AllTenBubble = addBubble(this, kAllTenBubbleHome, 100);
    AllTenBubbleLabel =
        addSentence(AllTenBubble, WyxMultiLanguageString("You have got all 10 Perfectly!"), 40, {320, 100});
}

void PlayArea::nameAnimalsInBubbles() {
    // Needs a number page to be open, as the view is the index: view 3 gives kIcons[2], the dog,
    // with the numeral 3. Both bubbles are filled together, so they agree when one gives way to
    // the other.
    for (const NamingBubble& parts : {idleBubble(*this), dragBubble(*this)}) {
        parts.icon->setTexture(fmt::format("Char_Icon_{}.png", kIcons[CurrentView - 1]));
        parts.number->setString(std::to_string(CurrentView));
        parts.name->setString(fmt::format("{}!", WyxMultiLanguageString(animalPhrase(CurrentView, CountedItems))));
    }
}

void PlayArea::Idle_Farmer_Popup_In() {
    // Comes before the fade, since the page or the count may have changed since the bubble was
    // last shown.
    nameAnimalsInBubbles();
    FarmerIdleBubble->setVisible(true);
    for (Node* node : idleBubble(*this).nodes()) restart(node, fadeIn(0.5f));
}

void PlayArea::Idle_Farmer_Popup_Out() {
    // Only the opacity goes down. The bubble stays visible to the scene, and the next fade in
    // starts from there.
    for (Node* node : idleBubble(*this).nodes()) restart(node, fadeOut(0.5f));
}

}  // namespace book
