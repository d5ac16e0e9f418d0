/*
 * Measures how fast the application launches, ticks and draws, and how much memory it takes, as a
 * table of named figures with limits. Each measurement builds a fresh reader, with a window where
 * drawing matters, steers it to the scene in question, and gathers times in the callback that runs
 * after each tick. The callback is set or replaced only when the stretch to be measured begins, so
 * the way there stays out of the sum.
 */
#include "Figures.h"

#include <GLES2/gl2.h>

#include <fstream>

#include "PlayArea/PlayArea.h"
#include "Reader.h"
#include "Stopwatch.h"
#include "Window.h"

namespace speed {
namespace {

using namespace book;

constexpr double kMilli = 1000;
constexpr double kSecondsWatched = 10;
constexpr int kHorseView = KIND_HORSE + 1;
constexpr int kSheepView = KIND_SHEEP + 1;

// The application with a window and sound, set up as the desktop program does it.
struct Desktop {
    double secondsToShow(const DrawList& list) {
        // Showing may return while GL still has work queued. glFinish waits for it, so the time
        // covers the drawing itself.
        return secondsFor([&] {
            window.show(list);
            glFinish();
        });
    }
    double secondsToDraw() {
        const DrawList* list = nullptr;
        // Listing and showing are statements of their own because showing needs the list, and the
        // operands of a sum may be evaluated in either order.
        const double listing = secondsFor([&] { list = &director().drawList(); });
        const double showing = secondsToShow(*list);
        return listing + showing + secondsFor([&] { window.prepare(director().hiddenDrawList()); });
    }

