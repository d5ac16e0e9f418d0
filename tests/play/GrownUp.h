// Plays properly, with touches where things are drawn. Whatever state the book is in, a grown-up must be able to
// reach any view and finish any page or round: these throw if they cannot.
#pragma once

#include "PlayArea/Views.h"
#include "Playthrough.h"

namespace play {

class GrownUp {
public:
    explicit GrownUp(Playthrough& play) : play_(play) {}

    // Each of these does one thing, or waits a moment if there is nothing to be done yet.
    void stepTowards(int view);
    void answerOnce();

    void goTo(int view);
    // Returns right after the last answer, and at once on a view with nothing to count.
    void finish();
    // Puts the finger down on the top leaf of a stack. False, with the finger up, if it could not.
    bool grab(book::Side side);
    void tapOn(const engine::Node* node);

private:
    void leaveHome(int view);
    void turn(book::Side side);

    Playthrough& play_;
};

}  // namespace play
