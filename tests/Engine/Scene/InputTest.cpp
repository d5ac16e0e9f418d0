/*
 * Feeds touches into the dispatcher and checks which listeners and menu items hear of them. Input
 * is queued, and a tick delivers it, so a test decides by its ticks what falls into one frame.
 * Listeners write what they hear into a shared list of events, whose exact order is then compared.
 */
#include "Render/Png.h"
#include "Scene/Menu.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

class Input : public EngineTest {
protected:
    // Notes each event as "NAME began X" and so on.
    Node* addListener(const std::string& name, bool swallows = false, bool takes = true) {
        const auto note = [this, name, takes](const char* event) {
            return [=, this](const Touch& touch) {
                events.push_back(fmt::format("{} {} {}", name, event, touch.location.x));
                last = touch;
                return takes;
            };
        };
        Node* node = scene->addChild(make<Node>());
        node->listen(TouchListener{note("began"), note("moved"), note("ended"), swallows});
        return node;
    }

    // Its one item covers x from 280 to 320.
    Menu* addMenu(std::function<void()> action) {
        // The picture is 20 wide and drawn at twice that about 200 + 100 = 300.
        savePng(Image(20, 20), folder.path() / "item.png");
        MenuItemImage* item = MenuItemImage::create("item.png", [action](MenuItemImage*) { action(); });
        item->setScale(2);
        item->setPosition({100, 0});
        Menu* menu = scene->addChild(Menu::create(item));
        menu->setPosition({200, 0});
        return menu;
    }

    void swipe(float from, float to) {
        input.touchDown({from, 0});
        input.touchUp({to, 0});
        tick();
    }

    InputDispatcher& input = director().input();
    std::vector<std::string> events;
    Touch last;
};

TEST_F(Input, MovesAreMergedAndASecondFingerIsIgnored) {
    addListener("a");
    // A move or a lift without a finger down is dropped.
    input.touchMove({9, 0});
    input.touchUp({9, 0});
    input.touchDown({1, 0});
    input.touchDown({9, 0});
    for (const float x : {2, 3, 4}) input.touchMove({x, 0});
    tick();
    // The moves to 2, 3 and 4 became one, so its previous location is where the touch began.
    EXPECT_EQ(last.previousLocation.x, 1);
    input.touchMove({5, 0});
    // Cancelling ends the touch at its last known place, 5, after the waiting move is delivered.
    // The lift at 9 then belongs to no touch.
    input.cancelTouch();
    input.touchUp({9, 0});
    tick();
    EXPECT_THAT(events, ElementsAre("a began 1", "a moved 4", "a moved 5", "a ended 5"));
}

TEST_F(Input, ATouchIsOfferedFrontToBackUntilOneSwallowsIt) {
    // Within the same z the later listener is in front, so the refuser is asked before the
    // swallower. It swallows nothing, because it did not take the touch, and so hears no end
    // either.
    addListener("raised")->setGlobalZ(1);
    addListener("covered");
    addListener("swallower", true);
    addListener("refuser", true, false);
    addListener("sunk")->setLocalZ(-1);
    swipe(1, 2);
    EXPECT_THAT(events, ElementsAre("raised began 1", "refuser began 1", "swallower began 1", "raised ended 2",
                                    "swallower ended 2"));
}

TEST_F(Input, ARemovedListenerHearsNoMore) {
    Node* node = addListener("a");
    input.touchDown({1, 0});
    tick();
    node->removeFromParent();
    tick();
    input.touchUp({2, 0});
    tick();
    EXPECT_THAT(events, ElementsAre("a began 1"));
}

TEST_F(Input, AMenuTakesTouchesOnItsItemsAndActsIfTheyEndThere) {
    addListener("behind");
    addMenu([&] { events.push_back("item"); });
    // The second swipe starts on the item but ends 1 past its edge: nothing happens, and the
    // listener behind hears nothing. The third starts beside the item, so ending on it does not
    // count.
    swipe(281, 319);
    swipe(300, 321);
    swipe(279, 300);
    EXPECT_THAT(events, ElementsAre("item", "behind began 279", "behind ended 300"));
}

TEST_F(Input, AnItemThatIsNotSeenTakesNoTouch) {
    Menu* menu = addMenu([&] { events.push_back("item"); });
    for (Node* hidden : std::initializer_list<Node*>{menu->children().front(), menu, scene}) {
        hidden->setVisible(false);
        swipe(300, 300);
        hidden->setVisible(true);
    }
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Input, AnItemMayDestroyItsMenu) {
    Menu* menu = addMenu([&] {
        // The item's own action is still running when its menu leaves the scene, and must be able
        // to finish.
        menu->removeFromParent();
        events.push_back("item");
    });
    swipe(300, 300);
    swipe(300, 300);
    EXPECT_THAT(events, ElementsAre("item"));
}

}  // namespace
