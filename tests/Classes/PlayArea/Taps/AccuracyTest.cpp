// Where a character or an icon is seen, it answers. What is seen comes from rendered pixels. Time stands still while
// the touches are tried, and each one is undone, so that all of them meet the same moment of the play.
#include <map>
#include <set>

#include "PlayArea/Games/Progress.h"
#include "Render/Texture.h"
#include "support/PlayTest.h"
#include "support/Seen.h"

using namespace book;

namespace {

// With 100 samples a thing may miss at five of them, one in twenty, and still pass.
constexpr int kPointsPerThing = 100;
// At exactly 200 points the 100 samples fall on indices 1, 3, 5 and so on up to 199, so no point
// is struck twice. A thing with fewer is skipped and does not count as seen.
constexpr int kFewestPixels = 200;

struct Spread {
    int view;
    int roundsWon = 0;
};

// Googletest finds this by its name and the argument type, and the parameter name generator turns
// the text into the test's name. It must therefore stay unique and purely alphanumeric: view 12
// with 7 rounds won gives "view12late".
void PrintTo(const Spread& spread, std::ostream* out) {
    *out << "view" << spread.view << (spread.roundsWon > 0 ? "late" : "");
}

// Game views are listed twice, fresh and with seven rounds won. `VIEW_END` itself is left out.
std::vector<Spread> everySpread() {
    std::vector<Spread> spreads;
    for (int view = VIEW_CONTENTS; view < VIEW_END; ++view) {
        spreads.push_back({view});
        if (isGameView(view)) spreads.push_back({view, 7});
    }
    return spreads;
}

// A node and all below it, as they were.
class Snapshot {
public:
    // Each child is turned into a snapshot of its own, so one call records the whole tree beneath
    // the node.
    explicit Snapshot(Node* node) : node_(node), below_(node->children().begin(), node->children().end()) {}

    void restore() const {
        node_->setPosition3D(position_);
        node_->setRotation3D(rotation_);
        node_->setRotationSkew(skew_);
        node_->setScale(scale_.x, scale_.y);
        node_->setOpacity(opacity_);
        node_->setVisible(isVisible_);
        node_->setGlobalZ(globalZ_);
        node_->setTag(tag_);
        // The lists are compared by node and order, and rebuilt only when a touch has added,
        // removed or reordered something. The children then go back in their old order, each with
        // its saved local z.
        if (!std::ranges::equal(node_->children(), below_, {}, {}, &Snapshot::node_)) {
            while (!node_->children().empty()) node_->children().back()->removeFromParent();
            for (const Snapshot& child : below_) node_->addChild(child.node_.get(), child.localZ_);
        }
        // This comes after the list is mended, so that a child which the touch had taken off gets
        // its old looks back too.
        for (const Snapshot& child : below_) child.restore();
    }

private:
    // It must stay the first member: members are initialised in the order they are declared, and
    // the initialisers below read through it.
    Ref<Node> node_;
    std::vector<Snapshot> below_;
    Vec3 position_ = node_->position3D(), rotation_ = node_->rotation3D();
    Vec2 skew_ = node_->rotationSkew(), scale_ = node_->scale();
    int opacity_ = node_->opacity(), localZ_ = node_->localZ(), tag_ = node_->tag();
    float globalZ_ = node_->globalZ();
    bool isVisible_ = node_->isVisible();
};

// A snapshot holds only nodes, so the area's own counters and flags are put back here. They are
// set to fixed values and not to saved ones, so the moment must be one with nothing counted and no
// leaf turning. Touch is switched on last because an answer may have switched it off, which would
// leave the next probe unheard.
void undoTouch(PlayArea& area, const Snapshot& before) {
    before.restore();
    area.CountedItems = 0;
    area.TurningLeaf = kNoLeaf;
    area.isRunAskedFor = area.isLeafTurning = area.isJumpingForward = area.isJumpingBackward = false;
    area.isPageDragArmed = false;
    area.TouchOn();
}

// Every reaction changes one of these at once.
auto looksOf(const Node* node) {
    // A node without dirt counts as having dirt of opacity 0, so the same tuple serves for all
    // nodes.
    const Node* dirt = node->childByTag(TAG_DIRT);
    return std::tuple(node->opacity(), node->isVisible(), dirt ? dirt->opacity() : 0);
}

class Probing : public PlayTest {
protected:
    // The pointers belong to the spread that is open now, so the list is fetched anew after each
    // launch.
    static std::vector<Node*> pageObjects() {
        std::vector<Node*> objects;
        for (const Side side : kSides) {
            objects.insert(objects.end(), characters(side).begin(), characters(side).end());
            objects.insert(objects.end(), scenery(side).begin(), scenery(side).end());
        }
        return objects;
    }

