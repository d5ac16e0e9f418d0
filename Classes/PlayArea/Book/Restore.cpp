#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// For the pages whose finale scales the animals, and may be cut short while it does.
std::optional<float> restoredScale(int view) {
    if (view == kDuckPage || view == kPigPage || view == kRabbitPage || view == kSheepPage) return kPoppedUp;
    return std::nullopt;
}

template <class NodeType>
void restore(PageRows<NodeType> rows, int first, Sprite* leaf, std::optional<float> scale) {
    for (int row = first; row < rows.size(); ++row) {
        Node* node = rows[row];
        settleAt(node, OPACITY_IDLE);
        if (node->parent() != leaf) leaf->addChild(node);
        rows.putInPlace(row);
        if (scale) node->setScale(*scale);
    }
}

}  // namespace

void PlayArea::Reset_PlayArea(int view) {
    if (!isNumberView(view)) return;
    for (const Side side : kSides) {
        const Page page = Page::of(view, side);
        Sprite* leaf = LeafSprites[page.leaf];
        restore(characters(page), page.firstAnimal(), leaf, restoredScale(view));
        for (Skeleton* animal : characters(page).from(page.firstAnimal()))
            animal->setAnimation(kTrack, "Idle_EB", true);
        // A finale may have moved, hidden, flattened or reordered any picture of its page.
        restore(scenery(page), 0, leaf, kPoppedUp);
    }
    if (view != CurrentView) return;
    // After a replay the chicks are eggs again. When the page is left, the next one names its own animals.
    nameAnimalsInBubbles();
    breatheOpenSpread();
}

}  // namespace book
