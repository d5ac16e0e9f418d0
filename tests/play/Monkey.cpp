/*
 * Plays through the book at random from one seed. tour() shuffles the views and visits each:
 * random acts mix with a grown-up's steps, then the page or the rounds are finished, disturbed and
 * left to rest. act() draws one weighted habit, and the habits send touches and key presses to the
 * Playthrough. The monkey's own chance comes only from Dice, so adding, dropping or reordering a
 * draw changes all that follow for the same seed.
 */
#include "Monkey.h"

#include <numeric>
#include <random>

#include "GrownUp.h"
#include "Looking.h"
#include "PlayArea/Games/Progress.h"

namespace play {
namespace {

// Apart from the application's source, so that a script replays without the monkey. The standard's distributions are
// not the same everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : source_(seed) {}

    // The standard fixes the engine's numbers, so the remainder is the same on each platform. The
    // count must not be 0.
    int below(std::size_t count) { return static_cast<int>(source_() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    // Takes one of 1001 even steps, both ends included: between(0, 12) with a draw of 500 gives 6.
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(1001)) / 1000; }
    // Braces fix the order, x drawn before y, which the arguments of a plain call would leave
    // open.
    Vec2 within(float reach) { return {between(-reach, reach), between(-reach, reach)}; }
    auto pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 source_;
};

class Monkey {
public:
    // The inverted seed keeps these draws apart from those of startOf(), which uses the seed as it
    // is.
    Monkey(Playthrough& play, std::uint32_t seed) : play_(play), grownUp_(play), dice_(~seed) {
        // Some children never find the back key, and so stay long in one book.
        findsBackKey_ = dice_.oneIn(2);
    }

    void tour() {
        std::array<int, VIEW_END - VIEW_CLOSED + 1> views;
        std::iota(views.begin(), views.end(), VIEW_CLOSED);
        // Shuffled by hand, since std::shuffle may differ between libraries. Each round swaps the
        // last open place with one drawn from those up to and including it.
        for (std::size_t left = views.size(); left > 1; --left) std::swap(views[left - 1], views[dice_.below(left)]);
        romp();
        for (const int view : views) visit(view);
        while (status().scene != "home") {
            play_.run("back");
            play_.wait(0.5);
        }
        play_.rest();
        romp();
        play_.rest();
    }

private:
    // Wanders towards the view, with one act in five of its own, until it is there or a chance of
    // one in thirty cuts this short; goTo() then makes sure. One to three romps follow, each begun
    // at the view itself.
    void visit(int view) {
        while (!isOpenAt(view) && !dice_.oneIn(30)) dice_.oneIn(5) ? act() : grownUp_.stepTowards(view);
        for (int turn = dice_.below(3); turn >= 0; --turn) {
            grownUp_.goTo(view);
            if (view == VIEW_GAME_MENU) {
                grownUp_.tapOn(openBook()->RemoveStarsButton);
                pause();
            }
            romp();
        }
        if (!isOpenAt(view) && dice_.oneIn(2)) play_.rest();
        grownUp_.goTo(view);
        play_.rest();
        if (status().target == 0) return;
        do {
            finishAndRomp(view);
        } while (isGameView(view) ? isStarToCome(view) : dice_.oneIn(3));
    }

    // For game views only, since the Game is used without a check. False once a star has just been
    // won or none is left, which ends the visit.
    static bool isStarToCome(int view) {
        const int game = gameOn(view)->number;
        return !progress::starJustEarned(game) && progress::highestStar(game) < kStarsPerGame;
    }

    // So that the finale, the round's end or the award is disturbed at any point.
    void finishAndRomp(int view) {
        grownUp_.goTo(view);
        grownUp_.finish();
        if (dice_.oneIn(2)) play_.wait(dice_.between(0, 12));
        if (dice_.oneIn(2)) dice_.oneIn(2) ? wobbleLeaf() : waitForTouch();
        romp();
        // A game goes without the rest two times in three, so its next round can follow straight
        // on the disturbance.
        if (!isGameView(view) || dice_.oneIn(3)) play_.rest();
    }

    void romp() {
        for (int left = dice_.below(16); left >= 0; --left) {
            act();
            pause();
        }
    }

    void act() {
        if (openBook() && openBook()->isConfirmPopupOpen && dice_.oneIn(3)) return pressButton();
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {
            {8, &Monkey::tap},    {3, &Monkey::drum},         {3, &Monkey::drag},      {5, &Monkey::wobbleLeaf},
            {1, &Monkey::flick},  {2, &Monkey::rub},          {4, &Monkey::carry},     {3, &Monkey::pressButton},
            {4, &Monkey::answer}, {2, &Monkey::waitForTouch}, {1, &Monkey::interrupt},
        };
        static constexpr int kTotal = std::accumulate(std::begin(kHabits), std::end(kHabits), 0,
                                                      [](int sum, Habit habit) { return sum + habit.weight; });
        // The weights add up to 36. A draw of 9 is past tap's 8, which leaves 1, and drum's 3
        // takes that below zero, so drum acts. The draw is below the total, so some habit is
        // always found.
        int draw = dice_.below(kTotal);
        for (const Habit& habit : kHabits) {
            if ((draw -= habit.weight) < 0) return (this->*habit.act)();
        }
    }

    void pause() { play_.wait(dice_.between(0, dice_.pick(std::array{0.f, 0.1f, 0.5f, 0.5f, 1.f, 2.f}))); }

    Vec2 anywhere() { return {dice_.between(0, 1024), dice_.between(0, 768)}; }

