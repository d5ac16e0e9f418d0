// The Farmer's bubble on a game's view: it asks the round's question, or announces a star.
#include "App/Phrases.h"
#include "PlayArea/Games/Progress.h"
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

struct Star {
    const char* sentence;
    const char* voice;
};

// Indexed by star - 1, since stars count from 1.
constexpr Star kStars[kStarsPerGame] = {
    {"Wow You won a blue star!", "WOW YOU WON A BLUE STAR .mp3"},
    {"Great You won a green star!", "GREAT YOU WON A GREEN STAR.mp3"},
    {"Superb You won a yellow star!", "SUPERB YOU WON A YELLOW STAR .mp3"},
    {"Cool You won a pink star!", "COOL YOU WON A PINK STAR .mp3"},
    {"Aha You won a red star!", "AHA YOU WON A RED STAR.mp3"},
};

// Without a closing phrase, the question mark follows the plural directly; with one, a space and
// the phrase take its place. A count of 3 gives the phrase, "3", then the plural and "?".
std::string questionText(const Game::Question& question, int count, int kind) {
    return fmt::format(
        "{} {} {}{}", WyxMultiLanguageString(question.phrase), count, WyxMultiLanguageString(AnimalPluralNames[kind]),
        question.closingPhrase ? fmt::format(" {}", WyxMultiLanguageString(question.closingPhrase)) : "?");
}

// Without the icon, the text has the middle of the bubble.
void say(PlayArea& area, const Game& game, const std::string& text, bool withIcon) {
    // A game names its own bubble, label and icon through member pointers, so the same code serves
    // them all. createPopup must have filled those members first.
    Sprite* bubble = area.*game.members.popup;
    Label* label = area.*game.members.label;
    label->setString(text);
    label->setPosition(kBubbleMiddle - Vec2(withIcon ? 44 : 0, 0));
    (area.*game.members.icon)->setVisible(withIcon);
    // Also ends the hiding that the end of the last round set going.
    bubble->stopAllActions();
    bubble->setPosition(kQuestionBubbleHome);
    bubble->setVisible(true);
}

// 4.5 s in all.
void spinAwardStar(Sprite* award, int star) {
    award->setTexture(fmt::format("Big_Mini_Level_Star_{}.png", star));
    award->setScale(0);
    award->setPosition({502, 180});
    // Growing takes 0.3 s, the ten turns 4 s and shrinking 0.2 s, which is as long as awardStar
    // keeps touch closed.
    award->run(
        sequence(spawn(easeBounceOut(scaleTo(0.3f, 1)), fadeIn(0.3f)), repeat(turnRound(0.4f), 10), shrinkAway(0.2f)));
}

}  // namespace

// The cat icon and the empty sentence are only there to be replaced: showPopup sets the icon for
// the round's kind, and say sets the text.
void PlayArea::createPopup(const Game& game) {
    Sprite* bubble = this->*game.members.popup = addBubble(this, kQuestionBubbleHome, game.popup.localZ);
    this->*game.members.icon = addPicture(*bubble, "Char_Icon_Cat.png", {.position = kBubbleIcon});
    this->*game.members.label = addSentence(bubble, "", game.popup.fontSize, {240, 122});
}

void PlayArea::showPopup(const Game& game) {
    // Kinds count from 0 and the icon files from 1, so kind 0 shows Char_Icon_1.png.
    const int kind = this->*game.members.targetKind;
    (this->*game.members.icon)->setTexture(fmt::format("Char_Icon_{}.png", kind + 1));
    say(*this, game, questionText(game.question, this->*game.members.targetCount, kind), true);
    // With an interval of 0 it runs on every frame, until hidePopup unschedules it.
    if (game.number == GAME_CLEAN) schedule(&PlayArea::Remove_Exra_Buble_Particle, 0);
    if (const int star = progress::highestStar(game.number)) {
        TopPanelStar->setTexture(smallStarPicture(star));
        TopPanelStar->run(fadeIn(0.3f));
    }
}

void PlayArea::hidePopup(const Game& game) {
    dismiss(this->*game.members.popup);
    restart(TopPanelStar, fadeOut(0.3f));
    if (game.number == GAME_CLEAN) unschedule(&PlayArea::Remove_Exra_Buble_Particle);
}

void PlayArea::askQuestion(const Game& game, float questionSeconds) {
    std::vector<std::pair<std::string, float>> lines{{game.question.voice, questionSeconds},
                                                     {numberVoice(this->*game.members.targetCount), 0.9f},
                                                     {pluralVoice(this->*game.members.targetKind), 1}};
    if (game.question.closingVoice) lines.emplace_back(game.question.closingVoice, 1.5f);
    // Adds up the same lengths that go into the sequence, starting with the opening pause, so that
    // the voice is held for the whole sentence. A question of 2 s without a closing voice gives 1
    // + 2 + 0.9 + 1 = 4.9 s.
    float seconds = 1;
    std::vector<Action*> words{delay(seconds)};
    for (const auto& [voice, length] : lines) {
        words.push_back(sound(voice, length));
        seconds += length;
    }
    holdVoiceFor(seconds);
    run(sequence(words));
}

// Takes the place of a new round: generateRound returns through here without building one, and the
// last line schedules what follows in 8 s. `star` must be 1 to 5, as it indexes kStars.
void PlayArea::awardStar(const Game& game, int star) {
    if (game.rules->beforeStar) game.rules->beforeStar(*this, star);
    if (game.rules->hasBushes) {
        // Row 0 of the scenery stays; the bushes and shadows were appended after it.
        for (const Side side : kSides) scenery(game.page(side)).removeFrom(1);
    }
    say(*this, game, WyxMultiLanguageString(kStars[star - 1].sentence), false);
    (this->*game.members.popup)->run(sequence(delay(2.6f), hide()));
    // Must come before the two sounds below, which it would otherwise cut off.
    audio().stopAllEffects();
    audio().playEffect(kStars[star - 1].voice);
    audio().playEffect("character bounce up cheer.mp3");

    // For the prompt star, the panel's star is not hidden first and its fade-in starts at once.
    // For the others it is hidden and comes in after a second.
    const bool isPrompt = star == game.promptStar;
    if (!isPrompt) TopPanelStar->setOpacity(OPACITY_HIDDEN);
    TopPanelStar->setTexture(smallStarPicture(star));
    restart(TopPanelStar, sequence(delay(isPrompt ? 0 : 1), fadeIn(0.3f)));
    // The finger that won the round may have gone on to lift a leaf.
    if (isAllPopupsHidden) hidePopup(game);

    spinAwardStar(AwardStar, star);
    closeTouchFor(4.5f);
    scheduleOnce(game.members.generateAfterStar, 8);
}

}  // namespace book
