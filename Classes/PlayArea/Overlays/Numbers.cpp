/*
 * Shows the large numeral of the open page or round, and the small ones that float up as things
 * are counted. Number_In takes its picture from target, so the view and the round's count must be
 * set before it. A count goes through countOne, which raises CountedItems before the floating
 * number and the top panel read it.
 */
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/PlayArea.h"

namespace book {

void PlayArea::Create_Numbers() {
    NumbersLayer = addChild(Layer::create(), 60);
    BigNumberSprite =
        addPicture(*NumbersLayer, numberPicture(1),
                   {.position = kBigNumberHome, .anchor = kOnItsBase, .z = 500, .opacity = OPACITY_HIDDEN});
}

int PlayArea::target() const {
    // Each game names the member that holds its own count, and this reads that member from the
    // scene. A game's view is tried before the number pages.
    if (const Game* game = gameOn(CurrentView)) return this->*game->members.targetCount;
    return isNumberView(CurrentView) ? CurrentView : 0;
}

void PlayArea::Number_In() {
    BigNumberSprite->setTexture(numberPicture(target()));
    // A turn may have cut its way home short.
    BigNumberSprite->setPosition(kBigNumberHome);
    BigNumberSprite->setGlobalZ(0);
    restart(BigNumberSprite, fadeIn(1));
    // Has to follow the restart, which would end it. The wobble then runs along with the fade.
    wobbleBigNumber();
}

void PlayArea::Number_Out() {
    restart(BigNumberSprite, fadeOut(0.3f));
}

void PlayArea::wobbleBigNumber() {
    const auto lean = [](float angle) {
        return sequence(spawn(rotateTo(0.5f, angle), scaleTo(0.5f, 1, 1.05f)), spawn(rotateTo(1, 0), scaleTo(1, 1)));
    };
    // Each lean takes 0.5 seconds out and 1 second back, so the whole swing lasts 3 seconds.
    BigNumberSprite->run(repeatForever(sequence(lean(-3), lean(3))));
}

void PlayArea::Generate_Number(int number, Vec2 point) {
    const bool isWrongMark = number == NUMBER_WRONG_MARK;
    // The + 1 lets the highest tag of the range be drawn too.
    const int tag = TAG_FLOATING_NUMBER_MIN + randomBelow(TAG_FLOATING_NUMBER_MAX - TAG_FLOATING_NUMBER_MIN + 1);
    Sprite* picture = addPicture(*this, isWrongMark ? "img_Common_Wrong.png" : numberPicture(number),
                                 {.position = point, .scale = Vec2(isWrongMark ? 0.8 : 0.7), .globalZ = 99});
    picture->setTag(tag);
    // The spawn lasts as long as its longest part: the number rises and shrinks for 1 second and
    // goes on fading until 1.5, and only then is it removed.
    picture->run(sequence(spawn(moveBy(1, {0, 100}), scaleTo(1, 0.4f), fadeOut(1.5f)), hide(),
                          call([this, tag] { RemoveFromParentByTag(tag); })));
}

void PlayArea::countOne() {
    ++CountedItems;
    Generate_Number(CountedItems, TouchPoint);
    Top_Panel_AddEgg();
}

}  // namespace book
