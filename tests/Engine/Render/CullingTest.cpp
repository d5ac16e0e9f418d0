/*
 * Draws the same heaps of cards with culling off and on and compares the frames pixel by pixel, to
 * show that leaving out covered parts changes nothing to be seen. The other tests take the shared
 * book, build its mesh or prepare it call by call, and count the decoded pictures through
 * paintCount. Those counts depend on how the book is stacked, so the two must change together.
 */
#include <random>

#include "Render/Outline.h"
#include "support/RenderTest.h"

using namespace engine;

namespace {

class Culled : public RenderTest {
protected:
    // A smooth picture with a clear margin, a translucent rim and perhaps a round hole.
    static Image card(int width, int height, Color color, int margin = 0, float holeRadius = 0) {
        // Depth is the distance to the nearest side. With a margin of 9, depths 0 to 8 are clear,
        // 9 to 17 have alpha 140 and the rest is opaque. With a margin of 0 neither depth test
        // passes, so the card is opaque but for its hole.
        return imageOf(width, height, [&](int x, int y) {
            const int depth = std::min({x, y, width - 1 - x, height - 1 - y});
            if (depth < margin || glm::distance(Vec2(x, y), Vec2(width, height) / 2.f) < holeRadius) return kClear;
            return Color{color.r, static_cast<std::uint8_t>(y * 255 / height), color.b,
                         static_cast<std::uint8_t>(depth < 2 * margin ? 140 : 255)};
        });
    }

    // Two stacks of sheets under two stacks of leaves, on a table, behind a wide open iris. Gives the top right leaf.
    Sprite* addBook() {
        addSprite(scene, card(1024, 768, kBlue));
        addSprite(scene, imageOf(1024, 768, [](int, int y) { return y < 300 ? kClear : kGreen; }));
        Layer* book = scene->addChild(Layer::create());
        book->setRotation3D({-50, 0, 0});
        Sprite* sheet = nullptr;
        for (const float angle : {-180.f, 0.f}) {
            for (int index = 0; index < 10; ++index) {
                const bool isLeaf = index >= 5;
                const Color color = index % 2 ? kRed : kBlue;
                // Sheets lie 3 units apart, from 300 to 312, so a strip of each stays in sight.
                // The five leaves share 315 and have no clear margin, so the last hides the other
                // four.
                sheet = addSprite(book, card(380, 490, color, isLeaf ? 0 : 1), {512, 300 + 3 * std::min(index, 5)});
                sheet->setAnchor({0, 0.5});
                sheet->setRotation3D({0, angle, 0});
            }
        }
        // The hole's radius becomes 44 * 17 = 748, more than the 640 from the middle of the window
        // to a corner, so no pixel of the window is darkened.
        addSprite(scene, card(1200, 900, kBlack, 0, 44))->setScale(17);
        return sheet;
    }

    // Cutting a quad moves its edges by a fraction of a pixel, so the odd pixel on one may change hands.
    void expectSameAsUnculled() {
        gl.renderer()->setCulling(Culling::Off);
        const Image whole = frame();
        gl.renderer()->setCulling(Culling::On);
        const Image culled = frame();
        int strays = 0;
        int edgePixels = 0;
        // The outermost pixels are skipped because the edge test reads all four neighbours.
        for (int y = 1; y < whole.height - 1; ++y) {
            for (int x = 1; x < whole.width - 1; ++x) {
                if (looksLike(whole.at(x, y), culled.at(x, y))) continue;
                const bool isOnEdge = !looksLike(whole.at(x - 1, y), whole.at(x + 1, y)) ||
                                      !looksLike(whole.at(x, y - 1), whole.at(x, y + 1));
                ++(isOnEdge ? edgePixels : strays);
            }
        }
        EXPECT_EQ(strays, 0);
        EXPECT_LT(edgePixels, 40);
    }
};

TEST_F(Culled, ATurningBookLooksTheSame) {
    Sprite* leaf = addBook();
    for (const float angle : {0.f, -0.5f, -40.f, -90.f, -130.f, -180.f}) {
        SCOPED_TRACE(angle);
        leaf->setRotation3D({0, angle, 0});
        expectSameAsUnculled();
    }
}

TEST_F(Culled, HeapsOfCardsLookTheSame) {
    std::mt19937 random(1);
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    std::vector<Sprite*> cards;
    for (int index = 0; index < 12; ++index) {
        const Image image = card(301, 403, index % 2 ? kRed : kBlue, index % 3 * 9, index % 4 ? 0 : 90);
        cards.push_back(addSprite(scene, image));
    }
    for (int heap = 0; heap < 20; ++heap) {
        SCOPED_TRACE(heap);
        for (Sprite* sprite : cards) {
            sprite->setPosition({upTo(1024), upTo(768)});
            sprite->setScale(0.2f + static_cast<float>(upTo(200)) / 101);
            sprite->setRotation3D({-30 * upTo(2), 160 * upTo(1), upTo(1) * upTo(360)});
            sprite->setOpacity(upTo(3) ? 255 : 200);
        }
        expectSameAsUnculled();
    }
}

TEST_F(Culled, ABookFillsTheWindowLittleMoreThanOnceAndCoveredLeavesAreNeverDecoded) {
    addBook();
    addSprite(scene, Image(100, 100, kRed), {-1e6, 0});
    ASSERT_TRUE(gl.renderer());
    GpuTextures textures;
    const Mesh mesh = Mesh::of(director().drawList(), textures, {1024, 768}, Culling::On);
    // Two pictures for the table, five sheets and one leaf in each stack and the iris make 15. The
    // card far to the left is not decoded.
    EXPECT_EQ(paintCount, 2 + 2 * (5 + 1) + 1);

    // Each rectangle is six vertices; those of the iris lie outside the window.
    const Box window{{0, 0}, {1024, 768}};
    float filled = 0;
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 6) {
        const auto corner = [&](int index) { return mesh.vertices[first + index].position; };
        const auto outline = Outline::of({corner(5), corner(4) - corner(5), corner(0) - corner(5)});
        // Both terms are upper limits for what is filled inside the window: the area includes what
        // sticks out, the bounds include corners that a slanted outline leaves empty.
        filled += std::min(outline->area(), (outline->bounds() & window).area());
    }
    EXPECT_GE(filled, window.area());
    EXPECT_LT(filled, 1.3 * window.area());
}

TEST_F(Culled, PreparingDecodesOnePictureAtATimeAndNoCoveredLeaf) {
    addBook();
    Renderer* renderer = gl.renderer();
    ASSERT_TRUE(renderer);
    constexpr int kSeen = 2 + 2 * (5 + 1) + 1;
    // The two calls beyond the fifteenth find nothing left to decode.
    for (int call = 1; call <= kSeen + 2; ++call) {
        renderer->prepare(director().drawList(), 1024, 768);
        EXPECT_EQ(paintCount, std::min(call, kSeen));
    }
    frame();
    EXPECT_EQ(paintCount, kSeen);
}

}  // namespace
