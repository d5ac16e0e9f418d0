// A round that is being built, and what the games share in building and ending one.
#pragma once

#include "PlayArea/PlayArea.h"

namespace book {

struct Round {
    PlayArea& area;
    const Game& game;
    int count;
    int kind;
    bool isLate;  // more than five rounds are won, so animals of other kinds join in
    bool isOpen;  // built on its own view; otherwise its nodes wait at scale 0 and rise with their page

    struct Animal {
        int kind;
        Vec2 position;
        int localZ = 0;
        float loadScale = 1;
        const char* animation = "Idle_EB";
        bool leansBack = false;  // on the right page too
    };

    // The right page gets the odd one.
    int share(Side side) const { return bySide(side, count / 2, count - count / 2); }
    // `asked` of the asked kind; in a late round, others up to `total`.
    std::vector<int> herd(int asked, int total) const;

    Skeleton* addAnimal(Page page, const Animal& animal) const;
    // The same, with the answer tag if it is of the asked kind.
    Skeleton* addAnswer(Page page, const Animal& animal) const;
    // One of each bush animal, far off the page until a timer sends it out.
    void addHiddenAnimals(Page page) const;
    Sprite* addScenery(Page page, std::string file, Vec2 position, int localZ) const;
    // A bush on its shadow at each point, `offset` from it. Any bush may be a smoking tractor.
    std::vector<Sprite*> addBushes(Page page, const BushPoints& points, Vec2 offset, int bushZAboveBand) const;
    // On its own view, the node comes in from transparent with `entry`.
    void bringIn(Node* node, Action* entry) const;
    // On its own view, the opaque picture grows in.
    void growIn(Node* picture) const;
};

// The local z of the back, middle or front one of a page's three bushes: 5, 10 or 15.
int depthBand(const BushPoints& points, int index);

// Marks one of the free entries as taken, at random, and returns it.
std::optional<int> takeFree(std::span<bool> taken);

// Tags an animal of the pat or spot game as an answer while it is out, if it is of the asked kind.
void sendOut(Skeleton* animal, bool isAsked, Action* appearance, std::function<void()> whenHidden);

// Ends of a round: the animals of the open spread, and its bushes if the round has any, shrink and fade.
void clearSpread(PlayArea& area, float shrinkSeconds, float fadeSeconds);

// The last step of an animal that leaves a won round: no wrong answer's fade-in brings it back.
Action* stayAway(Skeleton* animal);

void vanish(PlayArea& area, Page page, int row);
void markWrong(PlayArea& area);
void buzzWrong(PlayArea& area);

}  // namespace book
