// What the animals of each number page do once all are counted. A finale is set up whole in the last tap, and its
// delays count from there. `lastTap` is the page on which that tap fell.
#pragma once

#include "PlayArea/PlayArea.h"

namespace book {

void catFinale(PlayArea& area, Side lastTap);
void cowFinale(PlayArea& area, Side lastTap);
void dogFinale(PlayArea& area, Side lastTap);
void duckFinale(PlayArea& area, Side lastTap);
void eggFinale(PlayArea& area, Side lastTap);
void henFinale(PlayArea& area, Side lastTap);
void horseFinale(PlayArea& area, Side lastTap);
void pigFinale(PlayArea& area, Side lastTap);
void rabbitFinale(PlayArea& area, Side lastTap);
void sheepFinale(PlayArea& area, Side lastTap);

// The open spread, as a finale sees it.
class Stage {
public:
    explicit Stage(PlayArea& area) : area_(area) {}

    PageRows<Skeleton> characters(Side side) const { return area_.characters(area_.openPage(side)); }
    PageRows<Sprite> scenery(Side side) const { return area_.scenery(area_.openPage(side)); }
    // Those of both pages, without the Farmer.
    std::vector<Skeleton*> animals() const;
    // A point of the window, in a page's space.
    Vec2 onPage(Side side, Vec2 point) const;

    // The last step of a left-page animal: it goes over to the right page and settles there.
    Action* crossOver(Skeleton* animal, int settleType) const;
    // The counted animals get their full colour back.
    void brighten(float after) const;

    void offerButtons(float replayAfter, float arrowAfter) const;
    void narrateEnd(float after) const;
    // Both of the above at one time.
    void close(float after) const;

private:
    PlayArea& area_;
};

// A rabbit's last jump, from either page.
constexpr Vec2 kRabbitHole{617, 234};

}  // namespace book
