#include "PlayArea/Taps/HitAreas.h"

#include "PlayArea/Book/NamedRows.h"

namespace book {
namespace {

constexpr float kSpine = 512;

// Like `leafPoint`, for the mirrored left page.
Vec2 layerPoint(const PlayArea& area, const Node* node) {
    return area.toWorldSpace(node->parent()->toNodeSpace(node->position()));
}

Rect at(Vec2 corner, float width, float height) {
    return {corner.x, corner.y, width, height};
}

Rect leftIconArea(PlayArea& area, const Sprite* icon) {
    const auto [w, h] = icon->contentSize();
    const Vec2 p = icon->position();
    const Vec2 corner = layerPoint(area, icon) + Vec2(-w / 2 - (h - p.y) / 5, p.y / 5);
    if (area.CurrentView == VIEW_CONTENTS) {
        if (p.y >= 100) return at(corner + Vec2(30, 10), w, h);
        return at(corner + Vec2(p.x > 100 ? -30 : 20, 10), w + 20, h + 20);
    }
    if (p.y >= 150) return at(corner, w, h);
    return p.x < 150 ? at(corner + Vec2(30, 30), w + 20, h) : at(corner + Vec2(0, 10), w + 20, h + 10);
}

Rect rightIconArea(PlayArea& area, Page page, const Sprite* icon) {
    const auto [w, h] = icon->contentSize();
    const Vec2 p = icon->position();
    const Vec2 corner = leafPoint(area, page, icon) - Vec2(icon->rotation3D().x, h / 2);
    if (area.CurrentView == VIEW_CONTENTS) {
        if (p.y >= 100) return at(corner + Vec2(0, 50), w, h);
        return at(corner + (p.x > 150 ? Vec2(100, -40) : Vec2(40, -30)), w + 50, h + 30);
    }
    if (p.y >= 150) return at(corner + Vec2(0, 70), w, h);
    return p.x > 150 ? at(corner + Vec2(70, -20), w, h + 20) : at(corner + Vec2(10, 0), w + 20, h + 20);
}

Rect leftCharacterArea(PlayArea& area, Page page, const Skeleton* character, Size size) {
    const auto [w, h] = size;
    if (area.CurrentView == KIND_COW + 1) {
        const Vec2 seen = area.transformPointtavik(leafPoint(area, page, character));
        return at(seen + Vec2(-w / 2 - character->rotation3D().x, 70 - h / 2), w, h);
    }
    const float y = character->position().y;
    const float toFarEdge = area.LeafSprites[page.leaf]->contentSize().height - y;
    const Vec2 corner = layerPoint(area, character) + Vec2(-w / 2 - toFarEdge / 5, y / 5);
    return area.CurrentView == VIEW_ALL_TEN ? at(corner, w + 30, h + 50) : at(corner, w, h);
}

Rect rightCharacterArea(PlayArea& area, Page page, const Skeleton* character, Size size) {
    const auto [w, h] = size;
    const Vec2 nearEdgeShift = area.TouchPoint.y < 270 ? Vec2(70, -70) : Vec2(0);
    const Vec2 corner = leafPoint(area, page, character) + nearEdgeShift - Vec2(w / 2, 0);
    switch (area.CurrentView) {
        case kHenPage: return at(corner + Vec2(35, 10), w, h - 40);
        case kHorsePage: return at(corner + Vec2(-20, 15), w, h);
        case VIEW_ALL_TEN: return at(corner, w + 30, h + 50);
        default: return at(corner, w, h);
    }
}

template <class NodeType>
std::optional<int> rowOf(PageRows<NodeType> rows, const Node* node) {
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row] == node) return row;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PageObject> PlayArea::objectUnderFinger() {
    const auto objectOf = [this](const Node* node) -> std::optional<PageObject> {
        // Mud may stick out past its animal.
        const Node* owner = node->tag() == TAG_DIRT ? node->parent() : node;
        for (const Side side : kSides) {
            const Page page = openPage(side);
            if (const auto row = rowOf(characters(page), owner)) return PageObject{page, true, *row};
            if (const auto row = rowOf(scenery(page), node); row && sceneryReacts(page, *row)) {
                return PageObject{page, false, *row};
            }
        }
        return std::nullopt;
    };
    const auto isObject = [&](const Node* node) { return objectOf(node).has_value(); };
    const auto drawn = director().drawList().nodesAt(toWorldSpace(TouchPoint), isObject);
    return drawn.empty() ? std::nullopt : objectOf(drawn.front());
}

bool isHit(PlayArea& area, PageObject object, std::optional<PageObject> drawn, HitArea hitArea) {
    return drawn ? object == *drawn : hitArea(area, object.page, object.row).contains(area.TouchPoint);
}

Page touchedPage(PlayArea& area, std::optional<PageObject> drawn) {
    // An animal that has moved to the other page is done with, and must not keep the child from turning that page.
    const auto isAtHome = [&](PageObject object) {
        return !object.isCharacter ||
               area.characters(object.page)[object.row]->parent() == area.LeafSprites[object.page.leaf];
    };
    if (drawn && isAtHome(*drawn)) return drawn->page;
    return area.openPage(area.TouchPoint.x < kSpine ? Side::Left : Side::Right);
}

Vec2 leafPoint(const PlayArea& area, Page page, const Node* node) {
    return area.LeafSprites[page.leaf]->toWorldSpace(node->position());
}

Rect sceneryArea(PlayArea& area, Page page, int row) {
    const Sprite* picture = area.scenery(page)[row];
    const auto [w, h] = picture->contentSize();
    const Vec2 foot = leafPoint(area, page, picture);
    if (page.isLeft()) return at(foot - Vec2(w / 2, 0) - (area.TouchPoint.y < 243 ? Vec2(50, 100) : Vec2(30, 0)), w, h);
    const float lean = picture->rotation3D().x;
    if (area.CurrentView == VIEW_SPOT) return at(foot - Vec2(lean + 50, row == 0 ? 0 : 60), w / 2, h / 2);
    return at(foot - Vec2(lean, h / 2), w, h);
}

Rect characterArea(PlayArea& area, Page page, int row) {
    const Skeleton* character = area.characters(page)[row];
    return bySide(page.side, leftCharacterArea, rightCharacterArea)(area, page, character, character->dataSize());
}

Rect iconArea(PlayArea& area, Page page, int row) {
    const Sprite* icon = area.scenery(page)[row];
    return page.isLeft() ? leftIconArea(area, icon) : rightIconArea(area, page, icon);
}

Rect rubbingArea(PlayArea& area, Page page, int row) {
    const Skeleton* animal = area.characters(page)[row];
    const auto [w, h] = animal->dataSize();
    const Vec2 foot = leafPoint(area, page, animal);
    if (animal->position().y > 180) return at(foot + bySide(page.side, Vec2(-w / 2, 45), Vec2(10, 30)), w - 50, h - 50);
    return at(foot + bySide(page.side, Vec2(-w / 2 - 50, 30 - h / 2), Vec2(50, -50)), w - 40, h - 30);
}

}  // namespace book