    static bool isIcon(const Node* node) {
        return node->name().starts_with("Level_Num") || node->name().starts_with("miniGames");
    }

    // Decides what `expectItAnswers` demands. False does not excuse a thing from the test: a touch
    // on it must then bring no answer at all, neither from it nor from something behind it. On
    // view 1, for example, a cat must answer while the other animals must stay as they are.
    static bool reacts(const Node* thing) {
        if (thing->name() == "Farmer") return view() != VIEW_CATCH;
        switch (view()) {
            case 1: return thing->name().starts_with("8_Cat");
            case 3: return thing->name() == "5_Dog";
            case VIEW_FIND: return thing->tag() == TAG_FIND_TARGET;
            case VIEW_PAT:
            // Something that is fading or not at full size at the frozen moment is expected to
            // ignore the touch.
            case VIEW_SPOT: return thing->opacity() == OPACITY_IDLE && thing->scale().x == 1;
            default: return true;
        }
    }

    // Black on white: a pixel's brightness is how much the items let through.
    Image silhouette(const DrawList& frame, std::span<const DrawList::Item> items) {
        DrawList list;
        // The white sheet fills the window, so a pixel that no item covers stays at 255.
        list.add(area(), *paper, Quad::of(Mat4(1), {0, 0, kWindowSize.width, kWindowSize.height}, {}));
        for (const auto& item : items) {
            for (Quad quad : frame.quads(item)) {
                // Only the colour is dropped. The alpha stays, so a half transparent quad darkens
                // white to about 128, and a second one over it to about 64.
                quad.color = {0, 0, 0, quad.color.a};
                list.add(*item.node, *item.texture, quad);
            }
        }
        return gl.draw(list);
    }

    // The window points whose colour is at least three quarters that of the thing or of the mud on it.
    std::vector<Vec2> pointsOnTop(const Node* thing) {
        const DrawList& frame = director().drawList();
        // Direct children count as part of the thing, which is how the mud on an animal belongs to
        // it.
        const auto isOwn = [&](const auto& item) { return item.node == thing || item.node->parent() == thing; };
        const auto first = std::ranges::find_if(frame.items(), isOwn);
        // Only the first unbroken run of own items is taken. Whatever is drawn after it, even
        // another child of the thing, counts as lying in front.
        const auto last = std::find_if_not(first, frame.items().end(), isOwn);
        // The two meet only if nothing of the thing is in the draw list.
        if (first == last) return {};

        const Image own = silhouette(frame, {first, last});
        const Image inFront = silhouette(frame, {last, frame.items().end()});
        std::vector<Vec2> points;
        for (int y = 0; y < own.height; ++y) {
            for (int x = 0; x < own.width; ++x) {
                // The first factor is how much the thing covers the pixel, the second how much the
                // items in front let through, and the limit is 48768 of 65025. A fully covered
                // pixel behind a haze of 200 gives 255 * 200 = 51000 and stays; one covered to 204
                // behind 230 gives 46920 and is dropped.
                if ((255 - own.at(x, y).r) * inFront.at(x, y).r < 255 * 255 * 3 / 4) continue;
                // Image rows run downwards and window points upwards, so y is flipped, and the
                // halves aim at the pixel's centre. Pixel (0, 0) of a 384 row image becomes (0.5,
                // 383.5) before scaling. One factor serves both axes, so the image must have the
                // window's proportions.
                points.push_back(Vec2(x + 0.5f, own.height - y - 0.5f) * (kWindowSize.width / own.width));
            }
        }
        return points;
    }

    // No time passes. The finger moves on the spot, which rubs. Besides the page objects that react, a carried cloud
    // or number answers, and so does the panel star, which runs back to the menu.
    static std::set<Node*> answersTo(Vec2 point) {
        std::map<Node*, decltype(looksOf(nullptr))> before;
        for (Node* node : pageObjects()) before[node] = looksOf(node);
        std::set<Node*> answers;
        // Each event is delivered at once and the state is read after each, because a carried
        // thing may be let go, or a look change back, by the time the finger is up.
        for (const auto event : {&InputDispatcher::touchDown, &InputDispatcher::touchMove, &InputDispatcher::touchUp}) {
            (director().input().*event)(point);
            director().deliverInput();
            if (area().DragMode == DRAG_CLOUD) answers.insert(area().CloudSprites[area().DraggedCloudIndex]);
            if (area().DragMode == DRAG_NUMBER) answers.insert(area().BigNumberSprite);
            if (area().isJumpingBackward) answers.insert(area().TopPanelStar);
            for (const auto& [node, looks] : before) {
                if (looksOf(node) != looks) answers.insert(node);
            }
            // Read straight after the finger comes down, before the move and the lift can alter
            // it.
            if (event == &InputDispatcher::touchDown) hasGrabbedLeaf = area().isPageDragArmed;
        }
        return answers;
    }
    static inline bool hasGrabbedLeaf = false;  // with the last touch of `answersTo`

