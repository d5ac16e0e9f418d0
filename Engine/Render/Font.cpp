/*
 * Finds and opens fonts, and paints text into images through SDL_ttf. Both measure and paint rely
 * on fit, which tries ever smaller sizes and wraps the text anew at each. The size is state of the
 * shared TTF_Font, so extent, the line skip and paintLine give matching results only after fit has
 * set it. Fonts are kept by path in a static map; fontconfig only turns a family's name into such
 * a path.
 */
#include "Render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "Services/Files.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnit = 2;
constexpr int kShrinkPercent = 96;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int toPixels(float units) {
    return static_cast<int>(std::lround(units * kPixelsPerUnit));
}

// Lengths are pixels.
struct Layout {
    std::vector<std::string> lines;
    int width = 0;
    int height = 0;
};

class OutlineFont : public Font {
public:
    explicit OutlineFont(TTF_Font* font) : font_(font, TTF_CloseFont) {}

    Size measure(std::string_view text, float size, Size dimensions) override {
        if (dimensions.width > 0 && dimensions.height > 0) return dimensions;
        const Layout layout = fit(text, size, dimensions);
        const auto side = [](float given, int own) { return given > 0 ? given : own / kPixelsPerUnit; };
        return {side(dimensions.width, layout.width), side(dimensions.height, layout.height)};
    }

    Image paint(std::string_view text, float size, const TextBox& box) override {
        const Size whole = measure(text, size, box.dimensions);
        const Layout layout = fit(text, size, box.dimensions);
        // Text too big for the box even at an em of 1 pixel makes the image larger instead of
        // being cut.
        Image image(std::max(toPixels(whole.width), layout.width), std::max(toPixels(whole.height), layout.height));
        // Both alignments count 0, 1 and 2 halves of the room to spare.
        int top = (image.height - layout.height) * static_cast<int>(box.verticalAlign) / 2;
        for (const std::string& line : layout.lines) {
            paintLine(image, line, (image.width - extent(line).x) * static_cast<int>(box.align) / 2, top);
            top += TTF_FontLineSkip(font_.get());
        }
        return image;
    }

private:
    glm::ivec2 extent(const std::string& line) const {
        glm::ivec2 pixels{};
        TTF_SizeUTF8(font_.get(), line.c_str(), &pixels.x, &pixels.y);
        return pixels;
    }

    // Fills each line with as many words as it holds, at the font's current size. A width of 0
    // sets no limit; empty text gives no lines and a size of 0.
    Layout wrap(std::string_view text, int width) const {
        Layout layout;
        std::istringstream paragraphs{std::string(text)};
        for (std::string paragraph; std::getline(paragraphs, paragraph);) {
            std::istringstream words(paragraph);
            // The first word opens a line however wide it is, and fit notices the excess in the
            // layout's width. An empty paragraph leaves its line empty, which keeps blank lines.
            std::getline(words, layout.lines.emplace_back(), ' ');
            for (std::string word; std::getline(words, word, ' ');) {
                const std::string longer = layout.lines.back() + ' ' + word;
                if (width == 0 || extent(longer).x <= width) {
                    layout.lines.back() = longer;
                } else if (!word.empty()) {
                    // Two spaces in a row yield an empty word: it is kept within a line but
                    // dropped where the line breaks.
                    layout.lines.push_back(word);
                }
            }
        }
        int top = 0;
        for (const std::string& line : layout.lines) {
            const glm::ivec2 pixels = extent(line);
            layout.width = std::max(layout.width, pixels.x);
            layout.height = top + pixels.y;
            top += TTF_FontLineSkip(font_.get());
        }
        return layout;
    }

    // Leaves the font at the size that fits.
    Layout fit(std::string_view text, float size, Size dimensions) {
        const int width = toPixels(dimensions.width);
        const int height = toPixels(dimensions.height);
        // Whole-number division takes off at least 1 each time, as in 50, 48, 46 or 3, 2, 1, so
        // the loop is sure to reach 1, where it ends even if the text does not fit.
        for (int em = std::max(1, toPixels(size));; em = em * kShrinkPercent / 100) {
            // No em is 0, where em_ starts, so the first call sets the size; later ones leave an
            // unchanged size alone, as setting it drops SDL_ttf's cached glyphs.
            if (std::exchange(em_, em) != em) TTF_SetFontSize(font_.get(), em);
            Layout layout = wrap(text, width);
            const bool fits = (width == 0 || layout.width <= width) && (height == 0 || layout.height <= height);
            if (fits || em == 1) return layout;
        }
    }

    void paintLine(Image& image, const std::string& line, int left, int top) const {
        const Owned<SDL_Surface> ink(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255}),
                                     SDL_FreeSurface);
        // A line without width has no surface; paint still moves on by a line skip.
        if (!ink) return;
        for (int y = 0; y < std::min(ink->h, image.height - top); ++y) {
            const Uint32* argb = static_cast<const Uint32*>(ink->pixels) + y * ink->pitch / 4;
            for (int x = 0; x < std::min(ink->w, image.width - left); ++x) {
                Color& pixel = image.at(left + x, top + y);
                // The boxes of two lines can overlap, so the stronger alpha stays and no line
                // erases the ink of the one above.
                pixel = {.a = std::max(pixel.a, static_cast<std::uint8_t>(argb[x] >> 24))};
            }
        }
    }

    Owned<TTF_Font> font_;
    int em_ = 0;
};

Font* open(const std::string& path) {
    // A map's nodes do not move, so pointers handed out stay valid as fonts are added.
    static std::map<std::string, OutlineFont> fonts;
    if (const auto found = fonts.find(path); found != fonts.end()) return &found->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // The size of 1 is only a start; fit sets the real one before anything is measured.
    TTF_Font* font = TTF_OpenFont(path.c_str(), 1);
    if (!font) return nullptr;
    // Text is scaled to the window, so fitting it to the texture's pixels would only distort it.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return &fonts.try_emplace(path, font).first->second;
}

}  // namespace

std::string findSystemFont(const std::string& family) {
    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return {};
    const Owned<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern> match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The name belongs to match, so it is copied before match is destroyed.
    return reinterpret_cast<const char*>(file);
}

Font* Font::fromAsset(std::string_view file) {
    Font* font = open(files().assetPath(file));
    if (!font) files().reportBadAsset(file, "is missing or is not a font");
    return font;
}

Font* Font::fromSystem(std::string_view family) {
    static std::map<std::string, Font*> matches;
    const auto [match, isNew] = matches.try_emplace(std::string(family));
    // A null is remembered too, so the search runs once for each family, while the report below
    // repeats with every call.
    if (isNew) match->second = open(findSystemFont(match->first));
    if (!match->second) files().reportBadAsset(family, "no font is installed");
    return match->second;
}

}  // namespace engine
