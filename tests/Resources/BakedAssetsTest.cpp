// Every baked file, through the loader that the book uses for it.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "Audio/SoundCard.h"
#include "Render/Font.h"
#include "Render/TextureCache.h"
#include "Runtime.h"
#include "Scene/ParticleSystem.h"
#include "Services/Files.h"
#include "Services/PropertyList.h"
#include "Services/Surroundings.h"
#include "Skeleton/Skeleton.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

constexpr int kFullScale = 32767;
constexpr const char* kPhraseTable = "MultiLanguage.plist";

class BakedAssets : public Test {
protected:
    // Runs after each test body, while the members still stand. A loader that logs an error and
    // carries on thus fails its test even if nothing in the body noticed.
    ~BakedAssets() override { EXPECT_THAT(log.errors, IsEmpty()); }

    // SDL reads the driver's name from the environment when audio is opened, so the variable must
    // be set first. The dummy driver needs no sound hardware.
    static std::unique_ptr<AudioBackend> openMuteCard() {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        return openSoundCard();
    }

    // Looks at the top folder only and skips dotfiles. An empty ending fits every name.
    static std::vector<std::string> filesEndingIn(std::string_view ending) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(findAssetFolder())) {
            const std::string name = entry.path().filename();
            if (name.ends_with(ending) && !name.starts_with('.')) names.push_back(name);
        }
        // A loop over no files would pass without testing anything, so an empty list is itself a
        // failure.
        EXPECT_THAT(names, Not(IsEmpty())) << ending;
        return names;
    }

    // Without blank lines and comments.
    static std::vector<std::string> sourceLines(const char* file) {
        std::vector<std::string> lines;
        std::ifstream source(fs::path(ASSET_SOURCES) / file);
        for (std::string line; std::getline(source, line);) {
            if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
        }
        EXPECT_THAT(lines, Not(IsEmpty())) << file;
        return lines;
    }

    static bool hasInk(const Image& image) {
        return std::ranges::any_of(image.pixels, [](Color pixel) { return pixel.a > 0; });
    }

    // The order matters: the runtime is built from the folder's path, and members are destroyed in
    // reverse, so folder and log outlive it.
    TemporaryFolder folder;
    LogCapture log;
    Runtime runtime{
        {.assetFolder = findAssetFolder(), .writableFolder = folder.path(), .audioBackend = openMuteCard()}};
};

TEST_F(BakedAssets, AreAllOfAKindThatIsLoadedHere) {
    for (const std::string& file : filesEndingIn("")) {
        EXPECT_THAT(file, MatchesRegex(R"(.*\.(png|mp3|json|atlas|plist|ttf))"));
    }
}

TEST_F(BakedAssets, PicturesDecodeAndShowSomething) {
    for (const std::string& file : filesEndingIn(".png")) {
        const Texture* texture = textures().get(file);
        ASSERT_NE(texture, nullptr) << file;
        EXPECT_TRUE(hasInk(texture->paint())) << file;
    }
}

TEST_F(BakedAssets, SoundsAreNeitherSilentNorClipped) {
    for (const std::string& file : filesEndingIn(".mp3")) {
        int peak = 0;
        // Samples are widened to int before abs, so the lowest 16-bit value gives 32768 without
        // overflow. Peaks from 3277 to 32766 pass; a single sample at full scale counts as
        // clipped.
        for (const int sample : decodeSound(files().assetPath(file))) peak = std::max(peak, std::abs(sample));
        EXPECT_THAT(peak, AllOf(Gt(kFullScale / 10), Lt(kFullScale))) << file;
    }
}

TEST_F(BakedAssets, SpokenLinesEndWithinTheirSlots) {
    for (const std::string& line : sourceLines("sounds/narration.txt")) {
        const auto bar = line.find(" |");
        ASSERT_NE(bar, std::string::npos) << line;
        // In "a.mp3  | 2.5" the search finds position 6, the last blank before the bar. Going back
        // over the blanks ends at 4, so the name is the first 5 characters. The slot follows the
        // bar, where stod skips the blank.
        const std::string file = line.substr(0, line.find_last_not_of(' ', bar) + 1);
        const double slot = std::stod(line.substr(bar + 2));
        const auto samples = decodeSound(files().assetPath(file));
        // Two samples, one a channel, make up each moment, so half the count over the rate gives
        // seconds.
        EXPECT_THAT(samples.size() / 2.0 / kSampleRate, AllOf(Gt(0.2), Le(slot))) << line;
    }
}

TEST_F(BakedAssets, RigsHaveTheirAnimationsAndAShadow) {
    using Names = std::vector<const char*>;
    const Names ofAnimals{"Idle",  "Idle_EB", "Touch_Count", "Jump",     "Jump2",
                          "Jump3", "Jump4",   "Jump5",       "Jump_Run", "Jump_Run_EB"};
    const std::map<std::string, Names> ofTheirOwn{
        {"Cow", {"Jump_Demo4"}},
        {"6_Duck", {"Swim_EB"}},
        {"9_Egg", {"Touch_Count2_Crack2", "Egg_Half", "Egg_Half_Idle_EB"}},
        {"Farmer", {"Idle", "Idle_EB", "Idle_WO_Shadow", "Page_Open_Animation", "Touch_Count", "Jump_walk_EB"}},
    };
    for (const std::string& file : filesEndingIn(".json")) {
        SCOPED_TRACE(file);
        const std::string name = fs::path(file).stem();
        const Skeleton* rig = Skeleton::create(file, name + ".atlas");
        // Animals without a row need just the common list; Cow, 6_Duck and 9_Egg need both, and
        // Farmer only his own.
        Names wanted = ofTheirOwn.contains(name) ? ofTheirOwn.at(name) : Names{};
        if (name != "Farmer") wanted.insert(wanted.end(), ofAnimals.begin(), ofAnimals.end());
        for (const char* animation : wanted) EXPECT_TRUE(rig->hasAnimation(animation)) << animation;
        EXPECT_NE(rig->findBone("Shadow"), nullptr);
        EXPECT_GT(rig->bounds().height, rig->dataSize().height / 2);
    }
}

TEST_F(BakedAssets, ParticleListsEmit) {
    for (const std::string& file : filesEndingIn(".plist")) {
        if (file == kPhraseTable) continue;
        ParticleSystem* system = ParticleSystem::create(file);
        // Gives a slow emitter up to one second, 60 steps of 1/60, and stops at the first
        // particle.
        for (int tick = 0; tick < 60 && system->particleCount() == 0; ++tick) system->update(1 / 60.f);
        EXPECT_GT(system->particleCount(), 0) << file;
    }
}

TEST_F(BakedAssets, EveryPhraseHasItsEnglishAndTheFontSetsIt) {
    constexpr int kEnglish = 13;
    const Dictionary& phrases = *Dictionary::create(kPhraseTable);
    Font* font = Font::fromAsset("Marker Felt.ttf");
    ASSERT_NE(font, nullptr);
    for (const std::string& line : sourceLines("phrases.txt")) {
        // A line reads "key = text", and what stands before the first " = " is the key.
        const std::string& text = phrases[line.substr(0, line.find(" = "))].at(kEnglish).text;
        // Every line ends with an empty text, so without this check EndsWith would pass for a
        // phrase that lacks its English.
        ASSERT_THAT(text, Not(IsEmpty())) << line;
        EXPECT_THAT(line, EndsWith(text));
        EXPECT_TRUE(hasInk(font->paint(text, 40, {}))) << line;
    }
}

}  // namespace