    // False if too little of it is seen.
    bool expectItAnswers(Node* thing, const Snapshot& moment) {
        // For a thing that should not react the set is empty, and the comparison below then fails
        // on any answer.
        const auto expected = reacts(thing) ? std::set{thing} : std::set<Node*>();
        std::vector<Vec2> points = pointsOnTop(thing);
        if (std::ssize(points) < kFewestPixels) return false;

        std::vector<std::string> misses;
        for (int i = 0; i < kPointsPerThing; ++i) {
            // Takes the middle of each of 100 equal slices of the list. With 1000 points the
            // indices are 5, 15, 25 and so on up to 995, so the samples run from the top of the
            // thing to its foot.
            const Vec2 point = points.at((2 * i + 1) * points.size() / (2 * kPointsPerThing));
            if (answersTo(point) != expected) misses.push_back(fmt::format("({}, {})", point.x, point.y));
            undoTouch(area(), moment);
            // A pose cannot be undone, but later touches strike the same one.
            if (i == 0) points = pointsOnTop(thing);
        }
        EXPECT_LE(std::ssize(misses), kPointsPerThing / 20)
            << thing->name() << " does not answer at " << testing::PrintToString(misses);
        return true;
    }

    OffscreenRenderer gl{512, 384};
    // A single white pixel, stretched over the whole window by `silhouette`.
    Ref<Texture> paper = Ref<Texture>::create("paper", Size{1, 1}, [] { return Image(1, 1, Color{}); });
};

class Accuracy : public Probing, public testing::WithParamInterface<Spread> {};

TEST_P(Accuracy, AThingAnswersAtNineteenInTwentyOfThePointsWhereItIsOnTop) {
    const auto [wanted, roundsWon] = GetParam();
    // `gameOn` is asked only for game views, since `everySpread` gives the others no rounds and
    // the loop does not run.
    for (int round = 0; round < roundsWon; ++round) progress::recordWin(gameOn(wanted)->number);

    // The games' animals are drawn by chance, and come and go.
    const int enough = isGameView(wanted) ? 12 : 1;
    int seen = 0;
    // Further seeds are launched only until enough things have been tested. Without a bound, a
    // game that shows nothing would keep the loop going for ever.
    for (std::uint32_t seed = 1; seed <= 12 && seen < enough; ++seed) {
        launch({.seed = seed});
        openAt(wanted);
        // Each seed also looks at a game one second later than the one before, from 7 s to 18 s,
        // so that different stages of the play are met.
        wait(isGameView(wanted) ? 6 + seed : 2);
        const Snapshot moment(&area());
        for (Node* thing : pageObjects()) {
            if (dynamic_cast<Skeleton*>(thing) || isIcon(thing)) seen += expectItAnswers(thing, moment);
        }
    }
    // This keeps the test from passing on an empty page. A number view must show as many testable
    // things as it has animals, and one more, within the single launch it gets.
    EXPECT_GE(seen, isNumberView(wanted) ? std::ssize(animals()) + 1 : enough);
}

INSTANTIATE_TEST_SUITE_P(EveryView, Accuracy, testing::ValuesIn(everySpread()), testing::PrintToStringParamName());

}  // namespace

