// The animals stand still, five to a page at most, and are counted aloud.
#include "PlayArea/Games/Round.h"

namespace book {
namespace {

constexpr int kSlotsPerPage = 5;

// An order lists slot indexes in the sequence in which they are filled, and a small herd uses just
// its start. With three animals, the left page's second order fills slots 2, 0 and 1, so they
// stand at (220, 150), (330, 290) and (140, 270).
struct Layout {
    std::array<Vec2, kSlotsPerPage> slots;  // from the back to the front
    std::array<std::array<int, kSlotsPerPage>, 3> orders;
};

constexpr Layout kLeftLayout{
    .slots = {{{330, 290}, {140, 270}, {220, 150}, {300, 30}, {140, 10}}},
    .orders = {{{0, 1, 2, 3, 4}, {2, 0, 1, 4, 3}, {0, 2, 1, 4, 3}}},
};
constexpr Layout kRightLayout{
    .slots = {{{110, 280}, {330, 270}, {200, 150}, {100, 50}, {250, 10}}},
    .orders = {{{1, 0, 2, 3, 4}, {4, 1, 2, 0, 3}, {4, 3, 2, 1, 0}}},
};

void buildPage(const Round& round, Page page) {
    const Layout& layout = bySide(page.side, kLeftLayout, kRightLayout);
    // Moves on by one for each animal, so a herd must not exceed the five slots of an order.
    auto slot = layout.orders[randomBelow(3)].begin();
    for (const int kind : round.herd(round.share(page.side), kSlotsPerPage)) {
        // Depth follows the slot, not the order of filling: slot 0 at the back gets 5 and slot 4
        // gets 9, so nearer animals cover farther ones.
        Skeleton* animal = round.addAnswer(page, {.kind = kind,
                                                  .position = layout.slots[*slot],
                                                  .localZ = 5 + *slot,
                                                  .animation = round.kind == KIND_EGG ? "Idle" : "Idle_EB"});
        round.bringIn(animal, spawn(easeBackIn(scaleTo(2, 1)), fadeIn(2)));
        ++slot;
    }
}

void shrug(PlayArea& area, Skeleton* animal) {
    playOnce(animal, "Touch_Count");
    // Further taps are ignored for two seconds, until fadeIn restores the opacity.
    animal->setOpacity(OPACITY_BUSY);
    animal->run(sequence(delay(2), fadeIn(0)));
    area.Wrong_Appriciation();
    markWrong(area);
}

// One a second along each page, the animals jump for joy and go up in dust.
void leave(PlayArea& area, Side lastAnswer) {
    constexpr const char* kJumps[] = {"Jump2", "Jump3", "Jump4", "Jump5"};
    for (const Side side : kSides) {
        const Page page = area.openPage(side);
        // The left page's animals start at 0.5, 1.5, 2.5 seconds and the right page's at 1.3, 2.3,
        // 3.3, so the pages take turns. A fifth animal on the right starts at 5.3 and is gone at
        // about 6.8, longer than the default four seconds before a next round.
        float after = bySide(side, 0.5f, 1.3f);
        for (Skeleton* animal : area.characters(page).from(page.firstAnimal())) {
            const int jump = randomBelow(std::size(kJumps));
            const bool pauses = jump == 0 || side == Side::Right || lastAnswer == Side::Right;
            // The position is read when the dust rises, after the animal has landed.
            const auto raiseDust = [&area, animal, page] {
                area.Counting_Dust_Particle_L(animal->position(), page.leaf);
            };
            animal->setTimeScale(1);
            animal->run(sequence(delay(0.2f), fadeIn(0)));
            animal->run(sequence(delay(after++), SetAnimation::create(animal, kJumps[jump], false),
                                 jumpBy(1.2f, {0, 0}, bySide(lastAnswer, 300.f, 200.f), 1), call(raiseDust),
                                 delay(pauses ? 0.1f : 0), shrinkAway(0.2f)));
        }
    }
}

constexpr AnswerRules kAnswers{.countsAloud = true, .wrong = shrug};

}  // namespace

const GameRules kCountingRules{.buildPage = buildPage, .leave = leave, .answers = &kAnswers};

void PlayArea::Counting_Dust_Particle_L(Vec2 point, int leaf) {
    ParticleSystem* dust = LeafSprites.at(leaf)->addChild(ParticleSystem::create("Counting_Dust_Particle.plist"));
    dust->setPosition(point);
    // The side is taken from how the leaf lies now, not from its number.
    dust->setRotation3D(characterRotation(leafAngle(leaf) < kUpright ? Side::Left : Side::Right));
    dust->run(sequence(delay(1), call([dust] { dust->removeFromParent(); })));
}

}  // namespace book
