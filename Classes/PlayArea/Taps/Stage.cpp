/*
 * Holds what the finales share: `Stage` finds their animals, converts window points to a page,
 * moves animals across the spine and brings in the buttons and the closing words when a finale is
 * over. `cutFinaleShort` cancels what is still waiting or sounding when the view changes.
 */
#include "PlayArea/Taps/Finales.h"

namespace book {

void PlayArea::cutFinaleShort() {
    // The layer's own actions are the finale's voices and noises.
    stopAllActions();
    // Timers are not actions, so the line above leaves them running. `Reset_Voice` is called
    // directly in place of its cancelled timer.
    unschedule(&PlayArea::View_End_Vocal);
    unschedule(&PlayArea::Reset_Voice);
    Reset_Voice();
    audio().stopAllEffects();
    NextPageArrow->setOpacity(OPACITY_HIDDEN);
    pulseNextPageArrow();
}

void PlayArea::fallSilent() {
    isBeingLeft = true;
    cleanUp();
    audio().stopAllEffects();
}

std::vector<Skeleton*> Stage::animals() const {
    std::vector<Skeleton*> found;
    for (const Side side : kSides) {
        for (Skeleton* animal : characters(side).from(area_.openPage(side).firstAnimal())) found.push_back(animal);
    }
    return found;
}

Vec2 Stage::onPage(Side side, Vec2 point) const {
    return area_.LeafSprites[area_.openPage(side).leaf]->toNodeSpace(point);
}

Action* Stage::crossOver(Skeleton* animal, int settleType) const {
    Sprite* rightLeaf = area_.LeafSprites[area_.openPage(Side::Right).leaf];
    // The tag is set at once, before the returned action makes the move.
    animal->setTag(TAG_RELOCATED);
    return call([=, &area = area_] { area.changeParent(animal, rightLeaf, settleType); });
}

void Stage::brighten(float after) const {
    for (Skeleton* animal : animals()) animal->run(sequence(delay(after), fadeIn(1)));
}

void Stage::offerButtons(float replayAfter, float arrowAfter) const {
    area_.ReplayButton->run(sequence(delay(replayAfter), fadeIn(0.3f)));
    // Touches are off from the start of the arrow's fade until 1 s after its end, 1.3 s in all.
    area_.NextPageArrow->run(sequence(delay(arrowAfter), call([&area = area_] { area.TouchOff(); }), fadeIn(0.3f),
                                      delay(1), call([&area = area_] { area.TouchOn(); })));
}

void Stage::narrateEnd(float after) const {
    area_.unschedule(&PlayArea::View_End_Vocal);
    area_.scheduleOnce(&PlayArea::View_End_Vocal, after);
}

void Stage::close(float after) const {
    offerButtons(after, after);
    narrateEnd(after);
}

}  // namespace book
