// SDL's disk driver stands in for the card and writes what it would have played to a file. Most sounds here hold one
// constant level, so the level heard tells exactly which of them are playing and how loud.
#include "Audio/SoundCard.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "Audio/Audio.h"
#include "Runtime.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/Shell.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Samples per second. The lame and sox commands below name the same rate.
constexpr int kRate = 44100;

class SoundCardTest : public testing::Test {
protected:
    std::unique_ptr<AudioBackend> openDiskCard() {
        // SDL reads these when the device is opened, so they have to be set before openSoundCard.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard").c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "5", true);
        return openSoundCard();
    }

    void writeSound(std::string_view name, const std::vector<std::int16_t>& samples) {
        // Writes one channel of 16-bit samples, two bytes each, and lets lame or sox turn it into
        // the format that the name's ending asks for.
        folder.write("raw", {reinterpret_cast<const char*>(samples.data()), 2 * samples.size()});
        const auto command = name.ends_with(".mp3") ? fmt::format("lame -r -s 44.1 -m m -b 96 raw {}", name)
                                                    : fmt::format("sox -t s16 -r 44100 -c 1 raw -c 2 {}", name);
        ASSERT_EQ(runShell(folder, command).exitCode, 0);
    }
    void writeLevel(std::string_view name, std::int16_t level, double seconds = 0.1) {
        writeSound(name, std::vector(static_cast<std::size_t>(seconds * kRate), level));
    }

    // The left channel, from the start.
    std::vector<int> heard() const {
        // A frame is two channels of two bytes, hence the 4. The file may still be growing, and
        // the division drops a frame that is only partly written.
        const std::string bytes = readFile(folder.path() / "heard").value_or("");
        std::vector<int> samples(bytes.size() / 4);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            samples[index] = reinterpret_cast<const std::int16_t*>(bytes.data())[2 * index];
        }
        return samples;
    }

    // Whether what is played from now on comes to rest at `level`.
    bool settlesAt(int level) const {
        constexpr std::size_t kStretch = kRate / 4;
        // The last quarter second, 11025 samples, must lie wholly after the call, so a level that
        // was reached before it does not count. Checking the size first also keeps the range
        // inside the samples.
        const std::size_t enough = heard().size() + kStretch;
        return eventually([&] {
            const auto samples = heard();
            return samples.size() >= enough &&
                   std::all_of(samples.end() - kStretch, samples.end(), [&](int sample) { return sample == level; });
        });
    }

    TemporaryFolder folder;
    LogCapture log;
    // Declared last because opening the card needs the folder, and the log has to be listening by
    // then.
    Runtime runtime{{.assetFolder = folder.path(), .writableFolder = folder.path(), .audioBackend = openDiskCard()}};
};

TEST_F(SoundCardTest, EffectsAndMusicEachObeyTheirOwnVolumePauseAndStop) {
    writeLevel("a.wav", 1000);
    writeLevel("b.wav", 200);
    writeLevel("tune.wav", 8000);
    const SoundId a = audio().playEffect("a.wav", true);
    audio().playEffect("b.wav", true);
    audio().playMusic("tune.wav", true);
    // Each sum tells the sounds apart: 1000 + 200 + 8000 is 9200, and half the effects volume
    // gives 600 + 8000 = 8600. The sounds last only 0.1 seconds, so a steady quarter second also
    // shows that they loop without a gap.
    ASSERT_TRUE(settlesAt(9200));

    audio().setEffectsVolume(0.5);
    ASSERT_TRUE(settlesAt(8600));
    audio().setMusicVolume(0.25);
    ASSERT_TRUE(settlesAt(2600));
    audio().pauseAllEffects();
    ASSERT_TRUE(settlesAt(2000));
    audio().resumeAllEffects();
    audio().pauseMusic();
    ASSERT_TRUE(settlesAt(600));
    audio().resumeMusic();
    audio().stopEffect(a);
    // Effect b gives 100 at half volume and the music 2000 at a quarter, so only a is gone.
    ASSERT_TRUE(settlesAt(2100));
    audio().playEffect("a.wav", true);
    audio().stopMusic();
    ASSERT_TRUE(settlesAt(600)) << "a new effect takes the volume already set";
    audio().stopAllEffects();
    ASSERT_TRUE(settlesAt(0));
}

