/*
 * Draws small scenes and checks single pixels, or whole frames, against colours worked out by
 * hand. The first tests cover drawing order, perspective, fading, blending and smoothing; the
 * later ones save a node to a file and ask the draw list which node lies at a point. Scene
 * coordinates count up from the bottom while image rows count down from the top, which is why some
 * checks subtract from 768.
 */
#include "Render/RenderTarget.h"
#include "support/RenderTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Drawing = RenderTest;

constexpr Vec2 kCentre{512, 384};

TEST_F(Drawing, OrdersByGlobalZThenLocalZThenArrival) {
    Sprite* red = addSprite(scene, Image(100, 100, kRed));
    Sprite* green = addSprite(scene, Image(100, 100, kGreen));
    Sprite* blueChild = addSprite(green, Image(100, 100, kBlue), {50, 50});
    // The steps build on each other and must stay in this order. The green sprite, for one, keeps
    // opacity 0 from the seventh step on, so when its mirror image is drawn in the ninth it is the
    // blue child that shows.
    const struct {
        const char* rule;
        std::function<void()> change;
        Color onTop;
    } steps[] = {
        {"a child covers its parent", [] {}, kBlue},
        {"but not at a negative z", [&] { blueChild->setLocalZ(-1); }, kGreen},
        {"the same z is a new arrival", [&] { red->setLocalZ(0); }, kRed},
        {"local z beats arrival", [&] { red->setLocalZ(-1); }, kGreen},
        {"global z beats the tree", [&] { blueChild->setGlobalZ(2); }, kBlue},
        {"global z is not inherited", [&] { green->setGlobalZ(3); }, kGreen},
        {"nor is opacity", [&] { green->setOpacity(0); }, kBlue},
        {"an ease through scale 0 shows nothing", [&] { green->setScale(-1); }, kRed},
        {"but a mirror image is drawn", [&] { green->setScale(-1, 1); }, kBlue},
        {"visibility is inherited", [&] { green->setVisible(false); }, kRed},
    };
    for (const auto& [rule, change, onTop] : steps) {
        change();
        EXPECT_EQ(colorAt(kCentre), onTop) << rule;
    }
}

TEST_F(Drawing, ATiltedPictureIsInPerspectiveAndClippedBehindTheEye) {
    constexpr Color kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    Sprite* floor = addSprite(scene, imageOf(400, 400, [&](int x, int y) { return kQuarters[y / 200][x / 200]; }));
    floor->setRotation3D({-50, 0, 0});
    floor->setPosition({512, 300});
    // The larger floor reaches behind the eye.
    for (const float scale : {1.f, 8.f}) {
        floor->setScale(scale);
        // Offsets are in the picture's own units from its middle, with y upwards, so {-5, 5} falls
        // in the upper left quarter, which is red.
        const auto nearMiddle = [&](Vec2 offset) { return colorAt(*floor->drawnAt(200.f + offset)); };
        EXPECT_THAT((std::array{nearMiddle({-5, 5}), nearMiddle({5, 5}), nearMiddle({-5, -5}), nearMiddle({5, -5})}),
                    ElementsAre(kRed, kGreen, kBlue, kWhite));
        EXPECT_EQ(colorAt(*floor->drawnAt({150, 396})), kRed);
        // The top edge is at 400. The point 2 units past it is moved up 2 more pixels, because
        // perspective squeezes the far edge.
        EXPECT_EQ(colorAt(*floor->drawnAt({150, 402}) + Vec2(0, 2)), kBlack);
    }
    // Here the whole picture is behind the eye, so nothing of it may be drawn.
    floor->setPosition3D({512, 384, 1e6});
    EXPECT_EQ(frame().pixels, Image(1024, 768, kBlack).pixels);
}