namespace {

// Nothing answers that cannot be seen within a fingertip, as things were before the touch.
void expectSeenNear(const std::set<Node*>& answers, Vec2 point) {
    // `isSeenWithin` looks at the scene as it is now, so callers undo the touch first.
    for (const Node* answer : answers) {
        EXPECT_TRUE(isSeenWithin(answer, point, kFingertip + 2))
            << answer->name() << " answers at (" << point.x << ", " << point.y << ")";
    }
}

using Fingertip = Probing;

// The star shows once one has been won.
TEST_F(Fingertip, ThePanelStarAndTheCloudBehindItEachAnswerWhereTheyAreSeen) {
    for (int round = 0; round < 3; ++round) progress::recordWin(GAME_COUNTING);
    launch();
    openAt(VIEW_COUNTING);
    wait(8);
    waitForTouch();
    Sprite* star = area().TopPanelStar;
    Sprite* cloud = area().CloudSprites[0];
    // Its drift is stopped, or the cloud would leave the spot chosen below.
    cloud->stopAllActions();
    settleAt(cloud, OPACITY_IDLE);
    // The cloud is shifted by the gap between its box's centre and a point 40 to the right of the
    // star's middle, so the two overlap while each keeps a part of its own in view.
    cloud->setPosition(cloud->position() + area().toNodeSpace(middleOf(star) + Vec2(40, 0)) -
                       cloud->boundingBox().centre());
    const Snapshot moment(&area());
    const Node* const both[] = {star, cloud};
    std::map<const Node*, int> seen;
    for (const Vec2 point : gridOver({star, cloud}, 14)) {
        const Node* onTop = seenAt(point, both);
        if (!onTop) continue;
        ++seen[onTop];
        EXPECT_EQ(answersTo(point), std::set<Node*>{const_cast<Node*>(onTop)})
            << onTop->name() << " is seen at (" << point.x << ", " << point.y << ")";
        undoTouch(area(), moment);
    }
    // The loop skips points where neither is on top, so without these two counts it could pass
    // untried.
    EXPECT_GE(seen[star], 5);
    EXPECT_GE(seen[cloud], 5);
}

// The first counting round of this seed has a cat on each page.
TEST_F(Fingertip, BareSandFarFromTheCatsIsTheLeafsToTurn) {
    // The points below are bare only in the layout that this seed deals.
    launch({.seed = 7919});
    openAt(VIEW_COUNTING);
    wait(8);
    waitForTouch();
    const Snapshot moment(&area());
    for (const Vec2 point : {Vec2(740, 201), Vec2(678, 283)}) {
        // Stops the test if a cat does stand near, since an answer would then be right.
        for (const Skeleton* animal : animals()) ASSERT_FALSE(isSeenWithin(animal, point, kFingertip + 2));
        EXPECT_THAT(answersTo(point), testing::IsEmpty());
        EXPECT_TRUE(hasGrabbedLeaf);
        undoTouch(area(), moment);
    }
    drag({740, 201}, {140, 201});
    waitForTouch();
    EXPECT_EQ(view(), VIEW_COUNTING + 1);
}

TEST_F(Fingertip, BarePageBesideABushFindsNoAnimalHiddenBehindIt) {
    openAt(VIEW_FIND);
    wait(2.5);
    waitForTouch();
    const Snapshot moment(&area());
    int probed = 0;
    for (const Side side : kSides) {
        const Node* leaf = area().LeafSprites[area().openPage(side).leaf];
        for (const int row : {2, 4, 6}) {
            for (const Vec2 point : gridOver({scenery(side)[row]}, 8, kFingertip)) {
                // Only points where the leaf itself is frontmost are tried, close to a bush but
                // not on it.
                if (director().drawList().frontAt(point) != leaf) continue;
                ++probed;
                const auto answers = answersTo(point);
                undoTouch(area(), moment);
                expectSeenNear(answers, point);
            }
        }
    }
    EXPECT_GE(probed, 40);
}

// Where nothing that can answer is drawn for some way around, the finger takes the leaf, and a drag turns it.
TEST_F(Fingertip, BarePageFarFromAnythingGrabsTheLeaf) {
    for (const int wanted : {VIEW_CONTENTS, 4, VIEW_SPOT}) {
        SCOPED_TRACE(wanted);
        launch();
        openAt(wanted);
        wait(3);
        waitForTouch();
        std::vector<const Node*> bare;
        for (const Side side : kSides) {
            const Page page = area().openPage(side);
            bare.push_back(area().LeafSprites[page.leaf]);
            // Scenery that does not react is as good as bare paper.
            for (int row = 0; row < scenery(side).size(); ++row) {
                if (!area().sceneryReacts(page, row)) bare.push_back(scenery(side)[row]);
            }
        }
        // Looks at a disc of radius 30 in steps of 3. A spot where nothing at all is drawn is not
        // bare either, because null is not in the list.
        const auto isBare = [&](Vec2 point) {
            for (float y = -30; y <= 30; y += 3) {
                for (float x = -30; x <= 30; x += 3) {
                    const Node* front = director().drawList().frontAt(point + Vec2(x, y));
                    if (x * x + y * y <= 900 && std::ranges::find(bare, front) == bare.end()) return false;
                }
            }
            return true;
        };
        const Snapshot moment(&area());
        std::optional<Vec2> onTheRight;
        int probed = 0;
        for (float y = 40; y < 500; y += 50) {
            for (float x = 40; x < 1000; x += 50) {
                if (!isBare({x, y})) continue;
                ++probed;
                EXPECT_THAT(answersTo({x, y}), testing::IsEmpty()) << x << ", " << y;
                EXPECT_TRUE(hasGrabbedLeaf) << x << ", " << y;
                undoTouch(area(), moment);
                // A point right of 600 leaves room for the drag of 600 to the left: 640 ends at
                // 40.
                if (x > 600 && x < 900) onTheRight = Vec2(x, y);
            }
        }
        EXPECT_GE(probed, 5);
        ASSERT_TRUE(onTheRight);
        drag(*onTheRight, *onTheRight - Vec2(600, 0));
        waitForTouch();
        EXPECT_EQ(view(), wanted + 1);
    }
}

}  // namespace
