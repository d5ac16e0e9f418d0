/*
 * Sets up the endings of the pig, rabbit and sheep pages. Each finale queues all its actions at
 * the last tap and returns, so animals, carrots and trampoline keep in step by their delays alone.
 * Stage supplies the rows of the open spread and the shared closing steps. Changing one delay
 * therefore means checking the others, up to the buttons and narration at the end.
 */
#include "PlayArea/Book/NamedRows.h"
#include "PlayArea/Taps/Finales.h"

namespace book {
namespace {

Action* delayBy(int seconds) {
    return delay(static_cast<float>(seconds));
}

Action* flatten(const Node* node, float duration) {
    return scaleTo(duration, node->scale().x, 0);
}

// Up to three actions run side by side on the rabbit. With after = 3 it turns at 2 seconds, if it
// stands to the right of the hole, then leaps and swells at 3 and lands at 5. The hole must be in
// the page's space, like the position it is compared with.
void jumpIntoHole(Skeleton* rabbit, int after, Vec2 hole, Side lastTap) {
    Action* thud = sound("rabbit put in.mp3", 1);
    Action* vanish = lastTap == Side::Left ? sequence(spawn(flatten(rabbit, 0.1f), fadeOut(0.1f)), thud)
                                           : sequence(flatten(rabbit, 0.1f), thud, fadeOut(0));
    rabbit->run(sequence(ZorderLocal::create(10), delayBy(after), AddAnimation::create(rabbit, "Jump4", false),
                         jumpTo(2, hole, 400, 1), vanish, ZorderGlobal::create(0)));
    rabbit->run(sequence(delayBy(after), swell(rabbit, 0.6f, 1)));
    if (rabbit->position().x > hole.x) rabbit->run(sequence(delayBy(after - 1), turnRound(0.3f)));
}

Action* wiggle(const Sprite* carrot, Side side, Side lastTap) {
    // Read once, when the action is built, so each repeat swings about the same tilt: 10 on the
    // right page goes to 7, then 13.
    const Vec2 tilt = carrot->rotation3D();
    if (side == Side::Right) return sequence(rotateTo(0.1f, tilt.x - 3, tilt.y), rotateTo(0.1f, tilt.x + 3, tilt.y));
    if (lastTap == Side::Right) return repeat(turnRound(0.1f), 2);
    return sequence(rotateTo(0.1f, tilt.x + 3, tilt.y), rotateTo(0.1f, tilt.x, tilt.y));
}

}  // namespace

// Seven pigs leap into the mud across the spine, and the eighth into a puddle of its own.
void pigFinale(PlayArea& area, Side /*lastTap*/) {
    constexpr int kStaysRow = 7;
    const Stage stage(area);
    const auto pigs = stage.characters(Side::Left);
    stage.brighten(1);
    for (int row = 0; row < kStaysRow; ++row) {
        // Row 0 sets off at 3 seconds with settle type 13, row 6 at 9 seconds with type 19.
        pigs[row]->run(sequence(delayBy(3 + row), stage.crossOver(pigs[row], 13 + row)));
    }
    Skeleton* last = pigs[kStaysRow];
    last->run(sequence(delay(5), AddAnimation::create(last, "Jump4", false),
                       jumpTo(2, stage.onPage(Side::Left, {410, 110}), 200, 1),
                       SetAnimation::create(last, "Idle_EB", true), ZorderGlobal::create(0), call([&area] {
                           area.Pig_Water_Particle({437, 275});
                       })));
    stage.close(15);
}

// The rabbits dive into their hole and pull the carrots down from below.
void rabbitFinale(PlayArea& area, Side lastTap) {
    const Stage stage(area);
    // A rabbit tapped again just before the end still has a callback waiting that would set it
    // back to OPACITY_COUNTED, up to 1.5 seconds into the finale.
    for (Skeleton* rabbit : stage.animals()) rabbit->stopAllActions();
    stage.brighten(1);

    // Runs on through both rabbit loops: if four leap from the right page, at 3 to 6 seconds, the
    // left ones start at 7.
    int after = 3;
    for (Skeleton* rabbit : stage.characters(Side::Right).from(1)) {
        jumpIntoHole(rabbit, after++, stage.onPage(Side::Right, kRabbitHole), lastTap);
    }
    for (Skeleton* rabbit : stage.characters(Side::Left)) {
        rabbit->run(sequence(ZorderLocal::create(10), delayBy(after++), stage.crossOver(rabbit, 20)));
    }
    for (const Side side : kSides) {
        after = bySide(side, 5, 10);
        for (Sprite* carrot : stage.scenery(side).from(firstCarrotRow(side))) {
            restart(carrot, sequence(delayBy(after++), repeat(wiggle(carrot, side, lastTap), 3),
                                     spawn(flatten(carrot, 0.2f), fadeOut(0.2f)), sound("carrot pull down.mp3", 1)));
        }
    }
    stage.close(20);
}

// The sheep bounce off the trampoline one after another.
void sheepFinale(PlayArea& area, Side /*lastTap*/) {
    const Stage stage(area);
    const auto flock = stage.characters(Side::Left);
    Sprite* trampoline = stage.scenery(Side::Right)[kTrampolineRow];
    const Vec2 s = trampoline->scale();
    stage.brighten(1);
    for (int row = 0; row < flock.size(); ++row) {
        flock[row]->run(
            sequence(ZorderLocal::create(5 + row), delayBy(2 + row), stage.crossOver(flock[row], 21 + row)));
        // Each dip comes two seconds after its sheep sets off: row 3 leaves at 5, the dip is at 7.
        // Every dip returns to the scale kept in s, so they do not add up.
        trampoline->run(sequence(delayBy(4 + row), sound("jump on trampoline.mp3", 1), scaleTo(0.1f, s.x, s.y - 0.1f),
                                 scaleTo(0.1f, s.x, s.y)));
    }
    stage.offerButtons(17, 20);
    stage.narrateEnd(17);
}

}  // namespace book