TEST_F(Drawing, QuadsThatFadeAsOneHideEachOtherAndLeaveNoTraceOnTheNext) {
    addSprite(scene, Image(1024, 768, kBlue));
    const Sprite* first = addSprite(scene, Image(8, 8, kWhite));
    const Sprite* second = addSprite(scene, Image(8, 8, kWhite));
    DrawList list = director().drawList();
    const auto addPair = [&](const Sprite* node, Rect behind, Rect inFront) {
        // The identity matrix makes the rectangles plain scene coordinates. Both quads must be in
        // the list before their node is faded as one.
        list.add(*node, *node->texture(), Quad::of(Mat4(1), behind, kGreen));
        list.add(*node, *node->texture(), Quad::of(Mat4(1), inFront, kRed));
        list.fadeAsOne(*node, 102);
    };
    addPair(first, {100, 100, 100, 100}, {150, 100, 100, 100});
    addPair(second, {20, 20, 40, 40}, {300, 300, 40, 40});

    const Image image = gl.draw(list);
    EXPECT_THAT(image.at(120, 768 - 150), LooksLike(Color{0, 102, 153}));
    // An opacity of 102 is 0.4, so red over blue gives {102, 0, 153}. If each quad faded by
    // itself, the green behind would show through here and give about {102, 61, 92}.
    EXPECT_THAT(image.at(175, 768 - 150), LooksLike(Color{102, 0, 153}));
    EXPECT_THAT(image.at(320, 768 - 320), LooksLike(Color{102, 0, 153}));
    EXPECT_EQ(image.at(280, 768 - 150), kBlue);
}

TEST_F(Drawing, BlendsWithoutFringesAndLeavesTheWindowOpaque) {
    addSprite(scene, Image(1024, 768, kBlue));
    Sprite* sprite = addSprite(scene, imageOf(2, 1, [](int x, int) { return x ? Color{0, 255, 0, 0} : kWhite; }));
    sprite->setScale(200);
    // The middle lies halfway between white and a clear green texel. Colours weighted by their
    // alpha give half white over blue. Averaging colour and alpha apart would let the hidden green
    // in and give about {64, 127, 191}.
    EXPECT_THAT(colorAt(kCentre), LooksLike(Color{127, 127, 255}));

    sprite->setColor(kRed);
    sprite->setOpacity(102);
    EXPECT_THAT(colorAt({350, 384}), LooksLike(Color{102, 0, 153}));
}

TEST_F(Drawing, AShrunkPictureDoesNotShimmerAsItMoves) {
    // One column in four is white, so the mean is 255 / 4, about 64. At a scale of 0.15 a pixel
    // spans nearly 7 columns, and reading just one or two of them would make the colour jump with
    // each shift.
    Sprite* lines = addSprite(scene, imageOf(400, 400, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; }));
    lines->setScale(0.15);
    for (const float shift : {0.f, 0.2f, 0.4f, 0.6f}) {
        lines->setPosition(kCentre + shift);
        EXPECT_THAT(colorAt(kCentre), LooksLike(Color{64, 64, 64}));
    }
}

TEST_F(Drawing, TheSlantedEdgeOfAStackOfSheetsIsSmooth) {
    for (int index = 0; index < 20; ++index) {
        Sprite* sheet = addSprite(scene, Image(400, 400, kWhite));
        // Each sheet slides 2 units along its own left edge, so all twenty edges fall on one line.
        // Blending a half covered pixel once per sheet would pile up to nearly full cover and make
        // that edge hard.
        sheet->setAnchor({0.5f, 0.5f - index / 200.f});
        sheet->setRotation(10);
    }
    // The light in a row, left of the middle, tells where the edge crosses it. A hard edge moves by whole pixels.
    const Image image = frame();
    const auto litWidth = [&](int y) {
        float width = 0;
        for (const Color pixel : std::span(&image.at(0, y), 512)) width += pixel.r / 255.f;
        return width;
    };
    // The edge leans by 10 degrees, and tan(10°) is 0.176, the part of a pixel it moves from one
    // row to the next.
    for (int y = 180; y < 500; ++y) ASSERT_NEAR(litWidth(y + 1) - litWidth(y), 0.176, 0.1) << "row " << y;
}

