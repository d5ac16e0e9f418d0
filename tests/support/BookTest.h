#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "App/Globals.h"
#include "App/GoogleAnalytics.h"
#include "Player.h"
#include "Screens/Main_Screen.h"
#include "support/LogCapture.h"
#include "support/RecordingJava.h"
#include "support/TemporaryFolder.h"

// The real application, just launched, with the baked assets and an empty store. An error in the log fails the test:
// one that expects errors clears `log.errors`.
class BookTest : public testing::Test {
protected:
    BookTest() {
        book::analyticsSettings = {};
        launch();
    }
    ~BookTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // Ends the run and starts another on the same store.
    void launch(script::Player::Options options = {}) {
        options.dataFolder = folder.path();
        options.java = &java;
        player.emplace(options);
    }

    void tick(long count = 1) { player->tick(count); }
    void wait(double seconds) { player->wait(seconds); }
    // False if `holds` has not come true in that time.
    template <class Condition>
    bool waitUntil(Condition holds, double atMostSeconds) {
        for (long left = std::lround(atMostSeconds * 60); left > 0 && !holds(); --left) tick();
        return holds();
    }

    // Where in the window the middle of a node is drawn.
    static engine::Vec2 middleOf(const engine::Node* node) { return node->drawnAt(node->bounds().centre()).value(); }
    // Takes two ticks.
    void tap(engine::Vec2 point) {
        player->down(point);
        player->up(point);
    }
    void tap(const engine::Node* node) { tap(middleOf(node)); }

    // The files started since the last call.
    static std::vector<std::string> takeSounds() { return engine::audio().takeStarted(); }
    // How often a picture file, skeleton name or text is drawn in the window.
    long timesSeen(std::string_view name) const {
        return std::ranges::count(player->things(), name, &script::Thing::name);
    }
    bool sees(std::string_view name) const { return timesSeen(name) > 0; }

    // Null while another scene runs.
    static book::Main_Screen* home() { return book::runningScreen<book::Main_Screen>(); }
    // Waits for the home screen, and then until all of it answers. Forgets the sounds and Java calls on the way.
    void reachHome() {
        ASSERT_TRUE(waitUntil(home, 2));
        wait(5.1);
        takeSounds();
        java.take();
    }
    void openPopup() {
        tap(home()->Buttons[book::Main_Screen::kPopupButton]);
        wait(1.2);
    }
    // From the launch to the tick in which the round fade ends.
    void openBook(int start = book::START_READ) {
        reachHome();
        openPopup();
        tap(start == book::START_READ ? home()->ReadBar : home()->GamesBar);
        ASSERT_TRUE(waitUntil([] { return book::status().scene == "book"; }, 2));
    }

    LogCapture log;
    TemporaryFolder folder;
    RecordingJava java;
    std::optional<script::Player> player;
};
