#pragma once

#include "PlayArea/PlayArea.h"
#include "support/BookTest.h"
#include "support/ExposedPoint.h"

// Plays the book as a child does: with touches where things are drawn, and with time.
class PlayTest : public BookTest {
protected:
    static book::PlayArea& area() { return *book::runningScreen<book::PlayArea>(); }
    static int view() { return book::status().view; }
    static auto characters(book::Side side) { return area().characters(area().openPage(side)); }
    static auto scenery(book::Side side) { return area().scenery(area().openPage(side)); }
    // Those of both pages, without the Farmer.
    static std::vector<engine::Skeleton*> animals() {
        std::vector<engine::Skeleton*> found;
        for (const book::Side side : book::kSides) {
            for (const auto& animal : characters(side).from(area().openPage(side).firstAnimal()))
                found.push_back(animal);
        }
        return found;
    }

    void waitForTouch(double atMostSeconds = 30) {
        ASSERT_TRUE(waitUntil([] { return book::status().touch; }, atMostSeconds));
    }

    void tapOn(const engine::Node* node) { tap(exposedPointOf(node).value()); }

    // A cloud that drifts behind an overlay would take its tap.
    void waitForClearSky(const engine::Node* overlay) {
        const engine::Vec2 point = overlay->boundingBox().centre();
        const auto covers = [&](const engine::Sprite* cloud) { return cloud->boundingBox().contains(point); };
        ASSERT_TRUE(waitUntil([&] { return std::ranges::none_of(area().CloudSprites, covers); }, 60));
    }

    // Moves the finger, which is down at `from`, in `steps` ticks.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        for (int step = 1; step <= steps; ++step) player->move(from + (to - from) * (static_cast<float>(step) / steps));
    }
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        player->down(from);
        slide(from, to, steps);
        player->up(to);
    }

    // Puts the finger down on the top leaf of a stack where nothing else takes it, and returns that point.
    engine::Vec2 grab(book::Side side) {
        const engine::Sprite* leaf = area().LeafSprites.at(area().openPage(side).leaf);
        for (const float y : {4.f, 120.f, 240.f, 480.f}) {
            for (const float x : {370.f, 250.f, 130.f, 10.f}) {
                const engine::Vec2 point = leaf->drawnAt({x, y}).value();
                player->down(point);
                if (area().isPageDragArmed) return point;
                player->up(point);
                waitForTouch();
            }
        }
        throw std::runtime_error("the leaf cannot be grabbed");
    }
    // Turns the top leaf of a stack over, and waits until touch is back.
    void turn(book::Side side) {
        const engine::Vec2 from = grab(side);
        const engine::Vec2 to = from + engine::Vec2(book::bySide(side, 450, -620), 0);
        slide(from, to);
        player->up(to);
        waitForTouch();
    }

    // From the launch to a view, through the icons where it has one. Forgets the sounds of the way there.
    void openAt(int wanted) {
        using namespace book;
        openBook(wanted >= VIEW_GAME_MENU ? START_GAMES : START_READ);
        waitForTouch();
        if (wanted > view()) {
            const bool isMenu = view() == VIEW_GAME_MENU;
            const int icon = std::min(wanted, isMenu ? VIEW_CLEAN : VIEW_NUMBER_LAST) - view() - 1;
            const int leftIcons = scenery(Side::Left).size();
            // The menu's right page starts with a flower.
            tapOn(icon < leftIcons ? scenery(Side::Left)[icon] : scenery(Side::Right)[icon - leftIcons + isMenu]);
            waitForTouch();
        }
        if (wanted != view()) turn(wanted > view() ? Side::Right : Side::Left);
        ASSERT_EQ(view(), wanted);
        takeSounds();
    }
};
