// The arc of seven slots over the game menu. A game's stars hang 10 units apart under its slot.
#include <algorithm>

#include "PlayArea/Games/Progress.h"
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

struct Slot {
    Vec2 position;
    Vec2 icon;           // where a pending star sets off
    // With a divisor of 10, star 1 rests 0.2 seconds and star 3 rests 0.4, so the stars of a slot
    // pulse out of step.
    float pulseDivisor;  // star s rests (s + 1) / this between its pulses
    // If set, pending star s waits (s + 1) / 5 seconds before it flies: 0.4 for star 1, 0.6 for
    // star 2. Otherwise they all leave at once.
    bool fliesOneByOne = false;
    float fadeOut = 0.2f;
};

// By game.
constexpr Slot kSlots[kGameCount] = {
    {.position = {193, 571}, .icon = {232, 412}, .pulseDivisor = 10},
    {.position = {278, 628}, .icon = {409, 413}, .pulseDivisor = 9, .fliesOneByOne = true},
    {.position = {380, 688}, .icon = {122, 220}, .pulseDivisor = 8.5f},
    {.position = {498, 718}, .icon = {363, 218}, .pulseDivisor = 8, .fadeOut = 0.5f},
    {.position = {620, 690}, .icon = {810, 406}, .pulseDivisor = 7.5f},
    {.position = {730, 628}, .icon = {635, 215}, .pulseDivisor = 9.5f},
    {.position = {814, 571}, .icon = {884, 253}, .pulseDivisor = 8.8f},
};

bool hasStar(int game, int star) {
    return progress::isStarWon(game, star) || progress::isStarPending(game, star);
}

void showStar(PlayArea& area, int game, int star) {
    // Games are numbered from 1 and the tables from 0. Stars need no such shift, because star 0 is
    // the empty slot's picture.
    const Slot& slot = kSlots[game - 1];
    const auto rank = static_cast<float>(star);
    // Star 2 of game 1 hangs at (193, 551), 20 below its slot.
    const Vec2 place = slot.position - Vec2(0, 10 * rank);
    area.MiniStarParticles[game - 1]->run(sequence(delay(1), show()));
    dismiss(area.MiniStarSprites[game - 1][0]);

    Sprite* picture = area.MiniStarSprites[game - 1][star];
    settleAt(picture, OPACITY_IDLE);
    picture->setPosition(place);
    if (progress::isStarPending(game, star)) {
        // Marked as won when the flight begins, not when it lands. A star therefore flies in once,
        // and at later visits appears in its place, even if this flight is cut short.
        progress::markStarWon(game, star);
        picture->setPosition(slot.icon);
        picture->run(sequence(delay(slot.fliesOneByOne ? (rank + 1) / 5 : 0), moveTo(0.3f, place)));
    }
    // Runs beside the flight. The hop also moves the star, but comes later: star 2 of game 2 lands
    // after 0.6 + 0.3 = 0.9 seconds and first hops after 3 / 9 + 1, about 1.33.
    picture->run(
        repeatForever(sequence(delay((rank + 1) / slot.pulseDivisor), scaleTo(1, 0.8f),
                               spawn(scaleTo(0.5f, 1.05f, 1.1f), jumpBy(0.5f, {0, 0}, 5, 1)), scaleTo(0.5f, 1))));
}

}  // namespace

void PlayArea::Create_Mini_Stars() {
    RemoveStarsButton =
        addPicture(*this, "setting_remove.png", {.position = {514, 649}, .z = 200, .opacity = OPACITY_HIDDEN});
    for (int slot = 0; slot < kGameCount; ++slot) {
        ParticleSystem* sparkle = addChild(ParticleSystem::create("Mini_Star_Particle.plist"), 49);
        sparkle->setPosition(kSlots[slot].position - Vec2(0, 20));
        sparkle->setVisible(false);
        MiniStarParticles[slot] = sparkle;
        // Runs to kStarsPerGame inclusive, for the empty slot and then each star. All are made on
        // the slot itself, and showStar moves them to their places.
        for (int star = 0; star <= kStarsPerGame; ++star) {
            MiniStarSprites[slot][star] = addPicture(
                *this, smallStarPicture(star), {.position = kSlots[slot].position, .z = 50, .opacity = OPACITY_HIDDEN});
        }
    }
}

void PlayArea::Mini_Starts_In() {
    // Every slot first appears empty. showStar, further down, takes the empty picture away from
    // games that have a star.
    for (const auto& stars : MiniStarSprites) settleAt(stars[0], OPACITY_IDLE);
    dismiss(MenuPageBubble);
    // Asking for star 1 alone relies on a game's stars being won in order from the first.
    if (std::ranges::any_of(games(), [](const Game& game) { return hasStar(game.number, 1); })) {
        RemoveStarsButton->setVisible(true);
        restart(RemoveStarsButton, fadeIn(0.5f));
    } else {
        // Covers the half-second delay and the 2 seconds given to the greeting, so the Farmer does
        // not speak over it.
        holdVoiceFor(2.5f);
        MenuPageBubble->run(sequence(delay(0.5f), show(), sound("ENJOY MY COUNTING GAMES .mp3", 2)));
    }
    for (int game = 1; game <= kGameCount; ++game) {
        for (int star = 1; star <= kStarsPerGame; ++star) {
            if (hasStar(game, star)) showStar(*this, game, star);
        }
    }
}

void PlayArea::Mini_Starts_Out() {
    restart(RemoveStarsButton, fadeOut(0.2f));
    for (int slot = 0; slot < kGameCount; ++slot) {
        dismiss(MiniStarParticles[slot]);
        // The restart also ends the endless pulse, which would otherwise go on unseen.
        for (Sprite* star : MiniStarSprites[slot]) restart(star, fadeOut(kSlots[slot].fadeOut));
    }
}

void PlayArea::Clear_All_Stars() {
    progress::clearAll();
    for (ParticleSystem* sparkle : MiniStarParticles) dismiss(sparkle);
    for (const auto& stars : MiniStarSprites) {
        for (Sprite* star : stars) settleAt(star, star == stars[0] ? OPACITY_IDLE : OPACITY_HIDDEN);
        // showStar dismissed the empty slot's picture, so opacity alone would not bring it back.
        stars[0]->setVisible(true);
    }
}

}  // namespace book
