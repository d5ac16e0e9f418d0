// The narrator has one channel, which `isVoiceBusy` guards until a `Reset_Voice` timer frees it.
#include "App/Sounds.h"
#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

constexpr int kFarmerSentences = 13;
constexpr const char* kScenerySounds[] = {"Home tap.mp3", "Grass Tap.mp3", "Small Tree Tap.mp3", "Tractor Tap.mp3"};
constexpr const char* kKindWords[] = {"A AA .mp3", "A AW.mp3", "AWW.mp3", "NO .mp3", "OOPS.mp3"};

// Holds the channel for 4 seconds from now and cuts off the Farmer's last sentence, the sound that
// VoiceSoundId names.
void takeTheVoice(PlayArea& area) {
    area.holdVoiceFor(4);
    audio().stopEffect(area.VoiceSoundId);
}

}  // namespace

void PlayArea::TapSound() {
    playClick();
}

void PlayArea::holdVoiceFor(float seconds) {
    isVoiceBusy = true;
    // Without this an earlier timer would free the voice too soon. A hold of 4 seconds followed a
    // second later by one of 2.5 ends at 3.5.
    unschedule(&PlayArea::Reset_Voice);
    scheduleOnce(&PlayArea::Reset_Voice, seconds);
}

Action* PlayArea::sayPageAnimals() const {
    // Once every egg is counted the chicks are out, and the voice names them as the bubble does.
    const bool haveHatched = CurrentView == kEggPage && CountedItems == kEggPage;
    return sequence(sound(numberVoice(CurrentView), 0.8f),
                    sound(haveHatched ? "CHICKS.mp3" : animalVoice(CurrentView), 1));
}

void PlayArea::Farmer_Sentence() {
    // A sentence that finds the voice busy is dropped, not queued. View_End_Vocal does not ask and
    // takes the voice over.
    if (isVoiceBusy) return;
    takeTheVoice(*this);
    VoiceSoundId = audio().playEffect(fmt::format("Farmer_Sentence_{}.mp3", 1 + randomBelow(kFarmerSentences)));
}

void PlayArea::hushArrivalNarration() {
    // The narration may never have been set, or may have ended by itself.
    if (ArrivalNarration && ArrivalNarration->isRunning()) ArrivalNarration->stop();
}

void PlayArea::View_End_Vocal() {
    if (!isNumberView(CurrentView)) return;
    takeTheVoice(*this);
    run(sayPageAnimals());
}

void PlayArea::Sound_Other_Objects(int type) {
    // Types count from 1, and one outside the table makes no sound.
    if (type >= 1 && type <= std::ssize(kScenerySounds)) audio().playEffect(kScenerySounds[type - 1]);
}

void PlayArea::Wrong_Appriciation() {
    audio().playEffect(kKindWords[randomBelow(std::size(kKindWords))]);
}

}  // namespace book
