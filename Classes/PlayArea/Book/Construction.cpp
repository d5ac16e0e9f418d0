/*
 * Builds the nodes of the book: a tilted layer with the table, two stacks of page edges and the
 * leaves, each with its objects standing on it. Create_BookPage goes through the leaves, and
 * populate turns the rows of both their sides into nodes, each stored in the row it was made from.
 * The tables must be filled first. From empty ones the leaves would stay bare, and looking up the
 * games icon's record would throw.
 */
#include "App/Globals.h"
#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// A chimney stands at (width / x, height / y) of its house.
struct Chimney {
    std::string_view house;
    float x;
    float y;
};

// Dividing by 1.27 and 1.07 puts the first house's smoke at about 79% of its width and 93% of its
// height. A larger divisor moves it left or down.
constexpr Chimney kChimneys[] = {
    {"Num_1_House.png", 1.27f, 1.07f},
    {"Num_2_House.png", 1.19f, 1.21f},
    {"Num_3_house.png", 1.1f, 1.49f},
};

void lightChimney(Sprite* picture) {
    for (const auto& [house, x, y] : kChimneys) {
        // An exact match, case included, so renaming a house picture means changing kChimneys too.
        if (picture->name() != house) continue;
        picture->addChild(ParticleSystem::create("Particle_HouseSmoke.plist"))->setPosition(fractionOf(picture, x, y));
        picture->setTag(TAG_HOUSE_SMOKE);
    }
}

void createEdgeStacks(PlayArea& area) {
    for (const Side side : {Side::Right, Side::Left}) {
        for (int i = 0; i < LeafCount; ++i) {
            // Edge 0 is the highest and in front, and each further one is 3 lower and one z
            // behind. CheckPageStatus can therefore show a stack of n by showing the first n.
            Sprite* edge = addPicture(*area.BookLayer, "BookBorder.png",
                                      {.position = {512, 300 - 3 * i},
                                       .anchor = {0, 0.5},
                                       .z = LeafCount - i,
                                       .isVisible = side == Side::Right});
            edge->setRotation3D({0, bySide(side, kLyingLeft, kLyingRight), 0});
            bySide(side, area.LeftEdgeSprites, area.RightEdgeSprites)[i] = edge;
        }
    }
}

void populate(PlayArea& area, Page page) {
    const auto characters = area.characters(page);
    for (int row = 0; row < characters.size(); ++row) {
        area.makeCharacter(page, row, characters.record(row).name == "Duck2" ? "Idle" : "Idle_EB");
    }
    for (int row = 0; row < area.scenery(page).size(); ++row) lightChimney(area.makeScenery(page, row));
}

template <class NodeType>
NodeType* standUp(NodeType* node, PageRows<NodeType> rows, int row, Sprite* leaf) {
    // The node must be in its row before putInPlace, which fetches it from there.
    rows.setNode(row, node);
    rows.putInPlace(row);
    node->setAnchor(kOnItsBase);
    // At scale 0 the object is there but unseen until it is scaled up, to kPoppedUp on an open
    // page.
    node->setScale(0);
    return leaf->addChild(node);
}

}  // namespace

void PlayArea::Create_BookPage() {
    BookLayer = addChild(Layer::create());
    BookLayer->setRotation3D({-50, 0, 0});
    TableSprite = addPicture(*BookLayer, "PA_bg_Ipad_Table.png", {.scale = {isIphone5 ? 1.2 : 1, 1}});
    // Cancels the layer's -50, so the table faces the screen while the book lies tilted.
    TableSprite->setRotation3D({50, 0, 0});
    createEdgeStacks(*this);

    for (int leaf = 0; leaf < LeafCount; ++leaf) {
        // Anchored by its edge at x 512, the spine, so that turning it about y swings it over like
        // a page.
        LeafSprites[leaf] =
            addPicture(*BookLayer, "Pages_R_1.png",
                       {.position = {512, 280}, .scale = {0.95, 0.9}, .anchor = {0, 0.5}, .z = 40 + leaf});
        populate(*this, {Side::Right, leaf});
        populate(*this, {Side::Left, leaf});
    }

    AllTenStarParticle = ParticleSystem::create("Level_10_Particle_Star.plist");
    // At the foot of the games icon.
    const Page allTen = Page::of(VIEW_ALL_TEN, Side::Right);
    AllTenStarParticle->setPosition(scenery(allTen).record(kGamesIconRow).position);
    AllTenStarParticle->setRotation3D(leaningBack(Side::Right));
    AllTenStarParticle->stopSystem();
    LeafSprites[allTen.leaf]->addChild(AllTenStarParticle, 11);
}

Skeleton* PlayArea::makeCharacter(Page page, int row, const char* animation) {
    const PageObjectRecord record = characters(page).record(row);
    // The first page's dog and cat are alone on it, and have larger rigs of their own.
    const std::string files = page == Page::of(VIEW_NUMBER_FIRST, Side::Left) ? record.name + " copy" : record.name;
    Skeleton* skeleton = Skeleton::create(files + ".json", files + ".atlas", record.scale);
    skeleton->setSkin("default");
    skeleton->setAnimation(kTrack, animation, true);
    // Differing speeds keep neighbours of the same kind from moving in step.
    skeleton->setTimeScale(randomBetween(0.6f, 0.9f));
    return standUp(skeleton, characters(page), row, LeafSprites[page.leaf]);
}

Sprite* PlayArea::makeScenery(Page page, int row) {
    return standUp(Sprite::create(scenery(page).record(row).name), scenery(page), row, LeafSprites[page.leaf]);
}

// Returns a view of references, so changes made through it reach PlayArea's own columns. A leaf
// outside the tables throws.
PageRows<Skeleton> PlayArea::characters(Page page) {
    if (page.isLeft()) {
        return {page.leaf,         CharLeftNames,  CharLeftRotations, CharLeftScales,
                CharLeftPositions, CharLeftLocalZ, CharLeftGlobalZ,   CharLeftNodes};
    }
    return {page.leaf,          CharRightNames,  CharRightRotations, CharRightScales,
            CharRightPositions, CharRightLocalZ, CharRightGlobalZ,   CharRightNodes};
}

PageRows<Sprite> PlayArea::scenery(Page page) {
    if (page.isLeft()) {
        return {page.leaf,           ObjectLeftNames,  ObjectLeftRotations, ObjectLeftScales,
                ObjectLeftPositions, ObjectLeftLocalZ, ObjectLeftGlobalZ,   ObjectLeftNodes};
    }
    return {page.leaf,         ObjectRightNames,   ObjectRightRotations, ObjectRightScales, ObjectRightPositions,
            ObjectRightLocalZ, ObjectRightGlobalZ, ObjectRightNodes};
}

}  // namespace book