TEST_F(SoundCardTest, AnEffectPlaysOnceAndItsIdCannotStopItsSuccessor) {
    writeLevel("once.wav", 1000, 0.5);
    writeLevel("next.wav", 300);
    const SoundId once = audio().playEffect("once.wav");
    // The start has to be heard first, or the silence before it would pass for the silence after
    // it.
    ASSERT_TRUE(eventually([&] { return std::ranges::count(heard(), 1000) > 0; }));
    ASSERT_TRUE(settlesAt(0));
    // Half a second is 22050 samples: no fewer, so it was not cut short, and no more, so it did
    // not repeat.
    EXPECT_EQ(std::ranges::count(heard(), 1000), kRate / 2);

    audio().playEffect("next.wav", true);
    audio().stopEffect(once);
    EXPECT_TRUE(settlesAt(300));
}

TEST_F(SoundCardTest, TheThirtyThirdEffectTakesThePlaceOfTheOldest) {
    writeLevel("oldest.wav", 5000);
    writeLevel("small.wav", 10);
    writeLevel("newest.wav", 2000);
    audio().playEffect("oldest.wav", true);
    for (int count = 0; count < 31; ++count) audio().playEffect("small.wav", true);
    // One oldest and 31 small ones make 32 effects: 5000 + 31 * 10 = 5310. The next one replaces
    // the oldest and gives 2000 + 310 = 2310.
    ASSERT_TRUE(settlesAt(5310));
    audio().playEffect("newest.wav", true);
    EXPECT_TRUE(settlesAt(2310));
}

TEST_F(SoundCardTest, AnEffectPlaysOnWhenTheCacheLetsItGo) {
    writeLevel("first.wav", 1000);
    // 40 seconds in two channels of 16 bits are about 7 million bytes, meant to push the first
    // sound out of the cache. The sum of 1000 and 30 shows that it still plays.
    writeLevel("huge.wav", 30, 40);
    audio().playEffect("first.wav", true);
    audio().playEffect("huge.wav", true);
    EXPECT_TRUE(settlesAt(1030));
}

TEST_F(SoundCardTest, Mp3MusicLoopsWithoutAGap) {
    constexpr int kPeriod = 100;
    // 200 whole periods, so the end joins the start smoothly and only a gap made by the player
    // could break the wave.
    std::vector<std::int16_t> tone(kPeriod * 200);
    for (std::size_t index = 0; index < tone.size(); ++index) {
        tone[index] = static_cast<std::int16_t>(10000 * std::sin(2 * std::numbers::pi * index / kPeriod));
    }
    writeSound("tune.mp3", tone);
    audio().playMusic("tune.mp3", true);

    std::vector<int> samples;
    ASSERT_TRUE(eventually([&] {
        samples = heard();
        // Drops the silence before the music. More than three lengths of the tune then hold at
        // least two of its restarts.
        samples.erase(samples.begin(), std::ranges::find_if(samples, [](int sample) { return sample > 9000; }));
        return samples.size() > 3 * tone.size();
    }));
    for (std::size_t index = kPeriod; index < samples.size(); ++index) {
        // Each sample must resemble the one a period earlier; the 2000 allows for what mp3 loses.
        // A gap of 25 samples, a quarter period, would make differences of up to about 14000.
        ASSERT_NEAR(samples[index], samples[index - kPeriod], 2000) << "at sample " << index;
    }
}

TEST_F(SoundCardTest, ABrokenSoundIsReportedOnceAndTheRestPlayOn) {
    writeLevel("good.wav", 1000);
    writeLevel("whole.mp3", 1000, 1);
    const std::string whole = *readFile(folder.path() / "whole.mp3");
    const std::pair<const char*, std::string> broken[] = {
        {"empty", ""},
        {"words", "This is no sound at all."},
        {"stump", whole.substr(0, 10)},
        {"half", whole.substr(0, whole.size() / 2)},
    };
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [name, bytes] : broken) {
        // Effect and music get separate files, so each way of playing has to report its own. The
        // effect is played twice but expected in the log once.
        const std::string effect = fmt::format("{}-effect.mp3", name), music = fmt::format("{}-music.mp3", name);
        for (const auto& file : {effect, music}) {
            folder.write(file, bytes);
            expected.push_back(HasSubstr(file));
        }
        audio().playEffect(effect);
        audio().playEffect(effect, true);
        audio().playMusic(music, true);
    }
    audio().playEffect("good.wav", true);
    // Exactly 1000 means that none of the broken files adds anything to what is heard.
    EXPECT_TRUE(settlesAt(1000));
    runtime.tick();
    EXPECT_THAT(log.errors, testing::ElementsAreArray(expected));
}

TEST(NoSoundCardTest, IsSaidOnce) {
    const LogCapture log;
    // The setting outlasts this test, but openDiskCard overwrites it for each test that needs the
    // disk driver.
    setenv("SDL_AUDIODRIVER", "none-such", true);
    EXPECT_EQ(openSoundCard(), nullptr);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("silence")));
}

}  // namespace