TEST_F(Drawing, ARenderTargetSavesOneNodeAsItWasWithStraightAlpha) {
    addSprite(scene, Image(1024, 768, kBlue));
    Layer* squeezed = scene->addChild(Layer::create());
    squeezed->setScaleX(0.5);
    Sprite* icon = addSprite(squeezed, Image(100, 100, {200, 100, 40, 128}), {512, 512});
    const auto path = folder.path() / "icon.png";
    saveAsPng(*icon, 1024, 1024, path);
    saveAsPng(*icon, 16, 16, folder.path() / "no folder" / "lost.png");
    // The node leaves the scene before anything is written, and a tick alone writes no file. The
    // picture must still show it as it was at the call.
    icon->removeFromParent();
    tick();
    EXPECT_FALSE(exists(path));

    EXPECT_EQ(colorAt({512, 512}), kBlue);
    // The parent's squeeze is not applied, so the icon stays 100 pixels wide, from 462 to 561 with
    // both ends counted. Its middle is 256 below the top of the window, and 128 more in a target
    // 1024 high about the same middle, so its rows start at 384 - 50 = 334.
    const Image expected = imageOf(1024, 1024, [](int x, int y) {
        return Rect{462, 334, 99, 99}.contains(Vec2(x, y)) ? Color{200, 100, 40, 128} : kClear;
    });
    EXPECT_TRUE(std::ranges::equal(loadPng(path).pixels, expected.pixels, looksLike));
    frame();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("lost.png")));
}

TEST_F(Drawing, NodesAtAPointAreThoseWithSolidPixelsThereFrontFirst) {
    Sprite* back = addSprite(scene, Image(600, 600, kBlue));
    Sprite* front = addSprite(scene, imageOf(200, 200, [](int x, int y) { return x < 50 && y < 50 ? kRed : kClear; }));
    front->setRotation3D({-40, 150, 0});
    EXPECT_THAT(director().drawList().nodesAt(kCentre, [&](const Node* node) { return node == back; }),
                ElementsAre(back));
    // Only the picture of the node that passes the filter is decoded.
    EXPECT_EQ(paintCount, 1);

    const auto nodesUnder = [&](Vec2 point) { return director().drawList().nodesAt(*front->drawnAt(point)); };
    // Height 155 is 45 rows below the top, inside the red corner of 50 by 50. The points after it
    // miss that corner by 5 units to the right, below, and off the picture's left side.
    EXPECT_THAT(nodesUnder({45, 155}), ElementsAre(front, back));
    for (const Vec2 clear : {Vec2(55, 155), {45, 145}, {-5, 155}}) EXPECT_THAT(nodesUnder(clear), ElementsAre(back));
    EXPECT_THAT(director().drawList().nodesAt({10, 10}), ElementsAre());
}

// Two 100-unit squares side by side, 40 apart, and a third one half over the right one.
TEST_F(Drawing, AFingerMeansWhatIsOnTopOrElseTheNearestSeenWithinReach) {
    Sprite* left = addSprite(scene, Image(100, 100, kRed), {362, 384});
    Sprite* right = addSprite(scene, Image(100, 100, kGreen), {502, 384});
    Sprite* cover = addSprite(scene, Image(100, 100, kBlue), {552, 384});
    std::vector<DrawList::Tappable> tappables{{left}, {right}, {cover}};
    const auto meant = [&](Vec2 point) { return director().drawList().pick(point, 24, tappables); };
    // The squares cover x from 312 to 412, 452 to 552 and 502 to 602, and y from 334 to 434. At
    // {520, 450} the cover is 16 away, while the seen part of the right square ends at 502 and is
    // just over 24 away.
    const struct {
        const char* rule;
        Vec2 point;
        const Node* expected;
    } cases[] = {
        {"on top", {380, 384}, left},
        {"a cover hides what is under it", {520, 384}, cover},
        {"a near miss", {300, 384}, left},
        {"the nearer of two", {428, 384}, left},
        {"the nearer of two, the other way", {436, 384}, right},
        {"as near as each other, the earlier", {432, 384}, left},
        {"out of reach", {280, 384}, nullptr},
        {"only the seen part of what is covered is near", {520, 450}, cover},
    };
    for (const auto& [rule, point, expected] : cases) EXPECT_EQ(meant(point), expected) << rule;

    // At 520 the seen part of the right square is only 18 away, yet the silent cover lets nothing
    // through to it.
    tappables[2].answers = false;
    EXPECT_EQ(meant({520, 384}), nullptr) << "what does not answer still takes the finger";
    tappables.pop_back();
    EXPECT_EQ(meant({540, 384}), nullptr) << "a picture that cannot be tapped hides what is under it";
    EXPECT_EQ(meant({515, 384}), right) << "but what is seen beside it is near";
}

}  // namespace
