#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/Taps/Finales.h"

namespace book {
namespace {

constexpr float kGallopSeconds = 17;

// A row of five bushes or trees that scrolls past the horses, from the `near` end to the `far` end and round again.
struct Band {
    int firstRow;
    float y;
    std::array<float, 5> restingX;
    int cycles;
    float secondsOfTravel;
};

constexpr Band kBands[] = {
    {.firstRow = 1, .y = 200, .restingX = {100, 150, 200, 250, 300}, .cycles = 6, .secondsOfTravel = 2},
    {.firstRow = 6, .y = 300, .restingX = {70, 150, 200, 250, 300}, .cycles = 3, .secondsOfTravel = 4},
};

// The left page's scenery moves away from the spine and the right page's towards it: the same way on screen.
void scroll(PageRows<Sprite> scenery, Side side, const Band& band) {
    constexpr int kLast = 4;
    // By a picture's place in the queue for the far end.
    const auto indexOf = [side](int place) { return bySide(side, kLast - place, +place); };
    const auto pointOf = [&](int place) { return Vec2(band.restingX[indexOf(place)], band.y); };
    for (int place = 0; place <= kLast; ++place) {
        const float out = band.secondsOfTravel * static_cast<float>(place) / kLast;
        Action* leave = sequence(moveTo(out, pointOf(0)), fadeOut(0.3f), moveTo(0, pointOf(kLast)));
        Action* cycle = place == kLast
                            ? sequence(fadeIn(0.3f), leave)
                            : sequence(leave, fadeIn(0.3f), moveTo(band.secondsOfTravel - out, pointOf(place)));
        scenery[band.firstRow + indexOf(place)]->run(sequence(delay(0.1f + 0.2f * static_cast<float>(place)),
                                                              repeat(cycle, band.cycles), fadeIn(0),
                                                              moveTo(1, pointOf(place))));
    }
}

void showStripes(Sprite* stripes, const FrameAnimation& frames) {
    stripes->setVisible(true);
    restart(stripes, repeatForever(animate(frames)));
    stripes->run(sequence(delay(kGallopSeconds), call([stripes] { dismiss(stripes); })));
}

}  // namespace

// The hens strut up and down their pages, in pairs.
void henFinale(PlayArea& area, Side lastTap) {
    // Heights in the window. After a last tap on the right, the hens walk on a slant.
    struct Strut {
        float after;
        float y;
        float slantedY;
    };
    constexpr Strut kStruts[] = {{3, 150, 150}, {4, 120, 140}, {5, 90, 130}};

    const Stage stage(area);
    stage.brighten(1);
    area.run(sequence(delay(3.5f), loopedSound("All Hen Move.mp3", 9)));
    for (const Side side : kSides) {
        int row = area.openPage(side).firstAnimal();
        for (const auto [after, y, slantedY] : kStruts) {
            Skeleton* hen = stage.characters(side)[row++];
            const Vec2 first = stage.onPage(side, {bySide(side, 215, 600), bySide(lastTap, y, slantedY)});
            const Vec2 second = stage.onPage(side, {bySide(side, 400, 800), y});
            hen->run(
                sequence(delay(after),
                         repeat(sequence(moveTo(1, first), turnRound(0.3f), moveTo(1, second), turnRound(0.3f)), 3),
                         moveTo(1, hen->position()), turnRound(0.3f)));
        }
    }
    stage.close(10);
}

// The horses gallop on the spot while the country flies by, until they come to the water tub.
void horseFinale(PlayArea& area, Side lastTap) {
    const Stage stage(area);
    for (Skeleton* horse : stage.animals()) {
        settleAt(horse, OPACITY_IDLE);
        horse->setTimeScale(randomBetween(0.6f, 0.8f));
        horse->run(sequence(SetAnimation::create(horse, "Jump_Run_EB", true), delay(kGallopSeconds),
                            SetAnimation::create(horse, "Idle_EB", true)));
    }
    for (const float after : {0.f, 1.f}) area.run(sequence(delay(after), loopedSound("horse move.mp3", 15)));
    showStripes(area.RightStripesSprite, area.LeftStripesAnimation);
    showStripes(area.LeftStripesSprite, area.RightStripesAnimation);
    area.BookLayer->run(sequence(scaleTo(5, 1.15f), delay(7), scaleTo(5, 1)));
    area.closeTouchFor(17.5f);
    for (const Side side : kSides) {
        for (const Band& band : kBands) scroll(stage.scenery(side), side, band);
    }
    stage.scenery(Side::Right)[kWaterTubRow]->run(sequence(
        fadeOut(0), delay(15), moveTo(0, {bySide(lastTap, 310, 300), 70}), spawn(moveTo(1.5f, {280, 70}), fadeIn(1))));
    stage.close(18);
}

}  // namespace book