    // Declared before the reader, so the window is there when the reader is built and is destroyed
    // after it.
    desktop::Window window{GameApplication().glAttributes(), false, findAssetFolder() / "game_Icon.png"};
    Reader reader{Reader::Sound::On};
};

// To the start of a number page's finale, or of a game.
void reach(Reader& reader, int view) {
    reader.pressBar(isNumberView(view) ? START_READ : START_GAMES);
    reader.waitForBook();
    reader.turnTo(view);
    if (isNumberView(view)) reader.countAll();
}

// The sky, the table, the two outermost leaves and the two open ones, each where the book draws it.
DrawList sixQuads() {
    const PlayArea& area = *runningScreen<PlayArea>();
    DrawList list;
    for (const Sprite* sprite :
         {area.BackgroundSprite, area.TableSprite, area.LeafSprites.back(), area.LeafSprites.front(),
          area.LeafSprites[area.openPage(Side::Left).leaf], area.LeafSprites[area.openPage(Side::Right).leaf]}) {
        list.add(*sprite, *sprite->texture(), Quad::of(sprite->toWorld(), sprite->bounds(), {}));
    }
    return list;
}

// Counts from the start of the process, so whatever ran before this call is part of the figure.
double launch(double processStart) {
    Desktop desktop;
    desktop.reader.wait(1.0 / 60);
    desktop.secondsToDraw();
    return secondsNow() - processStart;
}

double building(double) {
    Desktop desktop;
    double lastTick = 0;
    desktop.reader.afterTick = [&](double seconds) {
        // Each tick overwrites the last, so what remains is the tick that began the transition.
        // Drawing happens as well but is not added.
        lastTick = seconds;
        desktop.secondsToDraw();
    };
    desktop.reader.pressBar(START_READ);
    desktop.reader.waitUntil([] { return director().isInTransition(); });
    return lastTick * kMilli;
}

template <int view>
double meanTick(double) {
    Reader reader(Reader::Sound::On);
    reach(reader, view);
    double total = 0;
    reader.afterTick = [&](double seconds) { total += seconds + secondsFor([] { director().drawList(); }); };
    reader.wait(kSecondsWatched);
    // Ten seconds are 600 ticks, so a total of 0.12 s gives a mean of 0.2 ms.
    return total / (kSecondsWatched * 60) * kMilli;
}

// The two take turns, so that whatever else the machine does slows both.
template <int view>
double frameAgainstSixQuads(double) {
    Desktop desktop;
    reach(desktop.reader, view);
    const DrawList plain = sixQuads();
    const auto secondsToShowPlainly = [&] {
        // Culling is off for the plain quads alone, so that all six are drawn in full. It must be
        // on again before the next real frame.
        desktop.window.renderer().setCulling(Culling::Off);
        const double seconds = desktop.secondsToShow(plain);
        desktop.window.renderer().setCulling(Culling::On);
        return seconds;
    };
    // One uncounted round of each, so that the costs of a first drawing do not fall on either
    // side.
    desktop.secondsToDraw();
    secondsToShowPlainly();

    double frames = 0;
    double quads = 0;
    desktop.reader.afterTick = [&](double seconds) {
        frames += seconds + desktop.secondsToDraw();
        quads += secondsToShowPlainly();
    };
    desktop.reader.wait(kSecondsWatched);
    // A ratio depends less on the machine than a time does: 3 s of frames against 2 s of quads
    // gives 1.5.
    return frames / quads;
}

// From the frame after the one that builds the book, so the cover's first showing counts.
double slowestFrame(double) {
    Desktop desktop;
    desktop.reader.afterTick = [&](double) { desktop.secondsToDraw(); };
    desktop.reader.pressBar(START_GAMES);
    desktop.reader.waitUntil([] { return director().isInTransition(); });
    double slowest = 0;
    // Replaces the callback above, which drew without timing. From here on tick and drawing count
    // together, and only the worst sum is kept.
    desktop.reader.afterTick = [&](double seconds) { slowest = std::max(slowest, seconds + desktop.secondsToDraw()); };
    desktop.reader.waitForBook();
    desktop.reader.wait(2);
    return slowest * kMilli;
}

double peakMemory(double) {
    constexpr int kTicksPerFrame = 10;  // often enough to meet every picture
    Desktop desktop;
    // The counter lives inside the callback, so ticks 0, 10, 20 and so on are drawn.
    desktop.reader.afterTick = [&, ticks = 0](double) mutable {
        if (ticks++ % kTicksPerFrame == 0) desktop.secondsToDraw();
    };
    desktop.reader.readWholeBook();

    std::ifstream process("/proc/self/status");
    // Stops just past the label, so that the next value read is the peak resident size. It covers
    // the whole life of the process, including anything run before this figure.
    for (std::string word; process >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    process >> kibibytes;
    // The kernel counts in units of 1024 bytes, while the figure is in millions of bytes: 150,000
    // becomes 153.6.
    return kibibytes * 1024 / 1e6;
}

double speedWithoutDrawing(double processStart) {
    Reader reader(Reader::Sound::Off);
    double played = 0;
    // Each tick stands for a sixtieth of a second of play. With 1,200 s played in 5 s of real
    // time, the figure is 240.
    reader.afterTick = [&](double) { played += 1.0 / 60; };
    reader.readWholeBook();
    return played / (secondsNow() - processStart);
}

// A limit is in the unit beside it, which must match what the function returns. The last entry is
// bounded from below, since there more is better.
constexpr Figure kFigures[] = {
    {"launch to first picture", 0.3, "s", launch},
    {"building the book scene", 100, "ms", building},
    {"tick and draw list: horse finale", 0.25, "ms", meanTick<kHorseView>},
    {"tick and draw list: sheep finale", 0.25, "ms", meanTick<kSheepView>},
    {"tick and draw list: spot game", 0.25, "ms", meanTick<VIEW_SPOT>},
    {"frame against six quads: horse finale", 2, "x", frameAgainstSixQuads<kHorseView>},
    {"frame against six quads: sheep finale", 2, "x", frameAgainstSixQuads<kSheepView>},
    {"frame against six quads: spot game", 2, "x", frameAgainstSixQuads<VIEW_SPOT>},
    {"slowest frame from the cover to the menu", 33, "ms", slowestFrame},
    {"peak memory over the whole book", 200, "MB", peakMemory},
    {"play without drawing against real time", 200, "x", speedWithoutDrawing, Figure::Bound::AtLeast},
};

}  // namespace

std::span<const Figure> figures() {
    return kFigures;
}

}  // namespace speed
