#include "support/PlayTest.h"

using namespace book;

namespace {

using PageDrag = PlayTest;

TEST_F(PageDrag, ReachesEveryViewToTheBackCoverAndBackToTheClosedBook) {
    openAt(VIEW_CONTENTS);
    for (int next = VIEW_NUMBER_FIRST; next <= VIEW_END; ++next) {
        turn(Side::Right);
        ASSERT_EQ(view(), next);
    }
    for (int next = VIEW_CLEAN; next >= VIEW_CLOSED; --next) {
        turn(Side::Left);
        ASSERT_EQ(view(), next);
    }
    EXPECT_TRUE(sees("Pages_L_Cover.png"));
}

}  // namespace
