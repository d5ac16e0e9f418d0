/*
 * Choreographs the cat, cow, dog, duck and egg pages once the last animal is counted. Each finale
 * queues its moves in one go, and no animal waits for another: meetings on the way come from
 * matching delays. Animals are picked by row number, so the code depends on the order of rows in
 * the page. The eggs hatch where they lie; the other left-page animals finish with crossOver, and
 * the buttons and narration come after that.
 */
#include "PlayArea/Taps/Finales.h"

namespace book {

// The dog chases the cat up the hay bale.
void catFinale(PlayArea& area, Side /*lastTap*/) {
    const Stage stage(area);
    const auto onLeft = [&](Vec2 point) { return stage.onPage(Side::Left, point); };
    Skeleton* dog = stage.characters(Side::Left)[0];
    Skeleton* cat = stage.characters(Side::Left)[1];
    area.run(sequence(delay(2), loopedSound("Dog sound.mp3", 10)));

    cat->setOpacity(OPACITY_BUSY);
    cat->run(sequence(delay(0.2f), fadeIn(0.5f), delay(4), SetAnimation::create(cat, "Jump_Run", true),
                      ZorderGlobal::create(1), moveTo(2, onLeft({504, 197})), moveTo(3, onLeft({518, 399})),
                      delay(0.2f), stage.crossOver(cat, 1)));

    // Tilt and skew are read before the dog moves, because the whole sequence is built now and its
    // second turn has to bring back the original angles.
    const Vec3 tilt = dog->rotation3D();
    const Vec2 skew = dog->rotationSkew();
    dog->setToSetupPose();
    dog->setAnimation(kTrack, "Jump_Run", true);
    // The dog sets off at 2 seconds and crosses at 9.5. The cat starts to run at 4.7 and crosses
    // at 9.9, which leaves about a second before the close at 11.
    dog->run(sequence(delay(2), moveTo(2, onLeft({438, 371})), ZorderLocal::create(10), rotateTo(0.5f, skew.x, -tilt.y),
                      moveTo(1.5f, onLeft({209, 207})), rotateTo(0.5f, skew.x, skew.y), moveTo(3, onLeft({334, 50})),
                      stage.crossOver(dog, 2)));

    Sprite* hayBale = stage.scenery(Side::Right)[1];
    // Set relative to the cat, so that the bale is drawn in front of it once both are on the right
    // page.
    hayBale->setLocalZ(cat->localZ() + 1);
    stage.close(11);
}

// The cows take a run-up and jump over the spine, and the book dips under them.
void cowFinale(PlayArea& area, Side /*lastTap*/) {
    struct RunUp {
        float lag;
        Vec2 takeOff;
    };
    // One entry per cow, in row order. The take-off points go to moveTo as they are, so they are
    // in the page's space, unlike the window point that goes through onPage.
    constexpr RunUp kRunUps[] = {{0, {120, 250}}, {0.3f, {120, 150}}};

    const Stage stage(area);
    for (int row = 0; row < std::ssize(kRunUps); ++row) {
        Skeleton* cow = stage.characters(Side::Left)[row];
        const Vec2 skew = cow->rotationSkew();
        cow->setGlobalZ(1);
        cow->run(sequence(delay(1), fadeIn(0), delay(kRunUps[row].lag), SetAnimation::create(cow, "Jump_Run", true),
                          rotateTo(0.5f, -skew.x, cow->rotation3D().y), moveTo(2, stage.onPage(Side::Left, {226, 294})),
                          rotateTo(0.5f, skew.x, skew.y), moveTo(1, kRunUps[row].takeOff),
                          stage.crossOver(cow, 3 + row)));
    }
    // Outlasts the dip of the book, which begins at 5 seconds, as the first cow jumps (1 + 0.5 + 2
    // + 0.5 + 1), and ends at 7. The two moves must cancel out, or the book would stay displaced.
    area.closeTouchFor(7);
    area.BookLayer->run(sequence(delay(5), moveBy(1, {0, -200}), moveBy(1, {0, 200})));
    stage.close(10);
}

// The cat slips away, and the dogs run after it one by one.
void dogFinale(PlayArea& area, Side /*lastTap*/) {
    constexpr float kSetsOff[] = {8, 9, 11};
    const Stage stage(area);
    stage.brighten(2);
    for (Sprite* cover : stage.scenery(Side::Left)) {
        cover->setGlobalZ(1);
        // The covers rise above the dogs' global order of 1 while the cat leaves at 4 seconds, and
        // sink below it at 7, before the first dog sets off at 8.
        cover->run(sequence(delay(4), ZorderGlobal::create(2), delay(3), ZorderGlobal::create(0)));
    }
    Skeleton* cat = stage.characters(Side::Left)[3];
    cat->run(sequence(delay(4), stage.crossOver(cat, 12)));
    for (int row = 0; row < std::ssize(kSetsOff); ++row) {
        Skeleton* dog = stage.characters(Side::Left)[row];
        dog->setGlobalZ(1);
        dog->run(sequence(delay(kSetsOff[row]), ZorderLocal::create(3), SetAnimation::create(dog, "Jump_Run", true),
                          sound("Dog tap.mp3", 1), moveTo(4, stage.onPage(Side::Left, {511, 369})),
                          stage.crossOver(dog, 5 + row)));
    }
    stage.close(17);
}

// The ducks waddle to the bank and dive into the pond.
void duckFinale(PlayArea& area, Side /*lastTap*/) {
    struct Waddle {
        float after;
        float distance;
        float seconds;
    };
    // The first duck crosses at 3 seconds (2 + 1), just as touches open again, and the last at 11
    // (8 + 3), well before the close at 15.
    constexpr Waddle kWaddles[] = {{2, 70, 1}, {4, 100, 1}, {6, 100, 1}, {8, 200, 3}};

    const Stage stage(area);
    area.closeTouchFor(3);
    stage.brighten(2);
    for (int row = 0; row < std::ssize(kWaddles); ++row) {
        const auto [after, distance, seconds] = kWaddles[row];
        Skeleton* duck = stage.characters(Side::Left)[row];
        duck->setTimeScale(1);
        duck->run(sequence(delay(after), SetAnimation::create(duck, "Jump_Run_EB", true),
                           moveBy(seconds, {-distance, 0}), stage.crossOver(duck, 8 + row)));
    }
    stage.close(15);
}

// The eggs hatch.
void eggFinale(PlayArea& area, Side lastTap) {
    const Stage stage(area);
    stage.brighten(1);
    for (const Side side : kSides) {
        const auto eggs = stage.characters(side);
        for (int row = area.openPage(side).firstAnimal(); row < eggs.size(); ++row) {
            Skeleton* egg = eggs[row];
            // On the page tapped last, the egg in row 2 waits one second longer, so it opens at 4
            // seconds rather than 3, still before the buttons at 5.
            const bool isLate = side == lastTap && row == 2;
            egg->run(sequence(delay(isLate ? 2 : 1), SetAnimation::create(egg, "Touch_Count2_Crack2", true), delay(2),
                              SetAnimation::create(egg, "Egg_Half", false),
                              call([&area, egg] { area.Particle_Egg_Crack(egg); }), sound("Egg Crack.mp3", 1),
                              SetAnimation::create(egg, "Egg_Half_Idle_EB", true)));
        }
    }
    area.nameAnimalsInBubbles();
    stage.offerButtons(5, 5);
    if (lastTap == Side::Left) {
        stage.narrateEnd(5);
    } else {
        // While the voice is held, claimVoice refuses taps on the bubble and the numbers, so they
        // cannot talk over the hatching. The hold ends a second before the sentence starts.
        area.holdVoiceFor(4);
        area.run(sequence(delay(5), area.sayPageAnimals()));
    }
}

}  // namespace book
