/*
 * Makes the scenery answer a tap. Two tables, one for each side, map a view and a set of rows to a
 * movement, a noise and what becomes of the touch, and `ruleFor` looks a picture up in them. The
 * hit test asks the same tables through `sceneryReacts`, so a changed rule changes both what can
 * be tapped and what the tap does. `tapScenery` finds the row of the picture drawn under the
 * finger, carries out its rule and leaves the result in `isTouchHandled`.
 */
#include <algorithm>

#include "PlayArea/Taps/HitAreas.h"

namespace book {
namespace {

// `AtRelease` counts as a reaction for `sceneryReacts`, which keeps the picture tappable, but
// `react` itself does nothing for it.
enum Reaction { None, Bounce, LiftBush, LiftGate, OpenGames, AtRelease };
// From `Home` to `Tractor`, the types of `Sound_Other_Objects`. A `Bush` is grass unless it is a tractor.
enum Noise { Silent, Home, Grass, Tree, Tractor, Bush, Trampoline };
// Only `Consumed` sets `isTouchHandled`; the other two clear it.
enum Outcome {
    NextRow,  // the scan goes on
    EndScan,  // the characters and the leaf still get the touch
    Consumed,
};

// Has every bit set, so within a view it must come after the rules for single rows, or it would
// match before them.
constexpr unsigned kOtherRows = ~0u;

// Bit n stands for row n: rows 2, 4 and 6 give 4 + 16 + 64 = 84. A row has to be below 32, the
// width of the set.
constexpr unsigned rows(std::same_as<int> auto... row) {
    return ((1u << row) | ...);
}

// Both ends are included: 6 to 10 gives 2048 - 64 = 1984, which is bits 6 to 10.
constexpr unsigned rowRange(int first, int last) {
    return (2u << last) - (1u << first);
}

constexpr unsigned kBushRows = rows(2, 4, 6);

struct Rule {
    int view;
    unsigned rows;
    Reaction reaction;
    Noise noise;
    Outcome outcome;
};

// The first rule that matches holds. A row without one does not react.
// clang-format off
constexpr Rule kLeftRules[] = {
    { 0, kOtherRows,      AtRelease, Silent, NextRow},
    { 1, rows(0),         Bounce,    Grass,  Consumed},
    { 1, rows(1),         Bounce,    Home,   Consumed},
    { 2, rows(0),         Bounce,    Grass,  Consumed},
    { 2, rows(1),         Bounce,    Home,   Consumed},
    { 3, rows(0),         Bounce,    Grass,  Consumed},
    { 3, rows(1),         Bounce,    Home,   Consumed},
    { 4, rows(0),         Bounce,    Tree,   Consumed},
    { 4, kOtherRows,      Bounce,    Silent, Consumed},
    { 5, rows(0),         Bounce,    Tree,   Consumed},
    { 5, kOtherRows,      Bounce,    Silent, Consumed},
    { 6, rows(0),         Bounce,    Home,   Consumed},
    { 6, rows(1),         Bounce,    Grass,  Consumed},
    { 7, rowRange(6, 10), Bounce,    Tree,   Consumed},
    { 8, rows(2),         Bounce,    Tree,   EndScan},
    { 9, rows(0),         Bounce,    Home,   Consumed},
    { 9, rows(1),         Bounce,    Grass,  Consumed},
    { 9, rowRange(6, 9),  Bounce,    Tree,   Consumed},
    { 9, kOtherRows,      Bounce,    Silent, Consumed},
    {10, rows(1),         Bounce,    Home,   Consumed},
    {10, rows(2),         Bounce,    Grass,  Consumed},
    {11, rows(0),         Bounce,    Home,   Consumed},
    {12, kOtherRows,      AtRelease, Silent, NextRow},
    {13, rows(0),         Bounce,    Tree,   NextRow},
    {14, rows(0),         Bounce,    Grass,  NextRow},
    {14, rows(1),         Bounce,    Home,   NextRow},
    {15, rows(0),         Bounce,    Home,   Consumed},
    {15, kBushRows,       LiftBush,  Bush,   Consumed},
    {15, kOtherRows,      None,      Silent, Consumed},
    {16, rows(0),         Bounce,    Home,   Consumed},
    {16, rows(1, 2),      Bounce,    Grass,  Consumed},
    {16, kOtherRows,      Bounce,    Silent, Consumed},
    {17, rows(0),         Bounce,    Tree,   Consumed},
    {18, rows(0),         Bounce,    Grass,  EndScan},
    {18, kBushRows,       Bounce,    Bush,   EndScan},
    {18, kOtherRows,      Bounce,    Silent, EndScan},
    {19, rows(0),         Bounce,    Grass,  EndScan},
    {19, kOtherRows,      Bounce,    Silent, EndScan},
};

// In view 7, rows 1 to 5 need their own rule without a reaction, because `kOtherRows` below it
// would make them bounce with the noise of a tree.
constexpr Rule kRightRules[] = {
    { 0, kOtherRows,      AtRelease, Silent,     EndScan},
    { 1, kOtherRows,      Bounce,    Grass,      EndScan},
    { 2, kOtherRows,      Bounce,    Grass,      EndScan},
    { 3, kOtherRows,      Bounce,    Grass,      EndScan},
    { 4, rows(0),         Bounce,    Grass,      EndScan},
    { 4, kOtherRows,      Bounce,    Silent,     EndScan},
    { 5, rows(0),         Bounce,    Grass,      EndScan},
    { 5, kOtherRows,      Bounce,    Silent,     EndScan},
    { 6, rows(0, 2),      Bounce,    Grass,      EndScan},
    { 7, rowRange(1, 5),  None,      Silent,     EndScan},
    { 7, rows(11),        Bounce,    Silent,     Consumed},
    { 7, kOtherRows,      Bounce,    Tree,       Consumed},
    { 8, kOtherRows,      Bounce,    Grass,      EndScan},
    { 9, rows(0, 1),      Bounce,    Grass,      EndScan},
    { 9, rowRange(2, 8),  Bounce,    Silent,     EndScan},
    { 9, kOtherRows,      Bounce,    Tree,       EndScan},
    {10, rows(0, 1),      Bounce,    Grass,      EndScan},
    {10, rows(3),         Bounce,    Trampoline, EndScan},
    {10, kOtherRows,      Bounce,    Silent,     EndScan},
    {11, rows(0),         OpenGames, Silent,     Consumed},
    {12, kOtherRows,      AtRelease, Silent,     EndScan},
    {13, rows(0),         Bounce,    Grass,      EndScan},
    {14, rows(0),         Bounce,    Grass,      EndScan},
    {15, rows(0),         Bounce,    Grass,      Consumed},
    {15, kBushRows,       LiftBush,  Bush,       Consumed},
    {15, kOtherRows,      None,      Silent,     Consumed},
    {16, rows(0),         Bounce,    Grass,      Consumed},
    {16, rows(3),         LiftGate,  Silent,     Consumed},
    {17, rows(0),         Bounce,    Grass,      Consumed},
    {18, rows(0),         Bounce,    Grass,      EndScan},
    {18, kBushRows,       Bounce,    Bush,       EndScan},
    {18, kOtherRows,      Bounce,    Silent,     EndScan},
    {19, rows(0),         Bounce,    Grass,      Consumed},
    {19, kOtherRows,      Bounce,    Silent,     Consumed},
};
// clang-format on

// On the right page, a picture that does not react hides the rows after it.
constexpr Rule noReaction(Side side) {
    return {.reaction = None, .noise = Silent, .outcome = bySide(side, NextRow, EndScan)};
}

// In view 10 on the left, row 2 finds the grass rule, while row 5 finds none and gets `noReaction`
// with `NextRow`.
Rule ruleFor(int view, Side side, int row) {
    const auto rules = bySide(side, std::span<const Rule>(kLeftRules), std::span<const Rule>(kRightRules));
    const auto found =
        std::ranges::find_if(rules, [&](const Rule& rule) { return rule.view == view && (rule.rows & rows(row)); });
    return found == rules.end() ? noReaction(side) : *found;
}

void makeNoise(PlayArea& area, Noise noise, const Sprite* picture) {
    if (noise == Trampoline) {
        audio().playEffect("jump on trampoline.mp3");
    } else if (noise == Bush) {
        // One rule covers several rows of bushes, so the picture's tag has to tell the tractor
        // from the grass.
        area.Sound_Other_Objects(picture->tag() == TAG_TRACTOR_BUSH ? Tractor : Grass);
    } else {
        area.Sound_Other_Objects(noise);
    }
}

// Up in 0.3 s, down again after a pause, 1.5 s in all. The busy opacity keeps `tapScenery` from
// starting a second lift meanwhile, which would take the raised point for the picture's place.
void lift(Sprite* picture) {
    const Vec2 place = picture->position();
    picture->setOpacity(OPACITY_BUSY);
    restart(picture,
            sequence(moveTo(0.3f, place + Vec2(0, 200)), delay(0.5f), moveTo(0.5f, place), delay(0.2f), fadeIn(0)));
}

void react(PlayArea& area, Reaction reaction, Page page, int row) {
    const auto scenery = area.scenery(page);
    switch (reaction) {
        case Bounce: bounce(scenery[row]); break;
        case LiftGate: lift(scenery[row]); break;
        case LiftBush:
            lift(scenery[row]);
            // The shadow shrinks, waits and grows with the same times as the bush rises, hangs and
            // falls, so a change to `lift` has to be made here too.
            restart(scenery[shadowRowOf(row)], sequence(scaleTo(0.3f, 0.7f), delay(0.5f), scaleTo(0.5f, 1)));
            break;
        case OpenGames:
            area.TapSound();
            bounce(scenery[row]);
            area.Hide_All_Popup();
            area.Next_Jump(page.leaf, page.leaf);
            break;
        case None:
        case AtRelease: break;
    }
}

}  // namespace

// Looks at the rule alone; whether the picture is idle is left to the caller.
bool PlayArea::sceneryReacts(Page page, int row) const {
    return ruleFor(CurrentView, page.side, row).reaction != None;
}

bool PlayArea::tapScenery(Page page, std::optional<PageObject> drawn) {
    const auto pictures = scenery(page);
    for (int row = 0; row < pictures.size(); ++row) {
        // Without a drawn object no row is equal, and the method returns false with
        // `isTouchHandled` untouched.
        if (drawn != PageObject{page, false, row}) continue;
        const bool isIdle = pictures[row]->opacity() == OPACITY_IDLE;
        // A picture that is still busy is treated like one without a rule, so the tap does not
        // interrupt the movement under way.
        const Rule rule = isIdle ? ruleFor(CurrentView, page.side, row) : noReaction(page.side);
        makeNoise(*this, rule.noise, pictures[row]);
        react(*this, rule.reaction, page, row);
        isTouchHandled = rule.outcome == Consumed;
        // The result is true only when the games have been opened.
        if (rule.outcome != NextRow) return rule.reaction == OpenGames;
    }
    return false;
}

}  // namespace book
