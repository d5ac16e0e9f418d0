/*
 * Measures labels by the pixels they leave on a black frame rather than by what they report about
 * themselves. Each test makes a label, draws it alone with its lower left corner at the origin,
 * and compares the bounds, line count and brightest colour of the ink. The font is whatever
 * sans-serif the system offers, so sizes are checked with some tolerance or against a word
 * measured in the same font.
 */
#include "Scene/Label.h"

#include "support/RenderTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Labels : public RenderTest {
protected:
    struct Ink {
        Rect bounds;  // in the label's space
        int lineCount = 0;
        Color brightest = kBlack;
    };

    Labels() { copy_file(std::filesystem::path(findSystemFont("sans-serif")), folder.path() / "font.ttf"); }

    static Label* label(std::string_view text, TextBox box = {}) {
        return Label::createWithTTF(text, "font.ttf", 40, box);
    }

    Ink inkOf(const Ref<Label>& label) {
        // With this anchor the window's coordinates are also the label's, once the rows are
        // counted from the bottom.
        scene->addChild(label.get())->setAnchor({0, 0});
        const Image image = frame();
        label->removeFromParent();
        Ink ink;
        std::vector<Vec2> points;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Color color = image.at(x, image.height - 1 - y);
                if (color.r < 64) continue;
                // Rows are scanned in order, so a new line begins where at least one row without
                // ink lies between this pixel and the last one found.
                if (points.empty() || points.back().y < static_cast<float>(y - 1)) ++ink.lineCount;
                if (color.r > ink.brightest.r) ink.brightest = color;
                points.emplace_back(x, y);
            }
        }
        if (!points.empty()) ink.bounds = Rect::around(points);
        return ink;
    }
};

TEST_F(Labels, FitTheirTextInWhiteOrTheirOwnColour) {
    Label* word = label("HEN");
    const Ink white = inkOf(word);
    EXPECT_EQ(white.brightest, kWhite);
    // These capitals have no descenders, so their height is about 0.7 of the font size: 28 units,
    // give or take 3.
    EXPECT_NEAR(white.bounds.height, 0.7 * 40, 3);
    EXPECT_NEAR(white.bounds.width, word->contentSize().width, 10);

    word->setColor(kRed);
    word->setString("HEN HEN");
    const Ink red = inkOf(word);
    EXPECT_EQ(red.brightest, kRed);
    EXPECT_GT(red.bounds.width, 2 * white.bounds.width);

    word->setString("");
    EXPECT_EQ(inkOf(word).lineCount, 0);
}

TEST_F(Labels, WrapThenShrinkButNeverClipOrSplitAWord) {
    const Rect word = inkOf(label("HELMET")).bounds;
    // A box side of 0 sets no limit. Three lines in a height of 90 leave 30 each, less than the
    // font size of 40, so that text must shrink. A single word too wide for its box shrinks as
    // well, since it may not be broken.
    const struct {
        const char* text;
        Size box;
        int lineCount;
        bool shrinks;
    } cases[] = {
        {"HELMET HELMET HELMET", {220, 200}, 3, false},
        {"HELMET HELMET", {220, 0}, 2, false},
        {"HELMET\nHELMET", {0, 0}, 2, false},
        {"HELMET HELMET HELMET", {130, 90}, 3, true},
        {"HELMET", {100, 200}, 1, true},
        {"HELMET", {300, 20}, 1, true},
    };
    for (const auto& [text, box, lineCount, shrinks] : cases) {
        SCOPED_TRACE(fmt::format("{} in {} x {}", text, box.width, box.height));
        const Ink ink = inkOf(label(text, {box}));
        EXPECT_EQ(ink.lineCount, lineCount);
        EXPECT_EQ(ink.bounds.width < word.width - 2, shrinks);
        EXPECT_GT(ink.bounds.width, 0.3 * word.width);
        // A whole word keeps its proportions at any size.
        if (lineCount == 1) {
            EXPECT_NEAR(ink.bounds.height, ink.bounds.width * word.height / word.width, 2);
        }
    }
}

TEST_F(Labels, AlignInTheirBox) {
    // Heights count from the bottom of the box, so Top mirrors Bottom: 300 - 23 = 277. Right
    // mirrors Left in the same way: 400 - 15 = 385.
    const struct {
        Align align;
        VerticalAlign verticalAlign;
        Vec2 centre;
    } cases[] = {
        {Align::Left, VerticalAlign::Centre, {15, 150}},
        {Align::Centre, VerticalAlign::Bottom, {200, 23}},
        {Align::Right, VerticalAlign::Top, {385, 277}},
    };
    for (const auto& [align, verticalAlign, centre] : cases) {
        EXPECT_LT(distance(inkOf(label("H", {{400, 300}, align, verticalAlign})).bounds.centre(), centre), 5);
    }
}

TEST_F(Labels, ABadFontFileGivesNoLabelButAnUnknownFamilyFallsBack) {
    folder.write("broken.ttf", "no font");
    // The broken file is asked for twice but may be reported only once, and the fallback below
    // reports nothing.
    for (const char* file : {"missing.ttf", "broken.ttf", "broken.ttf"}) {
        EXPECT_EQ(Label::createWithTTF("HEN", file, 40), nullptr);
    }
    EXPECT_EQ(inkOf(Label::createWithSystemFont("HEN", "No Such Family", 40)).lineCount, 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("missing.ttf"), HasSubstr("broken.ttf")));
}

}  // namespace
