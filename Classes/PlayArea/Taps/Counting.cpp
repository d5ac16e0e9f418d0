// Counting on the ten number pages. An animal goes from idle to counted at its first tap; the last starts the finale.
#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/Taps/Finales.h"

namespace book {
namespace {

struct NumberPage {
    void (*finale)(PlayArea& area, Side lastTap);
    const char* firstTapSound = nullptr;  // otherwise one of the kind's calls
    int bystanderRow = -1;                // a left-page animal of another kind
    float retapSeconds = 1.5f;
};

constexpr NumberPage kNumberPages[] = {
    {.finale = catFinale, .firstTapSound = "Cat tap.mp3", .bystanderRow = 0},
    {.finale = cowFinale, .retapSeconds = 1},
    {.finale = dogFinale, .bystanderRow = 3},
    {.finale = duckFinale},
    {.finale = eggFinale, .firstTapSound = "Egg tap.mp3"},
    {.finale = henFinale, .firstTapSound = "Hen tap.mp3"},
    {.finale = horseFinale},
    {.finale = pigFinale},
    {.finale = rabbitFinale},
    {.finale = sheepFinale},
};

void frolic(Skeleton* animal, int view) {
    constexpr const char* kFrolics[] = {"Touch_Count", "Jump", "Jump2", "Jump3"};
    if (view == kEggPage) {
        audio().playEffect("Egg tap.mp3");
        playOnce(animal, "Touch_Count", "Idle");
    } else {
        audio().playEffect(tapSoundOf(view - 1));
        playOnce(animal, kFrolics[randomBelow(std::size(kFrolics))]);
    }
}

void tapOnFinishedPage(Skeleton* animal, int view) {
    const bool isStill = animal->runningActionCount() == 0;
    if (view == kHenPage || (view == kHorsePage && isStill)) {
        frolic(animal, view);
    } else if (view == kEggPage && isStill) {
        audio().playEffect(fmt::format("chicken_{}.mp3", 1 + randomBelow(2)));
        animal->run(swell(animal, -0.02f, 0.2f));
    }
}

}  // namespace

void PlayArea::tapNumberPageAnimal(Page page, int row) {
    const NumberPage& numberPage = kNumberPages[CurrentView - 1];
    Skeleton* animal = characters(page)[row];
    if (row == numberPage.bystanderRow) return;

    if (CountedItems == CurrentView) {
        tapOnFinishedPage(animal, CurrentView);
    } else if (animal->opacity() == OPACITY_IDLE) {
        // The child counts aloud now, and only their own numbers may be heard until the last.
        hushArrivalNarration();
        animal->setOpacity(OPACITY_COUNTED);
        countOne();
        audio().playEffect(numberPage.firstTapSound ? numberPage.firstTapSound : tapSoundOf(CurrentView - 1));
        audio().playEffect(numberVoice(CountedItems));
        if (CountedItems == CurrentView) numberPage.finale(*this, page.side);
    } else if (animal->opacity() == OPACITY_COUNTED) {
        animal->setOpacity(OPACITY_COUNTED_BUSY);
        animal->run(sequence(delay(numberPage.retapSeconds),
                             call([this, animal] { setOpacityCustom(animal, OPACITY_COUNTED); })));
        frolic(animal, CurrentView);
    }
}

}  // namespace book
