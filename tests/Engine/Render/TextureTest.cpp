/*
 * Follows picture files from bytes on disk to pixels on screen: how their size is read, how
 * damaged ones are reported, and when their memory is given back. Tests write files into the test
 * folder, show them through sprites and watch the error log, texture bytes and paintCount. A tick
 * and an emptied cache separate one load from the next.
 */
#include "Render/TextureCache.h"
#include "Services/Files.h"
#include "support/RenderTest.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Pictures : public RenderTest {
protected:
    std::string save(const char* name, const Image& image = Image(60, 40, kRed)) {
        savePng(image, folder.path() / name);
        return *readFile(folder.path() / name);
    }

    Sprite* show(std::string_view file) {
        Sprite* sprite = scene->addChild(Sprite::create(file));
        sprite->setPosition({512, 384});
        return sprite;
    }
};

TEST_F(Pictures, TheDesignSizeComesFromTheTextChunkOrElseThePixels) {
    // A PNG starts with 8 bytes of signature and a header chunk of 25.
    constexpr std::size_t kAfterHeader = 33;
    std::string png = save("plain.png");
    // The length 0x13 is 19: 12 for the keyword with its zero byte and 7 for the two numbers. The
    // escape \000 has all three digits, so that the 30 after it stays text.
    folder.write("dense.png", png.insert(kAfterHeader, "\0\0\0\x13tEXtdesign-size\00030 20.5CRC_"s));
    EXPECT_EQ(textures().get("plain.png")->size(), (Size{60, 40}));
    EXPECT_EQ(show("dense.png")->contentSize(), (Size{30, 20.5}));
    EXPECT_EQ(colorAt({512 + 14, 384}), kRed);
    EXPECT_EQ(colorAt({512 + 15, 384}), kBlack);
}

TEST_F(Pictures, ABadOneIsReportedOnceAndDrawsNothing) {
    const std::string png = save("good.png");
    // The damage sits at fixed places: width and height are the 8 bytes from 16, and the next
    // chunk's length is the 4 bytes from 33. The end chunk takes only 12 bytes, so cutting 30
    // reaches into what comes before it.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"missing.png", std::nullopt},
        {"empty.png", ""},
        {"text.png", "This is no picture, however long it goes on."},
        {"cut in the header.png", png.substr(0, 20)},
        {"cut in the pixels.png", png.substr(0, png.size() - 30)},
        {"huge.png", std::string(png).replace(16, 8, 8, '\x7f')},
        {"endless chunk.png", std::string(png).replace(33, 4, 4, '\xff')},
        {"scrambled.png", std::string(png).replace(png.find("IDAT") + 8, 8, 8, '\xff')},
    };
    for (const auto& [file, bytes] : cases) {
        SCOPED_TRACE(file);
        if (bytes) folder.write(file, *bytes);
        log.errors.clear();
        for (int again = 0; again < 2; ++again) {
            Sprite* sprite = show(file);
            EXPECT_EQ(colorAt({512, 384}), kBlack);
            EXPECT_THAT(director().drawList().nodesAt({512, 384}), ElementsAre());
            // The sprite goes before the cache is emptied, since a picture still held by a node
            // would stay. The second round thus loads the file anew, and must not report it again.
            sprite->removeFromParent();
            tick();
            textures().removeAll();
        }
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(file)));
    }
}

TEST_F(Pictures, EmptyingTheCacheFreesOnlyWhatNoNodeHolds) {
    save("held.png");
    save("dropped.png", Image(20, 20, kGreen));
    Sprite* held = show("held.png");
    frame();
    const std::size_t heldBytes = gl.renderer()->textureBytes();
    Sprite* dropped = show("dropped.png");
    frame();
    EXPECT_GT(gl.renderer()->textureBytes(), heldBytes);

    dropped->removeFromParent();
    tick();
    textures().removeAll();
    EXPECT_EQ(textures().get("held.png"), held->texture());
    EXPECT_EQ(colorAt({512, 384}), kRed);
    EXPECT_EQ(gl.renderer()->textureBytes(), heldBytes);
}

TEST_F(Pictures, AreDecodedWhenFirstDrawnAndAgainOnlyAfterMakingRoom) {
    addSprite(scene, Image(10, 10, kBlue), {5, 5});
    std::vector<Sprite*> pages;
    for (int index = 0; index < 16; ++index) pages.push_back(addSprite(scene, Image(1000, 1000, kRed), {512, -1000}));
    tick();
    director().drawList();
    EXPECT_EQ(paintCount, 0);

    // The first page comes round once more at the end. By then it has made room for others, so 17
    // showings cost 17 decodings, while the small blue picture, in view in every frame, costs one.
    pages.push_back(pages.front());
    for (Sprite* page : pages) {
        page->setPosition({512, 384});
        EXPECT_EQ(colorAt({512, 384}), kRed);
        page->setPosition({512, -1000});
        frame();
    }
    EXPECT_EQ(paintCount, 1 + 17);
    EXPECT_LT(gl.renderer()->textureBytes(), 40u << 20);
}

}  // namespace
