/*
 * Steers a Playthrough to a wanted view and answers what it asks, one small step at a time. goTo()
 * and finish() repeat stepTowards() and answerOnce() until the goal shows, within a limit of play
 * time. Each step looks at the running scene afresh, since the touch before may have turned a page
 * or closed the book. Nothing is remembered between steps, so one can start from whatever state it
 * finds.
 */
#include "GrownUp.h"

#include "Fault.h"
#include "Looking.h"
#include "PlayArea/Games/Progress.h"
#include "Screens/Main_Screen.h"
#include "support/ExposedPoint.h"

namespace play {
namespace {

constexpr double kMoment = 0.2;
constexpr double kLongestJourney = 180;
// The spot game sends out the animal asked for every ten seconds or so, but only by chance.
constexpr double kLongestRound = 900;
constexpr Vec2 kPen{720, 230};

// On the cleaning page a dirty animal is an answer, in a game one with the tag asked for, and
// elsewhere any animal at its idle opacity.
bool isAnswer(const PlayArea& area, const Skeleton* animal) {
    if (animal->opacity() != OPACITY_IDLE) return false;
    if (area.CurrentView == VIEW_CLEAN) return animal->childByTag(TAG_DIRT)->opacity() > 0;
    const Game* game = gameOn(area.CurrentView);
    return !game || animal->tag() == game->answerTag;
}

// Null if the open view has none for it.
const Sprite* iconFor(PlayArea& area, int view) {
    const bool isMenu = area.CurrentView == VIEW_GAME_MENU;
    if (isMenu ? !isGameView(view) : area.CurrentView != VIEW_CONTENTS || !isNumberView(view)) return nullptr;
    const auto left = area.scenery(area.openPage(Side::Left));
    // Icons follow in view order, so the view three further on has icon 2. With 5 icons on the
    // left page, icon 6 is at index 1 on the right, or at 2 in the menu.
    const int icon = view - area.CurrentView - 1;
    // The menu's right page starts with a flower.
    return icon < left.size() ? left[icon] : area.scenery(area.openPage(Side::Right))[icon - left.size() + isMenu];
}

}  // namespace

void GrownUp::tapOn(const Node* node) {
    const auto point = exposedPointOf(node);
    point ? play_.tap(*point) : play_.wait(kMoment);
}

void GrownUp::leaveHome(int view) {
    const auto* home = runningScreen<Main_Screen>();
    if (home->childByTag(TAG_HOME_OVERLAY)) {
        play_.run("back");
    } else if (home->isPopupOpen) {
        tapOn(view < VIEW_ALL_TEN ? home->ReadBar : home->GamesBar);
    } else {
        tapOn(home->Buttons[Main_Screen::kPopupButton]);
    }
}

// Tries points on the leaf until one arms a page drag, lifting the finger after each miss. The
// book is looked up anew every time because a touch that hit something else may have changed the
// scene.
bool GrownUp::grab(Side side) {
    for (const float y : {4.f, 120.f, 240.f, 480.f}) {
        for (const float x : {370.f, 250.f, 130.f, 10.f}) {
            const PlayArea* area = openBook();
            if (!area || !area->acceptsTouch() || !area->openPage(side).exists()) return false;
            play_.down(area->LeafSprites[area->openPage(side).leaf]->drawnAt({x, y}).value());
            if (openBook() && area->isPageDragArmed) return true;
            play_.up();
        }
    }
    return false;
}

void GrownUp::turn(Side side) {
    if (!grab(side)) return;
    play_.slide(play_.finger() + Vec2(bySide(side, 450, -620), 0), 12);
    play_.up();
}

void GrownUp::stepTowards(int view) {
    if (!status().touch) return play_.wait(kMoment);
    if (!openBook()) return leaveHome(view);
    PlayArea& area = *openBook();
    const int here = area.CurrentView;
    if (area.isConfirmPopupOpen) return tapOn(area.ConfirmPopupNoBar);
    if (here == view) return play_.wait(kMoment);
    if (const Sprite* icon = iconFor(area, view)) return tapOn(icon);
    // From view 9, if it has something to count, view 6 is sought through the home button, but
    // view 7 by turning back.
    if (view < here - 2 && area.target() > 0) return tapOn(area.HomeButton);
    if (view > here && area.NextPageArrow->opacity() == OPACITY_IDLE) return tapOn(area.NextPageArrow);
    turn(view > here ? Side::Right : Side::Left);
}

void GrownUp::goTo(int view) {
    const double deadline = play_.seconds() + kLongestJourney;
    // Blocked touch or an open popup also keeps this going, so the caller can touch the view at
    // once.
    while (!isOpenAt(view) || !status().touch || openBook()->isConfirmPopupOpen) {
        require(play_.seconds() < deadline, "view {} cannot be reached", view);
        stepTowards(view);
    }
}

void GrownUp::answerOnce() {
    PlayArea* area = openBook();
    if (!area || !area->acceptsTouch() || area->CountedItems == area->target()) return play_.wait(kMoment);
    const int view = area->CurrentView;
    for (const Skeleton* animal : animalsOf(*area)) {
        const auto point = isAnswer(*area, animal) ? exposedPointOf(animal) : std::nullopt;
        if (!point) continue;
        play_.down(*point);
        if (view == VIEW_MOVE) play_.slide(kPen, 8);
        // The finger swings between 0 and 4 points beside the spot, because rubbing takes movement
        // and not just a press.
        for (int rub = 0; view == VIEW_CLEAN && rub < 28; ++rub) play_.move(*point + Vec2(rub % 2 * 4, 0));
        play_.up();
        break;
    }
    if (status().counted < status().target) play_.wait(kMoment);
}

void GrownUp::finish() {
    const double deadline = play_.seconds() + kLongestRound;
    // A round's count may be cleared with its last answer.
    const Game* game = gameOn(status().view);
    const auto wins = [game] { return game ? progress::roundsWon(game->number) : 0; };
    // Either sign ends it: with 3 rounds won before, a fourth is enough even if the count reads 0
    // again. A target of 0 ends it before the first answer.
    for (const int before = wins(); wins() == before && status().counted < status().target;) {
        require(play_.seconds() < deadline, "the count cannot be finished");
        answerOnce();
    }
}

}  // namespace play
