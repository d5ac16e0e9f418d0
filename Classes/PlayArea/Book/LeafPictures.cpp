/*
 * Matches the look of the book to the way its leaves lie. ChangePageTexture picks the face a leaf
 * shows from its angle, and CheckPageStatus sets the height of both edge stacks from the number of
 * leaves lying on each side. Neither follows a turn by itself, so they have to be called again
 * when leaves have moved.
 */
#include <algorithm>

#include "PlayArea/PlayArea.h"

namespace book {
namespace {

struct Faces {
    const char* back;
    const char* front;
};

// By leaf.
constexpr Faces kLeafPictures[LeafCount] = {
    {"Pages_R_1.png", "Pages_R_1.png"},         {"Pages_L_1.png", "Pages_R_1_View18.png"},
    {"Pages_L_1_View18.png", "Pages_R_2.png"},  {"Pages_L_2.png", "Pages_R_3.png"},
    {"Pages_L_3.png", "Pages_R_4.png"},         {"Pages_L_4.png", "Pages_R_4.png"},
    {"Pages_L_4.png", "Pages_R_5.png"},         {"Pages_L_5.png", "Mini_Level_Page_R.png"},
    {"Mini_Level_Page_L.png", "Pages_R_1.png"}, {"Pages_L_1.png", "Pages_R_4.png"},
    {"Pages_L_4.png", "Pages_R_4.png"},         {"Pages_L_4.png", "Pages_R_5_View_8.png"},
    {"Pages_L_5_View_8.png", "Pages_R_8.png"},  {"Pages_L_8.png", "Pages_R_5.png"},
    {"Pages_L_5.png", "Pages_R_5.png"},         {"Pages_L_5.png", "Pages_R_8_NUm_4.png"},
    {"Pages_L_8.png", "Pages_R_4.png"},         {"Pages_L_4.png", "Pages_R_4.png"},
    {"Pages_L_4.png", "Pages_R_6.png"},         {"Pages_L_6.png", "Pages_R_5.png"},
    {"Pages_L_5.png", "Pages_L_Cover.png"},
};

}  // namespace

void PlayArea::ChangePageTexture() {
    for (int leaf = 0; leaf < LeafCount; ++leaf) {
        // A leaf at exactly kUpright already shows its front.
        LeafSprites[leaf]->setTexture(leafAngle(leaf) < kUpright ? kLeafPictures[leaf].back
                                                                 : kLeafPictures[leaf].front);
    }
}

void PlayArea::CheckPageStatus() {
    for (const Side side : kSides) {
        // The angles must match exactly, so a leaf in mid-turn counts for neither side. With three
        // leaves lying left, left edges 0 to 2 show.
        const auto lying = std::ranges::count(LeafSprites, bySide(side, kLyingLeft, kLyingRight),
                                              [](const Sprite* leaf) { return leaf->rotation3D().y; });
        const auto& edges = bySide(side, LeftEdgeSprites, RightEdgeSprites);
        for (int i = 0; i < LeafCount; ++i) edges[i]->setVisible(i < lying);
    }
}

}  // namespace book
