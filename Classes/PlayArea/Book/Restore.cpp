#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

template <class NodeType>
void restore(PageRows<NodeType> rows, int first, Sprite* leaf, bool wasSquashed) {
    for (int row = first; row < rows.size(); ++row) {
        Node* node = rows[row];
        settleAt(node, OPACITY_IDLE);
        if (node->parent() != leaf) leaf->addChild(node);
        rows.putInPlace(row);
        if (wasSquashed) node->setScale(1);
    }
}

}  // namespace

void PlayArea::Reset_PlayArea(int view) {
    if (!isNumberView(view)) return;
    for (const Side side : kSides) {
        const Page page = Page::of(view, side);
        Sprite* leaf = LeafSprites[page.leaf];
        restore(characters(page), page.firstAnimal(), leaf, view == kRabbitPage);
        for (Skeleton* animal : characters(page).from(page.firstAnimal())) {
            animal->setAnimation(kTrack, view == kEggPage ? "Idle" : "Idle_EB", true);
        }
        if (view == kRabbitPage) restore(scenery(page), firstCarrotRow(side), leaf, true);
    }
    // After a replay the chicks are eggs again. When the page is left, the next one names its own animals.
    if (view == CurrentView) nameAnimalsInBubbles();
    if (view == kHorsePage) {
        const auto rows = scenery(Page::of(view, Side::Right));
        rows[kWaterTubRow]->setPosition3D(rows.record(kWaterTubRow).position);
        rows[kWaterTubRow]->setOpacity(OPACITY_HIDDEN);
    }
}

}  // namespace book
