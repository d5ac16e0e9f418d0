/*
 * Checks what going to the background does, and in which order: a touch in progress ends before
 * the application is told, and the store is written to its folder.
 */
#include "Application.h"
#include "Services/Store.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct NotingApplication : Application {
    bool launch() override { return true; }
    void enterBackground() override { events.push_back("background"); }
    void enterForeground() override { events.push_back("foreground"); }

    std::vector<std::string> events;
};

using RuntimeTest = EngineTest;

TEST_F(RuntimeTest, GoingToTheBackgroundEndsTheTouchFirstAndSavesTheStore) {
    NotingApplication application;
    scene->listen(TouchListener{.began = [](const Touch&) { return true; },
                                .ended = [&](const Touch&) { application.events.push_back("ended"); }});
    director().input().touchDown({5, 5});
    tick();
    store().setInt("stars", 2);

    runtime.enterBackground();
    // A second store on the same folder sees only what has reached the disk.
    EXPECT_EQ(Store(folder.path()).getInt("stars"), 2);
    runtime.enterForeground();
    // The touch has already ended, so lifting the finger adds no second "ended".
    director().input().touchUp({5, 5});
    tick();
    EXPECT_THAT(application.events, ElementsAre("ended", "background", "foreground"));
}

}  // namespace
