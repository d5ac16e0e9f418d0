/*
 * Judges the application after it has been left alone: touch must be back, no effect looping, no
 * nodes or actions heaped up, and an open book must look as its view, its count and the stored
 * progress demand. What shows is taken from the draw list rather than from flags on the nodes;
 * `checkBook` gathers it once and hands it to the checks of pages and overlays. The first thing
 * amiss throws through `require`, so the order of the checks decides which fault is reported.
 */
#include "Rest.h"

#include <algorithm>
#include <set>

#include "Fault.h"
#include "Looking.h"
#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/Games/Progress.h"
#include "PlayArea/Overlays/Widgets.h"
#include "Screens/Main_Screen.h"

namespace play {
namespace {

using Drawn = std::set<const Node*>;

constexpr int kMostActionsOnANode = 3;
// The rain and the all-ten page's stars, which are used again.
constexpr int kMostSpentParticleSystems = 2;

void collect(const Node& node, std::vector<const Node*>& nodes) {
    nodes.push_back(&node);
    for (const Node* child : node.children()) collect(*child, nodes);
}

void checkNothingPilesUp() {
    std::vector<const Node*> nodes;
    collect(*director().runningScene(), nodes);
    // A node that some owner still holds after it has left the tree makes the live count the
    // larger of the two.
    require(Node::liveCount() == std::ssize(nodes), "{} nodes live on outside the scene",
            Node::liveCount() - std::ssize(nodes));
    int spent = 0;
    for (const Node* node : nodes) {
        require(node->runningActionCount() <= kMostActionsOnANode, "actions pile up on {}", node->name());
        const auto* particles = dynamic_cast<const ParticleSystem*>(node);
        // The last bubbles wait for the next to sweep them away.
        spent += particles && !particles->isActive() && node->tag() < TAG_BUBBLE_FIRST;
    }
    require(spent <= kMostSpentParticleSystems, "spent particle systems pile up");
}

bool isAt(const Node* node, Vec2 place) {
    return glm::distance(node->position(), place) < 1;
}

// The right-hand pile is drawn from leaf 0 upwards and the left-hand one from the last leaf
// downwards, so that the open pages end on top. With 5 as the top left leaf, 4 is drawn after 3,
// and 5 after 6.
void checkLeaves(const PlayArea& area) {
    const auto& drawingOrder = area.BookLayer->children();
    const auto rank = [&](int leaf) {
        return std::ranges::find(drawingOrder, area.LeafSprites[leaf], &Ref<Node>::get);
    };
    const int topLeft = area.openPage(Side::Left).leaf;
    for (int leaf = 0; leaf < LeafCount; ++leaf) {
        // The angle is compared exactly: a turn that stops a degree short is a fault.
        const bool isLeft = leaf >= topLeft;
        require(area.leafAngle(leaf) == (isLeft ? kLyingLeft : kLyingRight), "leaf {} stands at {} degrees", leaf,
                area.leafAngle(leaf));
        // Leaf 0 has none before it, and the top left leaf lies on the other side from its
        // neighbour, so these pairs have no order to keep.
        if (leaf == 0 || leaf == topLeft) continue;
        require(isLeft == (rank(leaf) < rank(leaf - 1)), "leaves {} and {} lie in the wrong order", leaf - 1, leaf);
    }
    require(isAt(area.BookLayer, {0, 0}) && area.BookLayer->scale() == Vec2(1), "the book is out of its place");
}

// Whatever is drawn from a leaf must be, or hang on, an object of the open spread.
void checkShutPages(PlayArea& area, const Drawn& drawn) {
    Drawn open;
    for (const Side side : kSides) {
        const Page page = area.openPage(side);
        if (!page.exists()) continue;
        open.insert(area.characters(page).begin(), area.characters(page).end());
        open.insert(area.scenery(page).begin(), area.scenery(page).end());
    }
    if (area.CurrentView == VIEW_ALL_TEN) open.insert(area.AllTenStarParticle);
    for (const Node* node : drawn) {
        // Climbs from the drawn node to the root. What is looked up is the ancestor that sits
        // directly on a leaf, so a part deep inside an animal is judged by the animal.
        for (; node->parent(); node = node->parent()) {
            const auto leaf = std::ranges::find(area.LeafSprites, node->parent());
            require(leaf == area.LeafSprites.end() || open.contains(node), "'{}' shows from leaf {}", node->name(),
                    leaf - area.LeafSprites.begin());
        }
    }
}

void checkOverlays(PlayArea& area, const Drawn& drawn) {
    // `expect` works both ways, for things whose showing follows from the state. `allow` works one
    // way, for things that may come and go on their own view but must not show elsewhere.
    const auto expect = [&](const Node* node, const char* name, bool shown, std::optional<Vec2> home = {}) {
        require(drawn.contains(node) == shown, "the {} {}", name, shown ? "is missing" : "shows");
        require(!shown || !home || isAt(node, *home), "the {} is out of its place", name);
    };
    const auto allow = [&](const Node* node, const char* name, bool mayShow) {
        if (!mayShow) expect(node, name, false);
    };
    const int view = area.CurrentView;
    const bool counts = area.target() > 0;
    const bool isMenu = view == VIEW_GAME_MENU;

    expect(area.HomeButton, "home button", true);
    expect(area.BigNumberSprite, "big number", counts, kBigNumberHome);
    require(!counts || area.BigNumberSprite->name() == numberPicture(area.target()), "the big number is wrong");
    require(!counts || area.BigNumberSprite->opacity() == OPACITY_IDLE, "the big number is stuck");
    expect(area.TopPanelBar, "panel", counts);
    expect(area.TopPanelCountLabel, "count", area.CountedItems > 0);
    for (int egg = 0; egg < std::ssize(area.TopPanelEggs); ++egg) {
        // With a count of 3, eggs 0 to 2 show and the later ones do not.
        expect(area.TopPanelEggs[egg], "panel's egg", egg < area.CountedItems);
    }
    for (const Sprite* cloud : area.CloudSprites) expect(cloud, "cloud", counts || view == VIEW_ALL_TEN);
    expect(area.RainParticle, "rain", false);
    expect(area.FarmerSkeleton, "carried Farmer", false);
    expect(area.FarmerDragBubble, "carried Farmer's bubble", false);
    expect(area.FarmerIdleBubble, "Farmer's bubble", isNumberView(view));
    expect(area.AllTenBubble, "all-ten bubble", view == VIEW_ALL_TEN, kAllTenBubbleHome);
    allow(area.MenuPageBubble, "menu's bubble", isMenu);
    expect(area.ReplayButton, "replay button", isNumberView(view));
    allow(area.NextPageArrow, "arrow", isNumberView(view));
    // The arrow may show earlier on a number page, but has to once the count equals the page's
    // number.
    if (counts && area.CountedItems == view) expect(area.NextPageArrow, "arrow", true);
    expect(area.AwardStar, "award", false);
    expect(area.TopPanelStar, "panel's star", isGameView(view) && progress::highestStar(gameOn(view)->number) > 0);
    allow(area.RemoveStarsButton, "button that removes the stars", isMenu);
    expect(area.ConfirmPopupPanel, "reset popup", area.isConfirmPopupOpen);
    allow(area.ConfirmPopupPanel, "reset popup", isMenu);
    for (const Game& game : games()) {
        expect(area.*game.members.popup, "question", view == game.view(), kQuestionBubbleHome);
        allow(area.MiniStarParticles[game.number - 1], "star board's sparkle",
              isMenu && progress::highestStar(game.number));
        for (int star = 1; star <= kStarsPerGame; ++star) {
            expect(area.MiniStarSprites[game.number - 1][star], "star board's star",
                   isMenu && star <= progress::highestStar(game.number));
        }
    }
}

// `mayWander` waives the place alone; being drawn, the opacity and the scale are still checked. An
// animal left at `OPACITY_BUSY` is found, as just the idle and counted opacities pass. The smaller
// and the larger side of the scale have a limit each, so 1 x 0.5 fails although one side is right.
template <class NodeType>
void checkStanding(PageRows<NodeType> rows, int row, const Drawn& drawn, bool mayWander) {
    const NodeType* node = rows[row];
    require(drawn.contains(node), "{} of row {} is not seen", node->name(), row);
    require(node->opacity() == OPACITY_IDLE || node->opacity() == OPACITY_COUNTED,
            "{} of row {} is stuck at opacity {}", node->name(), row, node->opacity());
    require(std::min(node->scale().x, node->scale().y) > 0.6f && std::max(node->scale().x, node->scale().y) < 1.4f,
            "{} of row {} is left at scale {} x {}", node->name(), row, node->scale().x, node->scale().y);
    require(mayWander || isAt(node, rows.record(row).position), "{} of row {} is out of its place", node->name(), row);
}

void checkOpenPage(PlayArea& area, Page page, const Drawn& drawn) {
    const int view = area.CurrentView;
    const bool isFinished = isNumberView(view) && area.CountedItems == view;
    const auto characters = area.characters(page);
    for (int row = 0; row < characters.size(); ++row) {
        // At home a character hangs on a leaf, and the leaf on the book layer. This comes before
        // the skip below, so that it covers a game's animals too.
        require(characters[row]->parent()->parent() == area.BookLayer, "{} is left carried", characters[row]->name());
        const bool isFarmer = row < page.firstAnimal();
        // A game's animals come and go; that its round can be won is shown by winning it.
        if (!isFarmer && (isGameView(view) || (isFinished && view == kRabbitPage))) continue;
        // The Farmer may be away from his place in the catching game, and the animals once their
        // number page is finished.
        checkStanding(characters, row, drawn, isFarmer ? view == VIEW_CATCH : isFinished);
    }
    const auto scenery = area.scenery(page);
    for (int row = 0; row < scenery.size(); ++row) {
        // The carrots are left out once the rabbit page is finished, and the horse page's tub at
        // any count.
        const bool isEaten = view == kRabbitPage && isFinished && row >= firstCarrotRow(page.side);
        const bool isTub = view == kHorsePage && row == kWaterTubRow;
        if (!isEaten && !isTub) checkStanding(scenery, row, drawn, false);
    }
}

void checkBook(PlayArea& area) {
    Drawn drawn;
    for (const auto& item : director().drawList().items()) drawn.insert(item.node);
    require(area.DragMode == DRAG_NONE && !area.isPageDragArmed, "the finger still holds something");
    require(!area.isVoiceBusy, "the narrator is stuck");
    checkLeaves(area);
    checkShutPages(area, drawn);
    checkOverlays(area, drawn);
    for (const Side side : kSides) {
        if (area.openPage(side).exists()) checkOpenPage(area, area.openPage(side), drawn);
    }
    // A won round must have given way to the next by now, so a count still at its target means
    // that the game is stuck.
    if (isGameView(area.CurrentView)) require(area.CountedItems < area.target(), "no new round has come");
    if (isNumberView(area.CurrentView) && area.CountedItems < area.target()) {
        const auto counted = std::ranges::count(animalsOf(area), OPACITY_COUNTED, &Node::opacity);
        require(counted == area.CountedItems, "{} animals look counted", counted);
    }
}

}  // namespace

void checkAtRest() {
    require(status().touch, "touch is off");
    // The list should be empty, so its first entry is enough to throw.
    for (const std::string& file : audio().loopingEffects()) require(false, "{} still loops", file);
    checkNothingPilesUp();
    // Away from the book, the checks above are the whole of it.
    if (PlayArea* area = openBook()) checkBook(*area);
}

}  // namespace play
