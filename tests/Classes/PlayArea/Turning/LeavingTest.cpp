#include "support/PlayTest.h"

using namespace book;
using testing::AnyOf;
using testing::Each;

namespace {

class LeavingTheBook : public PlayTest {
protected:
    static void collectChildless(Node* node, std::vector<Ref<Node>>& found) {
        if (node->children().empty()) found.emplace_back(node);
        for (Node* child : node->children()) collectChildless(child, found);
    }

    // Any part of the book that lived on would still hold its children.
    void expectFreedBy(const std::function<void()>& leave) {
        std::vector<Ref<Node>> nodes;
        collectChildless(&area(), nodes);
        leave();
        ASSERT_TRUE(waitUntil(home, 2));
        tick();
        for (const auto& node : nodes) EXPECT_EQ(node->referenceCount(), 1) << node->name();
    }
};

// The column of buttons is still to fade in when touch comes back.
TEST_F(LeavingTheBook, ByTheHomeButtonAtTheFirstMomentFreesIt) {
    openAt(VIEW_CONTENTS);
    wait(0.3);
    expectFreedBy([&] { tap(area().HomeButton); });
}

TEST_F(LeavingTheBook, InTheMiddleOfAFinaleOrARunOrWithAnAnimalInHandFreesIt) {
    const auto back = [&] { player->back(); };
    openAt(10);
    for (const Skeleton* sheep : animals()) tapOn(sheep);
    wait(6);
    expectFreedBy(back);

    openAt(VIEW_MOVE);
    player->down(exposedPointOf(animals().back()).value());
    ASSERT_EQ(area().DragMode, DRAG_MOVE_ANIMAL);
    expectFreedBy(back);
    player->up({0, 0});

    openBook(START_GAMES);
    wait(2);
    expectFreedBy(back);
}

// Just before the Farmer names the page and the last sheep lands.
TEST_F(LeavingTheBook, InTheMiddleOfAFinaleSilencesItAtOnce) {
    const std::function<void()> ways[] = {[&] { player->back(); }, [&] { tap(area().HomeButton); }};
    for (const auto& leave : ways) {
        launch();
        openAt(10);
        for (const Skeleton* sheep : animals()) tapOn(sheep);
        wait(16.9);
        takeSounds();
        leave();
        wait(3);
        EXPECT_THAT(takeSounds(), Each(AnyOf("otherbutton.mp3", "PEBBLEWICK.mp3", "MAIN SCREEN.mp3")));
    }
}

}  // namespace
