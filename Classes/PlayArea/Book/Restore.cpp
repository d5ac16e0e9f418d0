#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// For the pages whose finale scales the animals, and may be cut short while it does.
std::optional<float> restoredScale(int view) {
    if (view == kRabbitPage) return 1;
    if (view == kDuckPage || view == kPigPage || view == kSheepPage) return kPoppedUp;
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
        for (Skeleton* animal : characters(page).from(page.firstAnimal())) {
            animal->setAnimation(kTrack, view == kEggPage ? "Idle" : "Idle_EB", true);
        }
        if (view == kRabbitPage) restore(scenery(page), firstCarrotRow(side), leaf, restoredScale(view));
    }
    // After a replay the chicks are eggs again. When the page is left, the next one names its own animals.
    if (view == CurrentView) nameAnimalsInBubbles();
    const auto props = scenery(Page::of(view, Side::Right));
    if (view == kHorsePage) {
        props[kWaterTubRow]->setPosition3D(props.record(kWaterTubRow).position);
        props[kWaterTubRow]->setOpacity(OPACITY_HIDDEN);
    } else if (view == kSheepPage) {
        props[kTrampolineRow]->stopAllActions();
        props[kTrampolineRow]->setScale(kPoppedUp);
    }
}

}  // namespace book
