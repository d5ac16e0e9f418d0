// The monkey is only worth its checks: each kind of damage, done by hand, must be found.
#include <gmock/gmock.h>

#include "GrownUp.h"
#include "Looking.h"
#include "PlayArea/Games/Progress.h"
#include "Services/ScratchFolder.h"

namespace play {
namespace {

// `report` is a part of the message that the fault must give. `inflict` is a plain function
// pointer, so the outer lambdas below cannot capture anything. On the default view a count of 2
// finishes the page, which is why 3 is too many.
struct Damage {
    const char* report;
    void (*inflict)(PlayArea& area);
    int view = 2;
};

Skeleton* firstAnimal(PlayArea& area) {
    return animalsOf(area).front();
}

// Stands for any owner that outlives the book.
Ref<Node> leaked;

// Each play starts with 4 rounds of game 1 won, so star 1 is held and star 2 is not. Going from 4
// to 5 breaks no rule of `checkProgress`, which leaves that damage to the comparison with the
// saved store.
const Damage kDamages[] = {
    {"Nothing.png", [](PlayArea& area) { area.TableSprite->setTexture("Nothing.png"); }},
    {"Somersault", [](PlayArea& area) { firstAnimal(area)->setAnimation(kTrack, "Somersault", true); }},
    {"touch is off", [](PlayArea& area) { area.closeTouch(); }},
    {"stands at -3 degrees", [](PlayArea& area) { area.setLeafAngle(3, -3); }},
    {"wrong order", [](PlayArea& area) { area.LeafSprites[20]->setLocalZ(500); }},
    {"Rain.mp3 still loops", [](PlayArea&) { audio().playEffect("Rain.mp3", true); }},
    {"shows from leaf 3", [](PlayArea& area) { area.LeafSprites[3]->addChild(Sprite::create("Pat_Bush.png")); }},
    {"passed its target", [](PlayArea& area) { area.CountedItems = 3; }},
    {"from 4 rounds to 0", [](PlayArea&) { progress::clearAll(); }},
    {"lacks star 1", [](PlayArea&) { store().setInt("ML_Star_1_1", 0); }},
    {"not saved", [](PlayArea&) { store().setInt("MINI_LV_1_Complete", 5); }},
    {"live on outside",
     [](PlayArea& area) {
         // This reference keeps the animal alive after the book is gone, when no scene holds it
         // any more.
         leaked = firstAnimal(area);
         area.Navigate_To_MainScreen();
     }},
    {"stuck at opacity 254", [](PlayArea& area) { firstAnimal(area)->setOpacity(OPACITY_BUSY); }},
    {"is not seen", [](PlayArea& area) { firstAnimal(area)->setScale(0); }},
    {"out of its place",
     [](PlayArea& area) {
         firstAnimal(area)->run(moveBy(1, {50, 0}));
     }},
    {"left carried", [](PlayArea& area) { area.addChild(firstAnimal(area)); }},
    {"question shows", [](PlayArea& area) { area.Catch_Popup->setVisible(true); }},
    {"cannot be finished", [](PlayArea& area) { firstAnimal(area)->setTag(0); }, VIEW_COUNTING},
    {" nodes",
     [](PlayArea& area) {
         // These nodes hang in the scene, so the live count agrees with the tree and the limit on
         // nodes has to find them.
         area.run(repeatForever(sequence(delay(0.02f), call([&] { area.addChild(make<Node>()); }))));
     }},
    {" actions",
     [](PlayArea& area) { area.run(repeatForever(sequence(delay(0.02f), call([&] { area.run(delay(99)); })))); }},
    {" timers",
     [](PlayArea& area) {
         // One timer for each leaf; there are more than 20 leaves, and 20 timers is the limit.
         for (Sprite* leaf : area.LeafSprites) leaf->schedule(&Node::update, 1);
     }},
};

TEST(Watch, FindsEachKindOfDamage) {
    for (const Damage& damage : kDamages) {
        const ScratchFolder folder;
        Coverage coverage;
        Playthrough play({.rounds = {4}}, folder.path(), coverage);
        GrownUp grownUp(play);
        grownUp.goTo(damage.view);
        damage.inflict(*openBook());
        // Most damage ends this within `rest`. An animal that can no longer be counted looks right
        // at rest, and it takes `finish` to find it.
        const auto playOn = [&] {
            play.rest();
            grownUp.finish();
        };
        EXPECT_THAT(playOn, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(damage.report)));
        // Let go before the next play, whose live count would include this node.
        leaked = nullptr;
    }
}

}  // namespace
}  // namespace play