    Vec2 somewhere() {
        if (dice_.oneIn(4)) return anywhere();
        const auto things = play_.things();
        if (things.empty()) return anywhere();
        const Vec2 middle = dice_.pick(things).middle;
        return middle + dice_.within(dice_.oneIn(2) ? 0 : 40);
    }

    // The fallback is drawn even when it is not needed, so the dice advance alike whether or not
    // the node has a point.
    Vec2 pointOf(const Node* node) { return node->drawnAt(node->bounds().centre()).value_or(anywhere()); }

    // Every touch ends here, and anything may happen first.
    void letGo() {
        // All of this happens with the finger still down, so a wait, an interruption or a slide
        // can fall in the middle of a touch.
        if (dice_.oneIn(12)) play_.wait(dice_.between(0, 12));
        if (dice_.oneIn(25)) interrupt();
        if (dice_.oneIn(12)) play_.slide(anywhere(), 1 + dice_.below(10));
        play_.up();
    }

    void interrupt() {
        // A child that does not find the key still presses it outside the book or with the popup
        // open.
        if (dice_.oneIn(4) && (findsBackKey_ || !openBook() || openBook()->isConfirmPopupOpen))
            return play_.run("back");
        play_.run("background");
        pause();
        play_.run("foreground");
    }

    void tap() {
        play_.down(somewhere());
        letGo();
    }

    void drum() {
        const Vec2 spot = somewhere();
        const float spread = dice_.pick(std::array{0.f, 30.f, 300.f});
        for (int left = dice_.below(25); left >= 0; --left) {
            play_.tap(spot + dice_.within(spread));
            play_.wait(dice_.between(0, 0.15f));
        }
    }

    void wander() {
        for (int left = dice_.below(3); left >= 0; --left) {
            const Vec2 to = somewhere();
            play_.slide(to, 1 + dice_.below(30));
            if (dice_.oneIn(3)) pause();
        }
    }

    void drag() {
        play_.down(somewhere());
        wander();
        letGo();
    }

    // Lifts a leaf any part of the way, and mostly thinks better of it.
    void wobbleLeaf() {
        const Side side = dice_.pick(kSides);
        // A failed grab() leaves the finger up, so there is nothing to let go.
        if (!grownUp_.grab(side)) return;
        const Vec2 start = play_.finger();
        const Vec2 lifted = start + Vec2(bySide(side, 1, -1) * dice_.between(10, 700), 0);
        play_.slide(lifted, 1 + dice_.below(20));
        if (dice_.oneIn(2)) play_.wait(dice_.between(0, 4));
        if (!dice_.oneIn(4)) play_.slide(start, 1 + dice_.below(20));
        letGo();
    }

    void flick() {
        play_.down(anywhere());
        play_.move(anywhere());
        play_.up();
    }

    void rub() {
        const Vec2 spot = somewhere();
        const float reach = dice_.pick(std::array{4.f, 20.f, 120.f});
        play_.down(spot);
        for (int left = dice_.below(120); left >= 0; --left) play_.move(spot + dice_.within(reach));
        letGo();
    }

    void carry() {
        PlayArea* area = openBook();
        if (!area || area->CurrentView == VIEW_END) return drag();
        // One candidate of each kind, so that many animals do not crowd out the cloud or the
        // number.
        std::vector<const Node*> loose{dice_.pick(area->CloudSprites), area->BigNumberSprite};
        if (const auto right = area->characters(area->openPage(Side::Right)); right.size() > 0)
            loose.push_back(right[0]);
        if (const auto animals = animalsOf(*area); !animals.empty()) loose.push_back(dice_.pick(animals));
        play_.down(pointOf(dice_.pick(loose)));
        wander();
        letGo();
    }

    // Shown or not.
    void pressButton() {
        const PlayArea* area = openBook();
        if (!area) return tap();
        const std::array<const Node*, 3> answers{area->ConfirmPopupYesBar, area->ConfirmPopupNoBar,
                                                 area->ConfirmPopupClose};
        // ReplayButton is listed twice to double its chance, to 2 in 10.
        const std::array<const Node*, 10> buttons{area->ReplayButton,    area->ReplayButton, area->NextPageArrow,
                                                  area->HomeButton,      area->TopPanelStar, area->RemoveStarsButton,
                                                  area->ShareButton,     area->MusicButton,  area->EffectsButton,
                                                  area->FarmerIdleBubble};
        play_.down(pointOf(area->isConfirmPopupOpen ? dice_.pick(answers) : dice_.pick(buttons)));
        letGo();
    }

    void answer() {
        for (int left = dice_.below(6); left >= 0; --left) grownUp_.answerOnce();
    }

    // Then acts in the very tick in which it comes back.
    void waitForTouch() {
        // Waits at most 1200 ticks, which is 20 seconds, so a book that takes no touch cannot hold
        // up the play. The act follows in either case.
        for (int left = 20 * 60; left > 0 && !status().touch; --left) play_.wait(kTickSeconds);
        act();
    }

    Playthrough& play_;
    GrownUp grownUp_;
    Dice dice_;
    bool findsBackKey_;
};

}  // namespace

Start startOf(std::uint32_t seed) {
    Dice dice(seed);
    Start start{.seed = seed};
    // Below 15 rounds, a game has a star left to win.
    const int limit = std::array{1, 15, 20, 15}[seed % 4];
    // Seed 6 gives the limit 20, so each game starts with 0 to 19 rounds; a seed divisible by 4
    // gives the limit 1, and so no rounds at all.
    for (int& rounds : start.rounds) rounds = dice.below(limit);
    return start;
}

void tourTheBook(Playthrough& play, std::uint32_t seed) {
    Monkey(play, seed).tour();
}

}  // namespace play
