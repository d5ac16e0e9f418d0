// A page's objects rise as it opens and fold away as it closes, by their scale.
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

constexpr float kSmallest = 0.2f;
constexpr float kSmallestLeftCharacter = 0.52f;
constexpr int kLiftedLeafZ = LeafCount + 60;

template <class Function>
void forEachObject(PlayArea& area, Page page, Function function) {
    for (Node* node : area.characters(page)) function(node);
    for (Node* node : area.scenery(page)) function(node);
}

void showAllTenStars(PlayArea& area, Page page, bool shown) {
    if (page != Page::of(VIEW_ALL_TEN, Side::Right)) return;
    area.AllTenStarParticle->setVisible(shown);
    if (shown) {
        area.AllTenStarParticle->resetSystem();
    } else {
        area.AllTenStarParticle->stopSystem();
    }
}

void scaleOwnFace(PlayArea& area, Page page, float scale, bool isUp) {
    forEachObject(area, page, [&](Node* node) {
        node->setVisible(isUp);
        node->setScale(scale);
    });
    showAllTenStars(area, page, isUp);
}

void scaleFacingPage(PlayArea& area, Page page, float scale) {
    if (!page.exists()) return;
    forEachObject(area, page, [&](Node* node) { node->setScale(scale); });
    for (Sprite* picture : area.scenery(page)) picture->setVisible(scale >= kSmallest);
    showAllTenStars(area, page, scale >= kSmallest);
}

// Face up, and with no leaf lying on it.
bool isExposed(const PlayArea& area, Page page) {
    const int above = page.leaf + bySide(page.side, -1, 1);
    const bool hasLeafAbove = Page{page.side, above}.exists();
    const float angle = area.leafAngle(page.leaf);
    return page.isLeft() ? angle < kUpright && !(hasLeafAbove && area.leafAngle(above) <= kLyingLeft)
                         : angle >= kUpright && !(hasLeafAbove && area.leafAngle(above) >= kLyingRight);
}

// Whatever an action or a late round has done to the objects of a shut page, they stay folded.
void foldAway(PlayArea& area, Page page) {
    const bool isShut = !isExposed(area, page);
    const auto fold = [isShut](const auto& rows, float smallest) {
        for (Node* node : rows) {
            if (isShut || node->scale().x < smallest) node->setScale(0);
        }
    };
    fold(area.characters(page), bySide(page.side, kSmallestLeftCharacter, kSmallest));
    fold(area.scenery(page), kSmallest);
}

}  // namespace

void PlayArea::scalePopUps() {
    const int leaf = TurningLeaf;
    const float angle = leafAngle(leaf);
    const float turned = std::abs(angle / kLyingLeft);
    const float falling = std::abs(0.9f - turned) - 0.07f;
    const float rising = 0.9f * turned - 0.07f;
    const bool isFrontUp = angle >= kUpright;
    const Page back{Side::Left, leaf};
    const Page covered{Side::Left, leaf + 1};

    LeafSprites[leaf]->setLocalZ(kLiftedLeafZ);
    scaleOwnFace(*this, {Side::Right, leaf}, falling, isFrontUp);
    scaleOwnFace(*this, back, rising, !isFrontUp);
    scaleFacingPage(*this, {Side::Right, leaf - 1}, rising);
    scaleFacingPage(*this, covered, falling);

    // The first page's dog and cat stand 0.1 taller than the rest, whichever leaf uncovers them.
    const Page firstPage = Page::of(VIEW_NUMBER_FIRST, Side::Left);
    if (back == firstPage) {
        for (Skeleton* animal : characters(back)) animal->setScale(turned - 0.07f);
    }
    if (covered == firstPage) {
        for (Skeleton* animal : characters(covered)) animal->setScale(falling + 0.1f);
    }
    if (!covered.exists()) return;
    // These have moved on to the turning leaf's front.
    for (Skeleton* animal : characters(covered)) {
        if (animal->tag() == TAG_RELOCATED) animal->setVisible(isFrontUp);
    }
}

void PlayArea::foldPopUpsAway() {
    for (int leaf = 0; leaf < LeafCount; ++leaf) {
        for (const Side side : kSides) foldAway(*this, {side, leaf});
    }
}

}  // namespace book
