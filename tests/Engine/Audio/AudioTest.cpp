/*
 * Checks the records kept when there is no sound card to play anything: which sounds were started,
 * which effects loop, which music is on and which files were missing.
 */
#include "Audio/Audio.h"

#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AudioTest = EngineTest;

TEST_F(AudioTest, KeepsTrackOfWhatPlaysWithoutASoundCard) {
    // Empty files are enough, as they only have to exist here.
    for (const char* name : {"rain", "rub", "moo", "tune"}) folder.write(name, "");
    const SoundId rain = audio().playEffect("rain", true);
    const SoundId moo = audio().playEffect("moo");
    audio().playEffect("rub", true);
    audio().playMusic("tune", true);
    EXPECT_THAT(audio().takeStarted(), ElementsAre("rain", "moo", "rub", "tune"));
    EXPECT_THAT(audio().takeStarted(), IsEmpty());

    // Neither call may change the loops: 0 belongs to no effect, and the moo does not loop.
    audio().stopEffect(0);
    audio().stopEffect(moo);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("rain", "rub"));
    audio().stopEffect(rain);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("rub"));
    audio().stopAllEffects();
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    EXPECT_EQ(audio().music(), "tune");
    // Numbers keep growing even after everything was stopped, so an old one never names a new
    // effect.
    EXPECT_GT(audio().playEffect("moo"), moo);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AudioTest, ReportsAMissingFileOnce) {
    audio().playEffect("gone.mp3");
    audio().playEffect("gone.mp3");
    audio().playMusic("lost.mp3");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("gone.mp3"), HasSubstr("lost.mp3")));
}

}  // namespace
